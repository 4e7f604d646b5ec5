// Internal to the substitute host: plugin features (see SimHostFeatures.h).
#pragma once

#include "XPLMPlugin.h"

namespace simhost {

void ForgetPluginFeatures(XPLMPluginID plugin);
void ResetFeatures();

int HasFeature(const char* inFeature);
int IsFeatureEnabled(const char* inFeature);
void EnableFeature(const char* inFeature, int inEnable);
void EnumerateFeatures(XPLMFeatureEnumerator_f inEnumerator, void* inRef);

}  // namespace simhost
