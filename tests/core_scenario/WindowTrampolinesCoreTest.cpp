// The window trampolines seen from inside the plugin core: what each answers the host for an enabled
// script, a disabled one, and a window without a row.
#include <gtest/gtest.h>

#include "CoreSession.h"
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
    CoreSession session(root);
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
