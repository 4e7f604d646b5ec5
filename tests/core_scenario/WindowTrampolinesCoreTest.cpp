// The window trampolines seen from inside the plugin core: what each answers the host for an enabled
// script, a disabled one, and a window without a row.
#include <gtest/gtest.h>

#include "LinkedCore.h"
#include "ScriptorionClass.h"
#include "SimHost.h"
#include "SimHostWindows.h"
#include "TestSupport.h"
#include "WindowTrampolines.h"

using namespace scriptorion_test;

TEST(WindowTrampolinesCore, ADisabledScriptsWindowAnswersZeroAndCallsNothing) {
    TempRoot root;
    root.WriteScript("SC_win.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Win', 'test.win', ''
        |    def XPluginEnable(self):
        |        self.w = D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, self.draw, self.key, self.mouse, 0)
        |        D.XPLMTakeKeyboardFocus(self.w)
        |    def draw(self, w, ref): print('draw')
        |    def key(self, *a): print('key')
        |    def mouse(self, *a):
        |        print('mouse')
        |        return 7
    )");
    HostSession session(root, LinkedCore());
    ASSERT_EQ(simhost::Windows().size(), 1u);
    XPLMWindowID window = simhost::Windows()[0].handle;
    XPLMWindowID stranger = reinterpret_cast<XPLMWindowID>(0x123456789ull);

    // Enabled: draw and key answer 1 after the call, the mouse the callable's int.
    EXPECT_EQ(CallUserDrawWindowCallback(window, nullptr), 1);
    EXPECT_EQ(CallUserKeyCallback(window, 'a', xplm_DownFlag, 'A', nullptr, 0), 1);
    EXPECT_EQ(CallUserMouseClickCallback(window, 5, 5, xplm_MouseDown, nullptr), 7);
    EXPECT_EQ(CallUserMouseClickCallback(stranger, 5, 5, xplm_MouseDown, nullptr), 0);
    EXPECT_EQ(CallUserDrawWindowCallback(stranger, nullptr), 0);
    EXPECT_EQ(root.Output(), "draw\nkey\nmouse\n");

    ASSERT_NE(SCTestTable, nullptr);
    ASSERT_EQ(SCTestTable->GetScriptTableSize(), 1);
    SCTestTable->SetScriptEnabledStatus(SCTestTable->GetScriptId(0), 0);
    EXPECT_EQ(CallUserDrawWindowCallback(window, nullptr), 0);
    EXPECT_EQ(CallUserKeyCallback(window, 'a', xplm_DownFlag, 'A', nullptr, 0), 0);
    EXPECT_EQ(CallUserMouseClickCallback(window, 5, 5, xplm_MouseDown, nullptr), 0);
    // Through the host as well: nothing drawn, the key goes nowhere, the click is not taken.
    simhost::StepFrame();
    simhost::KeyEvent('a', xplm_DownFlag, 'A');
    EXPECT_EQ(simhost::MouseClick(5, 5), nullptr);
    EXPECT_EQ(root.Output(), "draw\nkey\nmouse\n");

    session.Unload();
    // After the stop the table is gone: every trampoline answers 0 without touching Python.
    EXPECT_EQ(CallUserDrawWindowCallback(window, nullptr), 0);
    EXPECT_EQ(CallUserMouseClickCallback(window, 5, 5, xplm_MouseDown, nullptr), 0);
}

// The trampolines hand their arguments on with a free slot before them, which a callee may use for
// the call: every shape of callable gets exactly the host's arguments, in order, for the longest
// shape (six arguments) and again on a second call.
TEST(WindowTrampolinesCore, EveryShapeOfCallableGetsTheHostsArguments) {
    TempRoot root;
    root.WriteScript("SC_shapes.py", R"(
        |import functools
        |import XPLMDisplay as D
        |def plain(*a): print('plain', a[1:])
        |def named(name, *a): print(name, a[1:])
        |class Shape:
        |    def __call__(self, *a): print('instance', a[1:])
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Shapes', 'test.shapes', ''
        |    def XPluginEnable(self):
        |        keys = [self.key, plain, functools.partial(named, 'partial'), Shape(), lambda *a: print('lambda', a[1:])]
        |        self.w = [D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, self.draw, k, self.mouse, 0) for k in keys]
        |    def draw(self, w, ref): pass
        |    def key(self, *a): print('method', a[1:])
        |    def mouse(self, *a):
        |        print('mouse', a[1:])
        |        return 1
    )");
    HostSession session(root, LinkedCore());
    ASSERT_EQ(simhost::Windows().size(), 5u);
    std::string expected;
    for (const char* name : {"method", "plain", "partial", "instance", "lambda"})
        expected += std::string(name) + " (97, 8, 65, 0, 0)\n";
    expected += "mouse (5, 6, 1, 0)\n";
    for (int round = 1; round <= 2; ++round) {
        for (const auto& window : simhost::Windows())
            EXPECT_EQ(CallUserKeyCallback(window.handle, 'a', xplm_DownFlag, 'A', nullptr, 0), 1);
        EXPECT_EQ(CallUserMouseClickCallback(simhost::Windows()[0].handle, 5, 6, xplm_MouseDown, nullptr), 1);
        std::string twice = expected + expected;
        EXPECT_EQ(root.Output(), twice.substr(0, expected.size() * round)) << "round " << round;
    }
}
