// XPLMDisplay's mouse location, key sniffers and hot keys: thin entries over the input (sim/Input.cpp).
#include "Display.h"
#include "HostSdk.h"

// Connects plugins to the host's mouse and keyboard input. Key sniffers are named by their
// callback, flag and refcon, while a hot key gets an id on registering that the later calls use to
// query, rebind or remove it.
HOST_SDK_API void XPLMGetMouseLocation(int* outX, int* outY) { HOST_ENTRY(); simhost::GetMouseLocation(outX, outY); }

HOST_SDK_API int XPLMRegisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon) {
    HOST_ENTRY();
    return simhost::RegisterKeySniffer(inCallback, inBeforeWindows, inRefcon);
}

// Takes the same three values as registering, as a sniffer has no id of its own.
HOST_SDK_API int XPLMUnregisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon) {
    HOST_ENTRY();
    return simhost::UnregisterKeySniffer(inCallback, inBeforeWindows, inRefcon);
}

HOST_SDK_API XPLMHotKeyID XPLMRegisterHotKey(char inVirtualKey, XPLMKeyFlags inFlags, const char* inDescription,
                                             XPLMHotKey_f inCallback, void* inRefcon) {
    HOST_ENTRY();
    return simhost::RegisterHotKey(inVirtualKey, inFlags, inDescription, inCallback, inRefcon);
}

HOST_SDK_API void XPLMUnregisterHotKey(XPLMHotKeyID inHotKey) { HOST_ENTRY(); simhost::UnregisterHotKey(inHotKey); }

HOST_SDK_API int XPLMCountHotKeys(void) { HOST_ENTRY(); return simhost::CountHotKeys(); }

// Used with XPLMCountHotKeys to walk the hot keys by place; the id it gives is what
// XPLMGetHotKeyInfo takes.
HOST_SDK_API XPLMHotKeyID XPLMGetNthHotKey(int inIndex) { HOST_ENTRY(); return simhost::GetNthHotKey(inIndex); }

HOST_SDK_API void XPLMGetHotKeyInfo(XPLMHotKeyID inHotKey, char* outVirtualKey, XPLMKeyFlags* outFlags,
                                    char* outDescription, XPLMPluginID* outPlugin) {
    HOST_ENTRY();
    simhost::GetHotKeyInfo(inHotKey, outVirtualKey, outFlags, outDescription, outPlugin);
}

// Changes the key and flags under the same id; description, callback and refcon are not part of
// the call.
HOST_SDK_API void XPLMSetHotKeyCombination(XPLMHotKeyID inHotKey, char inVirtualKey, XPLMKeyFlags inFlags) {
    HOST_ENTRY();
    simhost::SetHotKeyCombination(inHotKey, inVirtualKey, inFlags);
}
