// Internal to the substitute host: instances, objects the simulator itself draws every frame where a
// plugin last put them, each with its own values for the data items its object's animations read.
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMInstance.h"
#include "XPLMScenery.h"

namespace simhost {

// One instance as it stands: its object's path, where it is (local metres, degrees) and the value of
// each data item named at its creation.
struct InstanceState {
    XPLMInstanceRef handle = nullptr;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
    std::string object;
    double x = 0, y = 0, z = 0, pitch = 0, heading = 0, roll = 0;
    bool placed = false;     // a position was given since creation
    bool autoShift = false;  // XPLMInstanceSetAutoShift was called
    std::vector<std::string> items;
    std::vector<float> values;
};

// Every live instance, in the order made.
std::vector<InstanceState> Instances();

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
