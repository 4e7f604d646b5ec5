// XPLMMenus: thin entries over the menus (sim/Menus.cpp).
#include "HostSdk.h"
#include "Menus.h"

HOST_SDK_API XPLMMenuID XPLMFindPluginsMenu(void) { return simhost::FindPluginsMenu(); }

HOST_SDK_API XPLMMenuID XPLMCreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem,
                                       XPLMMenuHandler_f inHandler, void* inMenuRef) {
    return simhost::CreateMenu(inName, inParentMenu, inParentItem, inHandler, inMenuRef);
}

HOST_SDK_API void XPLMDestroyMenu(XPLMMenuID inMenuID) { simhost::DestroyMenu(inMenuID); }

HOST_SDK_API void XPLMClearAllMenuItems(XPLMMenuID inMenuID) { simhost::ClearAllMenuItems(inMenuID); }

HOST_SDK_API int XPLMAppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef, int arg3) {
    return simhost::AppendMenuItem(inMenu, inItemName, inItemRef, arg3);
}

HOST_SDK_API void XPLMAppendMenuSeparator(XPLMMenuID inMenu) { simhost::AppendMenuSeparator(inMenu); }

HOST_SDK_API void XPLMSetMenuItemName(XPLMMenuID inMenu, int inIndex, const char* inItemName, int arg3) {
    simhost::SetMenuItemName(inMenu, inIndex, inItemName, arg3);
}

HOST_SDK_API void XPLMCheckMenuItem(XPLMMenuID inMenu, int index, XPLMMenuCheck inCheck) {
    simhost::CheckMenuItem(inMenu, index, inCheck);
}

HOST_SDK_API void XPLMCheckMenuItemState(XPLMMenuID inMenu, int index, XPLMMenuCheck* outCheck) {
    simhost::CheckMenuItemState(inMenu, index, outCheck);
}

HOST_SDK_API void XPLMEnableMenuItem(XPLMMenuID inMenu, int index, int enabled) {
    simhost::EnableMenuItem(inMenu, index, enabled);
}

HOST_SDK_API void XPLMRemoveMenuItem(XPLMMenuID inMenu, int inIndex) { simhost::RemoveMenuItem(inMenu, inIndex); }
