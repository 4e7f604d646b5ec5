// XPLMPlugin's features: thin entries over sim/Features.cpp.
#include "Features.h"
#include "HostSdk.h"

// Lets plugins ask about, switch and list the host's features by name. Names go on untested, and
// no feature state is kept here.
HOST_SDK_API int XPLMHasFeature(const char* inFeature) { HOST_ENTRY(); return simhost::HasFeature(inFeature); }

HOST_SDK_API int XPLMIsFeatureEnabled(const char* inFeature) { HOST_ENTRY(); return simhost::IsFeatureEnabled(inFeature); }

HOST_SDK_API void XPLMEnableFeature(const char* inFeature, int inEnable) {
    HOST_ENTRY();
    simhost::EnableFeature(inFeature, inEnable);
}

// The plugin's enumerator is handed on with its inRef, so results arrive through the callback.
HOST_SDK_API void XPLMEnumerateFeatures(XPLMFeatureEnumerator_f inEnumerator, void* inRef) {
    HOST_ENTRY();
    simhost::EnumerateFeatures(inEnumerator, inRef);
}
