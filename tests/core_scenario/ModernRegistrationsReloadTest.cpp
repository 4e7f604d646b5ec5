// What a script registered through the newer families and left behind at a reload of the scripts:
// the host still holds its command handler, flight-loop object and window, and none of them reaches
// the old script's callables again. The handler lets the command through, the loop stops, the window
// lets clicks through.
#include <gtest/gtest.h>

#include "LinkedCore.h"
#include "SimHostCommands.h"
#include "SimHostFlightLoops.h"
#include "SimHostWindows.h"
#include "TestSupport.h"

using namespace scriptorion_test;

TEST(ModernRegistrationsReload, WhatAStoppedScriptLeftWithTheHostNeverCallsItsCallablesAgain) {
    TempRoot root;
    root.WriteScript("SC_left.py", R"(
        |import XPLMUtilities as U, XPLMProcessing as P, XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        cmd = U.XPLMCreateCommand('test/left', '')
        |        self.h, self.l, self.c = self.handler, self.loop, self.click
        |        U.XPLMRegisterCommandHandler(self, cmd, self.h, 1, 0)
        |        P.XPLMScheduleFlightLoop(P.XPLMCreateFlightLoop(self, 0, self.l, 0), -1, 1)
        |        D.XPLMCreateWindowEx(self, 0, 400, 400, 0, 1, self.draw, self.c, self.key, None, None, 0, 0, 1, None)
        |        return 'Left', 'test.left', ''
        |    def handler(self, *args):
        |        print('old handler')
        |        return 0
        |    def loop(self, *args):
        |        print('old loop')
        |        return -1
        |    def click(self, *args):
        |        print('old click')
        |        return 1
        |    def draw(self, *args):
        |        pass
        |    def key(self, *args):
        |        pass
    )");
    HostSession session(root, LinkedCore());
    simhost::StepFrame();
    simhost::RunCommandOnce("test/left");
    EXPECT_NE(simhost::MouseClick(100, 100), nullptr);
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "old loop\nold handler\nold handler\nold click\nold click\n");

    root.WriteScript("SC_left.py", "class Scriptorion:\n    def XPluginStart(self):\n        return 'New', 'test.new', ''\n");
    PressReloadScripts();
    simhost::StepFrames(2);
    simhost::RunCommandOnce("test/left");
    EXPECT_EQ(simhost::MouseClick(100, 100), nullptr);
    EXPECT_EQ(output.Next(), "");
    simhost::CommandInfo info;
    ASSERT_TRUE(simhost::FindCommandInfo("test/left", &info));
    EXPECT_EQ(info.simulatorRuns[xplm_CommandBegin], 1);  // the old handler stopped only the first run
    EXPECT_EQ(info.handlers, 1);                           // still held by the host
    for (const simhost::FlightLoopInfo& loop : simhost::FlightLoops()) {
        if (loop.object) {
            EXPECT_FALSE(loop.active);  // found no owner: stopped
        }
    }
}
