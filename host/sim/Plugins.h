// Internal to the substitute host: which plugin's code is running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PluginRecords.h"

#include "XPLMDefs.h"

namespace simhost {

// The plugin whose code is running now: the plugin around every call into one of its entry points or
// callbacks, XPLM_PLUGIN_XPLANE (the simulator) otherwise. SDK functions use it to know their caller.
XPLMPluginID CurrentPlugin();

// Marks a call into a plugin for its length (nests: the previous plugin is restored).
class PluginCall {
public:
    explicit PluginCall(XPLMPluginID plugin);
    ~PluginCall();
    PluginCall(const PluginCall&) = delete;
    PluginCall& operator=(const PluginCall&) = delete;

private:
    XPLMPluginID saved_;
};

// Each call into a plugin has its own number, never reused; what must happen within one callback
// (a weather update's begin and end) keeps the number of the call it began in.
std::uint64_t CurrentPluginCall();
bool PluginCallRunning(std::uint64_t call);

// The frame's last stage: a reload of all plugins asked for during the frame.
void RunDeferredPluginWork();

void ResetPlugins();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
XPLMPluginID LoadPlugin(const std::string& path, std::string* error);
XPLMPluginID LoadPluginEntries(const PluginEntries& entries, const std::string& path);
void UnloadPlugin(XPLMPluginID id);
void UnloadAllPlugins();
const PluginInfo* FindPlugin(XPLMPluginID id);
std::vector<PluginInfo> Plugins();
void SendMessage(XPLMPluginID to, XPLMPluginID from, int message, void* param);
XPLMPluginID AddRecordPlugin(const std::string& path, const std::string& name, const std::string& signature,
                             const std::string& description);
void AddFixturePlugins();
bool EnablePlugin(XPLMPluginID id);
void DisablePlugin(XPLMPluginID id);
void RequestPluginReload();
bool PluginReloadRequested();
void ReloadPlugins();
int PluginReloadCount();
}  // namespace sim

}  // namespace simhost
