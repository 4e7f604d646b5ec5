// Internal to the substitute host: aircraft state.
#pragma once

#include "XPLMDefs.h"

namespace simhost {

// A plugin being unloaded gives the planes up (waiting plugins are called) and stops waiting.
void ForgetPluginPlanes(XPLMPluginID plugin);
// Back to the fixture aircraft, no plugin in control.
void ResetPlanes();

}  // namespace simhost
