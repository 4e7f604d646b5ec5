// The fixed functions registered with the host for avionics devices and the plugin's error callback.
// An avionics registration's reference value is its token (CockpitRows.h); each callable gets the
// host's arguments and the script's refCon, in the host's order.
#pragma once

#include "XPLMDisplay.h"

// (deviceId, isBefore, refCon): before, 0 suppresses the simulator's drawing; no owner, a disabled one
// or a failed call lets it draw (1).
int SC_AvionicsBeforeCallback(XPLMDeviceID inDeviceID, int inIsBefore, void* inRefcon);
int SC_AvionicsAfterCallback(XPLMDeviceID inDeviceID, int inIsBefore, void* inRefcon);
// (x, y, mouseStatus, refCon) and (x, y, wheel, clicks, refCon): 1 takes the event; otherwise (and by
// default) the simulator gets it.
int SC_AvionicsBezelClickCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon);
int SC_AvionicsBezelRightClickCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon);
int SC_AvionicsBezelScrollCallback(int x, int y, int wheel, int clicks, void* inRefcon);
int SC_AvionicsScreenTouchCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon);
int SC_AvionicsScreenRightTouchCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon);
int SC_AvionicsScreenScrollCallback(int x, int y, int wheel, int clicks, void* inRefcon);
// (x, y, refCon): the cursor; the default cursor by default.
XPLMCursorStatus SC_AvionicsBezelCursorCallback(int x, int y, void* inRefcon);
XPLMCursorStatus SC_AvionicsScreenCursorCallback(int x, int y, void* inRefcon);
// (key, flags, virtualKey, refCon, losingFocus): 1 takes the key; 0 by default.
int SC_AvionicsKeyboardCallback(char inKey, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefCon, int losingFocus);
// (refCon) and (red, green, blue, refCon): a created device's screen and its popup's bezel.
void SC_AvionicsScreenDrawCallback(void* inRefcon);
void SC_AvionicsBezelDrawCallback(float inAmbiantR, float inAmbiantG, float inAmbiantB, void* inRefcon);
// (rheoValue, ambientBrightness, busVoltsRatio, refCon): the share of full brightness; without an
// answer (no owner, a disabled one, a failed call) the rheostat's value.
float SC_AvionicsBrightnessCallback(float inRheoValue, float inAmbiantBrightness, float inBusVoltsRatio,
                                    void* inRefcon);

// (message): every script's error callback, in table order (the host keeps one for the plugin).
void SC_ErrorCallback(const char* inMessage);
