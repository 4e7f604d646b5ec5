// The one way a test sets up the substitute host in its own process: the host made fresh (every
// service as after start-up), on a simulator root when one is given, with one plugin loaded when asked:
//
//   HostSession host;                             the host alone (its own tests, the ui's widgets)
//   HostSession host(LinkedEntries(e, name));     the host with a small plugin of the test's own
//   HostSession host(root);                       the host on a root, no plugin
//   HostSession host(root, PluginLibrary());      the built plugin, loaded as the simulator loads it
//   HostSession host(root, LinkedCore());         the plugin core linked into the test (LinkedCore.h)
//
// When a session with a plugin goes, the plugin is unloaded and the host left as it was, so the test can
// still look at what the plugin did to it. A session of the host alone makes the host fresh again at
// its end: such a test drives the host itself, and what it loaded or registered by hand goes with it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "SimHost.h"
#include "TestSupport.h"

namespace scriptorion_test {

// What a session loads: nothing, a plugin library, or entry points linked into the test itself.
struct PluginToLoad {
    enum Kind { kNothing, kLibrary, kLinked } kind = kNothing;
    std::string path;  // kLibrary
    simhost::PluginEntries entries{};  // kLinked
    std::string name;  // kLinked: what the host calls it
};

inline PluginToLoad NoPlugin() { return {}; }
inline PluginToLoad PluginLibrary(const std::string& path = PluginPath()) {
    PluginToLoad plugin;
    plugin.kind = PluginToLoad::kLibrary;
    plugin.path = path;
    return plugin;
}
inline PluginToLoad LinkedEntries(const simhost::PluginEntries& entries, const std::string& name) {
    PluginToLoad plugin;
    plugin.kind = PluginToLoad::kLinked;
    plugin.entries = entries;
    plugin.name = name;
    return plugin;
}

class HostSession {
public:
    // echoLog: the host's log lines also go to standard error, as simhost's own do.
    explicit HostSession(PluginToLoad plugin = NoPlugin(), bool echoLog = false) : plugin_(std::move(plugin)) {
        Begin(nullptr, echoLog);
    }
    explicit HostSession(const TempRoot& root, PluginToLoad plugin = NoPlugin(), bool echoLog = false)
        : plugin_(std::move(plugin)) {
        Begin(&root, echoLog);
    }
    ~HostSession() {
        if (plugin_.kind == PluginToLoad::kNothing) simhost::Reset();
        Unload();
    }
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The session's plugin (XPLM_NO_PLUGIN_ID when it has none or it is unloaded).
    XPLMPluginID Id() const { return id_; }
    void Load() {
        std::string error;
        if (plugin_.kind == PluginToLoad::kLibrary) {
            id_ = simhost::LoadPlugin(plugin_.path, &error);
            EXPECT_NE(id_, XPLM_NO_PLUGIN_ID) << error;
        } else if (plugin_.kind == PluginToLoad::kLinked) {
            id_ = simhost::LoadPluginEntries(plugin_.entries, plugin_.name);
        }
    }
    void Unload() {
        if (id_ != XPLM_NO_PLUGIN_ID) simhost::UnloadPlugin(id_);
        id_ = XPLM_NO_PLUGIN_ID;
    }
    // The host unloads and loads the plugin again, in the same process.
    void ReloadPlugins() {
        Unload();
        Load();
    }

private:
    void Begin(const TempRoot* root, bool echoLog) {
        simhost::Reset();
        simhost::SetLogEcho(echoLog);
        std::string error;
        if (root) {
            EXPECT_TRUE(simhost::SetRoot(root->Path(), &error)) << error;
        }
        Load();
    }

    PluginToLoad plugin_;
    XPLMPluginID id_ = XPLM_NO_PLUGIN_ID;
};

}  // namespace scriptorion_test
