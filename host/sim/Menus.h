// Internal to the substitute host: menu state.
#pragma once

#include "XPLMDefs.h"

namespace simhost {

// Destroys the menus a plugin made and removes the items it added to other menus, so no handler
// inside an unloaded library can be called.
void ForgetPluginMenus(XPLMPluginID plugin);
// Back to a menu bar holding only the empty Plugins menu.
void ResetMenus();

}  // namespace simhost
