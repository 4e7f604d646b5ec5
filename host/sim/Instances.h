// Internal to the substitute host: instances, objects the simulator itself draws every frame where a
// plugin last put them, each with its own values for the data items its object's animations read.
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMInstance.h"
#include "XPLMScenery.h"
#include "WorldRecords.h"

namespace simhost {

// Every live instance, in the order made.
std::vector<InstanceState> LiveInstances();
namespace sim {
inline std::vector<InstanceState> Instances() { return LiveInstances(); }
}  // namespace sim

// A plugin's instances go when it stops or is unloaded, with the references they hold on objects.
void ForgetPluginInstances(XPLMPluginID plugin);
void ResetInstances();

// What the SDK functions do, for the calling plugin (CurrentPlugin).
XPLMInstanceRef CreateInstance(XPLMObjectRef object, const char** items);
void DestroyInstance(XPLMInstanceRef instance);
void SetInstancePosition(XPLMInstanceRef instance, const XPLMDrawInfo_t* position, const float* data);
void SetInstancePositionDouble(XPLMInstanceRef instance, const XPLMDrawInfoDouble_t* position, const float* data);
void SetInstanceAutoShift(XPLMInstanceRef instance);

}  // namespace simhost
