// Internal to the substitute host, shared with its control API: what plugins drew of their objects.
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMScenery.h"

namespace simhost {

struct DrawnObjects {
    std::string path;  // as the object was loaded
    std::vector<XPLMDrawInfo_t> locations;
    int lighting = 0;
    int earthRelative = 0;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
};

}  // namespace simhost
