// XPLMMenus: thin entries over the menus (sim/Menus.cpp).
#include "HostSdk.h"
#include "Menus.h"

// Forwards the menu calls to simhost and keeps no menus here. A menu ID comes from creating a menu
// or from finding the plugins or aircraft menu, and the remaining entries take it to add, change
// or remove items. Items are named by index within their menu, and an index is passed on without a
// check.
HOST_SDK_API XPLMMenuID XPLMFindPluginsMenu(void) { HOST_ENTRY(); return simhost::FindPluginsMenu(); }

HOST_SDK_API XPLMMenuID XPLMCreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem,
                                       XPLMMenuHandler_f inHandler, void* inMenuRef) {
    HOST_ENTRY();
    return simhost::CreateMenu(inName, inParentMenu, inParentItem, inHandler, inMenuRef);
}

HOST_SDK_API void XPLMDestroyMenu(XPLMMenuID inMenuID) { HOST_ENTRY(); simhost::DestroyMenu(inMenuID); }

HOST_SDK_API void XPLMClearAllMenuItems(XPLMMenuID inMenuID) { HOST_ENTRY(); simhost::ClearAllMenuItems(inMenuID); }

// arg3 is passed on rather than dropped, so whether it matters is decided in
// simhost::AppendMenuItem. The int result also comes from there.
HOST_SDK_API int XPLMAppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef, int arg3) {
    HOST_ENTRY();
    return simhost::AppendMenuItem(inMenu, inItemName, inItemRef, arg3);
}

HOST_SDK_API void XPLMAppendMenuSeparator(XPLMMenuID inMenu) { HOST_ENTRY(); simhost::AppendMenuSeparator(inMenu); }

HOST_SDK_API void XPLMSetMenuItemName(XPLMMenuID inMenu, int inIndex, const char* inItemName, int arg3) {
    HOST_ENTRY();
    simhost::SetMenuItemName(inMenu, inIndex, inItemName, arg3);
}

HOST_SDK_API void XPLMCheckMenuItem(XPLMMenuID inMenu, int index, XPLMMenuCheck inCheck) {
    HOST_ENTRY();
    simhost::CheckMenuItem(inMenu, index, inCheck);
}

// outCheck is not tested for null before it goes on.
HOST_SDK_API void XPLMCheckMenuItemState(XPLMMenuID inMenu, int index, XPLMMenuCheck* outCheck) {
    HOST_ENTRY();
    simhost::CheckMenuItemState(inMenu, index, outCheck);
}

HOST_SDK_API void XPLMEnableMenuItem(XPLMMenuID inMenu, int index, int enabled) {
    HOST_ENTRY();
    simhost::EnableMenuItem(inMenu, index, enabled);
}

HOST_SDK_API void XPLMRemoveMenuItem(XPLMMenuID inMenu, int inIndex) { HOST_ENTRY(); simhost::RemoveMenuItem(inMenu, inIndex); }

HOST_SDK_API XPLMMenuID XPLMFindAircraftMenu(void) { HOST_ENTRY(); return simhost::FindAircraftMenu(); }

// Takes a command in place of the item reference that XPLMAppendMenuItem takes.
HOST_SDK_API int XPLMAppendMenuItemWithCommand(XPLMMenuID inMenu, const char* inItemName,
                                               XPLMCommandRef inCommandToExecute) {
    HOST_ENTRY();
    return simhost::AppendMenuItemWithCommand(inMenu, inItemName, inCommandToExecute);
}
