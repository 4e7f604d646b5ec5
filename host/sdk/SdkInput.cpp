// XPLMDisplay's mouse location, key sniffers and hot keys: thin entries over the input (sim/Input.cpp).
#include "Display.h"
#include "HostSdk.h"

HOST_SDK_API void XPLMGetMouseLocation(int* outX, int* outY) { simhost::GetMouseLocation(outX, outY); }

HOST_SDK_API int XPLMRegisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon) {
    return simhost::RegisterKeySniffer(inCallback, inBeforeWindows, inRefcon);
}

HOST_SDK_API int XPLMUnregisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon) {
    return simhost::UnregisterKeySniffer(inCallback, inBeforeWindows, inRefcon);
}

HOST_SDK_API XPLMHotKeyID XPLMRegisterHotKey(char inVirtualKey, XPLMKeyFlags inFlags, const char* inDescription,
                                             XPLMHotKey_f inCallback, void* inRefcon) {
    return simhost::RegisterHotKey(inVirtualKey, inFlags, inDescription, inCallback, inRefcon);
}

HOST_SDK_API void XPLMUnregisterHotKey(XPLMHotKeyID inHotKey) { simhost::UnregisterHotKey(inHotKey); }

HOST_SDK_API int XPLMCountHotKeys(void) { return simhost::CountHotKeys(); }

HOST_SDK_API XPLMHotKeyID XPLMGetNthHotKey(int inIndex) { return simhost::GetNthHotKey(inIndex); }

HOST_SDK_API void XPLMGetHotKeyInfo(XPLMHotKeyID inHotKey, char* outVirtualKey, XPLMKeyFlags* outFlags,
                                    char* outDescription, XPLMPluginID* outPlugin) {
    simhost::GetHotKeyInfo(inHotKey, outVirtualKey, outFlags, outDescription, outPlugin);
}

HOST_SDK_API void XPLMSetHotKeyCombination(XPLMHotKeyID inHotKey, char inVirtualKey, XPLMKeyFlags inFlags) {
    simhost::SetHotKeyCombination(inHotKey, inVirtualKey, inFlags);
}
