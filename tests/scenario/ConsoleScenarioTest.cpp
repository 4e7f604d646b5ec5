// The print console as people watch it: the newest line in view (and held still when they scroll up),
// whole lines and tracebacks, a bound on what it keeps, and nothing a script prints before the panel
// is opened lost to the console except what the bound drops (the files keep everything).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanelDesk.h"
#include "TestMessages.h"

using namespace scriptorion_test;

namespace {

using Lines = std::vector<std::string>;

// A script whose start runs `start` and whose other methods are `methods` (both in "|" margins).
std::string Script(const std::string& start, const std::string& methods = "") {
    return R"(
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
    )" + start + R"(
        |        return 'Console', 'test.console', 'prints'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        getattr(self, 'on_%d' % message, lambda: None)()
    )" + methods;
}

// The print console's thumb sits at the track's bottom while the newest lines are in view; a drag from
// there to the top shows the first lines.
void DragThumbToTheTop(PanelDesk& desk) {
    desk.Do("down 870 240");
    desk.Do("drag 870 435");
    desk.Do("up 870 435");
}

}  // namespace

TEST(ConsoleScenario, ATickerPrintingEveryFrameStaysInViewAndScrollingUpHoldsTheView) {
    TempRoot root;
    root.WriteScript("SC_Ticker.py", Script(R"(
        |        self.count = 0
        |        self.loop = self.tick
        |        P.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
    )", R"(
        |    def tick(self, since, elapsed, counter, refcon):
        |        self.count += 1
        |        print('tick', self.count)
        |        return -1.0
    )"));
    PanelDesk desk(root);
    desk.OpenPanel();
    for (int i = 0; i < 500; ++i) simhost::StepFrame();
    Lines shown = desk.PrintConsole();
    ASSERT_EQ(shown.size(), 19u);
    const int newest = std::stoi(shown.back().substr(5));
    EXPECT_GE(newest, 500);
    EXPECT_EQ(shown.front(), "tick " + std::to_string(newest - 18));  // one row per print, no "\n" rows

    desk.Do("click 870 430");  // up arrow: one line up, and the view holds there
    const Lines held = desk.PrintConsole();
    EXPECT_EQ(held.back(), "tick " + std::to_string(newest - 1));  // the click's own frame printed one more
    for (int i = 0; i < 50; ++i) simhost::StepFrame();
    EXPECT_EQ(desk.PrintConsole(), held);

    // Paged down to the bottom, the newest lines are followed again.
    for (int i = 0; i < 4; ++i) desk.Do("click 870 235");
    for (int i = 0; i < 5; ++i) simhost::StepFrame();
    shown = desk.PrintConsole();
    EXPECT_GE(std::stoi(shown.back().substr(5)), newest + 55);
}

TEST(ConsoleScenario, ATracebackArrivesWholeRowByRowAndPrintsAreWholeLines) {
    TempRoot root;
    root.WriteScript("SC_Raiser.py", Script(R"(
        |        print('a', 1)
        |        print('counter', 10)
        |        print('x' * 60 + ' tail end of a long line')
    )", R"(
        |    def on_1(self):
        |        undefined_name_for_the_console
    )"));
    PanelDesk desk(root);
    desk.OpenPanel();
    SendFromHost(desk.Plugin(), kFirstCue);
    simhost::StepFrame();
    const Lines shown = desk.PrintConsole();
    ASSERT_GE(shown.size(), 8u);
    auto row = [&](const std::string& text) { return std::find(shown.begin(), shown.end(), text) != shown.end(); };
    EXPECT_TRUE(row("a 1"));
    EXPECT_TRUE(row("counter 10"));
    // 48 characters a row: the long line wraps at its spaces, and the rows hold all of it.
    EXPECT_TRUE(row(std::string(48, 'x')));
    EXPECT_TRUE(row(std::string(12, 'x') + " tail end of a long line"));
    EXPECT_TRUE(row("Traceback (most recent call last):"));
    // The exception line, wrapped at its space after 48 characters.
    EXPECT_EQ(Lines(shown.end() - 2, shown.end()),
              (Lines{"NameError: name 'undefined_name_for_the_console'", "is not defined"}));
    for (const std::string& line : shown) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_FALSE(line.empty());
    }
}

// Printed before the panel exists, while it is open, and after it was destroyed and built again.
TEST(ConsoleScenario, TwentyThousandLinesAreKeptToTheBoundWithARowCountingTheDropped) {
    TempRoot root;
    root.WriteScript("SC_Flood.py", Script(R"(
        |        for i in range(20000): print('start %05d' % i)
    )", R"(
        |    def on_1(self):
        |        for i in range(20000): print('open %05d' % i)
    )"));
    PanelDesk desk(root);
    desk.OpenPanel();
    // The latest start-up text was kept, not the first.
    EXPECT_EQ(desk.PrintConsole().back(), "start 19999");
    DragThumbToTheTop(desk);
    EXPECT_EQ(desk.PrintConsole().front(), "10000 older lines dropped (all in the log files)");
    EXPECT_EQ(desk.PrintConsole()[1], "start 10000");

    SendFromHost(desk.Plugin(), kFirstCue);
    simhost::StepFrame();
    // Scrolled to the top, the view holds the dropped-count row there; its count grew.
    EXPECT_EQ(desk.PrintConsole().front(), "30000 older lines dropped (all in the log files)");
    EXPECT_EQ(desk.PrintConsole()[1], "open 10000");
    EXPECT_EQ(CountOf(root.Output(), "\n"), 40000);
}
