// What a script author reads when scripts go wrong: every error names its script and what was being
// called, nothing is lost, repeats do not flood the log, registrations that can never work are
// refused, and a headless run can fail on errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostWindows.h"
#include "TestSupport.h"
#include "XPLMDataAccess.h"

using namespace scriptorion_test;

namespace {

// The text that directly follows `line` in the log, or "" when the line is not there.
std::string After(const std::string& log, const std::string& line) {
    // The first occurrence counts, wherever it stands in the log. Callers pass the line with its
    // colon and newline, so "SC_syntax:" does not match the line of SC_syntax_too.
    const size_t at = log.find(line);
    return at == std::string::npos ? "" : log.substr(at + line.size());
}

// A text shorter than the prefix compares unequal and does not throw. The "" that After gives for
// an absent line therefore fails the check for any prefix that is not empty.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// A script with the whole class contract (a missing method is an error printed like any other).
const char kFine[] = R"(
    |class Scriptorion:
    |    def XPluginStart(self):
    |        return 'Fine', 'test.fine', ''
    |    def XPluginEnable(self):
    |        pass
    |    def XPluginDisable(self):
    |        pass
    |    def XPluginStop(self):
    |        pass
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        pass
)";

}  // namespace

// Nine scripts fail in their own ways within one session, which also shows that a broken script
// does not stop the others from loading and running. Each entry of the table pairs the naming line
// with the start of the Python error expected right after it.
TEST(ErrorsScenario, TheUsualMistakesInSeveralScriptsEachNameTheirScriptAndCallable) {
    TempRoot root;
    // Loop ends without a return, so the flight loop gets None where it needs the number that says
    // when to call again.
    root.WriteScript("SC_none.py", R"(
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.Loop
        |        P.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        return 'None', 'test.none', ''
        |    def Loop(self, since, elapsed, counter, refCon):
        |        pass
    )");
    // Loop lacks the refCon parameter. Python counts self, which makes 4 accepted against 5 given.
    root.WriteScript("SC_arity.py", R"(
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.Loop
        |        P.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        return 'Arity', 'test.arity', ''
        |    def Loop(self, since, elapsed, counter):
        |        return 1.0
    )");
    // The exception comes from a draw callback, so it appears when a frame is drawn and not while
    // the script loads.
    root.WriteScript("SC_draws.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.draw = self.Draw
        |        D.XPLMRegisterDrawCallback(self, self.draw, D.xplm_Phase_Window, 0, 0)
        |        return 'Draws', 'test.draws', ''
        |    def Draw(self, phase, before, refCon):
        |        raise ValueError('no canvas')
    )");
    // XPluginStart must return a tuple, and a dictionary is refused even though it holds a name.
    root.WriteScript("SC_dict.py", R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return {'name': 'Dict'}
    )");
    // The class exists but has no methods, so the failure is reported for XPluginStart and not for
    // the class.
    root.WriteScript("SC_nostart.py", "class Scriptorion:\n    pass\n");
    // Here the import succeeds but the module has no class of the expected name, which gets a
    // report of its own, different from a failed import.
    root.WriteScript("SC_noclass.py", "class Plugin:\n    pass\n");
    root.WriteScript("SC_import.py", "import no_such_module_anywhere\n");
    // The def line has no colon, so Python cannot compile the module and there is no frame of the
    // script to show.
    root.WriteScript("SC_syntax.py", "class Scriptorion:\n    def XPluginStart(self)\n        pass\n");
    // The same text under another name checks that repeats are recognised per script: this error
    // must be printed in full and not counted with the one before.
    root.WriteScript("SC_syntax_too.py", "class Scriptorion:\n    def XPluginStart(self)\n        pass\n");
    {
        // The inner scope ends the session before the log is read, so what the scripts report
        // while unloading is already there. Two frames give the flight loops and the draw callback
        // their turn.
        HostSession session(root, PluginLibrary());
        simhost::StepFrames(2);
    }
    const std::string log = root.Log();
    // The naming line has to be matched whole, while the text after it is checked by its start,
    // because paths and line positions in a traceback differ from run to run.
    struct Case {
        const char* naming;  // the line the plugin writes first
        const char* next;    // how what follows it begins
    };
    const std::vector<Case> cases = {
        {"SC_none: flight loop callback Loop returned a wrong result:\n",
         "TypeError: callback must return a number, not NoneType\n"},
        {"SC_arity: flight loop callback Loop raised:\n",
         "TypeError: Scriptorion.Loop() takes 4 positional arguments but 5 were given\n"},
        {"SC_draws: draw callback Draw raised:\n", "Traceback (most recent call last):\n"},
        {"SC_dict: XPluginStart returned a wrong result:\n", "TypeError: XPluginStart must return a tuple of three texts"},
        {"SC_nostart: XPluginStart is missing:\n",
         "AttributeError: 'Scriptorion' object has no attribute 'XPluginStart'\nCannot find method XPluginStart\n"},
        {"SC_noclass: class Scriptorion is missing:\n", "AttributeError: module 'SC_noclass' has no attribute 'Scriptorion'"},
        {"SC_import: import raised:\n", "Traceback (most recent call last):\n  File \""},
        // A syntax error has no frames of the script's own: only where the error is.
        {"SC_syntax: import raised:\n", "  File \""},
        {"SC_syntax_too: import raised:\n", "  File \""},  // another script's error, though the same
    };
    // Checking what directly follows the naming line, and not just that both texts occur, proves
    // that the error belongs to that script even with nine reports in one log.
    for (const Case& c : cases)
        EXPECT_TRUE(StartsWith(After(log, c.naming), c.next)) << c.naming << "\n" << log;
    // The shorter message must stand after the Python error, so the search starts behind the
    // naming line.
    EXPECT_NE(After(log, "SC_noclass: class Scriptorion is missing:\n").find("Scriptorion Class Missing\n"),
              std::string::npos);
    EXPECT_NE(After(log, "SC_import: import raised:\n").find("\n'SC_import' failed to load\n"), std::string::npos);
    // Frames of Python's own import machinery would bury the script's frame, so they must not
    // appear for any of the failed imports.
    EXPECT_EQ(log.find("<frozen importlib"), std::string::npos) << log;
}

// Two loops are started from XPluginEnable: a writer that sets its own data ref again, and a
// message handler that sends itself the same message. Both pass through native code at each level,
// so the plugin has to limit the depth per kind of call.
TEST(ErrorsScenario, RecursionThroughTheSimulatorEndsAsOneLoggedErrorPerKind) {
    TempRoot root;
    // set and XPluginReceiveMessage count their calls before they go deeper, so the counters show
    // how many calls were really entered. The last line of XPluginEnable prints them, which
    // requires that both loops have come back without an exception.
    root.WriteScript("SC_again.py", R"(
        |import XPLMDataAccess as D
        |import PythonScriptMessaging as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.writes = self.messages = 0
        |        self.ref = D.XPLMRegisterDataAccessor(self, 'test/again', D.xplmType_Int, 1, self.get, self.set,
        |            None, None, None, None, None, None, None, None, None, None, 0, 0)
        |        return 'Again', 'test.again', ''
        |    def XPluginEnable(self):
        |        D.XPLMSetDatai(self.ref, 1)
        |        M.SC_SendMessageToScript(self, self, 7, 0)
        |        print('writes', self.writes, 'messages', self.messages)
        |    def get(self, refCon):
        |        return 0
        |    def set(self, refCon, value):
        |        self.writes += 1
        |        D.XPLMSetDatai(self.ref, value + 1)
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        self.messages += 1
        |        M.SC_SendMessageToScript(self, self, message, param)
    )");
    { HostSession session(root, PluginLibrary()); }
    // Calls 1 to 64 run and the 65th is refused. The limit holds for each kind separately, since
    // the messages reach 64 after the writes have done so.
    EXPECT_EQ(root.Output(), "writes 64 messages 64\n");
    const std::string log = root.Log();
    // One error for each kind: the 64 levels that return afterwards must not report the same
    // failure again on the way out.
    EXPECT_EQ(CountOf(log, "RecursionError"), 2) << log;
    // The text says "was not called" and not "raised", because the refused call never entered the
    // script's code.
    EXPECT_NE(log.find("SC_again: data accessor int writer set was not called:\n"
                       "RecursionError: maximum depth of 64 nested data accessor int writer calls exceeded\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("SC_again: XPluginReceiveMessage was not called:\n"
                       "RecursionError: maximum depth of 64 nested XPluginReceiveMessage calls exceeded\n"),
              std::string::npos)
        << log;
}

// Errors normally go out through Python's error stream. The first script takes that stream away or
// breaks it, the second leaves no stack to use it, and the reports must reach the log in both
// cases.
TEST(ErrorsScenario, AnErrorThatCannotBePrintedThroughPythonStillReachesTheLog) {
    TempRoot root;
    // First sys.stderr is None, then it is an object whose write raises. XPluginStop puts the real
    // stream back, so the end of the session does not run with the broken one.
    root.WriteScript("SC_nostderr.py", R"(
        |import sys
        |class Broken:
        |    def write(self, text):
        |        raise OSError('stream closed')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'No stderr', 'test.nostderr', ''
        |    def XPluginEnable(self):
        |        sys.stderr = None
        |        raise RuntimeError('first')
        |    def XPluginDisable(self):
        |        sys.stderr = Broken()
        |        raise KeyError('second')
        |    def XPluginStop(self):
        |        sys.stderr = sys.__stderr__
    )");
    // Python's own recursion limit reached deep inside nested calls: there is no room left to print
    // the error through Python, nor even to ask the error for its text.
    root.WriteScript("SC_deep.py", R"(
        |import sys
        |import XPLMDataAccess as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.ref = D.XPLMRegisterDataAccessor(self, 'test/deep', D.xplmType_Int, 1, self.get, self.set,
        |            None, None, None, None, None, None, None, None, None, None, 0, 0)
        |        return 'Deep', 'test.deep', ''
        |    def XPluginEnable(self):
        |        limit = sys.getrecursionlimit()
        |        sys.setrecursionlimit(40)
        |        try:
        |            D.XPLMSetDatai(self.ref, 1)
        |        finally:
        |            sys.setrecursionlimit(limit)
        |    def get(self, refCon):
        |        return 0
        |    def set(self, refCon, value):
        |        D.XPLMSetDatai(self.ref, value + 1)
    )");
    { HostSession session(root, PluginLibrary()); }
    // The second error of SC_nostderr is raised in XPluginDisable, which runs when the session
    // closes, so the log cannot be read any earlier.
    const std::string log = root.Log();
    // The lowered limit of 40 lies under the 64 nested calls the plugin allows, so Python gives up
    // first. That is why this line says "raised", where the plugin's own limit would say "was not
    // called".
    EXPECT_NE(log.find("SC_deep: data accessor int writer set raised:\nRecursionError: maximum recursion depth exceeded"),
              std::string::npos)
        << log;
    // The exception arises in the innermost writer. The calls around it must come back without
    // adding a report each.
    EXPECT_EQ(CountOf(log, "RecursionError"), 1) << log;
    // The traceback must be there even with sys.stderr set to None, not just the name and text of
    // the exception.
    EXPECT_TRUE(StartsWith(After(log, "SC_nostderr: XPluginEnable raised:\n"), "Traceback (most recent call last):\n"))
        << log;
    EXPECT_NE(log.find("RuntimeError: first\n"), std::string::npos) << log;
    EXPECT_TRUE(StartsWith(After(log, "SC_nostderr: XPluginDisable raised:\n"), "Traceback (most recent call last):\n"))
        << log;
    // The stream that raises OSError must neither replace the script's KeyError nor swallow it.
    EXPECT_NE(log.find("KeyError: 'second'\n"), std::string::npos) << log;
}

// The callback raises in calls 1 to 600, is quiet in calls 601 to 1000 and raises again from 1001
// on. With one call per frame and 60 frames per second, this gives about ten noisy seconds, more
// than six quiet ones and a second burst.
TEST(ErrorsScenario, ACallbackRaisingEveryFrameLeavesOneTracebackAndASummaryASecond) {
    TempRoot root;
    root.WriteScript("SC_flood.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.calls = 0
        |        self.draw = self.Draw
        |        D.XPLMRegisterDrawCallback(self, self.draw, D.xplm_Phase_Window, 0, 0)
        |        return 'Flood', 'test.flood', ''
        |    def Draw(self, phase, before, refCon):
        |        self.calls += 1
        |        if self.calls <= 600 or self.calls > 1000:
        |            raise RuntimeError('every frame')
        |        return 1
    )");
    // The rate is set before the frames are stepped, because it turns the frame counts below into
    // seconds: 600 frames are 10 s.
    simhost::SetFramesPerSecond(60);
    HostSession session(root, PluginLibrary());
    simhost::StepFrames(600);
    std::string log = root.Log();
    // Six hundred equal errors leave one full traceback, and the others appear in the summaries.
    EXPECT_EQ(CountOf(log, "RuntimeError: every frame\n"), 1) << log;
    const int summaries = CountOf(log, "SC_flood: draw callback Draw raised: ... the same error ");
    // One summary a second over ten seconds, the first of which starts with the full report, gives
    // about nine. The range of 8 to 10 leaves room for where the seconds begin and end.
    EXPECT_GE(summaries, 8) << log;
    EXPECT_LE(summaries, 10) << log;
    EXPECT_NE(log.find(" more times in the last 1 s\n"), std::string::npos) << log;
    // Quiet for more than a while, then raising again: printed in full once more.
    simhost::StepFrames(460);
    // The 460 frames before this were 400 quiet ones and then 60 that raise, calls 1001 to 1060.
    // The log is read again after unloading, so that it holds the reports of the second burst.
    session.Unload();
    log = root.Log();
    // The pause ended the series, so the same error counts as new. An author who looks at the end
    // of a long log finds the traceback there too.
    EXPECT_EQ(CountOf(log, "RuntimeError: every frame\n"), 2) << log;
    // The second burst lasts one second, so a few more summaries at most may be added to those
    // counted before.
    EXPECT_LE(CountOf(log, "SC_flood: draw callback Draw raised: ... the same error "), summaries + 3) << log;
}

// Here the error is not raised by any code of the script that is called: the method does not
// exist. One script sends a message to the other in each frame, and the missing method must be
// handled like a repeated exception.
TEST(ErrorsScenario, AMissingMethodCalledEveryFrameIsReportedOnceAndItsRepeatsCounted) {
    TempRoot root;
    // This script has XPluginStart alone. Its other missing methods are reported too, but under
    // their own names, so they do not disturb the counts for XPluginReceiveMessage.
    root.WriteScript("SC_deaf.py", R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Deaf', 'test.deaf', ''
    )");
    // The methods from XPluginEnable on are cut out of kFine and appended, so the talker has the
    // whole class contract and adds no missing-method errors. The receiver is looked up inside
    // Loop, when both scripts have started, so the load order does not matter.
    root.WriteScript("SC_talker.py", R"(
        |import XPLMProcessing as P
        |import PythonScriptMessaging as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.Loop
        |        P.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        return 'Talker', 'test.talker', ''
        |    def Loop(self, since, elapsed, counter, refCon):
        |        M.SC_SendMessageToScript(self, M.SC_FindScriptBySignature('test.deaf'), 5, 0)
        |        return -1.0
    )" + std::string(kFine).substr(std::string(kFine).find("    |    def XPluginEnable")));
    simhost::SetFramesPerSecond(60);
    {
        // 120 frames at 60 per second are two seconds, enough for at least one summary to fall
        // due.
        HostSession session(root, PluginLibrary());
        simhost::StepFrames(120);
    }
    const std::string log = root.Log();
    // The three lines are matched as one block, so a line of another report in between would make
    // the count 0.
    EXPECT_EQ(CountOf(log, "SC_deaf: XPluginReceiveMessage is missing:\n"
                           "AttributeError: 'Scriptorion' object has no attribute 'XPluginReceiveMessage'\n"
                           "Cannot find method XPluginReceiveMessage\n"),
              1)
        << log;
    // Counted alone, the last line shows that a repeat does not print it without the naming line
    // above it.
    EXPECT_EQ(CountOf(log, "Cannot find method XPluginReceiveMessage\n"), 1) << log;
    EXPECT_GE(CountOf(log, "SC_deaf: XPluginReceiveMessage is missing: ... the same error "), 1) << log;
}

// An accessor must be a method of the registering instance. Anything else is refused at
// registration, where the author sees it at once, and not later when some reader asks for the
// value.
TEST(ErrorsScenario, AccessorsThatCanNeverBeCalledAreRefusedBeforeAnythingIsRegistered) {
    TempRoot root;
    // Four pairs are refused and the fifth is accepted. The fourth has a valid reader and a wrong
    // writer, so checking the first callable alone would let it through. The same data ref name is
    // used throughout, and the lookup after each refusal shows whether anything was left under it.
    root.WriteScript("SC_refused.py", R"(
        |import XPLMDataAccess as D
        |def plain(refCon):
        |    return 1
        |class Other:
        |    def get(self, refCon):
        |        return 2
        |class Scriptorion:
        |    def XPluginStart(self):
        |        other = Other()
        |        for reader, writer in ((plain, None), (lambda refCon: 3, None), (other.get, None),
        |                               (self.get, len), (self.get, self.set)):
        |            try:
        |                ref = D.XPLMRegisterDataAccessor(self, 'test/refused', D.xplmType_Int, 1, reader, writer,
        |                    None, None, None, None, None, None, None, None, None, None, 0, 0)
        |                print('registered', D.XPLMFindDataRef('test/refused') == ref)
        |            except TypeError as e:
        |                print(e, D.XPLMFindDataRef('test/refused'))
        |        return 'Refused', 'test.refused', ''
        |    def get(self, refCon):
        |        return 42
        |    def set(self, refCon, value):
        |        pass
    )");
    HostSession session(root, PluginLibrary());
    // The expected lines differ in the argument number and in the kind of object. Numbers count
    // from the script itself as 1, so the int reader is 5 and the int writer is 6.
    const std::string head = "XPLMRegisterDataAccessor() argument ";
    const std::string rule = " must be a method of the registering script, passed as self.method, or None, not ";
    // The plain function and the lambda are both described as "function". The 0 at the end of a
    // refusal line is the answer of XPLMFindDataRef, so no data ref exists after it.
    EXPECT_EQ(root.Output(), head + "5 (the int reader)" + rule + "function 0\n" +
                                 head + "5 (the int reader)" + rule + "function 0\n" +
                                 head + "5 (the int reader)" + rule + "a method of another object 0\n" +
                                 head + "6 (the int writer)" + rule + "builtin_function_or_method 0\n" +
                                 "registered True\n")
        << root.Log();
    // Read from the host's side, the accepted accessor returns what get returns. The session has
    // to be open still, because the value comes from the script.
    EXPECT_EQ(XPLMGetDatai(XPLMFindDataRef("test/refused")), 42);
}

// Callables are compared by identity. Python builds a new bound method at each use of self.Loop,
// so the object passed to the unregister call is not the one registered, although the two compare
// equal with ==.
TEST(ErrorsScenario, AnUnregistrationThatMatchesNoRowSaysSoOnceAndCountsItsRepeats) {
    TempRoot root;
    // The loop tries to stop itself at every call, each time with a new bound method.
    root.WriteScript("SC_unreg.py", R"(
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.calls = 0
        |        P.XPLMRegisterFlightLoopCallback(self, self.Loop, -1.0, 0)
        |        return 'Unreg', 'test.unreg', ''
        |    def Loop(self, since, elapsed, counter, refCon):
        |        self.calls += 1
        |        P.XPLMUnregisterFlightLoopCallback(self, self.Loop, 0)
        |        return -1.0
        |    def XPluginStop(self):
        |        print('calls', self.calls)
    )");
    // As in the other repeat tests, 120 frames at this rate make two seconds, so that a summary
    // falls due.
    simhost::SetFramesPerSecond(60);
    {
        // Closing the session runs XPluginStop, which prints the number of calls, so the output is
        // read after the scope.
        HostSession session(root, PluginLibrary());
        simhost::StepFrames(120);
    }
    EXPECT_EQ(root.Output(), "calls 120\n");  // the registration stays: a new bound method is another object
    // The message states both the rule and the remedy, because the failed call raises nothing and
    // would otherwise leave the loop running without a hint.
    const std::string line = "SC_unreg: XPLMUnregisterFlightLoopCallback matched no registration of this script: "
                             "the callable must be the very object that was registered (each self.method is a "
                             "new object; keep the one you registered)\n";
    // The full explanation is printed once for 120 failed calls. The check after it covers the
    // shorter line that stands for the repeats.
    EXPECT_EQ(CountOf(root.Log(), line), 1) << root.Log();
    EXPECT_GE(CountOf(root.Log(), "SC_unreg: XPLMUnregisterFlightLoopCallback matched no registration of this "
                                  "script: ... the same error "),
              1)
        << root.Log();
}

// A script error does not change the exit status unless --strict is given, so scripts can be tried
// freely while an automated run can still fail on them.
TEST(ErrorsScenario, SimhostSummarisesEachScriptsErrorsAndStrictRunsFailOnThem) {
    TempRoot clean;
    // The clean root uses the full class contract, because a missing method would count as an
    // error and fail the strict run.
    clean.WriteScript("SC_fine.py", kFine);
    TempRoot failing;
    // The good script stands beside the broken ones to check that the summary leaves it out.
    failing.WriteScript("SC_fine.py", kFine);
    failing.WriteScript("SC_broken.py", "import no_such_module_anywhere\n");
    // Its one fault is the draw callback, which raises in each frame, so its number of errors
    // equals the number of frames.
    failing.WriteScript("SC_loud.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.draw = self.Draw
        |        D.XPLMRegisterDrawCallback(self, self.draw, D.xplm_Phase_Window, 0, 0)
        |        return 'Loud', 'test.loud', ''
        |    def Draw(self, phase, before, refCon):
        |        raise RuntimeError('loud')
        |    def XPluginEnable(self):
        |        pass
        |    def XPluginDisable(self):
        |        pass
        |    def XPluginStop(self):
        |        pass
    )");
    struct Case {
        // The reference avoids copying a root, and the loop below compares its address to tell the
        // two roots apart. Both roots outlive the list of cases.
        const TempRoot& root;
        bool strict;
        int status;
    };
    // The status is 1 in a single combination, errors together with --strict. The other three
    // cases keep either condition from being enough by itself.
    for (const Case& c : std::vector<Case>{{clean, false, 0}, {clean, true, 0}, {failing, false, 0}, {failing, true, 1}}) {
        std::vector<std::string> args = {SimhostPath(), "--root", c.root.Path(), "--frames", "5"};
        if (c.strict) args.push_back("--strict");
        ChildResult run = RunChild(args);
        EXPECT_EQ(run.exitCode, c.status) << c.root.Path() << c.strict << run.err;
        // The clean runs must not mention errors at all, not even to say that there were none. The
        // remaining checks are for the failing root.
        if (&c.root == &clean) {
            EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
            continue;
        }
        // The summary puts the first error on one line: what was being called, then the type and
        // text of the exception without the traceback.
        EXPECT_NE(run.err.find("SC_broken: 1 error, first: import raised: ModuleNotFoundError: No module named "
                               "'no_such_module_anywhere'\n"),
                  std::string::npos)
            << run.err;
        // Five frames give five errors, although the log prints the repeated one in full once. The
        // summary counts what happened and not what was printed.
        EXPECT_NE(run.err.find("SC_loud: 5 errors, first: draw callback Draw raised: RuntimeError: loud\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("SC_fine"), std::string::npos) << run.err;
    }
}

// The script registers one callable for each of several kinds and lets them raise. Some run from
// XPluginEnable, the others need a frame or input over the window, and each must be reported with
// its kind and its own name.
TEST(ErrorsScenario, EveryKindOfCallNamesItsKindAndCallable) {
    TempRoot root;
    // Draw, Click and Key behave, since they are there to complete the window. The command, the
    // widget message and the feature enumeration happen inside XPluginEnable, one after the other,
    // so an exception that escaped from the first would keep the next two from running.
    root.WriteScript("SC_kinds.py", R"(
        |import XPLMDisplay as D
        |import XPLMPlugin as PL
        |import XPLMProcessing as P
        |import XPLMUtilities as U
        |import XPWidgets as W
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.command = U.XPLMCreateCommand('test/kinds/command', '')
        |        self.handler = self.Handler
        |        U.XPLMRegisterCommandHandler(self, self.command, self.handler, 1, 0)
        |        self.loop = P.XPLMCreateFlightLoop(self, P.xplm_FlightLoop_Phase_AfterFlightModel, self.Object, 0)
        |        P.XPLMScheduleFlightLoop(self.loop, -1, 1)
        |        self.window = D.XPLMCreateWindowEx(self, 100, 500, 300, 300, 1, self.Draw, self.Click, self.Key,
        |            self.Cursor, self.Wheel, 0, D.xplm_WindowDecorationRoundRectangle,
        |            D.xplm_WindowLayerFloatingWindows, self.Right)
        |        self.widget = W.XPCreateCustomWidget(self, 600, 700, 800, 600, 1, 'Kinds', 1, 0, self.Widget)
        |        return 'Kinds', 'test.kinds', ''
        |    def XPluginEnable(self):
        |        U.XPLMCommandOnce(self.command)
        |        W.XPSendMessageToWidget(self.widget, 1000000, 0, 0, 0)
        |        PL.XPLMEnumerateFeatures(self.Feature, 0)
        |    def Handler(self, command, phase, refCon): raise ValueError('handler')
        |    def Object(self, since, elapsed, counter, refCon): raise ValueError('object')
        |    def Draw(self, window, refCon): pass
        |    def Click(self, window, x, y, status, refCon): return 1
        |    def Key(self, *args): pass
        |    def Cursor(self, window, x, y, refCon): raise ValueError('cursor')
        |    def Wheel(self, window, x, y, wheel, clicks, refCon): raise ValueError('wheel')
        |    def Right(self, window, x, y, status, refCon): raise ValueError('right')
        |    def Widget(self, message, widget, param1, param2): raise ValueError('widget')
        |    def Feature(self, name, refCon): raise ValueError('feature')
    )");
    // Enumerating while the script's module is imported: the script is known by its module.
    root.WriteScript("SC_kinds_import.py", std::string("import XPLMPlugin\n"
                                                       "XPLMPlugin.XPLMEnumerateFeatures(lambda name, refCon: 1 / 0, 0)\n") +
                                               kFine);
    // The command handler, widget and feature errors are already logged when the session is open,
    // because enabling the script calls them.
    HostSession session(root, PluginLibrary());
    // The window spans x 100 to 300 and y 300 to 500, so this puts the pointer inside it and the
    // cursor callback is asked in the next frame.
    simhost::MouseMove(150, 400);
    std::vector<simhost::InputEvent> events;
    std::string error;
    // A typing error in the events text should stop the test here, with the parser's message, and
    // not appear later as missing callback errors.
    ASSERT_TRUE(simhost::ParseEvents("1 wheel 150 400 0 1\n1 right-click 150 400\n", &events, &error)) << error;
    simhost::QueueEvents(events);
    // This single frame delivers the wheel and the right click, asks for the cursor and runs the
    // flight loop object, which was scheduled with -1 for the next frame.
    simhost::StepFrame();
    const std::string log = root.Log();
    // The word after the kind is the Python name of the callable, so each method was given a name
    // that no other kind uses.
    for (const char* naming : {"command handler Handler raised:\n", "flight loop object callback Object raised:\n",
                               "window cursor callback Cursor raised:\n", "window mouse wheel callback Wheel raised:\n",
                               "window right click callback Right raised:\n", "widget callback Widget raised:\n",
                               "feature enumerator Feature raised:\n"})
        EXPECT_TRUE(StartsWith(After(log, std::string("SC_kinds: ") + naming), "Traceback (most recent call last):\n"))
            << naming << "\n" << log;
    // The exceptions from the handler, the widget and the enumerator end at their own callback. If
    // one passed through the simulator call, it would show up as an error of XPluginEnable.
    EXPECT_EQ(log.find("SC_kinds: XPluginEnable raised:"), std::string::npos) << log;
    // No script object exists yet while the module is being imported, so the name comes from the
    // module, and a lambda is reported under Python's own name for it.
    EXPECT_TRUE(StartsWith(After(log, "SC_kinds_import: feature enumerator <lambda> raised:\n"), "Traceback"))
        << log;
}
