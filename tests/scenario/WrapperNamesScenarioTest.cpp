// Argument errors name their function: each wrapper's count error carries its own Python name, so a
// script author sees which call was wrong, and a wrapper that reports under another name fails here.
#include <gtest/gtest.h>

#include "HostSession.h"
#include "TestSupport.h"

using namespace scriptorion_test;

TEST(WrapperNamesScenario, EveryFunctionNamesItselfInItsCountErrorAndTheArgumentFreeOnesTakeAnything) {
    TempRoot root;
    root.WriteScript("SC_names.py", R"(
        |import XPLMProcessing, XPLMDataAccess, XPLMDisplay, XPLMCamera, XPLMPlugin, XPLMScenery
        |TAKE_ANYTHING = {'XPLMGetElapsedTime', 'XPLMGetCycleNumber', 'XPLMIsCameraBeingControlled', 'XPLMCountHotKeys'}
        |class Scriptorion:
        |    def XPluginStart(self):
        |        wrong, checked = [], 0
        |        for module in (XPLMProcessing, XPLMDataAccess, XPLMDisplay, XPLMCamera, XPLMPlugin, XPLMScenery):
        |            for name in sorted(n for n in vars(module) if callable(getattr(module, n)) and n.startswith('XPLM')):
        |                checked += 1
        |                try:
        |                    answer = getattr(module, name)(*range(30))
        |                    if name not in TAKE_ANYTHING: wrong.append(name + ' accepted 30 arguments')
        |                except TypeError as e:
        |                    given = str(e).replace("; the first argument is the script's own instance, `self`", '')
        |                    if not str(e).startswith(name + '() takes exactly ') or not given.endswith(' (30 given)'):
        |                        wrong.append(str(e))
        |        print(checked, wrong)
        |        try:
        |            XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, 1.0)
        |        except TypeError as e:
        |            print(e)
        |        return 'Names', 'test.names', ''
        |    def loop(self, *args):
        |        return 0
    )");
    { HostSession session(root, PluginLibrary()); }
    // Left out, the script's own instance is named as the first argument.
    EXPECT_EQ(root.Output(), "121 []\nXPLMRegisterFlightLoopCallback() takes exactly 4 arguments (3 given); the first "
                             "argument is the script's own instance, `self`\n")
        << root.Log();
}
