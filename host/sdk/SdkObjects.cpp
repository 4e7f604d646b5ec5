// XPLMScenery's objects: thin entries over host/sim/Objects.cpp.
#include "HostSdk.h"
#include "Objects.h"
#include "XPLMScenery.h"

HOST_SDK_API XPLMObjectRef XPLMLoadObject(const char* inPath) { HOST_ENTRY(); return simhost::LoadObject(inPath); }

HOST_SDK_API void XPLMLoadObjectAsync(const char* inPath, XPLMObjectLoaded_f inCallback, void* inRefcon) {
    HOST_ENTRY();
    simhost::LoadObjectAsync(inPath, inCallback, inRefcon);
}

HOST_SDK_API void XPLMDrawObjects(XPLMObjectRef inObject, int inCount, XPLMDrawInfo_t* inLocations, int lighting,
                                  int earth_relative) {
    HOST_ENTRY();
    simhost::DrawObjects(inObject, inCount, inLocations, lighting, earth_relative);
}

HOST_SDK_API void XPLMUnloadObject(XPLMObjectRef inObject) { HOST_ENTRY(); simhost::UnloadObject(inObject); }

// The place is not used: the host has one small world and no scenery library.
HOST_SDK_API int XPLMLookupObjects(const char* inPath, float, float, XPLMLibraryEnumerator_f enumerator, void* ref) {
    HOST_ENTRY();
    return simhost::LookupObjects(inPath, enumerator, ref);
}
