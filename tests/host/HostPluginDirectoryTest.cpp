// The plugin directory of the substitute host: listing, information buffers, enabling and disabling,
// messages with their sender, and the reload of all plugins deferred to the end of the frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "Plugins.h"
#include "SimHost.h"
#include "SimHostPlugins.h"
#include "XPLMPlugin.h"

using namespace scriptorion_test;

namespace {

// Checks the host's plugin directory by loading plugins and reading back ids, texts, enabled
// states, call orders and log lines. Most tests load the entry points that Linked() bundles; these
// append to gCalls what was called and the id the host reports as running, so one vector
// comparison checks both the order and the plugin. gCalls and gEnableAnswer outlive a single test,
// so call orders are compared only after a clear, and a changed answer is put back. Several tests
// expect their first load to get id 1, which needs a host without plugins at the start.
std::vector<std::string> gCalls;
int gEnableAnswer = 1;
// Receive calls XPLMReloadPlugins only on this number; the other messages sent here (5, 7, 8) are
// just recorded.
constexpr int kAskForReload = 77;

// The id is read at the moment of the call, so a host that runs an entry point under the wrong
// plugin gives a different text, such as "stop@0" instead of "stop@1".
void Record(const std::string& what) { gCalls.push_back(what + "@" + std::to_string(simhost::CurrentPlugin())); }
// The signature includes the running id, so loading the same entry points twice gives
// tests.linked.1 and tests.linked.2, which a search by signature can tell apart.
int Start(char* name, char* signature, char* description) {
    Record("start");
    std::strcpy(name, "Linked");
    std::strcpy(signature, ("tests.linked." + std::to_string(simhost::CurrentPlugin())).c_str());
    std::strcpy(description, "linked");
    return 1;
}
void Stop() { Record("stop"); }
int Enable() {
    Record("enable");
    return gEnableAnswer;
}
void Disable() { Record("disable"); }
// The param is recorded as a number and never dereferenced, so tests may pass small integers cast
// to pointers: 6 sent from plugin 2 as message 5 to plugin 1 becomes "message 2 5 6@1".
void Receive(XPLMPluginID from, int message, void* param) {
    Record("message " + std::to_string(from) + " " + std::to_string(message) + " " +
           std::to_string(reinterpret_cast<intptr_t>(param)));
    if (message == kAskForReload) XPLMReloadPlugins();
}

simhost::PluginEntries Linked() {
    simhost::PluginEntries e;
    e.start = Start;
    e.stop = Stop;
    e.enable = Enable;
    e.disable = Disable;
    e.receiveMessage = Receive;
    return e;
}

// Index 0 is the name, 1 the path, 2 the signature, 3 the description. Filling with 'x' first
// makes a buffer the host left untouched differ from an emptied one, and strnlen keeps the read
// inside the buffer if no NUL was written.
std::string Info(XPLMPluginID id, int which) {
    char texts[4][256];
    std::memset(texts, 'x', sizeof texts);
    XPLMGetPluginInfo(id, texts[0], texts[1], texts[2], texts[3]);
    return std::string(texts[which], strnlen(texts[which], sizeof texts[which]));
}

TEST(HostPluginDirectory, ListsTheSimulatorFirstAndFindsPluginsByPathAndSignature) {
    TempRoot root{TempRoot::kNothing};
    ASSERT_TRUE(simhost::SetRoot(root.Folder()));
    ASSERT_EQ(simhost::LoadPluginEntries(Linked(), "/plugins/linked.xpl"), 1);
    // Added after the linked plugin, so that one has id 1 and the fixtures get 2 and 3; with the
    // simulator as 0 the count is 4.
    simhost::AddFixturePlugins();
    ASSERT_EQ(XPLMCountPlugins(), 4);
    std::vector<XPLMPluginID> ids;
    // Runs one past the last valid index on purpose: with four plugins, index 4 must answer
    // XPLM_NO_PLUGIN_ID.
    for (int i = 0; i <= XPLMCountPlugins(); ++i) ids.push_back(XPLMGetNthPlugin(i));
    EXPECT_EQ(ids, (std::vector<XPLMPluginID>{0, 1, 2, 3, XPLM_NO_PLUGIN_ID}));
    EXPECT_EQ(XPLMFindPluginByPath("/plugins/linked.xpl"), 1);
    EXPECT_EQ(XPLMFindPluginByPath((root.Path() + "Resources/plugins/SimhostRadio/64/lin.xpl").c_str()), 3);
    EXPECT_EQ(XPLMFindPluginByPath((root.Path() + "X-Plane-x86_64").c_str()), 0);
    EXPECT_EQ(XPLMFindPluginBySignature("simhost.fixture.map"), 2);
    EXPECT_EQ(XPLMFindPluginBySignature("tests.linked.1"), 1);
    EXPECT_EQ(XPLMFindPluginBySignature("absent"), XPLM_NO_PLUGIN_ID);
    EXPECT_EQ(XPLMFindPluginBySignature(nullptr), XPLM_NO_PLUGIN_ID);
    EXPECT_EQ(Info(0, 0), "X-Plane");
    EXPECT_EQ(Info(1, 3), "linked");
    EXPECT_EQ(Info(42, 0), "");  // an unknown id empties every buffer
    XPLMGetPluginInfo(2, nullptr, nullptr, nullptr, nullptr);  // nothing wanted, nothing written
}

TEST(HostPluginDirectory, InformationTextsNeverPassTheirBuffers) {
    // A text buffer holds 255 characters and the NUL, so 256 is the shortest length that has to be
    // cut and 300 is well beyond it.
    XPLMPluginID id = simhost::AddRecordPlugin("/p.xpl", std::string(300, 'n'), "sig", std::string(256, 'd'));
    char name[300];
    // Larger than the 256 bytes the host may fill: the name takes 0 to 254, the NUL 255, and the
    // '#' at 256 must survive.
    std::memset(name, '#', sizeof name);
    XPLMGetPluginInfo(id, name, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::string(name), std::string(255, 'n'));
    EXPECT_EQ(name[256], '#');
    EXPECT_EQ(Info(id, 3), std::string(255, 'd'));
    // A cut never splits a character: the two bytes of the e-acute at 254 and 255 both go.
    XPLMPluginID utf8 = simhost::AddRecordPlugin(std::string(254, 'p') + "\xc3\xa9", "n", "sig", "d");
    EXPECT_EQ(Info(utf8, 1), std::string(254, 'p'));
}

TEST(HostPluginDirectory, EnableAndDisableHonourThePluginsAnswer) {
    ASSERT_EQ(simhost::LoadPluginEntries(Linked(), "linked.xpl"), 1);
    XPLMPluginID record = simhost::AddRecordPlugin("/r.xpl", "Record", "record", "a record");
    // Drops the start and enable recorded while loading, so the list below holds only what the
    // explicit calls caused.
    gCalls.clear();
    XPLMDisablePlugin(1);
    XPLMDisablePlugin(1);  // already disabled: no second call
    EXPECT_EQ(XPLMIsPluginEnabled(1), 0);
    // A refusal leaves the plugin disabled, so the next XPLMEnablePlugin calls its enable again;
    // that is why "enable@1" is expected twice.
    gEnableAnswer = 0;
    EXPECT_EQ(XPLMEnablePlugin(1), 0);
    gEnableAnswer = 1;
    EXPECT_EQ(XPLMEnablePlugin(1), 1);
    EXPECT_EQ(XPLMEnablePlugin(1), 1);  // already enabled: no second call
    EXPECT_EQ(gCalls, (std::vector<std::string>{"disable@1", "enable@1", "enable@1"}));
    // The record was given texts but no entry points, yet its enabled state can still be switched
    // off and on.
    XPLMDisablePlugin(record);
    EXPECT_EQ(XPLMIsPluginEnabled(record), 0);
    EXPECT_EQ(XPLMEnablePlugin(record), 1);
    // The simulator counts as enabled at all times: enabling it answers 1 and disabling it changes
    // nothing, while the unknown id 42 answers 0.
    EXPECT_EQ(XPLMEnablePlugin(XPLM_PLUGIN_XPLANE), 1);
    EXPECT_EQ(XPLMIsPluginEnabled(XPLM_PLUGIN_XPLANE), 1);
    EXPECT_EQ(XPLMEnablePlugin(42), 0);
    XPLMDisablePlugin(XPLM_PLUGIN_XPLANE);
    EXPECT_EQ(XPLMIsPluginEnabled(XPLM_PLUGIN_XPLANE), 1);
    std::string log = simhost::ReadLog();
    EXPECT_NE(log.find("Disabled: linked.xpl"), std::string::npos) << log;
    EXPECT_NE(log.find("Enable refused: linked.xpl"), std::string::npos) << log;
    EXPECT_NE(log.find("Enabled: linked.xpl"), std::string::npos) << log;
}

// A plugin that asks to be enabled again from inside its own enable, and disabled from inside its disable.
int gNestedAnswer = -1;
// The limit on gCalls ends the recursion if the host does call enable again, so the test fails on
// a wrong list rather than by overflowing the stack. gNestedAnswer stays -1 until the nested call
// has answered.
int EnableSelf() {
    Record("enable");
    if (gCalls.size() < 5) gNestedAnswer = XPLMEnablePlugin(XPLMGetMyID());
    return 1;
}
// Bounded like EnableSelf; here the nested call returns nothing, so only the recorded calls show
// whether it was ignored.
void DisableSelf() {
    Record("disable");
    if (gCalls.size() < 5) XPLMDisablePlugin(XPLMGetMyID());
}

TEST(HostPluginDirectory, EnablingOrDisablingItselfInsideItsOwnCallIsNotCalledAgain) {
    gCalls.clear();
    simhost::PluginEntries entries = Linked();
    entries.enable = EnableSelf;
    entries.disable = DisableSelf;
    // Loading already runs start and enable, so gNestedAnswer is set by the time this returns.
    XPLMPluginID id = simhost::LoadPluginEntries(entries, "self.xpl");
    EXPECT_EQ(gNestedAnswer, 0);  // not enabled yet while its enable runs
    EXPECT_EQ(XPLMIsPluginEnabled(id), 1);
    XPLMDisablePlugin(id);
    EXPECT_EQ(XPLMIsPluginEnabled(id), 0);
    const std::string at = "@" + std::to_string(id);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"start" + at, "enable" + at, "disable" + at}));
}

TEST(HostPluginDirectory, MessagesCarryTheRunningPluginAsSenderAndBroadcastReachesEveryEnabledPlugin) {
    ASSERT_EQ(simhost::LoadPluginEntries(Linked(), "one.xpl"), 1);
    ASSERT_EQ(simhost::LoadPluginEntries(Linked(), "two.xpl"), 2);
    ASSERT_EQ(simhost::LoadPluginEntries(Linked(), "three.xpl"), 3);
    XPLMPluginID record = simhost::AddRecordPlugin("/r.xpl", "Record", "record", "a record");
    // Disabled before the clear, so its own disable is not in the list and its absence from the
    // broadcast shows that disabled plugins are skipped.
    XPLMDisablePlugin(3);
    gCalls.clear();
    {
        // Makes plugin 2 the running one for this block, which is where the sender id 2 in every
        // message comes from.
        simhost::PluginCall call(2);
        XPLMSendMessageToPlugin(1, 5, reinterpret_cast<void*>(intptr_t(6)));
        // The broadcast includes the sender itself, and the record's copy can be seen only in the
        // log.
        XPLMSendMessageToPlugin(XPLM_NO_PLUGIN_ID, 7, nullptr);
        XPLMSendMessageToPlugin(XPLM_PLUGIN_XPLANE, 8, nullptr);
    }
    EXPECT_EQ(gCalls, (std::vector<std::string>{"message 2 5 6@1", "message 2 7 0@1", "message 2 7 0@2"}));
    std::string log = simhost::ReadLog();
    EXPECT_NE(log.find("Message to Record from 2: 7 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Message to the simulator from 2: 8 0\n"), std::string::npos) << log;
    EXPECT_EQ(simhost::FindPlugin(record)->id, record);
}

TEST(HostPluginDirectory, ReloadWaitsForTheEndOfTheFrameThenRunsEveryPhaseForEveryPlugin) {
    TempRoot root{TempRoot::kNothing};
    ASSERT_TRUE(simhost::SetRoot(root.Folder()));
    ASSERT_EQ(simhost::LoadPluginEntries(Linked(), "one.xpl"), 1);
    ASSERT_EQ(simhost::LoadPluginEntries(Linked(), "two.xpl"), 2);
    ASSERT_EQ(simhost::LoadPlugin(HOST_FIXTURE_PLUGIN), 3);
    XPLMPluginID record = simhost::AddRecordPlugin("/r.xpl", "Record", "record", "a record");
    gCalls.clear();
    // Plugin 1 asks for the reload from inside its own message call, so reloading at once would
    // stop a plugin whose code is still running.
    simhost::SendMessage(1, XPLM_PLUGIN_XPLANE, kAskForReload, nullptr);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"message 0 77 0@1"}));  // nothing yet
    EXPECT_TRUE(simhost::PluginReloadRequested());
    // Marks the end of the log so far; the fixture lines written by the first load are cut off
    // below.
    std::size_t before = simhost::ReadLog().size();
    gCalls.clear();
    simhost::StepFrame();
    // Each phase finishes for all plugins before the next begins: disable and stop go from the
    // highest id down, start and enable from the lowest up, and the ids stay the same.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"disable@2", "disable@1", "stop@2", "stop@1", "start@1", "start@2",
                                                "enable@1", "enable@2"}));
    EXPECT_FALSE(simhost::PluginReloadRequested());
    EXPECT_EQ(simhost::PluginReloadCount(), 1);
    for (XPLMPluginID id : {1, 2, 3, record}) {
        const simhost::PluginInfo* info = simhost::FindPlugin(id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_TRUE(info->started && info->enabled) << id;
    }
    // The fixture library was closed and opened again: it shares its item afresh in its start.
    EXPECT_EQ(simhost::ShareCount("fixture/shared"), 1);
    std::vector<std::string> lines = hosttest::Lines(simhost::ReadLog().substr(before));
    std::vector<std::string> fixture;
    // "fixture: " is 9 characters long, so the search from 9 finds the space after the verb:
    // "fixture: start root=..." becomes "fixture: start", and a line without a further space is
    // kept whole.
    for (const std::string& line : lines)
        if (line.rfind("fixture:", 0) == 0) fixture.push_back(line.substr(0, line.find(' ', 9)));
    EXPECT_EQ(fixture, (std::vector<std::string>{"fixture: disable", "fixture: stop", "fixture: start", "fixture: enable"}));
    gCalls.clear();
    simhost::StepFrame();  // one request, one reload
    EXPECT_TRUE(gCalls.empty());
    simhost::UnloadAllPlugins();
}

}  // namespace
