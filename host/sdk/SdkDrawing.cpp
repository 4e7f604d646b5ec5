// XPLMDisplay's drawing callbacks: thin entries over the drawing stage (sim/Drawing.cpp).
#include "Display.h"
#include "HostSdk.h"

// Adds and removes a plugin's drawing callbacks, passing phase, before flag and refcon through
// unchanged and returning the drawing stage's own answer.
HOST_SDK_API int XPLMRegisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore,
                                          void* inRefcon) {
    HOST_ENTRY();
    return simhost::RegisterDrawCallback(inCallback, inPhase, inWantsBefore, inRefcon);
}

// Takes the same four values as registering, so the plugin has to keep them.
HOST_SDK_API int XPLMUnregisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore,
                                            void* inRefcon) {
    HOST_ENTRY();
    return simhost::UnregisterDrawCallback(inCallback, inPhase, inWantsBefore, inRefcon);
}
