// Internal to the substitute host: menu state.
#pragma once

#include <string>
#include <vector>

#include "MenuRecords.h"

#include "XPLMDefs.h"
#include "XPLMMenus.h"

namespace simhost {

// Destroys the menus a plugin made and removes the items it added to other menus, so no handler
// inside an unloaded library can be called.
void ForgetPluginMenus(XPLMPluginID plugin);
// Back to a menu bar holding only the empty Plugins menu.
void ResetMenus();

// What the SDK functions do, for the calling plugin (CurrentPlugin).
XPLMMenuID FindPluginsMenu();
XPLMMenuID CreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem, XPLMMenuHandler_f inHandler,
                      void* inMenuRef);
void DestroyMenu(XPLMMenuID inMenuID);
void ClearAllMenuItems(XPLMMenuID inMenuID);
int AppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef, int arg3);
void AppendMenuSeparator(XPLMMenuID inMenu);
void SetMenuItemName(XPLMMenuID inMenu, int inIndex, const char* inItemName, int arg3);
void CheckMenuItem(XPLMMenuID inMenu, int index, XPLMMenuCheck inCheck);
void CheckMenuItemState(XPLMMenuID inMenu, int index, XPLMMenuCheck* outCheck);
void EnableMenuItem(XPLMMenuID inMenu, int index, int enabled);
void RemoveMenuItem(XPLMMenuID inMenu, int inIndex);
XPLMMenuID FindAircraftMenu();
int AppendMenuItemWithCommand(XPLMMenuID inMenu, const char* inItemName, XPLMCommandRef inCommandToExecute);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
XPLMMenuID MenuAt(const std::string& menuPath);
bool MenuItemsAt(const std::string& menuPath, std::vector<MenuItemInfo>* items);
bool PickMenuItem(const std::string& path, std::string* error);
std::string MenuTreeText();
int PluginMenuCount();
}  // namespace sim

}  // namespace simhost
