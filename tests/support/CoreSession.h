// A scenario with the plugin core linked into the test itself: the host drives the same entry
// points, and the test can also press the control panel's buttons (StartPython(1), StopPython(1)).
#pragma once

#include <gtest/gtest.h>

#include "PluginSession.h"
#include "Scriptorion.h"

extern "C" {
int XPluginStart(char*, char*, char*);
void XPluginStop(void);
int XPluginEnable(void);
void XPluginDisable(void);
void XPluginReceiveMessage(XPLMPluginID, int, void*);
}

namespace scriptorion_test {

inline simhost::PluginEntries CoreEntries() {
    simhost::PluginEntries entries;
    entries.start = XPluginStart;
    entries.stop = XPluginStop;
    entries.enable = XPluginEnable;
    entries.disable = XPluginDisable;
    entries.receiveMessage = XPluginReceiveMessage;
    return entries;
}

class CoreSession {
public:
    explicit CoreSession(const TempRoot& root) {
        simhost::Reset();
        simhost::SetLogEcho(false);
        std::string error;
        EXPECT_TRUE(simhost::SetRoot(root.Path(), &error)) << error;
        Load();
    }
    ~CoreSession() { Unload(); }
    CoreSession(const CoreSession&) = delete;
    CoreSession& operator=(const CoreSession&) = delete;

    void Load() { id_ = simhost::LoadPluginEntries(CoreEntries(), "core-linked plugin"); }
    void Unload() {
        if (id_ != XPLM_NO_PLUGIN_ID) simhost::UnloadPlugin(id_);
        id_ = XPLM_NO_PLUGIN_ID;
    }
    // The host unloads and loads every plugin again, in the same process.
    void ReloadPlugins() {
        Unload();
        Load();
    }
    // The control panel's Reload Scripts button.
    static void ReloadScripts() {
        StopPython(1);
        StartPython(1);
    }
    XPLMPluginID Id() const { return id_; }

private:
    XPLMPluginID id_ = XPLM_NO_PLUGIN_ID;
};

}  // namespace scriptorion_test
