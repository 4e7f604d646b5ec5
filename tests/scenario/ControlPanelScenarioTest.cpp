// The control panel as a user meets it: Plugins -> Scriptorion -> Control Panel, its consoles, its
// interpreter buttons, the output-file box, the script chooser and the script information print-out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PanelDesk.h"
#include "SimHostMenus.h"
#include "TestMessages.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

namespace {

const std::string kTitle = "Scriptorion v1.92 - Python scripts as simulator plugins";

using Lines = std::vector<std::string>;

XPWidgetID Button(const std::string& label) { return simhost::FindWidget(label, xpWidgetClass_Button); }
int Enabled(const std::string& label) { return static_cast<int>(PropertyOf(Button(label), xpProperty_Enabled)); }
// Start, Stop, Reload Scripts: which of the three can be pressed.
std::vector<int> InterpreterButtons() {
    return {Enabled(" Start Python"), Enabled(" Stop Python"), Enabled(" Reload Scripts")};
}
XPWidgetID PrintConsoleWidget() { return WidgetAt(570, 440, 0); }
XPWidgetID PopupWidget() { return WidgetAt(575, 155, 0); }

// The last count lines of a console.
Lines Tail(const Lines& lines, size_t count) {
    return Lines(lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end());
}

}  // namespace

TEST(ControlPanelScenario, ShowsTextPrintedBeforeItExistedAndIsBuiltOnce) {
    TempRoot root;
    root.WriteScript("SC_Talk.py", R"(
        |import MirrowbyUtilities as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        M.MirrowbyPrint('alpha;beta')
        |        M.MirrowbyPrint('a' * 20 + ' ' + 'b' * 39)
        |        M.MirrowbyDisplay('shown')
        |        return 'Talk', 'test.talk', 'talks'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            M.MirrowbyPrint('x;y')
        |            M.MirrowbyDisplay('later')
        |        if message == 2:
        |            M.MirrowbyClearDisplay()
    )");
    PanelDesk desk(root);
    // A ";" is an ordinary character; the line too wide for the console is wrapped at its space.
    const Lines before = {"alpha;beta", std::string(20, 'a'), std::string(39, 'b')};
    EXPECT_FALSE(desk.Shows(kTitle));

    desk.OpenPanel();
    desk.OpenPanel();
    EXPECT_EQ(simhost::FindWidgets(kTitle, xpWidgetClass_MainWindow).size(), 1u);
    EXPECT_EQ(desk.PrintConsole(), before);
    EXPECT_EQ(desk.DisplayConsole(), Lines{"shown"});

    SendFromHost(desk.Plugin(), kFirstCue);
    simhost::StepFrame();
    Lines after = before;
    after.push_back("x;y");
    EXPECT_EQ(desk.PrintConsole(), after);
    EXPECT_EQ(desk.DisplayConsole(), (Lines{"shown", "later"}));
    SendFromHost(desk.Plugin(), kSecondCue);
    simhost::StepFrame();
    EXPECT_TRUE(desk.DisplayConsole().empty());

    desk.Click(kPanelCloseBox);
    EXPECT_FALSE(desk.Shows(kTitle));
    EXPECT_TRUE(desk.PrintConsole().empty());
    desk.OpenPanel();
    EXPECT_TRUE(desk.Shows(kTitle));
    EXPECT_EQ(desk.PrintConsole(), after);
    EXPECT_EQ(simhost::FindWidgets(kTitle, xpWidgetClass_MainWindow).size(), 1u);

    // Clear LB empties both consoles.
    SendFromHost(desk.Plugin(), kFirstCue);
    simhost::StepFrame();
    ASSERT_FALSE(desk.DisplayConsole().empty());
    desk.Click(kClearButton);
    EXPECT_TRUE(desk.PrintConsole().empty());
    EXPECT_TRUE(desk.DisplayConsole().empty());
}

TEST(ControlPanelScenario, StopStartAndReloadCarryTheLifecycleAndSetTheButtons) {
    TempRoot root;
    root.WriteScript("SC_First.py", LifecycleScript("First"));
    root.WriteScript("SC_Second.py", LifecycleScript("Second"));
    PanelDesk desk(root);
    const Lines order = LoadedScripts(root.Log());
    ASSERT_EQ(order.size(), 2u);
    const std::string a = order[0].substr(3), b = order[1].substr(3);  // "SC_First" -> "First"
    desk.OpenPanel();
    EXPECT_EQ(InterpreterButtons(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(DescriptorOf(PopupWidget()), order[0] + ";" + order[1] + ";");
    std::string output = root.Output();

    // The consoles are cleared before each step, so that they show that step's lines alone.
    desk.Click(kClearButton);
    desk.Click(kStopButton);
    output += a + " disable\n" + a + " stop\n" + b + " disable\n" + b + " stop\n";
    EXPECT_EQ(root.Output(), output);
    EXPECT_EQ(InterpreterButtons(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(desk.PrintConsole(),
              (Lines{"Stopping Python", a + " disable", a + " stop", b + " disable", b + " stop", "Python Stopped"}));

    // The disabled buttons take no click.
    const Lines console = desk.PrintConsole();
    desk.Click(kStopButton);
    desk.Click(kReloadScriptsButton);
    EXPECT_EQ(root.Output(), output);
    EXPECT_EQ(desk.PrintConsole(), console);

    desk.Click(kClearButton);
    desk.Click(kStartButton);
    output += a + " start\n" + a + " enable\n" + b + " start\n" + b + " enable\n";
    EXPECT_EQ(root.Output(), output);
    EXPECT_EQ(InterpreterButtons(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(DescriptorOf(PopupWidget()), order[0] + ";" + order[1] + ";");  // the chooser offers every script
    EXPECT_EQ(desk.PrintConsole(),
              (Lines{"Starting Python", a + " start", a + " enable", b + " start", b + " enable", "Python Started"}));

    // Reload Scripts stops the scripts and imports them again from disk.
    root.WriteScript("SC_Second.py", LifecycleScript("Renewed"));
    desk.Click(kClearButton);
    desk.Click(kReloadScriptsButton);
    const Lines reloaded = LoadedScripts(root.Log());
    std::string expected = output + a + " disable\n" + a + " stop\n" + b + " disable\n" + b + " stop\n";
    for (const std::string& name : Lines(reloaded.end() - 2, reloaded.end())) {
        std::string shown = name == "SC_Second" ? "Renewed" : name.substr(3);
        expected += shown + " start\n" + shown + " enable\n";
    }
    EXPECT_EQ(root.Output(), expected);
    EXPECT_EQ(InterpreterButtons(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(DescriptorOf(PopupWidget()), *(reloaded.end() - 2) + ";" + *(reloaded.end() - 1) + ";");
    const Lines shown = desk.PrintConsole();
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ((Lines{shown[0], shown[5], shown[6], shown[11]}),
              (Lines{"Stopping Python", "Python Stopped", "Starting Python", "Python Started"}));
}

TEST(ControlPanelScenario, UntickingTheOutputFileBoxStopsOutputFileWrites) {
    TempRoot root;
    root.WriteScript("SC_Say.py", R"(
        |class Scriptorion:
        |    def XPluginStart(self): return 'Say', 'test.say', 'says'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        print('message %d' % message)
    )");
    PanelDesk desk(root);
    desk.OpenPanel();
    XPWidgetID box = WidgetAt(770, 195, xpWidgetClass_Button);
    EXPECT_EQ(PropertyOf(box, xpProperty_ButtonState), 1);
    SendFromHost(desk.Plugin(), kFirstCue);
    desk.Click(kOutputFileBox);
    EXPECT_EQ(PropertyOf(box, xpProperty_ButtonState), 0);
    SendFromHost(desk.Plugin(), kSecondCue);
    desk.Click(kOutputFileBox);
    SendFromHost(desk.Plugin(), kThirdCue);
    simhost::StepFrame();
    EXPECT_EQ(root.Output(), "message 1\nmessage 3\n");
    // The print console still shows every line.
    EXPECT_EQ(desk.PrintConsole(), (Lines{"message 1", "message 2", "message 3"}));

    // Unticked, then Reload Scripts: the start writes the file again, and the box says so.
    desk.Click(kOutputFileBox);
    EXPECT_EQ(PropertyOf(box, xpProperty_ButtonState), 0);
    desk.Click(kReloadScriptsButton);
    EXPECT_EQ(PropertyOf(box, xpProperty_ButtonState), 1);
    SendFromHost(desk.Plugin(), kFourthCue);
    EXPECT_EQ(root.Output(), "message 1\nmessage 3\nmessage 4\n");
}

TEST(ControlPanelScenario, ScriptInfoDescribesTheChosenScriptOrSaysWhyNot) {
    struct Case {
        const char* what;
        bool scriptFolder;
        const char* script;  // written as SC_Case.py when not null
        Lines printed;       // the print-out; "ID" stands for the script's id
    } cases[] = {
        {"a loaded script", true,
         "class Scriptorion:\n"
         "    def XPluginStart(self):\n"
         "        print('%x' % id(self))\n"
         "        return 'Case', 'test.case', 'About the case'\n"
         "    def XPluginStop(self): pass\n"
         "    def XPluginEnable(self): pass\n"
         "    def XPluginDisable(self): pass\n"
         "    def XPluginReceiveMessage(self, s, m, p): pass\n",
         {"Script Information", "ID", "Name :- Case", "Signature :- test.case", "Description :- About the case"}},
        {"a script that failed to load", true, "raise RuntimeError('no')\n", {"Script Not Loaded"}},
        {"no script folder", false, nullptr,
         {"PythonScripts Directory Error", "Check that the PythonScripts Directory exists"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempRoot root(c.scriptFolder);
        if (c.script) root.WriteScript("SC_Case.py", c.script);
        PanelDesk desk(root);
        desk.OpenPanel();
        const size_t shownBefore = desk.PrintConsole().size();
        desk.Click(kScriptInfoButton);
        Lines printed = desk.PrintConsole();
        printed.erase(printed.begin(), printed.begin() + static_cast<long>(shownBefore));
        Lines expected = c.printed;
        for (std::string& line : expected)
            if (line == "ID") line = "Script Id :- " + root.Output().substr(0, root.Output().find('\n'));
        EXPECT_EQ(printed, expected);
    }
}

TEST(ControlPanelScenario, OverLongDescriptionIsCutAtACharacterBoundary) {
    TempRoot root;
    root.WriteScript("SC_Long.py", R"(
        |class Scriptorion:
        |    def XPluginStart(self): return 'Long', 'test.long', '\u00e9' * 300
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, s, m, p): pass
    )");
    PanelDesk desk(root);
    desk.OpenPanel();
    desk.Click(kScriptInfoButton);
    // "Description :- " and 120 two-byte characters fill the 255 bytes a line holds. The console wraps
    // it at its space, then between characters at the 48 that fit a row.
    auto e = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "\xC3\xA9";
        return text;
    };
    EXPECT_EQ(Tail(desk.PrintConsole(), 4), (Lines{"Description :-", e(48), e(48), e(24)}));
}

TEST(ControlPanelScenario, ChoosingInThePopupPicksTheScriptToDescribe) {
    TempRoot root;
    root.WriteScript("SC_Alpha.py", LifecycleScript("Alpha"));
    root.WriteScript("SC_Beta.py", LifecycleScript("Beta"));
    PanelDesk desk(root);
    const Lines order = LoadedScripts(root.Log());
    desk.OpenPanel();
    EXPECT_TRUE(desk.Shows(order[0]));  // the button shows the first entry

    desk.Click(kPopupButton);
    // The menu opens with the current entry at the button's top-left corner (575, 155).
    EXPECT_TRUE(desk.Shows(order[1]));
    desk.Click({600, 137});  // the second entry: 12 pixels below the first
    EXPECT_EQ(PropertyOf(PopupWidget(), 1800), 1);
    auto describedName = [&desk] {
        desk.Click(kClearButton);
        desk.Click(kScriptInfoButton);
        Lines printed = desk.PrintConsole();
        return printed.size() == 5 ? printed[2] : "(" + std::to_string(printed.size()) + " lines)";
    };
    EXPECT_EQ(describedName(), "Name :- " + order[1].substr(3));

    // Releasing outside every entry keeps the choice.
    desk.Click(kPopupButton);
    desk.Click({100, 700});
    EXPECT_EQ(PropertyOf(PopupWidget(), 1800), 1);
    EXPECT_EQ(describedName(), "Name :- " + order[1].substr(3));
    // The menu now opens with the second entry at the button, so the first lies above it.
    desk.Click(kPopupButton);
    desk.Click({600, 161});
    EXPECT_EQ(describedName(), "Name :- " + order[0].substr(3));
}

TEST(ControlPanelScenario, ConsoleSelectsAndScrollsWithTheMouse) {
    TempRoot root;
    root.WriteScript("SC_Many.py", R"(
        |import MirrowbyUtilities as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        for i in range(40): M.MirrowbyPrint('line %02d' % i)
        |        return 'Many', 'test.many', 'many lines'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, s, m, p): pass
    )");
    PanelDesk desk(root);
    desk.OpenPanel();
    auto first = [&desk] {
        Lines shown = desk.PrintConsole();
        return shown.empty() ? std::string("(none)") : shown.front();
    };
    ASSERT_EQ(desk.PrintConsole().size(), 19u);  // 230 pixels high: 19 rows
    EXPECT_EQ(first(), "line 21");                 // the newest lines are in view

    // A click on the third row selects it and makes it the console's descriptor (message 1900 went up).
    desk.Do("click 600 410");
    XPWidgetID console = PrintConsoleWidget();
    EXPECT_EQ(PropertyOf(console, 1900), 23);
    EXPECT_EQ(DescriptorOf(console), "line 23");

    // The print console's track runs from y 210 to 440: arrows of 20 pixels at both ends, a thumb of
    // 20 travelling over the 170 between them; 21 positions (40 lines, 19 rows), 0 at the bottom.
    struct Step {
        const char* action;
        const char* first;
    } steps[] = {
        {"click 870 220", "line 21"},  // down arrow at the bottom: stays
        {"click 870 430", "line 20"},  // up arrow: one line further up
        {"click 870 300", "line 01"},  // up page: a page (19 lines) further up
        {"click 870 430", "line 00"},  // up arrow: the top
        {"click 870 430", "line 00"},  // and no further
        // The thumb (at the top now, y 400 to 420) dragged half way down the track.
        {"down 870 410", "line 00"},
        {"drag 870 325", "line 10"},
        {"up 870 325", "line 10"},
        {"down 870 325", "line 10"},
        {"drag 870 215", "line 21"},  // the bottom of the travel shows the last lines
        {"up 870 215", "line 21"},
        {"click 870 380", "line 02"},  // up page
    };
    for (const Step& s : steps) {
        desk.Do(s.action);
        EXPECT_EQ(first(), s.first) << s.action;
    }
    // Scrolled away from the bottom, a click on a row selects the line shown there.
    desk.Do("click 600 410");
    EXPECT_EQ(DescriptorOf(console), "line 04");

    // Clear empties both consoles and selects line 0; a click on the empty list sends nothing.
    desk.Click(kClearButton);
    EXPECT_TRUE(desk.PrintConsole().empty());
    EXPECT_EQ(PropertyOf(console, 1900), 0);
    desk.Do("click 600 430");
    EXPECT_EQ(DescriptorOf(console), "line 04");
}

TEST(ControlPanelScenario, ReloadPluginsReloadsAndTheScriptsStartAgain) {
    TempRoot root;
    root.WriteScript("SC_Life.py", LifecycleScript("Life"));
    PanelDesk desk(root);
    desk.OpenPanel();
    desk.Click(kReloadPluginsButton);
    simhost::StepFrame();
    EXPECT_EQ(root.Output(), "Life start\nLife enable\nLife disable\nLife stop\nLife start\nLife enable\n");
    EXPECT_EQ(CountOf(root.Log(), "+++ LOGGING STARTED +++"), 2);
    // The reloaded plugin has one submenu, and its panel can be opened again.
    EXPECT_EQ(CountOf(simhost::MenuTreeText(), "Scriptorion >"), 1);
    EXPECT_FALSE(desk.Shows(kTitle));
    desk.OpenPanel();
    EXPECT_TRUE(desk.Shows(kTitle));
}

TEST(ControlPanelScenario, EventsFileOpensThePanelAndScreenTextShowsIt) {
    TempRoot root;
    root.WriteScript("SC_Hello.py", R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        import MirrowbyUtilities
        |        MirrowbyUtilities.MirrowbyPrint('hello from the script')
        |        return 'Hello', 'test.hello', 'says hello'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, s, m, p): pass
    )");
    const std::string events = root.Path() + "events.txt", screen = root.Path() + "screen.txt";
    WriteFile(events, "1 menu Plugins/Scriptorion/Control Panel\n2 click 715 184\n3 screen-text " + screen + "\n");
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--events", events});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string shown = ReadFile(screen);
    for (const char* line : {"570 430 hello from the script", "570 418 Stopping Python", "570 406 Python Stopped"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
}

TEST(ControlPanelScenario, AnyMouseAndKeyInputInAnyOrderLeavesThePluginWorking) {
    TempRoot root;
    for (int i = 0; i < 10; ++i) root.WriteScript("SC_R" + std::to_string(i) + ".py", LifecycleScript("R" + std::to_string(i)));
    PanelDesk desk(root);
    const char* menus[] = {"Control Panel", "Script Enable / Disable", "Script Information"};
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        auto pick = [](int low, int high) { return low + std::rand() % (high - low + 1); };
        for (const char* menu : menus) desk.Do(std::string("menu Plugins/Scriptorion/") + menu);
        for (int step = 0; step < 400; ++step) {
            // Near the controls a user aims at (wherever their window was dragged to), over the control
            // windows' first places (x 200 to 950, y 100 to 700), or anywhere at all.
            struct Target {
                const char* window;  // its title
                int homeLeft, homeTop;
                PanelPoint at;
            };
            const Target targets[] = {
                {kTitle.c_str(), 500, 650, kStartButton},  {kTitle.c_str(), 500, 650, kStopButton},
                {kTitle.c_str(), 500, 650, kOutputFileBox}, {kTitle.c_str(), 500, 650, kReloadScriptsButton},
                {kTitle.c_str(), 500, 650, kClearButton}, {kTitle.c_str(), 500, 650, kScriptInfoButton},
                {kTitle.c_str(), 500, 650, kPopupButton}, {kTitle.c_str(), 500, 650, kPanelBackground},
                {kTitle.c_str(), 500, 650, kPanelCloseBox}, {kTitle.c_str(), 500, 650, {870, 220}},
                {kTitle.c_str(), 500, 650, {870, 430}}, {kTitle.c_str(), 500, 650, {870, 300}},
                {kTitle.c_str(), 500, 650, {870, 410}}, {kTitle.c_str(), 500, 650, {600, 300}},
                {"Enable / Disable Scripts", 200, 550, {467, 479}}, {"Enable / Disable Scripts", 200, 550, {467, 454}},
                {"Enable / Disable Scripts", 200, 550, {306, 277}}, {"Enable / Disable Scripts", 200, 550, {387, 277}},
                {"Enable / Disable Scripts", 200, 550, {485, 541}}, {"Script Information", 290, 680, {458, 234}},
                {"Script Information", 290, 680, {538, 234}}, {"Script Information", 290, 680, {698, 671}},
            };
            int where = pick(0, 9), x = 0, y = 0;
            if (where < 6) {
                const Target& t = targets[pick(0, sizeof(targets) / sizeof(targets[0]) - 1)];
                simhost::WidgetInfo window;
                XPWidgetID id = simhost::FindWidget(t.window, xpWidgetClass_MainWindow);
                int dx = 0, dy = 0;
                if (id && simhost::GetWidget(id, &window)) dx = window.left - t.homeLeft, dy = window.top - t.homeTop;
                x = t.at.x + dx + pick(-6, 6), y = t.at.y + dy + pick(-6, 6);
            } else if (where < 9) {
                x = pick(200, 950), y = pick(100, 700);
            } else {
                x = pick(-50, 1100), y = pick(-50, 800);
            }
            const std::string at = " " + std::to_string(x) + " " + std::to_string(y);
            switch (pick(0, 9)) {
                case 0: case 1: case 2: desk.Do("click" + at); break;
                case 3: desk.Do("down" + at); break;
                case 4: case 5: desk.Do("drag" + at); break;
                case 6: desk.Do("up" + at); break;
                case 7: desk.Do("key " + std::to_string(pick(0, 255)) + " " + std::to_string(pick(0, 31)) + " " +
                                std::to_string(pick(0, 255)));
                        break;
                case 8: desk.Do("move" + at); break;
                default: desk.Do(std::string("menu Plugins/Scriptorion/") + menus[pick(0, 2)]);
            }
        }
        desk.Do("up 0 0");
    }
    // Still there, and still doing what it is asked.
    desk.OpenPanel();
    EXPECT_TRUE(desk.Shows(kTitle));
    EXPECT_EQ(simhost::FindWidgets(kTitle, xpWidgetClass_MainWindow).size(), 1u);
    EXPECT_EQ(CountOf(simhost::MenuTreeText(), "Scriptorion >"), 1);
}

TEST(ControlPanelScenario, LinesPrintedOnAScriptsOwnThreadReachTheConsoleInOrder) {
    TempRoot root;
    root.WriteScript("SC_Threads.py", R"(
        |import threading
        |import MirrowbyUtilities as M
        |class Scriptorion:
        |    def XPluginStart(self): return 'Threads', 'test.threads', 'prints from a thread'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        M.MirrowbyPrint('before')
        |        worker = threading.Thread(target=lambda: [M.MirrowbyPrint('from the thread %d' % i) for i in range(3)])
        |        worker.start()
        |        worker.join()
        |        M.MirrowbyPrint('after')
    )");
    PanelDesk desk(root);
    desk.OpenPanel();
    SendFromHost(desk.Plugin(), kFirstCue);
    simhost::StepFrame();
    EXPECT_EQ(desk.PrintConsole(),
              (Lines{"before", "from the thread 0", "from the thread 1", "from the thread 2", "after"}));
}

// The plugin's stop leaves nothing of its windows behind: the popup's open menu goes, and the two script
// windows go although their close boxes had only hidden them.
TEST(ControlPanelScenario, ThePluginsStopDestroysEveryWindowOpenOrClosedAndAnOpenPopupMenu) {
    TempRoot root;
    root.WriteScript("SC_Alpha.py", LifecycleScript("Alpha"));
    PanelDesk desk(root);
    desk.Do("menu Plugins/Scriptorion/Script Information");
    desk.Do("menu Plugins/Scriptorion/Script Enable / Disable");
    desk.Click({485, 541});  // the enable/disable window's close box
    desk.Click({698, 671});  // the information window's close box
    desk.OpenPanel();
    const size_t windowsBefore = simhost::Windows().size();
    desk.Click(kPopupButton);
    ASSERT_EQ(simhost::Windows().size(), windowsBefore + 1);  // the menu's window
    ASSERT_GE(simhost::FindWidgets("Enable / Disable Scripts", xpWidgetClass_MainWindow).size(), 1u);
    desk.Stop();
    EXPECT_TRUE(simhost::Widgets().empty());
    EXPECT_TRUE(simhost::Windows().empty());
}
