// Scripts' commands in the substitute host: a command a script creates, run by a key binding, by the
// events file and held over frames; the order of before, simulator and after handling and a 0 that
// stops it; the simulator's standard commands; bad input and handlers that must never be called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostCommands.h"
#include "SimHostData.h"
#include "SimHostWindows.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// The binding and both key events pass this same code; it is the virtual key, not the character
// 'k', that the binding names.
constexpr char kVirtualKeyK = 0x4B;

// Gives the host's running total for the phase since the command came into being, not the runs
// since the last call, so a test shows that nothing ran by finding the number unchanged. The phase
// indexes an array unchecked: pass one of the xplm_Command phases.
int SimulatorRuns(const std::string& name, int phase) {
    simhost::CommandInfo info;
    EXPECT_TRUE(simhost::FindCommandInfo(name, &info)) << name;
    return info.simulatorRuns[phase];
}

// Counts the registrations in force now: the number falls again when a script unregisters a
// handler. An unknown name fails the test but does not end it.
int Handlers(const std::string& name) {
    simhost::CommandInfo info;
    EXPECT_TRUE(simhost::FindCommandInfo(name, &info)) << name;
    return info.handlers;
}

}  // namespace

TEST(CommandsScenario, AScriptsCommandRunsByKeyByEventAndHeldThroughItsBeforeAndAfterHandlers) {
    TempRoot root;
    // The two handlers differ in refCon, 7 and 8, so each printed line shows that a callback got
    // its own value back. Both return 1, which lets the command go on to the simulator and the
    // next handler.
    root.WriteScript("SC_command.py", R"(
        |import XPLMUtilities as U
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.cmd = U.XPLMCreateCommand('test/fire', 'Fires the test')
        |        print('same', U.XPLMCreateCommand('test/fire', 'again') == self.cmd, U.XPLMFindCommand('test/fire') == self.cmd,
        |              self.cmd >= 2**32, U.XPLMFindCommand('test/none'))
        |        self.before, self.after = self.first, self.second
        |        print(U.XPLMRegisterCommandHandler(self, self.cmd, self.before, 1, 7),
        |              U.XPLMRegisterCommandHandler(self, self.cmd, self.after, 0, 8))
        |        return 'Command', 'test.command', ''
        |    def first(self, command, phase, refCon):
        |        print('before', command == self.cmd, phase, refCon)
        |        return 1
        |    def second(self, command, phase, refCon):
        |        print('after', phase, refCon)
        |        return 1
    )");
    // The script must be on disk before this, since its start runs while the session is set up.
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // Creating an existing name gives back the first handle, and an unknown name finds 0. The
    // handle is at least 2**32, so a binding that cut it to 32 bits would fail the comparisons.
    // The "1 1" are the results of the two registrations.
    EXPECT_EQ(output.Next(), "same True True True 0\n1 1\n");
    EXPECT_EQ(Handlers("test/fire"), 2);

    // Held by a key: begin on the press, a continue every frame while it is down, end on the release.
    simhost::BindCommandKey(kVirtualKeyK, 0, "test/fire");
    simhost::KeyEvent('k', xplm_DownFlag, kVirtualKeyK);
    // One continue for each of these two frames; the frame after the release adds none.
    simhost::StepFrames(2);
    simhost::KeyEvent('k', xplm_UpFlag, kVirtualKeyK);
    simhost::StepFrame();
    // Next() gives only what was printed since the last call, so the start's lines are not
    // repeated here.
    EXPECT_EQ(output.Next(),
              "before True 0 7\nafter 0 8\nbefore True 1 7\nafter 1 8\nbefore True 1 7\nafter 1 8\n"
              "before True 2 7\nafter 2 8\n");
    // The before handler's 1 let the simulator's own handling run in both held frames.
    EXPECT_EQ(SimulatorRuns("test/fire", xplm_CommandContinue), 2);

    // Once from the events file: begin and end, no continue.
    std::vector<simhost::InputEvent> events;
    std::string error;
    // The leading numbers are frames. Three were stepped above, so the six below reach frame 9.
    // The command begun at 6 and ended at 8 gets a single continue between them. The unknown
    // command still parses; it fails only when its frame comes.
    ASSERT_TRUE(simhost::ParseEvents("5 command test/fire\n6 command-begin test/fire\n8 command-end test/fire\n"
                                     "9 command test/unknown\n",
                                     &events, &error))
        << error;
    simhost::QueueEvents(events);
    simhost::StepFrames(6);
    EXPECT_EQ(output.Next(), "before True 0 7\nafter 0 8\nbefore True 2 7\nafter 2 8\n"
                             "before True 0 7\nafter 0 8\nbefore True 1 7\nafter 1 8\nbefore True 2 7\nafter 2 8\n");
    EXPECT_EQ(simhost::FailedEventCount(), 1);
    EXPECT_NE(root.HostLog().find("no command test/unknown"), std::string::npos) << root.HostLog();
}

TEST(CommandsScenario, AStandardCommandRunsAndABeforeHandlerAnsweringZeroStopsTheRest) {
    TempRoot root;
    // The script runs the command before it registers anything, so that first run meets no handler
    // and toggles the pause. Bound methods are kept in self.gate and self.after because each
    // self.stop makes a new object, and unregistering should pass the one that was registered.
    // Message 1 runs the command with the gate in place, message 2 without it.
    root.WriteScript("SC_pause.py", R"(
        |import XPLMUtilities as U
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.pause = U.XPLMFindCommand('sim/operation/pause_toggle')
        |        print('found', self.pause != 0, U.XPLMCommandOnce(self.pause))
        |        self.gate, self.after = self.stop, self.later
        |        U.XPLMRegisterCommandHandler(self, self.pause, self.gate, 1, 0)
        |        U.XPLMRegisterCommandHandler(self, self.pause, self.after, 0, 0)
        |        return 'Pause', 'test.pause', ''
        |    def stop(self, command, phase, refCon):
        |        print('stopped', phase)
        |        return 0
        |    def later(self, command, phase, refCon):
        |        print('after', phase)
        |        return 1
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            U.XPLMCommandOnce(self.pause)
        |        if message == 2:
        |            U.XPLMUnregisterCommandHandler(self, self.pause, self.gate, 1, 0)
        |            U.XPLMCommandOnce(self.pause)
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The script's own run toggled the pause through the simulator's handling.
    EXPECT_EQ(output.Next(), "found True 1\n");
    int paused = 0;
    EXPECT_TRUE(simhost::GetInt("sim/time/paused", &paused));
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(SimulatorRuns("sim/operation/pause_toggle", xplm_CommandBegin), 1);

    // The before handler's 0 stops the simulator's handling and the after handler, phase by phase.
    SendFromHost(session.Id(), kFirstCue);
    // The 0 answered at begin does not cancel the end: the gate is asked again for phase 2.
    // Running a command once has no phase 1.
    EXPECT_EQ(output.Next(), "stopped 0\nstopped 2\n");
    EXPECT_TRUE(simhost::GetInt("sim/time/paused", &paused));
    EXPECT_EQ(paused, 1);
    // The pause value alone could also be the result of two toggles; the unchanged count rules
    // that out.
    EXPECT_EQ(SimulatorRuns("sim/operation/pause_toggle", xplm_CommandBegin), 1);

    // Without it the command goes through again, after handler last.
    SendFromHost(session.Id(), kSecondCue);
    EXPECT_EQ(output.Next(), "after 0\nafter 2\n");
    EXPECT_TRUE(simhost::GetInt("sim/time/paused", &paused));
    // The second run to reach the simulator toggles the pause back from 1 to 0.
    EXPECT_EQ(paused, 0);
    // The gate is gone, and the after handler is still registered.
    EXPECT_EQ(Handlers("sim/operation/pause_toggle"), 1);
}

TEST(CommandsScenario, BadInputRaisesAndGoneOrDisabledHandlersAreNeverCalled) {
    TempRoot root;
    // The lambdas put off each bad call until it is inside the try, so one TypeError does not keep
    // the next from being tested. runsItself calls the command only at begin; doing so at end as
    // well would start further nested runs while the first ones unwind. The last handler answers
    // 0, so if it were called despite the disabled script, it would both print and stop the
    // simulator's handling.
    root.WriteScript("SC_badcmd.py", R"(
        |import XPLMUtilities as U
        |import PythonScriptMessaging as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.cmd = U.XPLMCreateCommand('test/bad', '')
        |        for call in (lambda: U.XPLMRegisterCommandHandler(self, self.cmd, 42, 1, 0),
        |                     lambda: U.XPLMRegisterCommandHandler(self, 'cmd', self.gone, 1, 0),
        |                     lambda: U.XPLMRegisterCommandHandler(self, self.cmd, self.gone, 1.5, 0),
        |                     lambda: U.XPLMCreateCommand(None, ''),
        |                     lambda: U.XPLMCommandOnce(1.0)):
        |            try:
        |                call()
        |            except TypeError as e:
        |                print('TypeError', e)
        |        self.handler = self.gone
        |        U.XPLMRegisterCommandHandler(self, self.cmd, self.handler, 1, 3)
        |        U.XPLMRegisterCommandHandler(self, self.cmd, self.handler, 1, 3)  # the same registration
        |        U.XPLMRegisterCommandHandler(self, self.cmd, self.handler, 1, 4)  # another refCon: another one
        |        U.XPLMUnregisterCommandHandler(self, self.cmd, self.handler, 1, 3)
        |        U.XPLMUnregisterCommandHandler(self, self.cmd, self.handler, 1, 4)
        |        U.XPLMUnregisterCommandHandler(self, self.cmd, self.gone, 1, 4)  # another bound-method object
        |        U.XPLMCommandOnce(self.cmd)
        |        self.again = self.runsItself
        |        U.XPLMRegisterCommandHandler(self, self.cmd, self.again, 0, 0)
        |        U.XPLMCommandOnce(self.cmd)
        |        U.XPLMUnregisterCommandHandler(self, self.cmd, self.again, 0, 0)
        |        self.kept = self.disabled
        |        U.XPLMRegisterCommandHandler(self, self.cmd, self.kept, 1, 0)
        |        M.SC_DisableScript(self)
        |        return 'Bad', 'test.badcmd', ''
        |    def runsItself(self, command, phase, refCon):
        |        if phase == U.xplm_CommandBegin:
        |            U.XPLMCommandOnce(command)
        |        return 1
        |    def gone(self, command, phase, refCon):
        |        print('gone handler called', refCon)
        |        return 1
        |    def disabled(self, command, phase, refCon):
        |        print('disabled handler called')
        |        return 0
    )");
    HostSession session(root, PluginLibrary());
    // The script disabled itself during its start, so this run from the host meets a registered
    // handler whose script is disabled.
    simhost::RunCommandOnce("test/bad");
    // This is the whole output, so it also proves that neither the unregistered nor the disabled
    // handler printed its line. Argument numbers count self as 1, which makes the callback
    // argument 3. The 1.5 is refused, not cut to 1.
    EXPECT_EQ(root.Output(),
              "TypeError XPLMRegisterCommandHandler() argument 3: callback must be callable, not int\n"
              "TypeError XPLMRegisterCommandHandler() argument 2: handle must be an int, not str\n"
              "TypeError XPLMRegisterCommandHandler() argument 4: 'float' object cannot be interpreted as an integer\n"
              "TypeError XPLMCreateCommand() argument 1: expected str or bytes, got NoneType\n"
              "TypeError XPLMCommandOnce() argument 1: handle must be an int, not float\n");
    // A handler running its own command again is stopped by the host at its depth, not by the stack.
    EXPECT_NE(root.HostLog().find("Command test/bad: commands run from handlers nested too deep; not run"),
              std::string::npos);
    // Of the script's four unregister calls only the third misses, as refCon 3 and 4 are both
    // removed by then. Had the repeated registration counted twice, one removal could have left a
    // handler to print.
    EXPECT_EQ(CountOf(root.Log(), "XPLMUnregisterCommandHandler matched no registration of this script"), 1);
    // The simulator ran it once plainly, 16 times nested, and once through the disabled script's handler.
    EXPECT_EQ(SimulatorRuns("test/bad", xplm_CommandBegin), 18);
    // Disabling the script leaves its last handler registered with the host. The refused calls
    // registered nothing, or this number would be higher.
    EXPECT_EQ(Handlers("test/bad"), 1);
}
