// Plugin features: the names the chosen simulator version supports, enabled per plugin.
#include "Features.h"

#include <map>
#include <set>
#include <string>

#include "HostLog.h"
#include "PluginRecords.h"
#include "Plugins.h"
#include "SimVersion.h"

namespace simhost {
namespace {

std::map<XPLMPluginID, std::set<std::string>>& Enabled() {
    static std::map<XPLMPluginID, std::set<std::string>> enabled;
    return enabled;
}

bool Supported(const char* name) {
    if (!name) return false;
    for (const std::string& feature : CurrentSimVersion().features)
        if (feature == name) return true;
    return false;
}

}  // namespace

std::vector<std::string> sim::SupportedFeatures() { return CurrentSimVersion().features; }

bool sim::FeatureEnabled(XPLMPluginID plugin, const std::string& feature) {
    auto it = Enabled().find(plugin);
    return it != Enabled().end() && it->second.count(feature) != 0;
}

void ForgetPluginFeatures(XPLMPluginID plugin) { Enabled().erase(plugin); }

void ResetFeatures() { Enabled().clear(); }

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

int HasFeature(const char* inFeature) { return Supported(inFeature) ? 1 : 0; }

// Asking about a feature the host does not have is the plugin's error: 0, and a line in the log.
int IsFeatureEnabled(const char* inFeature) {
    if (!Supported(inFeature)) {
        sim::HostLog(std::string("XPLMIsFeatureEnabled: no feature ") + (inFeature ? inFeature : "(null)"));
        return 0;
    }
    return sim::FeatureEnabled(CurrentPlugin(), inFeature) ? 1 : 0;
}

void EnableFeature(const char* inFeature, int inEnable) {
    if (!Supported(inFeature)) {
        sim::HostLog(std::string("XPLMEnableFeature: no feature ") + (inFeature ? inFeature : "(null)"));
        return;
    }
    std::set<std::string>& features = Enabled()[CurrentPlugin()];
    if (inEnable) features.insert(inFeature);
    else features.erase(inFeature);
}

void EnumerateFeatures(XPLMFeatureEnumerator_f inEnumerator, void* inRef) {
    if (!inEnumerator) return;
    // The caller's code runs: it is the calling plugin's own callback.
    for (const std::string& feature : sim::SupportedFeatures()) inEnumerator(feature.c_str(), inRef);
}

}  // namespace simhost
