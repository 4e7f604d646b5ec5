// The control API of SimHostMenus.h, over the simulated world.
#include "SimHostMenus.h"

#include "Menus.h"

namespace simhost {

XPLMMenuID MenuAt(const std::string& menuPath) { return sim::MenuAt(menuPath); }
bool MenuItemsAt(const std::string& menuPath, std::vector<MenuItemInfo>* items) {
    return sim::MenuItemsAt(menuPath, items);
}
bool PickMenuItem(const std::string& path, std::string* error) { return sim::PickMenuItem(path, error); }
std::string MenuTreeText() { return sim::MenuTreeText(); }
int PluginMenuCount() { return sim::PluginMenuCount(); }

}  // namespace simhost
