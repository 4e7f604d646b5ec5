// XPLMInstance: thin entries over the world's instances (sim/Instances.cpp).
#include "HostSdk.h"
#include "Instances.h"
#include "XPLMInstance.h"

// Passes the creation, movement and destruction of instances to simhost and holds no instance list
// of its own. The XPLMInstanceRef that creation returns is the handle the other four entries take,
// so creation comes first.
HOST_SDK_API XPLMInstanceRef XPLMCreateInstance(XPLMObjectRef obj, const char** datarefs) {
    HOST_ENTRY();
    return simhost::CreateInstance(obj, datarefs);
}

HOST_SDK_API void XPLMDestroyInstance(XPLMInstanceRef instance) { HOST_ENTRY(); simhost::DestroyInstance(instance); }

// data arrives without a length, so nothing at this level can check it against the datarefs named
// at creation.
HOST_SDK_API void XPLMInstanceSetPosition(XPLMInstanceRef instance, const XPLMDrawInfo_t* new_position,
                                          const float* data) {
    HOST_ENTRY();
    simhost::SetInstancePosition(instance, new_position, data);
}

HOST_SDK_API void XPLMInstanceSetPositionDouble(XPLMInstanceRef instance, const XPLMDrawInfoDouble_t* new_position,
                                                const float* data) {
    HOST_ENTRY();
    simhost::SetInstancePositionDouble(instance, new_position, data);
}

HOST_SDK_API void XPLMInstanceSetAutoShift(XPLMInstanceRef instance) { HOST_ENTRY(); simhost::SetInstanceAutoShift(instance); }
