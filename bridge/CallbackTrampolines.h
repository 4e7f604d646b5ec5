// The fixed functions registered with the host for the eight callback kinds. The host's reference
// value is the callable's registration token (HostRegistrations.h); each trampoline hands its
// arguments to its worker, which finds the owning script and its refCon, calls the callable and
// answers the host.
#pragma once

#include "XPLMCamera.h"
#include "XPLMDisplay.h"

// Trampolines, with the host's callback signatures.
float SC_FlightLoopCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop, int inCounter,
                            void* inRefcon);
int SC_DrawCallback(XPLMDrawingPhase inPhase, int inIsBefore, void* inRefcon);
int SC_KeySnifferCallback(char inChar, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon);
void SC_HotKeyCallback(void* inRefcon);
void SC_SharedDataCallback(void* inRefcon);
void SC_MenuCallback(void* inMenuRef, void* inItemRef);
int CameraControlCallback(XPLMCameraPosition_t* outCameraPosition, int inIsLosingControl, void* inRefcon);
void SC_PlanesAvailableCallback(void* inRefcon);

// Workers: the same parameters; the value the kind answers (for the kinds whose host callback has no
// result, what the call came to: the default 1, or 0 when no enabled script owns the callable).
float CallUserFlightLoopCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop,
                                 int inCounter, void* inRefcon);
int CallUserDrawCallback(XPLMDrawingPhase inPhase, int inIsBefore, void* inRefcon);
int CallUserKeySnifferCallback(char inChar, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon);
int CallUserHotKeyCallback(void* inRefcon);
int CallUserSharedDataCallback(void* inRefcon);
int CallUserMenuCallback(void* inMenuRef, void* inItemRef);
int CallUserCameraControlCallback(XPLMCameraPosition_t* outCameraPosition, int inIsLosingControl, void* inRefcon);
int CallUserPlanesAvailableCallback(void* inRefcon);
