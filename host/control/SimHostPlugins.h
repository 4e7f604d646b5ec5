// Control API of the substitute host's plugin directory: host-side record plugins, enabling and
// disabling plugins, and the reload of all plugins.
//
// The directory lists the simulator itself (XPLM_PLUGIN_XPLANE, always enabled) first, then every
// plugin in the order of its id. A record plugin is a directory entry without code (a path, name,
// signature and description, started and enabled): enabling, disabling and reloading only change its
// state, and a message to it is written to the host log as
// "Message to NAME from SENDER: MESSAGE PARAM".
#pragma once

#include <string>

#include "PluginRecords.h"
#include "XPLMDefs.h"

namespace simhost {

XPLMPluginID AddRecordPlugin(const std::string& path, const std::string& name, const std::string& signature,
                             const std::string& description);
// Two record plugins under ROOT/Resources/plugins: "Simhost Map" (signature "simhost.fixture.map") and
// "Simhost Radio" ("simhost.fixture.radio").
void AddFixturePlugins();

// As XPLMEnablePlugin: calls XPluginEnable of a started plugin that is disabled, honouring its answer;
// true when the plugin is enabled afterwards. Both log the change in the host log.
bool EnablePlugin(XPLMPluginID id);
void DisablePlugin(XPLMPluginID id);

// XPLMReloadPlugins only asks for the reload; the host carries it out at the end of the frame, once
// every callback has returned (as the simulator defers it). ReloadPlugins does it at once: every plugin
// disabled and stopped (newest first), its library closed and opened again, then every plugin started
// and enabled (oldest first). Plugins keep their ids.
void RequestPluginReload();
bool PluginReloadRequested();
void ReloadPlugins();
// Reloads carried out since the last Reset.
int PluginReloadCount();

}  // namespace simhost
