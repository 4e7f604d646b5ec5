// What each script costs the frame: simhost --profile prints one row per script and kind of call, the
// most expensive first, and the plugin's stop writes the same table to the log.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// A script whose flight loop runs `work` steps of a Python loop every frame, with a window of its own.
std::string LoopScript(const std::string& name, int work, int windowLeft) {
    std::string text = R"(
        |import XPLMDisplay
        |import XPLMProcessing
        |import XPWidgets
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop, self.draw, self.key, self.mouse = self.Loop, self.Draw, self.Key, self.Mouse
        |        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        self.window = XPLMDisplay.XPLMCreateWindow(self, LEFT, 700, LEFT + 100, 600, 1,
        |                                                   self.draw, self.key, self.mouse, 0)
        |        self.widgetCallback = self.Widget
        |        self.widget = XPWidgets.XPCreateCustomWidget(self, 0, 100, 100, 0, 0, "NAME", 1, 0,
        |                                                     self.widgetCallback)
        |        return "NAME", "tests.NAME", "A flight loop of WORK steps"
        |    def Widget(self, message, widget, param1, param2):
        |        return 0
        |    def Loop(self, sinceLast, sinceLoop, counter, refCon):
        |        total = 0
        |        for i in range(WORK):
        |            total += i
        |        return -1.0
        |    def Draw(self, window, refCon): pass
        |    def Key(self, window, key, flags, vkey, refCon, losing): pass
        |    def Mouse(self, window, x, y, status, refCon): return 1
        |    def XPluginStop(self):
        |        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)
        |        XPLMDisplay.XPLMDestroyWindow(self, self.window)
        |        XPWidgets.XPDestroyWidget(self, self.widget, 1)
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param): pass
    )";
    for (auto [from, to] : {std::pair<std::string, std::string>{"NAME", name}, {"WORK", std::to_string(work)},
                            {"LEFT", std::to_string(windowLeft)}})
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

struct CostRow {
    std::string script, kind;
    long calls = 0;
    double totalMs = 0, meanUs = 0, maxUs = 0, percent = 0;
};

// The rows of the last table in `text` (the lines after its "script kind calls ..." header).
std::vector<CostRow> LastTable(const std::string& text) {
    size_t header = text.rfind("\nscript ");
    std::vector<CostRow> rows;
    if (header == std::string::npos) return rows;
    std::istringstream lines(text.substr(text.find('\n', header + 1) + 1));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        CostRow row;
        if (!(fields >> row.script >> row.kind >> row.calls >> row.totalMs >> row.meanUs >> row.maxUs >> row.percent))
            break;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(FrameCostScenario, ProfileShowsTheHeavyScriptFirstWithAProportionateShare) {
    TempRoot root;
    root.WriteScript("SC_Heavy.py", LoopScript("Heavy", 10000, 100));
    root.WriteScript("SC_Light.py", LoopScript("Light", 100, 500));
    TempRoot events(false, "events");
    WriteFile(events.Path() + "events.txt", "5 click 550 650\n");
    // The shares are estimated from a dozen timed calls each: on a busy machine one timed call of the
    // light loop that the scheduler interrupted can count for milliseconds. Such a run says nothing
    // about the accounting, so it is run again (at most three times) before the shares are judged;
    // everything else is checked on the run that is kept (the log's last table is that run's).
    auto shareRatio = [](const std::map<std::string, CostRow>& rows) {
        auto heavy = rows.find("SC_Heavy flight-loop"), light = rows.find("SC_Light flight-loop");
        if (heavy == rows.end() || light == rows.end() || light->second.percent <= 0.0) return 0.0;
        return heavy->second.percent / light->second.percent;
    };
    ChildResult run;
    std::vector<CostRow> rows;
    std::map<std::string, CostRow> byName;
    for (int attempt = 0; attempt < 3; ++attempt) {
        run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "1500", "--message", "102:0",
                        "--events", events.Path() + "events.txt", "--profile"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        rows = LastTable(run.out);
        byName.clear();
        for (const CostRow& row : rows) byName[row.script + " " + row.kind] = row;
        double ratio = shareRatio(byName);
        if (ratio > 25.0 && ratio < 400.0) break;
    }
    ASSERT_GE(rows.size(), 2u) << run.out;

    EXPECT_EQ(rows[0].script, "SC_Heavy") << run.out;
    EXPECT_EQ(rows[0].kind, "flight-loop") << run.out;
    const CostRow& heavy = byName["SC_Heavy flight-loop"];
    const CostRow& light = byName["SC_Light flight-loop"];
    EXPECT_EQ(heavy.calls, 1500);
    EXPECT_EQ(light.calls, 1500);
    // A hundred times the work: a share of the same order. Both are estimated from a dozen timed
    // calls on a machine that may be busy (a timed call the scheduler interrupted counts long), and
    // the light loop's call overhead weighs more, so the bounds are a factor of four either way.
    ASSERT_GT(light.percent, 0.0) << run.out;
    EXPECT_GT(heavy.percent / light.percent, 25.0) << run.out;
    EXPECT_LT(heavy.percent / light.percent, 400.0) << run.out;
    EXPECT_GE(heavy.maxUs, heavy.meanUs);
    // Every kind of call is charged to the script it went to.
    const std::pair<const char*, long> expected[] = {
        {"SC_Heavy start", 1},   {"SC_Heavy enable", 1},        {"SC_Heavy message", 1}, {"SC_Heavy window-draw", 1500},
        {"SC_Heavy disable", 1}, {"SC_Heavy stop", 1},          {"SC_Light message", 1},
        {"SC_Light window-mouse", 2}};  // the click's down and up
    for (const auto& [name, calls] : expected) EXPECT_EQ(byName[name].calls, calls) << name << "\n" << run.out;
    EXPECT_EQ(byName.count("SC_Heavy window-mouse"), 0u) << run.out;
    EXPECT_GE(byName["SC_Light widget"].calls, 1) << run.out;  // xpMsg_Create at least

    // The log got the same table at the stop, after the scripts' own XPluginStop.
    std::string log = root.Log();
    size_t table = log.rfind("Frame cost per script");
    ASSERT_NE(table, std::string::npos) << log;
    EXPECT_LT(table, log.rfind("--- LOGGING STOPPED ---"));
    std::vector<CostRow> logged = LastTable(log);
    ASSERT_EQ(logged.size(), rows.size()) << log;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(logged[i].script + logged[i].kind, rows[i].script + rows[i].kind);
        EXPECT_EQ(logged[i].calls, rows[i].calls);
    }
}

TEST(FrameCostScenario, EachStopLogsTheTableAndAReloadedScriptKeepsItsRows) {
    TempRoot root;
    root.WriteScript("SC_Reloader.py", R"(
        |import sys
        |import XPLMPlugin
        |import XPLMProcessing
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.Loop
        |        if not getattr(sys, "cost_test_reloaded", False):
        |            sys.cost_test_reloaded = True
        |            XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        return "Reloader", "tests.reloader", "Reloads once"
        |    def Loop(self, a, b, c, d):
        |        XPLMPlugin.XPLMReloadPlugins()
        |        return 0.0
        |    def XPluginStop(self):
        |        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, a, b, c): pass
    )");
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "3", "--profile"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string log = root.Log();
    EXPECT_EQ(CountOf(log, "Frame cost per script"), CountOf(log, "--- LOGGING STOPPED ---")) << log;
    EXPECT_EQ(CountOf(log, "Frame cost per script"), 2) << log;
    std::map<std::string, long> calls;
    for (const CostRow& row : LastTable(run.out)) calls[row.kind] = row.calls;
    EXPECT_EQ(calls["start"], 2) << run.out;
    EXPECT_EQ(calls["stop"], 2) << run.out;
    EXPECT_EQ(calls["flight-loop"], 1) << run.out;
}
