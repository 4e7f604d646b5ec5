// Internal to the substitute host: the cockpit's devices, built-in and created by plugins (the rules are
// in SimHostAvionics.h).
#pragma once

#include <string>
#include <vector>

#include "AvionicsRecords.h"
#include "XPLMDisplay.h"

namespace simhost {

// The frame's screens: each device that is drawn this frame, into its own texture (before the frame's
// picture starts).
void DrawAvionicsScreens();
// The frame's end writes the avionics texts asked for.
void FinishAvionicsTextFrame();
// A plugin's hooks go and its devices are destroyed, without calling into it.
void ForgetPluginAvionics(XPLMPluginID plugin);
void ResetAvionics();

// What the SDK functions do, for the calling plugin (CurrentPlugin).
XPLMAvionicsID RegisterAvionicsCallbacksEx(const XPLMCustomizeAvionics_t* inParams);
XPLMAvionicsID GetAvionicsHandle(XPLMDeviceID inDeviceID);
void UnregisterAvionicsCallbacks(XPLMAvionicsID inAvionicsId);
XPLMAvionicsID CreateAvionicsEx(const XPLMCreateAvionics_t* inParams);
void DestroyAvionics(XPLMAvionicsID inHandle);
int IsAvionicsBound(XPLMAvionicsID inHandle);
void SetAvionicsBrightnessRheo(XPLMAvionicsID inHandle, float brightness);
float GetAvionicsBrightnessRheo(XPLMAvionicsID inHandle);
float GetAvionicsBusVoltsRatio(XPLMAvionicsID inHandle);
int IsCursorOverAvionics(XPLMAvionicsID inHandle, int* outX, int* outY);
void AvionicsNeedsDrawing(XPLMAvionicsID inHandle);
void SetAvionicsPopupVisible(XPLMAvionicsID inHandle, int inVisible);
int IsAvionicsPopupVisible(XPLMAvionicsID inHandle);
void PopOutAvionics(XPLMAvionicsID inHandle);
int IsAvionicsPoppedOut(XPLMAvionicsID inHandle);
void TakeAvionicsKeyboardFocus(XPLMAvionicsID inHandle);
int HasAvionicsKeyboardFocus(XPLMAvionicsID inHandle);
void GetAvionicsGeometry(XPLMAvionicsID inHandle, int* outLeft, int* outTop, int* outRight, int* outBottom);
void SetAvionicsGeometry(XPLMAvionicsID inHandle, int inLeft, int inTop, int inRight, int inBottom);
void GetAvionicsGeometryOS(XPLMAvionicsID inHandle, int* outLeft, int* outTop, int* outRight, int* outBottom);
void SetAvionicsGeometryOS(XPLMAvionicsID inHandle, int inLeft, int inTop, int inRight, int inBottom);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<AvionicsInfo> AvionicsDevices();
bool FindAvionics(const std::string& id, AvionicsInfo* info);
bool SetAvionicsBound(const std::string& id, bool bound);
bool SetAvionicsPopup(const std::string& id, const std::string& action, std::string* error);
void RequestAvionicsText(const std::string& path, int line);
}  // namespace sim

}  // namespace simhost
