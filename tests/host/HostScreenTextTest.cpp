// A user's session with a plugin's widgets, replayed by simhost from an events file: clicks and typing reach
// the plugin, and the screen text shows what the window shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "HostTestUtil.h"

using namespace scriptorion_test;

namespace {


bool HasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : hosttest::Lines(text))
        if (l == line) return true;
    return false;
}

TEST(HostScreenText, ClicksAndTypingReachThePluginAndTheScreenShowsThem) {
    TempRoot root{TempRoot::kNothing};
    const std::string screen = root.Path() + "screen.txt", last = root.Path() + "last.txt";
    std::ofstream(root.Path() + "events.txt") << "2 click 170 550\n"     // the push button
                                                  "3 click 130 520\n"     // the check box, twice
                                                  "4 click 130 520\n"
                                                  "5 click 200 490\n"     // the text field takes the focus
                                                  "6 type hi\n"
                                                  "7 screen-text " + screen + "\n"
                                                  "8 screen-text " + root.Path() + "no/such/folder/x.txt\n"
                                                  "9 click 390 590\n";    // the close box
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_WIDGET_FIXTURE_PLUGIN, "--events",
                         root.Path() + "events.txt", "--frames", "10", "--screen-text", last});
    // The path that cannot be written fails the run at its end, after every frame ran.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string log = ReadFile(root.Path() + "Log.txt");
    EXPECT_TRUE(HasLine(log, "widget fixture: message 1300 from \"Press me\" state 0")) << log;
    EXPECT_TRUE(HasLine(log, "widget fixture: message 1301 from \"Box\" state 1")) << log;
    EXPECT_TRUE(HasLine(log, "widget fixture: message 1301 from \"Box\" state 0")) << log;
    EXPECT_TRUE(HasLine(log, "widget fixture: text \"hi\"")) << log;
    EXPECT_TRUE(HasLine(log, "widget fixture: message 1200 from \"Fixture Panel\" state 0")) << log;
    EXPECT_TRUE(HasLine(log, "events line 7: cannot write the screen text to " + root.Folder() +
                                 "/no/such/folder/x.txt")) << log;
    // Title, button descriptor and the typed text, at the places they were drawn, in drawing order.
    const std::string shown = ReadFile(screen);
    EXPECT_EQ(shown, "211 587 Fixture Panel\n146 546 Press me\n140 516 Box\n123 486 hi\n152 456 Reload\n");
    EXPECT_EQ(ReadFile(last), shown);  // the last frame shows the same window
}

// A reload asked for from inside a button's message runs after the frame's callbacks have returned: the
// plugin is disabled, stopped, unloaded, loaded, started and enabled, and builds its panel again.
TEST(HostScreenText, ReloadFromAWidgetRunsAtTheEndOfTheFrame) {
    TempRoot root{TempRoot::kNothing};
    const std::string screen = root.Path() + "screen.txt";
    std::ofstream(root.Path() + "events.txt") << "2 click 170 460\n"
                                                  "3 screen-text " + screen + "\n";
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_WIDGET_FIXTURE_PLUGIN, "--events",
                         root.Path() + "events.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = hosttest::Lines(ReadFile(root.Path() + "Log.txt"));
    ASSERT_GE(lines.size(), 10u);
    const std::string plugin = std::string(HOST_WIDGET_FIXTURE_PLUGIN) + " (scriptorion.tests.widget_fixture) Widget Fixture";
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 8),
              std::vector<std::string>({"widget fixture: message 1300 from \"Reload\" state 0",
                                        "Reload of all plugins asked for by plugin 3; carried out at the end of the frame",
                                        "Reloading all plugins",
                                        "widget fixture: disable", "widget fixture: stop", "Unloaded: " + plugin,
                                        "Loaded: " + plugin + ": Widgets for the host's tests"}));
    EXPECT_NE(ReadFile(screen).find(" Fixture Panel\n"), std::string::npos);
}

}  // namespace
