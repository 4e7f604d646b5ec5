// Internal to the substitute host: plugin features (see SimHostFeatures.h).
#pragma once

#include <string>
#include <vector>

#include "XPLMPlugin.h"

namespace simhost {

void ForgetPluginFeatures(XPLMPluginID plugin);
void ResetFeatures();

int HasFeature(const char* inFeature);
int IsFeatureEnabled(const char* inFeature);
void EnableFeature(const char* inFeature, int inEnable);
void EnumerateFeatures(XPLMFeatureEnumerator_f inEnumerator, void* inRef);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<std::string> SupportedFeatures();
bool FeatureEnabled(XPLMPluginID plugin, const std::string& feature);
}  // namespace sim

}  // namespace simhost
