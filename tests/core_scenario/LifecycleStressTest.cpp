// Lifecycle stress: hundreds of stops and starts of the scripts (the control panel's Reload Scripts)
// and dozens of plugin reloads, with scripts that register one of every kind of callback, window,
// menu, hot key, data accessor, shared item and widget (one script undoes them all in its stop, the
// other leaves them behind), and the host calling in between the cycles and during them. Nothing
// crashes, no host call reaches a stopped script's Python, and memory stays level.
#include <gtest/gtest.h>

#include <Python.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "LinkedCore.h"
#include "PythonForTests.h"
#include "ScriptorionClass.h"
#include "SimHostData.h"
#include "SimHostMenus.h"
#include "SimHostWindows.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// The script; TIDY says whether its stop undoes what its start made. A host callback that reaches a
// script instance after its XPluginStop counts a late entry.
const char kEveryKind[] = R"(
    |import builtins
    |import XPLMProcessing as P, XPLMDisplay as D, XPLMMenus as M, XPLMDataAccess as A
    |import XPLMCamera as C, XPLMPlanes as PL, XPWidgets as W, XPStandardWidgets as SW
    |import PythonScriptMessaging as S
    |TIDY = %d
    |if not hasattr(builtins, 'sc_late'):
    |    builtins.sc_late = 0
    |def entered(script):
    |    if script.stopped:
    |        builtins.sc_late += 1
    |class Scriptorion:
    |    def XPluginStart(self):
    |        self.stopped = False
    |        self.loop = self.loop; self.draw = self.draw; self.sniff = self.sniff
    |        P.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
    |        D.XPLMRegisterDrawCallback(self, self.draw, 50, 0, 0)
    |        D.XPLMRegisterKeySniffer(self, self.sniff, 1, 0)
    |        self.hotKey = D.XPLMRegisterHotKey(self, 65, 0, 'stress', self.hot, 0)
    |        self.window = D.XPLMCreateWindow(self, 100, 600, 300, 400, 1, self.wdraw, self.wkey, self.wmouse, 0)
    |        self.menuId = M.XPLMCreateMenu(self, __name__, 0, 0, self.menu, 0)
    |        M.XPLMAppendMenuItem(self.menuId, 'Go', 1, 1)
    |        self.getter, self.setter, self.shared = self.getter, self.setter, self.shared
    |        self.item = A.XPLMRegisterDataAccessor(self, 'stress/' + __name__, 1, 1,
    |                                               *([self.getter, self.setter] * 6), 0, 0)
    |        A.XPLMShareData(self, 'stress/shared', 1, self.shared, 0)
    |        C.XPLMControlCamera(self, 1, self.camera, 0)
    |        PL.XPLMAcquirePlanes(self, [''], self.planes, 0)
    |        self.widgetId = W.XPCreateCustomWidget(self, 400, 300, 500, 200, 1, 'w', 1, 0, self.widget)
    |        self.button = W.XPCreateWidget(410, 290, 490, 270, 1, 'b', 0, self.widgetId, SW.xpWidgetClass_Button)
    |        A.XPLMGetDatai(self.item)  # the host calls back during the start
    |        return __name__, 'stress.' + __name__, 'one of every kind'
    |    def XPluginEnable(self):
    |        A.XPLMSetDatai(self.item, 3)
    |    def XPluginDisable(self):
    |        A.XPLMGetDatai(self.item)
    |    def XPluginStop(self):
    |        A.XPLMGetDatai(self.item)  # and during the stop
    |        S.SC_SendMessageToScript(self, None, 77, 0)
    |        if TIDY:
    |            P.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)
    |            D.XPLMUnregisterDrawCallback(self, self.draw, 50, 0, 0)
    |            D.XPLMUnregisterKeySniffer(self, self.sniff, 1, 0)
    |            D.XPLMUnregisterHotKey(self, self.hotKey)
    |            D.XPLMDestroyWindow(self, self.window)
    |            M.XPLMDestroyMenu(self, self.menuId)
    |            A.XPLMUnregisterDataAccessor(self, self.item)
    |            A.XPLMUnshareData(self, 'stress/shared', 1, self.shared, 0)
    |            C.XPLMDontControlCamera(self)
    |            PL.XPLMReleasePlanes(self)
    |            W.XPDestroyWidget(self, self.widgetId, 1)
    |        self.stopped = True
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        pass
    |    def loop(self, *args):
    |        entered(self); return -1.0
    |    def draw(self, *args):
    |        entered(self); return 1
    |    def sniff(self, *args):
    |        entered(self); return 1
    |    def hot(self, *args):
    |        entered(self)
    |    def wdraw(self, *args):
    |        entered(self)
    |    def wkey(self, *args):
    |        entered(self)
    |    def wmouse(self, *args):
    |        entered(self); return 1
    |    def menu(self, *args):
    |        entered(self)
    |    def shared(self, *args):
    |        entered(self)
    |    def camera(self, *args):
    |        entered(self); return 1
    |    def planes(self, *args):
    |        entered(self)
    |    def widget(self, message, widget, param1, param2):
    |        entered(self); return 0
    |    def getter(self, *args):
    |        entered(self); return 0
    |    def setter(self, *args):
    |        entered(self)
)";

std::string Script(int tidy) {
    std::string text = Dedent(kEveryKind);
    char buffer[8192];
    std::snprintf(buffer, sizeof(buffer), text.c_str(), tidy);
    return buffer;
}

// What the host does between and around the cycles: frames, keys, clicks, menu picks, item reads.
void HostCallsIn() {
    simhost::StepFrames(2);
    simhost::KeyEvent('A', xplm_DownFlag, 65);
    simhost::MouseClick(200, 500);
    simhost::MouseClick(450, 280);
    simhost::PickMenuItem("SC_tidy/Go");
    simhost::PickMenuItem("SC_messy/Go");
    int value = 0;
    simhost::GetInt("stress/SC_tidy", &value);
    simhost::GetInt("stress/SC_messy", &value);
    simhost::SetInt("stress/shared", 1);
}

long long ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

long long EvalInt(const char* expression) {
    PythonLock lock;
    PyObject* value = PyRun_String(expression, Py_eval_input, PyEval_GetBuiltins(), nullptr);
    long long result = value ? PyLong_AsLongLong(value) : -1;
    if (!value) PyErr_Print();
    Py_XDECREF(value);
    return result;
}

long long TrackedObjects() { return EvalInt("[__import__('gc').collect(), len(__import__('gc').get_objects())][1]"); }

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // its allocator keeps freed memory in quarantine: resident size means little
#else
constexpr bool kSanitized = false;
#endif

struct StressFigures {
    long long late = 0, residentAtOne = 0, residentAt200 = 0, objectsAtOne = 0, objectsAt200 = 0,
              objectsAfterReloads = 0;
};

// 200 stops and starts of the scripts, then 50 reloads of the plugin, the host calling in throughout.
StressFigures Stress(HostSession& session) {
    StressFigures figures;
    HostCallsIn();
    for (int cycle = 1; cycle <= 200; ++cycle) {
        StopPython(1);
        HostCallsIn();  // what the stopped scripts left with the host is called: no Python
        StartPython(1);
        HostCallsIn();
        if (cycle == 1) {
            figures.residentAtOne = ResidentBytes();
            figures.objectsAtOne = TrackedObjects();
        }
    }
    figures.residentAt200 = ResidentBytes();
    figures.objectsAt200 = TrackedObjects();
    for (int reload = 1; reload <= 50; ++reload) {
        session.ReloadPlugins();
        HostCallsIn();
    }
    figures.objectsAfterReloads = TrackedObjects();
    figures.late = EvalInt("__import__('builtins').sc_late");
    std::cout << "script reload cycles: 200, plugin reloads: 50, late Python entries: " << figures.late
              << "\nresident memory at cycle 1: " << figures.residentAtOne / 1024 << " kB, at cycle 200: "
              << figures.residentAt200 / 1024 << " kB (growth "
              << (figures.residentAt200 - figures.residentAtOne) / 1024 << " kB)"
              << "\ngc-tracked objects at cycle 1: " << figures.objectsAtOne << ", at cycle 200: "
              << figures.objectsAt200 << ", after 50 plugin reloads: " << figures.objectsAfterReloads << std::endl;
    return figures;
}

}  // namespace

// Scripts that undo what they made in their stop: nothing grows.
TEST(LifecycleStress, ScriptsThatUndoTheirRegistrationsGrowNothingOverTwoHundredReloads) {
    TempRoot root;
    root.WriteScript("SC_tidy.py", Script(1));
    root.WriteScript("SC_tidy2.py", Script(1));
    HostSession session(root, LinkedCore());
    StressFigures figures = Stress(session);
    EXPECT_EQ(figures.late, 0);
    if (!kSanitized) {
        EXPECT_LT(figures.residentAt200 - figures.residentAtOne, 10ll << 20);
    }
    EXPECT_LT(figures.objectsAt200 - figures.objectsAtOne, 1000) << "objects grow with every cycle";
    EXPECT_EQ(CountOf(root.Log(), "Traceback"), 0) << root.Log().substr(0, 4000);
}

// A script that leaves everything behind: the host keeps calling its registrations, which reach no
// Python. The host holds tokens, not callables, so every stop lets that script's generation go:
// neither memory nor objects grow.
TEST(LifecycleStress, RegistrationsLeftBehindNeverReachAStoppedScriptAndKeepNothingAlive) {
    TempRoot root;
    root.WriteScript("SC_tidy.py", Script(1));
    root.WriteScript("SC_messy.py", Script(0));
    HostSession session(root, LinkedCore());
    StressFigures figures = Stress(session);
    EXPECT_EQ(figures.late, 0);
    if (!kSanitized) {
        EXPECT_LT(figures.residentAt200 - figures.residentAtOne, 10ll << 20);
    }
    EXPECT_LT(figures.objectsAt200 - figures.objectsAtOne, 1000) << "a stop keeps what a script left behind";
    EXPECT_LT(figures.objectsAfterReloads - figures.objectsAtOne, 1000) << "the plugin's stop keeps objects";
    EXPECT_EQ(SCTestTable->GetScriptTableSize(), 2);
    EXPECT_EQ(CountOf(root.Log(), "Traceback"), 0) << root.Log().substr(0, 4000);
}
