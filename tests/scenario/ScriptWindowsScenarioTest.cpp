// The script information and enable/disable windows, opened from Plugins -> Scriptorion: pages of
// eight scripts, and ticking or unticking a box enabling or disabling a script for real.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PanelDesk.h"
#include "XPStandardWidgets.h"

using namespace scriptorion_test;

namespace {

using Lines = std::vector<std::string>;

// The information window at (290, 680), 417 x 476; the enable/disable window at (200, 550), 294 x 305.
constexpr PanelPoint kInfoPrevious{458, 234}, kInfoNext{538, 234};
constexpr PanelPoint kAdminPrevious{306, 277}, kAdminNext{387, 277}, kAdminBackground{204, 400};
constexpr PanelPoint kAdminCloseBox{485, 541};
PanelPoint AdminBox(int row) { return {467, 479 - 25 * row}; }
XPWidgetID AdminBoxWidget(int row) { return WidgetAt(456, 490 - 25 * row, xpWidgetClass_Button); }
XPWidgetID AdminField(int row) { return WidgetAt(220, 489 - 25 * row, xpWidgetClass_TextField); }

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The information window's name rows: "(id) NAME (Enabled)" or "(id) NAME (Disabled)".
Lines InfoRows() {
    Lines rows;
    for (const simhost::ScreenTextLine& t : simhost::ScreenText())
        if (t.x >= 290 && t.x < 707 && (EndsWith(t.text, " (Enabled)") || EndsWith(t.text, " (Disabled)")))
            rows.push_back(t.text);
    return rows;
}
// The NAME (STATE) part of each row.
Lines NamesAndStates() {
    Lines names;
    for (const std::string& row : InfoRows()) names.push_back(row.substr(row.find(") ") + 2));
    return names;
}

int ButtonEnabled(PanelPoint p, int halfWidth) {
    XPWidgetID id = WidgetAt(p.x - halfWidth, p.y + 11, xpWidgetClass_Button);
    return id ? static_cast<int>(PropertyOf(id, xpProperty_Enabled)) : -1;
}
// (Previous, Next) enabled.
std::vector<int> InfoPageButtons() { return {ButtonEnabled(kInfoPrevious, 35), ButtonEnabled(kInfoNext, 35)}; }
std::vector<int> AdminPageButtons() {
    XPWidgetID previous = WidgetAt(272, 288, xpWidgetClass_Button), next = WidgetAt(352, 288, xpWidgetClass_Button);
    return {previous ? static_cast<int>(PropertyOf(previous, xpProperty_Enabled)) : -1,
            next ? static_cast<int>(PropertyOf(next, xpProperty_Enabled)) : -1};
}

void WriteScripts(const TempRoot& root, int count) {
    for (int i = 1; i <= count; ++i)
        root.WriteScript("SC_S" + std::to_string(i) + ".py", LifecycleScript("S" + std::to_string(i)));
}

Lines Names(const TempRoot& root) {
    Lines names;
    for (const std::string& module : LoadedScripts(root.Log())) names.push_back(module.substr(3));
    return names;
}

}  // namespace

TEST(ScriptWindowsScenario, InformationWindowPagesEightScriptsAtATime) {
    struct Case {
        int scripts;
        size_t rowsOnLastPage;
        std::vector<int> firstPageButtons;
    } cases[] = {
        {8, 8, {0, 0}},
        {9, 1, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scripts);
        TempRoot root;
        WriteScripts(root, c.scripts);
        PanelDesk desk(root);
        const Lines names = Names(root);
        desk.Do("menu Plugins/Scriptorion/Script Information");
        EXPECT_EQ(InfoRows().size(), 8u);
        EXPECT_EQ(NamesAndStates()[0], names[0] + " (Enabled)");
        EXPECT_EQ(InfoPageButtons(), c.firstPageButtons);

        // Next at the last page and Previous at the first leave the page as it is.
        desk.Click(kInfoNext);
        desk.Click(kInfoNext);
        EXPECT_EQ(InfoRows().size(), c.rowsOnLastPage);
        EXPECT_EQ(NamesAndStates().back(), names.back() + " (Enabled)");
        EXPECT_EQ(InfoPageButtons()[1], 0);
        desk.Click(kInfoPrevious);
        desk.Click(kInfoPrevious);
        EXPECT_EQ(InfoRows().size(), 8u);
        EXPECT_EQ(InfoPageButtons()[0], 0);
    }
}

TEST(ScriptWindowsScenario, EnableDisableWindowShowsNamesAndPages) {
    struct Case {
        int scripts;
        std::vector<int> firstPageButtons;  // (Previous, Next) enabled
    } cases[] = {{8, {0, 0}}, {9, {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scripts);
        TempRoot root;
        WriteScripts(root, c.scripts);
        PanelDesk desk(root);
        const Lines names = Names(root);
        desk.Do("menu Plugins/Scriptorion/Script Enable / Disable");
        EXPECT_TRUE(desk.Shows("Script Name"));
        EXPECT_EQ(DescriptorOf(AdminField(7)), names[7]);
        EXPECT_EQ(PropertyOf(AdminBoxWidget(7), xpProperty_ButtonState), 1);
        EXPECT_EQ(AdminPageButtons(), c.firstPageButtons);

        // Previous on the first page and Next on the last leave the page as it is.
        desk.Click(kAdminPrevious);
        EXPECT_EQ(DescriptorOf(AdminField(0)), names[0]);
        desk.Click(kAdminNext);
        desk.Click(kAdminNext);
        const bool twoPages = c.scripts > 8;
        EXPECT_EQ(DescriptorOf(AdminField(0)), names[twoPages ? 8 : 0]);
        EXPECT_EQ(AdminPageButtons(), (std::vector<int>{twoPages ? 1 : 0, 0}));
        if (!twoPages) continue;
        EXPECT_EQ(DescriptorOf(AdminField(1)), "");
        // Rows past the scripts: unticked, and a click on them does nothing.
        EXPECT_EQ(PropertyOf(AdminBoxWidget(1), xpProperty_ButtonState), 0);
        EXPECT_EQ(PropertyOf(AdminBoxWidget(1), xpProperty_Enabled), 0);
        const std::string output = root.Output();
        desk.Click(AdminBox(1));
        EXPECT_EQ(root.Output(), output);
        desk.Click(kAdminPrevious);
        EXPECT_EQ(DescriptorOf(AdminField(1)), names[1]);
        EXPECT_EQ(AdminPageButtons(), c.firstPageButtons);
    }
}

TEST(ScriptWindowsScenario, BoxesEnableAndDisableScriptsForReal) {
    TempRoot root;
    WriteScripts(root, 3);
    PanelDesk desk(root);
    const Lines n = Names(root);
    desk.Do("menu Plugins/Scriptorion/Script Information");
    desk.Do("menu Plugins/Scriptorion/Script Enable / Disable");
    std::string output = root.Output();

    // Unticking calls that script's XPluginDisable once and no other script; the open information
    // window follows.
    desk.Click(AdminBox(0));
    output += n[0] + " disable\n";
    EXPECT_EQ(root.Output(), output);
    EXPECT_EQ(NamesAndStates(), (Lines{n[0] + " (Disabled)", n[1] + " (Enabled)", n[2] + " (Enabled)"}));

    desk.Click(AdminBox(1));
    output += n[1] + " disable\n";
    EXPECT_EQ(root.Output(), output);

    // Ticking enables that script alone.
    desk.Click(AdminBox(0));
    output += n[0] + " enable\n";
    EXPECT_EQ(root.Output(), output);
    EXPECT_EQ(NamesAndStates(), (Lines{n[0] + " (Enabled)", n[1] + " (Disabled)", n[2] + " (Enabled)"}));

    // Closed and chosen again, the window is built afresh at page 0 with the current states (the close
    // box let go of the window: the choice does not merely show it again).
    XPWidgetID closed = simhost::FindWidget("Enable / Disable Scripts", xpWidgetClass_MainWindow);
    desk.Click(kAdminCloseBox);
    EXPECT_FALSE(desk.Shows("Enable / Disable Scripts"));
    desk.Do("menu Plugins/Scriptorion/Script Enable / Disable");
    EXPECT_EQ(simhost::FindWidgets("Enable / Disable Scripts", xpWidgetClass_MainWindow).size(), 1u);
    EXPECT_NE(simhost::FindWidget("Enable / Disable Scripts", xpWidgetClass_MainWindow), closed);
    EXPECT_EQ((std::vector<intptr_t>{PropertyOf(AdminBoxWidget(0), xpProperty_ButtonState),
                                     PropertyOf(AdminBoxWidget(1), xpProperty_ButtonState),
                                     PropertyOf(AdminBoxWidget(2), xpProperty_ButtonState)}),
              (std::vector<intptr_t>{1, 0, 1}));
}

TEST(ScriptWindowsScenario, WindowsWithoutScriptsSaySo) {
    TempRoot root;
    PanelDesk desk(root);
    desk.Do("menu Plugins/Scriptorion/Script Information");
    desk.Do("menu Plugins/Scriptorion/Script Enable / Disable");
    EXPECT_TRUE(desk.Shows("You do not have any Scripts installed."));
    EXPECT_TRUE(desk.Shows("You do not have any Scripts."));
    EXPECT_EQ(InfoPageButtons(), (std::vector<int>{0, 0}));
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(PropertyOf(AdminBoxWidget(row), xpProperty_ButtonState), 0);
        EXPECT_EQ(PropertyOf(AdminBoxWidget(row), xpProperty_Enabled), 0);
    }
}

// After the panel's Stop both windows say that Python is stopped and their boxes call nothing; after
// Start and Reload Scripts they list the scripts loaded then, and their boxes work on those.
TEST(ScriptWindowsScenario, WindowsFollowStopStartAndReloadOfTheScripts) {
    TempRoot root;
    WriteScripts(root, 9);
    PanelDesk desk(root);
    desk.OpenPanel();
    desk.Do("menu Plugins/Scriptorion/Script Information");
    desk.Do("menu Plugins/Scriptorion/Script Enable / Disable");
    desk.FrontPanel();
    desk.Click(kStopButton);
    std::string output = root.Output();
    desk.Click(kAdminBackground);
    EXPECT_EQ(DescriptorOf(WidgetAt(220, 512, xpWidgetClass_Caption)), "Python is stopped: Start Python loads the scripts.");
    EXPECT_TRUE(desk.Shows("Python is stopped: Start Python loads the scripts."));
    EXPECT_FALSE(desk.Shows("You do not have any Scripts installed."));
    EXPECT_TRUE(InfoRows().empty());
    for (int row = 0; row < 8; ++row) EXPECT_EQ(PropertyOf(AdminBoxWidget(row), xpProperty_Enabled), 0);
    desk.Click(AdminBox(0));
    EXPECT_EQ(root.Output(), output);

    // A script added meanwhile shows after Start; an edited one under its new name after Reload.
    root.WriteScript("SC_S10.py", LifecycleScript("S10"));
    desk.FrontPanel();
    desk.Click(kStartButton);
    Lines n = Names(root);
    ASSERT_EQ(n.size(), 19u);
    n.erase(n.begin(), n.begin() + 9);  // the second start's
    desk.Click(kAdminBackground);
    EXPECT_EQ(DescriptorOf(AdminField(0)), n[0]);
    EXPECT_EQ(PropertyOf(AdminBoxWidget(0), xpProperty_ButtonState), 1);
    output = root.Output();
    desk.Click(AdminBox(0));
    EXPECT_EQ(root.Output(), output + n[0] + " disable\n");
    EXPECT_EQ(NamesAndStates().size(), 8u);
    EXPECT_EQ(NamesAndStates()[0], n[0] + " (Disabled)");
    root.WriteScript("SC_S1.py", LifecycleScript("Renamed"));
    desk.FrontPanel();
    desk.Click(kReloadScriptsButton);
    desk.Click(kAdminBackground);
    Lines after = Names(root);
    after.erase(after.begin(), after.begin() + 19);
    for (std::string& name : after)
        if (name == "S1") name = "Renamed";  // the script's name, not its module's
    Lines fields;
    for (int row = 0; row < 8; ++row) fields.push_back(DescriptorOf(AdminField(row)));
    EXPECT_EQ(fields, Lines(after.begin(), after.begin() + 8));
    EXPECT_FALSE(desk.Shows("(script no longer loaded)"));
}

TEST(ScriptWindowsScenario, ScriptsSharingASignatureShowTheIdOfTheFirstRegistered) {
    TempRoot root;
    root.WriteScript("SC_Twin1.py", LifecycleScript("Twin1", "test.twins"));
    root.WriteScript("SC_Twin2.py", LifecycleScript("Twin2", "test.twins"));
    root.WriteScript("SC_Other.py", LifecycleScript("Other"));
    PanelDesk desk(root);
    desk.Do("menu Plugins/Scriptorion/Script Information");
    // Each row's "(id)" by the script's name.
    std::map<std::string, std::string> idOf;
    for (const std::string& row : InfoRows())
        idOf[row.substr(row.find(") ") + 2)] = row.substr(0, row.find(") ") + 1);
    ASSERT_EQ(idOf.size(), 3u);
    EXPECT_EQ(idOf["Twin1 (Enabled)"], idOf["Twin2 (Enabled)"]);
    EXPECT_NE(idOf["Twin1 (Enabled)"], idOf["Other (Enabled)"]);
    EXPECT_TRUE(desk.Shows("Signature: test.twins"));
}
