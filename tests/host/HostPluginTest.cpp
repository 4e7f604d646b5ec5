// Loading plugins: the entry-point lifecycle in the simulator's order, honoured answers, plugin ids.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "Plugins.h"
#include "SimHost.h"
#include "XPLMDataAccess.h"
#include "XPLMUtilities.h"

using namespace scriptorion_test;

namespace {

// Entry points linked into the test: they record each call with the plugin the host says is running.
std::vector<std::string> gCalls;
// Returned by Start, as gEnableAnswer is by Enable. Both keep their value between tests, so a test
// using these entry points sets them before it loads.
int gStartAnswer = 1;
int gEnableAnswer = 1;

void Record(const std::string& what) {
    gCalls.push_back(what + "@" + std::to_string(simhost::CurrentPlugin()));
}
// The description buffer must hold 256 bytes, all of which are overwritten. The host has to end
// the text itself, so the test expects 255 times 'd', the last byte having given way to the NUL.
int Start(char* name, char* signature, char* description) {
    Record("start");
    std::strcpy(name, "Linked");
    std::strcpy(signature, "tests.linked");
    std::memset(description, 'd', 256);  // fills the buffer without a terminating NUL
    return gStartAnswer;
}
void Stop() { Record("stop"); }
int Enable() {
    Record("enable");
    return gEnableAnswer;
}
void Disable() { Record("disable"); }
// Turning the pointer back into a signed number lets a negative value be checked: -7 arrives as
// "message 0 102 -7@1".
void Receive(XPLMPluginID from, int message, void* param) {
    Record("message " + std::to_string(from) + " " + std::to_string(message) + " " +
           std::to_string(reinterpret_cast<intptr_t>(param)));
}

// Fills all five entry points; a test that needs an incomplete plugin clears one in its copy.
simhost::PluginEntries Linked() {
    simhost::PluginEntries e;
    e.start = Start;
    e.stop = Stop;
    e.enable = Enable;
    e.disable = Disable;
    e.receiveMessage = Receive;
    return e;
}

TEST(HostPlugins, LifecycleHonoursStartAndEnableAnswers) {
    struct Case {
        int start, enable;
        bool started, enabled;
        std::vector<std::string> loadCalls, unloadCalls;
        const char* logLine;
    };
    // Unloading undoes only what succeeded. A refused enable leaves the plugin started, so it gets
    // stop without disable; a refused start gets neither, and its enable answer of 1 is never
    // asked for.
    const Case cases[] = {
        {1, 1, true, true, {"start@1", "enable@1"}, {"disable@1", "stop@1"}, "Loaded: linked.xpl"},
        {1, 0, true, false, {"start@1", "enable@1"}, {"stop@1"}, "Enable refused: linked.xpl"},
        {0, 1, false, false, {"start@1"}, {}, "Start refused: linked.xpl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + " enable " + std::to_string(c.enable));
        // Made anew for each case, because every case expects id 1 and looks for its own line in
        // the log.
        HostSession caseHost;
        gCalls.clear();
        gStartAnswer = c.start;
        gEnableAnswer = c.enable;
        XPLMPluginID id = simhost::LoadPluginEntries(Linked(), "linked.xpl");
        ASSERT_EQ(id, 1);  // 0 is the simulator
        EXPECT_EQ(gCalls, c.loadCalls);
        // After loading, the simulator must be the running plugin again, even when start or enable
        // refused.
        EXPECT_EQ(simhost::CurrentPlugin(), XPLM_PLUGIN_XPLANE);
        const simhost::PluginInfo* info = simhost::FindPlugin(id);
        // A refused plugin keeps its id and entry, with the flags telling how far it got; it goes
        // only when unloaded.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->started, c.started);
        EXPECT_EQ(info->enabled, c.enabled);
        EXPECT_EQ(info->name, "Linked");
        EXPECT_EQ(info->signature, "tests.linked");
        EXPECT_EQ(info->description, std::string(255, 'd'));
        EXPECT_NE(simhost::ReadLog().find(c.logLine), std::string::npos) << simhost::ReadLog();

        // Messages reach enabled plugins only.
        gCalls.clear();
        simhost::SendMessage(id, XPLM_PLUGIN_XPLANE, 102, reinterpret_cast<void*>(intptr_t(-7)));
        EXPECT_EQ(gCalls, c.enabled ? std::vector<std::string>{"message 0 102 -7@1"} : std::vector<std::string>{});

        gCalls.clear();
        simhost::UnloadPlugin(id);
        EXPECT_EQ(gCalls, c.unloadCalls);
        EXPECT_EQ(simhost::FindPlugin(id), nullptr);
        EXPECT_TRUE(simhost::Plugins().empty());
    }
}

TEST(HostPlugins, IdsCountUpAndShutdownDisablesAllBeforeStoppingAny) {
    gStartAnswer = gEnableAnswer = 1;
    EXPECT_EQ(simhost::LoadPluginEntries(Linked(), "a.xpl"), 1);
    EXPECT_EQ(simhost::LoadPluginEntries(Linked(), "b.xpl"), 2);
    simhost::PluginEntries missing = Linked();
    // One missing entry point is enough to fail the load: no id is given and no entry is added, so
    // the size below stays 2.
    missing.disable = nullptr;
    EXPECT_EQ(simhost::LoadPluginEntries(missing, "c.xpl"), XPLM_NO_PLUGIN_ID);
    ASSERT_EQ(simhost::Plugins().size(), 2u);
    gCalls.clear();
    simhost::UnloadAllPlugins();
    // Both disables come before the first stop, each phase going from the newest plugin to the
    // oldest, so no plugin is stopped while another is still enabled.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"disable@2", "disable@1", "stop@2", "stop@1"}));
    EXPECT_TRUE(simhost::Plugins().empty());
}

TEST(HostPlugins, LibraryIsLoadedWithTheHostSymbolsVisible) {
    TempRoot root{TempRoot::kNothing};
    // The root has to be set before loading, because the fixture logs it from inside its start.
    ASSERT_TRUE(simhost::SetRoot(root.Folder()));
    std::string error;
    XPLMPluginID id = simhost::LoadPlugin(HOST_FIXTURE_PLUGIN, &error);
    ASSERT_EQ(id, 1) << error;
    const simhost::PluginInfo* info = simhost::FindPlugin(id);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->enabled);
    EXPECT_EQ(info->path, HOST_FIXTURE_PLUGIN);
    simhost::SendMessage(id, XPLM_PLUGIN_XPLANE, 104, reinterpret_cast<void*>(intptr_t(3)));
    // Writing the shared item notifies the fixture, which gives the "changed" line in the log
    // below.
    ASSERT_TRUE(simhost::SetInt("fixture/shared", 9));  // the fixture shared it in its start
    // Six frames bring the clock to the 0.1000 the fixture logs at its disable, that is 1/60 of a
    // second per frame.
    simhost::StepFrames(6);
    simhost::UnloadPlugin(id);

    const std::string rootText = root.Path() + "";
    // Compares the whole log, so an extra, missing or misplaced line fails. The "Loaded" line
    // stands between the fixture's start and its enable, since it needs the texts that start
    // filled in.
    EXPECT_EQ(hosttest::Lines(simhost::ReadLog()),
              (std::vector<std::string>{
                  "fixture: start root=" + rootText + " sep=/",
                  "Loaded: " + std::string(HOST_FIXTURE_PLUGIN) +
                      " (scriptorion.tests.fixture) Fixture: Plugin for the host's tests",
                  "fixture: enable",
                  "fixture: message from=0 msg=104 param=3",
                  "fixture: changed fixture/shared",
                  "fixture: disable time=0.1000",
                  "fixture: stop",
                  "Unloaded: " + std::string(HOST_FIXTURE_PLUGIN) + " (scriptorion.tests.fixture) Fixture",
              }));
    // The shared item must not outlive the plugin that shared it.
    EXPECT_FALSE(simhost::DataExists("fixture/shared"));
}

TEST(HostPlugins, ARefusedStartLeavesNothingRegistered) {
    // Refusing start skips XPluginStop, so the fixture never unshares what it shared in its start;
    // the host forgets it at the refusal, as the simulator drops a plugin that refuses to start.
    setenv("FIXTURE_START_RESULT", "0", 1);
    XPLMPluginID id = simhost::LoadPlugin(HOST_FIXTURE_PLUGIN);
    // A refused start still returns a real id, not XPLM_NO_PLUGIN_ID; only the started flag shows
    // the refusal.
    ASSERT_EQ(id, 1);
    EXPECT_FALSE(simhost::FindPlugin(id)->started);
    // Checked before UnloadPlugin, so the share must have gone at the refusal and not during
    // unloading.
    EXPECT_EQ(simhost::ShareCount("fixture/shared"), 0);
    EXPECT_FALSE(simhost::DataExists("fixture/shared"));
    simhost::UnloadPlugin(id);
    // Shared as a float although the test above sets the fixture's item as an int: an item left
    // over with another type would make this call fail.
    EXPECT_EQ(XPLMShareData("fixture/shared", xplmType_Float, nullptr, nullptr), 1);  // name free again
    EXPECT_TRUE(simhost::SetFloat("fixture/shared", 1.0f));
}

TEST(HostPlugins, LoadFailuresNameTheCause) {
    struct Case {
        std::string path, expected;
    };
    // Three different stages fail: a library that opens but lacks a symbol, a path that cannot be
    // opened, and an empty path.
    const Case cases[] = {
        {HOST_FIXTURE_PLUGIN_NO_MESSAGE, "lacks the entry point XPluginReceiveMessage"},
        {"/nonexistent/plugin.xpl", "cannot open plugin /nonexistent/plugin.xpl"},
        {"", "no plugin path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(simhost::LoadPlugin(c.path, &error), XPLM_NO_PLUGIN_ID);
        // Only part of the message is compared, so the loader may add details around the cause.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // A failed load must leave no entry behind.
    EXPECT_TRUE(simhost::Plugins().empty());
}

}  // namespace
