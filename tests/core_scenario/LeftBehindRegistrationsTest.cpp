// Registrations a stopped script left with the host, for each of the eight callback kinds the host is
// handed a token for: the stop frees the old callable, the host's calls with the old token reach no
// Python, and after the restart the new script's callable is called through its own registration
// only, as often as the first script's was.
#include <gtest/gtest.h>

#include <Python.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "LinkedCore.h"
#include "HostRegistrations.h"
#include "Plugins.h"
#include "PythonForTests.h"
#include "SimHost.h"
#include "SimHostMenus.h"
#include "SimHostPlanes.h"
#include "SimHostWindows.h"
#include "TestSupport.h"
#include "TrafficPlugin.h"

using namespace scriptorion_test;

namespace {

// The script: its callable records the generation of the script that made it (each import of the
// script is one generation) and leaves a weak reference to itself in builtins. Its stop undoes
// nothing. %s: what the callable answers, then the registration.
const char kLeavesItBehind[] = R"(
    |import builtins, weakref
    |import XPLMProcessing as P, XPLMDisplay as D, XPLMMenus as M, XPLMDataAccess as A
    |import XPLMCamera as C, XPLMPlanes as PL
    |builtins.sc_generation = GEN = getattr(builtins, 'sc_generation', 0) + 1
    |builtins.sc_calls = getattr(builtins, 'sc_calls', [])
    |class Scriptorion:
    |    def XPluginStart(self):
    |        def callback(*args):
    |            builtins.sc_calls.append(GEN)
    |            return %s
    |        builtins.sc_probe = weakref.ref(callback)
    |        %s
    |        return 'Leaves', 'test.leaves', ''
    |    def XPluginStop(self):
    |        pass
    |    def XPluginEnable(self):
    |        pass
    |    def XPluginDisable(self):
    |        pass
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        pass
)";

std::string Script(const char* answer, const char* registration) {
    std::string text = Dedent(kLeavesItBehind);
    char buffer[4096];
    std::snprintf(buffer, sizeof(buffer), text.c_str(), answer, registration);
    return buffer;
}

XPLMPluginID traffic = XPLM_NO_PLUGIN_ID;

std::string Evaluated(const char* expression) {
    PythonLock lock;
    PyObject* value = PyRun_String(expression, Py_eval_input, PyEval_GetBuiltins(), nullptr);
    PyObject* text = value ? PyObject_Repr(value) : nullptr;
    std::string result = text ? PyUnicode_AsUTF8(text) : "<error>";
    if (!text) PyErr_Print();
    Py_XDECREF(text);
    Py_XDECREF(value);
    return result;
}

// The generations whose callables were called since the last look, in call order.
std::string CallsSinceLastLook() {
    std::string calls = Evaluated("__import__('builtins').sc_calls[:]");
    Evaluated("__import__('builtins').sc_calls.clear()");
    return calls;
}

// "[g, g, ...]", count times.
std::string Repeated(int generation, int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i ? ", " : "") + std::to_string(generation);
    return text + "]";
}

bool ProbeAlive() {
    return Evaluated("[__import__('gc').collect(), __import__('builtins').sc_probe() is not None][1]") == "True";
}

struct Kind {
    const char* name;
    const char* answer;        // what the callable answers the host
    const char* registration;  // Python, in XPluginStart: registers `callback` with the host
    // What makes the host call the kind, for the script of the generation given (menus are named by
    // it); the menu picks every generation's menu up to it.
    std::function<void(int generation)> trigger;
    std::function<void(HostSession&)> setUp = [](HostSession&) {};
};

// Another plugin takes the planes before the script asks for them; the trigger lets them go and
// takes them back, which calls the waiting plugin's callback.
void TrafficHoldsThePlanes(HostSession& session) {
    session.Unload();
    traffic = simhost::LoadPluginEntries(kTrafficPlugin, "traffic");
    ASSERT_EQ(simhost::AcquirePlanesAs(traffic, {}), 1);
    session.Load();
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"flight loop", "-1.0", "P.XPLMRegisterFlightLoopCallback(self, callback, -1.0, 0)",
         [](int) { simhost::StepFrames(2); }},
        {"draw", "1", "D.XPLMRegisterDrawCallback(self, callback, 50, 0, 0)", [](int) { simhost::StepFrames(2); }},
        {"key sniffer", "1", "D.XPLMRegisterKeySniffer(self, callback, 1, 0)",
         [](int) { simhost::KeyEvent('B', xplm_DownFlag, 66); }},
        {"hot key", "None", "D.XPLMRegisterHotKey(self, 65, 0, 'left behind', callback, 0)",
         [](int) { simhost::KeyEvent('A', xplm_DownFlag, 65); }},
        {"shared data", "None", "A.XPLMShareData(self, 'test/left', A.xplmType_Int, callback, 0)",
         [](int) { simhost::SetInt("test/left", 7); }},
        {"menu", "None",
         "M.XPLMAppendMenuItem(M.XPLMCreateMenu(self, 'Left%d' % GEN, 0, 0, callback, 0), 'Go', 1, 1)",
         [](int generation) {
             for (int g = 1; g <= generation; ++g) simhost::PickMenuItem("Left" + std::to_string(g) + "/Go");
         }},
        {"camera control", "1", "C.XPLMControlCamera(self, 1, callback, 0)", [](int) { simhost::StepFrames(2); }},
        {"planes available", "None", "PL.XPLMAcquirePlanes(self, [''], callback, 0)",
         [](int) {
             simhost::ReleasePlanesAs(traffic);
             simhost::AcquirePlanesAs(traffic, {});
         },
         TrafficHoldsThePlanes},
    };
    return kinds;
}

}  // namespace

TEST(LeftBehindRegistrations, EachKindReachesNoPythonAfterTheStopAndTheNewCallableOnlyThroughItsOwn) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        TempRoot root;
        root.WriteScript("SC_leaves.py", Script(kind.answer, kind.registration));
        HostSession session(root, LinkedCore());
        kind.setUp(session);
        const int first = std::stoi(Evaluated("__import__('builtins').sc_generation"));
        CallsSinceLastLook();  // what the start itself called
        kind.trigger(first);
        const std::string calls = CallsSinceLastLook();
        const int count = CountOf(calls, ",") + 1;
        ASSERT_EQ(calls, Repeated(first, count)) << "the host does not call the kind: " << root.Log();

        // The control panel's Reload Scripts, in two steps, inside the host's call to the plugin.
        {
            simhost::PluginCall call(session.Id());
            StopPython(1);
        }
        EXPECT_FALSE(ProbeAlive()) << "the stop keeps the left-behind callable";
        EXPECT_EQ(SC_HostTokenCount(), 0u);
        kind.trigger(first);
        EXPECT_EQ(CallsSinceLastLook(), "[]");

        {
            simhost::PluginCall call(session.Id());
            StartPython(1);
        }
        // The same number of calls as before, every one the new script's: the old registration,
        // still with the host, leads to nothing.
        kind.trigger(first + 1);
        EXPECT_EQ(CallsSinceLastLook(), Repeated(first + 1, count));
        EXPECT_TRUE(ProbeAlive());
        EXPECT_EQ(CountOf(root.Log(), "Traceback"), 0) << root.Log();
        if (traffic != XPLM_NO_PLUGIN_ID) simhost::UnloadPlugin(traffic);
        traffic = XPLM_NO_PLUGIN_ID;
        if (::testing::Test::HasFailure()) return;
    }
}
