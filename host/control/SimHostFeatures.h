// Control API of the substitute host: the plugin features it supports and which plugin enabled which.
// Enabling a feature is recorded per plugin; none of them changes what this host does (paths are
// native on Linux already, widget windows share the one window manager, reflections are not drawn,
// and no XPLM_MSG_DATAREFS_ADDED is sent).
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"

namespace simhost {

// The chosen simulator version's features (SimHostVersion.h): under 12 "XPLM_USE_NATIVE_PATHS",
// "XPLM_USE_NATIVE_WIDGET_WINDOWS", "XPLM_WANTS_DATAREF_NOTIFICATIONS"; under 11
// "XPLM_WANTS_REFLECTIONS", "XPLM_USE_NATIVE_PATHS", "XPLM_USE_NATIVE_WIDGET_WINDOWS".
std::vector<std::string> SupportedFeatures();
bool FeatureEnabled(XPLMPluginID plugin, const std::string& feature);

}  // namespace simhost
