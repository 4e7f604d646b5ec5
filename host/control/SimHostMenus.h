// Control API of the substitute host's menus: the menu bar with the Plugins menu, the menus plugins
// create in it, and choosing an item the way a user would.
//
// A path names menus and items by their names joined by "/": the first name is a menu of the menu bar
// ("Plugins", or a menu a plugin created with no parent), each further name an item of the menu before
// it, every item but the last one holding a submenu. "Plugins/My Script/Do it" is the item "Do it" of
// the submenu hung on the item "My Script" of the Plugins menu. Where names repeat, the first counts.
#pragma once

#include <string>
#include <vector>

#include "MenuRecords.h"
#include "XPLMMenus.h"

namespace simhost {

// The menu a path names ("Plugins", "Plugins/My Script"), or nullptr.
XPLMMenuID MenuAt(const std::string& menuPath);
// The items of the menu a path names; false when the path names no menu.
bool MenuItemsAt(const std::string& menuPath, std::vector<MenuItemInfo>* items);
// Chooses the item a path names: its menu's handler is called with the menu's and the item's reference
// values, inside the owning plugin, as the simulator does when the user picks it. False with *error set
// when the path names no item that can be chosen: an unknown name, a separator, an item that opens a
// submenu, a disabled item, or a menu whose plugin is not enabled. A menu without a handler is chosen
// with no call.
bool PickMenuItem(const std::string& path, std::string* error = nullptr);
// The menu bar as text, one line a menu or item, two spaces of indent a level: "Name >" for an item
// with a submenu, "[x] " / "[ ] " before checked / unchecked items, " (disabled)" after disabled ones,
// "----" for a separator.
std::string MenuTreeText();
// Number of menus plugins have made that still exist.
int PluginMenuCount();

}  // namespace simhost
