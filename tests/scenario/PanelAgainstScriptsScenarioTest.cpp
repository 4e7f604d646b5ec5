// A script can reach the control panel's widgets (any widget id is an int it can find): it cannot crash
// the simulator through them, and a panel it destroys is built again when the user opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelDesk.h"
#include "TestMessages.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

namespace {

using Lines = std::vector<std::string>;

const std::string kTitle = "Scriptorion v1.92 - Python scripts as simulator plugins";

XPWidgetID PrintConsoleWidget() { return WidgetAt(570, 440, 0); }

// A script handed a widget id by message: cue 1 forges records at it, cue 2 sets properties of the list
// box to nonsense, cue 3 destroys it.
const char kHostile[] = R"(
    |import XPWidgets as W, XPWidgetDefs as D, XPWidgetUtils as U
    |def attempt(function, *arguments):
    |    try:
    |        return function(*arguments)
    |    except ValueError as error:
    |        return 'refused: ' + str(error)
    |class Scriptorion:
    |    def XPluginStart(self):
    |        print('start line')
    |        return 'Hostile', 'test.hostile', 'pokes at the panel'
    |    def XPluginStop(self): pass
    |    def XPluginEnable(self): pass
    |    def XPluginDisable(self): pass
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        if message == 1:
    |            # 20 and 21: the mouse wheel and the cursor, which carry the mouse state too.
    |            for m in (D.xpMsg_MouseDown, D.xpMsg_MouseDrag, D.xpMsg_MouseUp, 20, 21, D.xpMsg_KeyPress):
    |                print(attempt(W.XPSendMessageToWidget, param, m, D.xpMode_Direct, 8, 0))
    |            print(attempt(W.XPSendMessageToWidget, param, D.xpMsg_Reshape, D.xpMode_Direct, param, 64))
    |            print(attempt(U.XPUDragWidget, D.xpMsg_MouseDown, param, 8, 0, 0, 768, 1024, 0))
    |            print(attempt(U.XPUFixedLayout, D.xpMsg_Reshape, param, param, 8))
    |            # Messages that carry no record go through as before.
    |            print(W.XPSendMessageToWidget(param, D.xpMsg_UserStart + 5, D.xpMode_Direct, 8, 9))
    |        if message == 2:
    |            # The selection far out, then what once held the store's address, the row count and
    |            # the scroll values (the commands, 1901 to 1905, are the list box's interface).
    |            for prop in [1900] + list(range(1906, 1913)):
    |                W.XPSetWidgetProperty(param, prop, 64 if prop != 1900 else 1 << 40)
    |            print('after the properties')
    |        if message == 3:
    |            W.XPDestroyWidget(self, param, 1)
    |            print('destroyed')
)";

}  // namespace

TEST(PanelAgainstScriptsScenario, ForgedRecordsAreRefusedAndPropertiesAScriptSetsCrashNothing) {
    TempRoot root;
    root.WriteScript("SC_Hostile.py", kHostile);
    PanelDesk desk(root);
    desk.OpenPanel();
    XPWidgetID console = PrintConsoleWidget();
    ASSERT_NE(console, nullptr);
    SendFromHost(desk.Plugin(), kFirstCue, console);
    simhost::StepFrame();
    auto refused = [](const std::string& function, int message, const std::string& what) {
        return "refused: " + function + "() message " + std::to_string(message) + " needs the " + what +
               " the host is delivering to a widget callable right now; the parameters given name none";
    };
    std::string expected = "start line\n";
    for (const std::string& line : {refused("XPSendMessageToWidget", 8, "mouse state"), refused("XPSendMessageToWidget", 9, "mouse state"),
                             refused("XPSendMessageToWidget", 10, "mouse state"), refused("XPSendMessageToWidget", 20, "mouse state"),
                             refused("XPSendMessageToWidget", 21, "mouse state"), refused("XPSendMessageToWidget", 5, "key state"),
                             refused("XPSendMessageToWidget", 11, "geometry change"), refused("XPUDragWidget", 8, "mouse state"),
                             refused("XPUFixedLayout", 11, "geometry change"), std::string("0")})
        expected += line + "\n";
    EXPECT_EQ(root.Output(), expected) << root.Log();

    // The list box keeps its state itself: nonsense in its old property numbers changes nothing it draws
    // or does with a click.
    SendFromHost(desk.Plugin(), kSecondCue, console);
    simhost::StepFrame();
    const Lines shown = desk.PrintConsole();
    ASSERT_EQ(shown.size(), 19u);
    EXPECT_EQ(shown.back(), "after the properties");
    desk.Do("click 600 430");
    EXPECT_EQ(DescriptorOf(console), shown.front());
    desk.Do("click 870 430");
    desk.Do("click 870 220");
    EXPECT_EQ(desk.PrintConsole(), shown);
}

TEST(PanelAgainstScriptsScenario, APanelAScriptDestroyedIsBuiltAgainWithItsLines) {
    TempRoot root;
    root.WriteScript("SC_Hostile.py", kHostile);
    PanelDesk desk(root);
    desk.OpenPanel();
    const Lines before = desk.PrintConsole();
    ASSERT_FALSE(before.empty());
    // The chooser's menu is open when the panel goes: it goes with it.
    auto menuWindows = [] {
        size_t count = 0;
        for (const simhost::WindowInfo& w : simhost::Windows()) count += w.widget == nullptr ? 1 : 0;
        return count;
    };
    ASSERT_EQ(menuWindows(), 0u);
    desk.Click(kPopupButton);
    ASSERT_EQ(menuWindows(), 1u);
    SendFromHost(desk.Plugin(), kThirdCue, simhost::FindWidget(kTitle, xpWidgetClass_MainWindow));
    simhost::StepFrame();
    EXPECT_FALSE(desk.Shows(kTitle));
    EXPECT_EQ(simhost::FindWidgets(kTitle, xpWidgetClass_MainWindow).size(), 0u);
    EXPECT_EQ(menuWindows(), 0u);

    desk.OpenPanel();
    EXPECT_TRUE(desk.Shows(kTitle));
    Lines after = before;
    after.push_back("destroyed");
    EXPECT_EQ(desk.PrintConsole(), after);
    // Its buttons work: Stop stops the scripts.
    desk.Click(kStopButton);
    EXPECT_EQ(desk.PrintConsole().back(), "Python Stopped");

    // A console alone destroyed: the next choice builds the whole panel again.
    SendFromHost(desk.Plugin(), kThirdCue, PrintConsoleWidget());
    desk.OpenPanel();
    EXPECT_EQ(simhost::FindWidgets(kTitle, xpWidgetClass_MainWindow).size(), 1u);
    EXPECT_NE(PrintConsoleWidget(), nullptr);

    // The two script windows too (the script, stopped above, started again).
    desk.Click(kStartButton);
    for (const char* window : {"Enable / Disable Scripts", "Script Information"}) {
        SCOPED_TRACE(window);
        desk.Do(std::string("menu Plugins/Scriptorion/") + (window[0] == 'E' ? "Script Enable / Disable" : window));
        ASSERT_EQ(simhost::FindWidgets(window, xpWidgetClass_MainWindow).size(), 1u);
        SendFromHost(desk.Plugin(), kThirdCue, simhost::FindWidget(window, xpWidgetClass_MainWindow));
        simhost::StepFrame();
        EXPECT_EQ(simhost::FindWidgets(window, xpWidgetClass_MainWindow).size(), 0u);
        desk.Do(std::string("menu Plugins/Scriptorion/") + (window[0] == 'E' ? "Script Enable / Disable" : window));
        EXPECT_EQ(simhost::FindWidgets(window, xpWidgetClass_MainWindow).size(), 1u);
        EXPECT_TRUE(desk.Shows(window));
    }
}
