// The widget rows seen from inside the plugin core: they go with their widget, however it is
// destroyed, so no row outlives the widget it names.
#include <gtest/gtest.h>

#include "LinkedCore.h"
#include "ScriptorionClass.h"
#include "SimHostWidgets.h"
#include "TestSupport.h"
#include "WidgetTrampolines.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

TEST(WidgetRowsCore, RowsGoWithTheirWidgetWhoeverDestroysItButNotForADestroyAScriptSends) {
    TempRoot root;
    root.WriteScript("SC_rows.py", R"(
        |from XPWidgetDefs import *
        |from XPWidgets import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Rows', 'test.rows', ''
        |    def XPluginEnable(self):
        |        self.box = XPCreateCustomWidget(self, 0, 100, 100, 0, 1, 'box', 1, 0, self.cb)
        |        self.inner = XPCreateCustomWidget(self, 10, 90, 50, 50, 1, 'inner', 0, self.box, self.cb2)
        |        XPAddWidgetCallback(self, self.box, self.added)
        |        print('sent', XPSendMessageToWidget(self.box, xpMsg_Destroy, xpMode_Direct, 0, 0))
        |    def cb(self, message, widget, p1, p2):
        |        if message == xpMsg_Destroy: print('box destroy', p1)
        |        return 1
        |    def cb2(self, message, widget, p1, p2):
        |        if message == xpMsg_Destroy: print('inner destroy', p1)
        |        return 1
        |    def added(self, message, widget, p1, p2):
        |        return 0
    )");
    HostSession session(root, LinkedCore());
    // The script's own destroy message destroyed nothing: its rows stay.
    EXPECT_EQ(root.Output(), "box destroy 0\nsent 1\n");
    XPWidgetID box = simhost::FindWidget("box"), inner = simhost::FindWidget("inner");
    ASSERT_NE(SCTestTable, nullptr);
    EXPECT_NE(SCTestTable->GetScriptIdFromWidgetId(box), nullptr);
    EXPECT_EQ(SCTestTable->GetNumberOfWidgetScriptUsers(), 3);  // box (twice) and inner

    // Destroyed by someone else (another plugin, the host): each widget's first callable is told once,
    // whichever of its two trampolines the host asks first, and every row of both goes.
    XPDestroyWidget(box, 1);
    EXPECT_EQ(root.Output(), "box destroy 0\nsent 1\ninner destroy 1\nbox destroy 0\n");
    EXPECT_EQ(SCTestTable->GetScriptIdFromWidgetId(box), nullptr);
    EXPECT_EQ(SCTestTable->GetScriptIdFromWidgetId(inner), nullptr);
    EXPECT_EQ(SCTestTable->GetNumberOfWidgetScriptUsers(), 0);
    EXPECT_EQ(CallUserCustomWidgetCallback(xpMsg_Paint, box, 0, 0), 0);
}
