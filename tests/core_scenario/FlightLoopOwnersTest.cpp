// Flight loops whose script is disabled or gone, with the plugin core linked in so the test can
// switch scripts off and stop and start the interpreter as the control panel does.
#include <gtest/gtest.h>

#include <Python.h>

#include <string>

#include "ConsoleText.h"
#include "LinkedCore.h"
#include "PythonForTests.h"
#include "Scriptorion.h"
#include "ScriptorionClass.h"
#include "SimHost.h"
#include "SimHostFlightLoops.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

const char kTickingScript[] = R"(
    |import builtins, weakref
    |import XPLMProcessing as P
    |class Scriptorion:
    |    def XPluginStart(self):
    |        builtins.scriptProbe = weakref.ref(self)
    |        P.XPLMRegisterFlightLoopCallback(self, self.tick, -1.0, 0)
    |        return 'Ticking', 'test.ticking', ''
    |    def tick(self, sinceCall, sinceLoop, counter, refCon):
    |        print('tick', counter)
    |        return -1.0
)";

simhost::FlightLoopInfo OnlyLoop() {
    auto loops = simhost::FlightLoops();
    EXPECT_EQ(loops.size(), 1u);
    return loops.empty() ? simhost::FlightLoopInfo() : loops[0];
}

// True while the script instance a weak reference in builtins names is alive. A probe that cannot
// be read (a name gone or mistyped) fails the test instead of passing as "not alive".
bool ScriptAlive(const std::string& probe = "scriptProbe") {
    PythonLock lock;
    std::string expression = "[__import__('gc').collect(), " + probe + "() is not None][1]";
    PyObject* result = PyRun_String(expression.c_str(), Py_eval_input, PyEval_GetBuiltins(), nullptr);
    if (!result) {
        PyErr_Print();
        ADD_FAILURE() << "cannot read the probe " << probe;
        return false;
    }
    bool alive = result == Py_True;
    Py_DECREF(result);
    return alive;
}

}  // namespace

TEST(FlightLoopOwners, DisabledScriptIsNotCalledButAskedAgainAndEnablingBringsItBack) {
    TempRoot root;
    root.WriteScript("SC_ticking.py", kTickingScript);
    HostSession session(root, LinkedCore());
    simhost::StepFrame();
    SCTestTable->SetScriptEnabledStatus(SCTestTable->GetScriptId(0), 0);
    simhost::StepFrames(3);
    EXPECT_TRUE(OnlyLoop().active);
    EXPECT_EQ(OnlyLoop().lastResult, -1.0f);
    SCTestTable->SetScriptEnabledStatus(SCTestTable->GetScriptId(0), 1);
    simhost::StepFrame();
    EXPECT_EQ(root.Output(), "tick 1\ntick 5\n");
}

TEST(FlightLoopOwners, LoopLeftBehindByAStopIsStoppedAndItsCallableGoesWithTheStop) {
    TempRoot root;
    root.WriteScript("SC_ticking.py", kTickingScript);
    {
        HostSession session(root, LinkedCore());
        simhost::StepFrame();
        StopPython(1);  // the script does not unregister; the host keeps the registration
        simhost::StepFrames(3);
        simhost::FlightLoopInfo left = OnlyLoop();
        EXPECT_FALSE(left.active);
        EXPECT_EQ(left.lastResult, 0.0f);
        EXPECT_EQ(left.calls, 2);  // one tick, then the call that found no owner
        EXPECT_FALSE(ScriptAlive());  // the host holds a token, not the callable
        StartPython(1);
        simhost::StepFrame();
        EXPECT_EQ(simhost::ActiveFlightLoops().size(), 1u);  // the new script's own
        EXPECT_EQ(simhost::FlightLoops().size(), 2u);
    }
    EXPECT_EQ(root.Output(), "tick 1\ntick 5\n");
}

TEST(FlightLoopOwners, TracebackOfARaisingFlightLoopReachesThePrintConsole) {
    TempRoot root;
    root.WriteScript("SC_raising.py", R"(
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.tick
        |        P.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        return 'Raising', 'test.raising', ''
        |    def tick(self, sinceCall, sinceLoop, counter, refCon):
        |        raise KeyError('zz9')
    )");
    HostSession session(root, LinkedCore());
    simhost::StepFrame();
    // The console holds what was written, line by line.
    std::string console;
    for (const std::string& line : SC_PeekPendingLines(SC_Console::Print).lines) console += line + "\n";
    EXPECT_NE(console.find("Traceback (most recent call last):"), std::string::npos) << console;
    EXPECT_NE(console.find("raise KeyError('zz9')"), std::string::npos) << console;
    EXPECT_EQ(OnlyLoop().lastResult, 1.0f);
}
