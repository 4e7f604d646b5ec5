// The host as the simulator a third-party plugin expects: C plugins of our own, built against the SDK
// declarations as any plugin is, run in simhost under each simulator version; the host's data item
// tables; a plugin that refuses to start; every function of the SDK 2.1.1 headers found by name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostMenus.h"

using namespace scriptorion_test;

namespace {

using hosttest::Lines;

// The lines of text that contain needle.
int Count(const std::string& text, const std::string& needle) {
    int count = 0;
    // The comparison adds 0 or 1, so a line that holds needle twice counts once.
    for (const std::string& line : Lines(text)) count += line.find(needle) != std::string::npos;
    return count;
}

// Runs the same plugin with no version option, with 12 and with 11. The first two cases expect the
// same results, which fixes 12 as the default.
TEST(HostFaithful, ACPluginWithAWidgetACommandAndAModernWindowRunsUnderEachSimulatorVersion) {
    struct Case {
        std::vector<std::string> args;
        std::string versions;
        bool legacyPhaseCalled;
    };
    const Case cases[] = {
        {{}, "faithful: versions 12410 430 1", false},
        {{"--sim-version", "12"}, "faithful: versions 12410 430 1", false},
        {{"--sim-version", "11"}, "faithful: versions 11550 303 1", true},
    };
    const std::string neverCalled = "Draw callback for phase 20 (xplm_Phase_Objects): X-Plane 12 never calls this phase";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versions);
        // A new root for each case keeps the log of one run out of the exact counts of the next.
        TempRoot root{TempRoot::kNothing};
        std::vector<std::string> args = {SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FAITHFUL_PLUGIN,
                                         "--frames", "3"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = RunChild(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::string log = ReadFile(root.Path() + "Log.txt");
        // Exactly one match is wanted, so a repeated line fails as well as a lost one. Three
        // frames run, yet "phase 31 called" and "modern window drawn" may each appear once.
        for (const std::string& line : {c.versions, std::string("faithful: latitude float 47.4502 double 47.4502 same 1"),
                                        std::string("faithful: widget made with 1 child"),
                                        std::string("faithful: command found"),
                                        std::string("faithful: modern window made"),
                                        std::string("faithful: command phase 0"), std::string("faithful: command phase 2"),
                                        std::string("faithful: paused 1"), std::string("faithful: phase 31 called"),
                                        std::string("faithful: modern window drawn"), std::string("faithful: stopped")})
            EXPECT_EQ(Count(log, line), 1) << line << "\n" << log;
        // The two checks are opposites: either the legacy phase is called, or the log says that it
        // never will be.
        EXPECT_EQ(Count(log, "faithful: phase 20 called"), c.legacyPhaseCalled ? 1 : 0) << log;
        EXPECT_EQ(Count(log, neverCalled), c.legacyPhaseCalled ? 0 : 1) << log;
    }
    TempRoot root{TempRoot::kNothing};
    auto bad = RunChild({SimhostPath(), "--root", root.Folder(), "--sim-version", "10"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("bad value for --sim-version: \"10\" (expected 11|12)"), std::string::npos) << bad.err;
}

// Table columns are name, type, writable, unit and value. The first half reads items back through
// the plugin and --print; the second half checks that a bad or unreadable table ends the run with
// exit code 2.
TEST(HostFaithful, DatarefsAddsItemsAPluginFindsAndABadTableStopsTheRun) {
    TempRoot root{TempRoot::kNothing};
    const std::string table = root.Path() + "items.txt";
    // The braces in list{1..2} make two items, list1 and list2. Each has three elements but two
    // values, so list2 prints as [0.5, 2, 0].
    scriptorion_test::WriteFile(table,
              "# my items\n"
              "test/user/count        int+float  yes  count   42\n"
              "test/user/list{1..2}   float[3]   no   ratio   0.5, 2\n"
              "sim/time/paused        int        no   boolean 1\n");
    // FAITHFUL_ITEM names the item that the plugin looks up and reports.
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FAITHFUL_PLUGIN, "--datarefs", table,
                         "--print", "test/user/list2", "--print", "test/user/count"},
                        ChildOptions().With("FAITHFUL_ITEM=test/user/count"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Types 3 is the sum of the int bit 1 and the float bit 2, from int+float in the table. Both
    // readings give the one value 42.
    EXPECT_EQ(Count(run.out, "faithful: item test/user/count: types 3 writable 1 int 42 float 42"), 1) << run.out;
    EXPECT_EQ(Count(run.out, "test/user/list2 = [0.5, 2, 0]"), 1) << run.out;
    EXPECT_EQ(Count(run.out, "test/user/count = 42"), 1) << run.out;
    // The table redefines the simulator's own item: paused from the start, so the pause key resumes.
    EXPECT_EQ(Count(run.out, "faithful: paused 0"), 1) << run.out;

    scriptorion_test::WriteFile(table, "test/a int yes count 1\n\ntest/b long yes count 2\n");
    auto bad =
        RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FAITHFUL_PLUGIN, "--datarefs", table});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("data item table " + table + " line 3: bad type \"long\""), std::string::npos) << bad.err;
    auto missing = RunChild(
        {SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FAITHFUL_PLUGIN, "--datarefs", root.Path() + "none"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read data item table"), std::string::npos) << missing.err;
}

// Loads plugins into the test process itself, so that simhost's state can be asked directly; the
// tests above see just a child's output and log.
class HostFaithfulInProcess : public ::testing::Test {
protected:
    HostSession host_;
    void SetUp() override {
        // Has to precede LoadPlugin, so that the session works in the temporary folder.
        ASSERT_TRUE(simhost::SetRoot(root.Folder()));
    }
    void TearDown() override {
        // The environment belongs to the process, and a failed ASSERT leaves a test body early.
        // Without this, later tests would load a plugin that still refuses.
        unsetenv("FAITHFUL_REFUSE");
    }
    TempRoot root{TempRoot::kNothing};
};

TEST_F(HostFaithfulInProcess, APluginOfTheSdk211EraLoadsAndFindsEveryFunctionByName) {
    XPLMPluginID id = simhost::LoadPlugin(HOST_SDK211_PLUGIN);
    // Stops here on failure, because the result of FindPlugin is dereferenced next.
    ASSERT_NE(id, XPLM_NO_PLUGIN_ID);
    EXPECT_TRUE(simhost::FindPlugin(id)->started);
    const std::string log = simhost::ReadLog();
    EXPECT_EQ(Count(log, "sdk211: 196 functions, 196 found by name, 0 wrong"), 1) << log;
    // Names outside the SDK must give null even where the process has such a symbol: malloc is in
    // the C library, and XPluginStart is an entry point that plugins export. A plain search
    // through the process could find them.
    for (const char* name : {"XPLMNoSuchFunction", "XPluginStart", "malloc", ""})
        EXPECT_EQ(Count(log, std::string("sdk211: XPLMFindSymbol(\"") + name + "\") is null"), 1) << name;
}

TEST_F(HostFaithfulInProcess, APluginThatRefusesToStartLeavesNoMenuBehind) {
    // Set before the load, since the plugin decides while it starts.
    setenv("FAITHFUL_REFUSE", "1", 1);
    XPLMPluginID id = simhost::LoadPlugin(HOST_FAITHFUL_PLUGIN);
    // A refusal is not a failed load: the plugin still gets an id, with started false, and has to
    // be unloaded.
    ASSERT_NE(id, XPLM_NO_PLUGIN_ID);
    EXPECT_FALSE(simhost::FindPlugin(id)->started);
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n");
    EXPECT_EQ(simhost::PluginMenuCount(), 0);
    simhost::UnloadPlugin(id);
    unsetenv("FAITHFUL_REFUSE");
    // The same plugin loaded again without the variable does build its menu, which shows that the
    // bare tree above came from the refusal and that the refusal leaves nothing to hinder a later
    // start.
    id = simhost::LoadPlugin(HOST_FAITHFUL_PLUGIN);
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n  Faithful >\n    Do it\n");
    simhost::UnloadPlugin(id);
}

}  // namespace
