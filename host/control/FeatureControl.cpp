// The control API of SimHostFeatures.h, over the simulated world.
#include "SimHostFeatures.h"

#include "Features.h"

namespace simhost {

std::vector<std::string> SupportedFeatures() { return sim::SupportedFeatures(); }
bool FeatureEnabled(XPLMPluginID plugin, const std::string& feature) { return sim::FeatureEnabled(plugin, feature); }

}  // namespace simhost
