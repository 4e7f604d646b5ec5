// The control API of SimHostPlugins.h, over the simulated world.
#include "SimHostPlugins.h"

#include "Plugins.h"

namespace simhost {

// Forwards plugin requests to sim and keeps no state or checks of its own, so ids and strings
// arrive there exactly as the caller gave them.
XPLMPluginID AddRecordPlugin(const std::string& path, const std::string& name, const std::string& signature,
                             const std::string& description) {
    return sim::AddRecordPlugin(path, name, signature, description);
}
void AddFixturePlugins() { sim::AddFixturePlugins(); }
bool EnablePlugin(XPLMPluginID id) { return sim::EnablePlugin(id); }
void DisablePlugin(XPLMPluginID id) { sim::DisablePlugin(id); }
void RequestPluginReload() { sim::RequestPluginReload(); }
bool PluginReloadRequested() { return sim::PluginReloadRequested(); }
// Does not consult PluginReloadRequested first: the call goes through whether or not a reload was
// requested.
void ReloadPlugins() { sim::ReloadPlugins(); }
int PluginReloadCount() { return sim::PluginReloadCount(); }

}  // namespace simhost
