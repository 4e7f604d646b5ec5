// Internal to the substitute host, shared with its control API: a menu item as the host reports it.
#pragma once

#include <string>

#include "XPLMMenus.h"

namespace simhost {

// The bar menu the simulator keeps for the user's aircraft (XPLMFindAircraftMenu).
constexpr const char* kAircraftMenuName = "Aircraft";

struct MenuItemInfo {
    std::string name;  // empty for a separator
    bool separator = false;
    XPLMMenuCheck check = xplm_Menu_NoCheck;
    bool enabled = true;
    bool hasSubmenu = false;
};

}  // namespace simhost
