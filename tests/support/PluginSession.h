// A scenario: a fresh simulator root, the real plugin library loaded into the substitute host.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "SimHost.h"
#include "TestSupport.h"

namespace scriptorion_test {

// Keeps no reference to the root, so declare the TempRoot first: it is then destroyed after the
// plugin is unloaded.
class PluginSession {
public:
    explicit PluginSession(const TempRoot& root, bool echoLog = false) {
        simhost::Reset();
        simhost::SetLogEcho(echoLog);
        std::string error;
        EXPECT_TRUE(simhost::SetRoot(root.Path(), &error)) << error;
        id_ = simhost::LoadPlugin(PluginPath(), &error);
        // A failed expectation doesn't end the constructor; with no plugin id, Stop() has nothing
        // to unload.
        EXPECT_NE(id_, XPLM_NO_PLUGIN_ID) << error;
    }
    ~PluginSession() { Stop(); }
    PluginSession(const PluginSession&) = delete;
    PluginSession& operator=(const PluginSession&) = delete;

    XPLMPluginID Id() const { return id_; }
    void Stop() {
        if (id_ != XPLM_NO_PLUGIN_ID) simhost::UnloadPlugin(id_);
        // Clearing the id lets the destructor call Stop() again after a test has.
        id_ = XPLM_NO_PLUGIN_ID;
    }

private:
    XPLMPluginID id_ = XPLM_NO_PLUGIN_ID;
};

}  // namespace scriptorion_test
