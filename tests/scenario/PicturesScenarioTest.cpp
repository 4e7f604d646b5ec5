// What a person would see: simhost runs that save pictures of the screen, compared with a reference
// picture of the control panel and checked at pixels that must hold whatever the style.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SimHostPictures.h"
#include "TestSupport.h"

using namespace scriptorion_test;
using Rgb = simhost::Picture::Rgb;

namespace {

// Mesa keeps some allocations until the process ends; the picture runs do not count them as leaks.
void QuietMesaLeaks() {
    const char* now = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(now ? now : "") + (now && *now ? ":" : "") + "detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}

struct PictureRun {
    ChildResult result;
    simhost::Picture picture;
    std::string screenText;
};

// Runs simhost on the root with the events (one frame a line), the last frame's picture and text saved.
PictureRun RunWithPicture(const TempRoot& root, const std::string& events, int frames = 1) {
    QuietMesaLeaks();
    WriteFile(root.Path() + "events.txt", events);
    PictureRun run;
    run.result = RunChild({SimhostPath(), "--root", root.Path(), "--events", root.Path() + "events.txt", "--frames",
                           std::to_string(frames), "--screenshot", root.Path() + "screen.png", "--screen-text",
                           root.Path() + "screen.txt"});
    std::string error;
    EXPECT_TRUE(simhost::ReadPng(root.Path() + "screen.png", &run.picture, &error)) << error << run.result.out;
    run.screenText = ReadFile(root.Path() + "screen.txt");
    return run;
}

int ChannelDifference(const simhost::Picture& a, const simhost::Picture& b, std::size_t i) {
    return std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
}

// Pixels differ when a channel is off by more than the tolerance; pictures match while few enough do.
// On a difference the new picture is written beside the reference, so a deliberate change of style is
// accepted by moving it over the reference.
void ExpectLooksLike(const simhost::Picture& picture, const std::string& referenceName) {
    constexpr int kTolerance = 8;
    constexpr double kDifferingShare = 0.0001;  // about 80 pixels: a changed word shows
    const std::string reference = SourceDir() + "/tests/pictures/" + referenceName + ".png";
    const std::string fresh = SourceDir() + "/tests/pictures/" + referenceName + ".new.png";
    simhost::Picture expected;
    std::string error;
    const bool haveReference = simhost::ReadPng(reference, &expected, &error);
    long long differing = 0;
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    if (haveReference && expected.width == picture.width && expected.height == picture.height) {
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 3;
                const int most = std::max({ChannelDifference(picture, expected, i),
                                           ChannelDifference(picture, expected, i + 1),
                                           ChannelDifference(picture, expected, i + 2)});
                if (most <= kTolerance) continue;
                ++differing;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(picture.width) * picture.height);
    const bool same = haveReference && expected.width == picture.width && expected.height == picture.height &&
                      share <= kDifferingShare;
    if (same) return;
    simhost::WritePng(fresh, picture);
    if (!haveReference)
        ADD_FAILURE() << "no reference picture " << reference << " (" << error << "); the new one is " << fresh;
    else
        ADD_FAILURE() << differing << " pixels differ from " << reference << " (" << share * 100
                      << " %), between columns " << left << " and " << right << ", rows " << top << " and " << bottom
                      << " from the top; the new picture is " << fresh << "; to accept it: mv " << fresh << " "
                      << reference;
}

const char* const kPrinter = R"(
    |class Scriptorion:
    |    def XPluginStart(self):
    |        print('Hello from a script')
    |        print('The control panel shows what scripts print, in lines of about 45 characters')
    |        return 'Printer', 'test.printer', 'prints'
    |    def XPluginStop(self): pass
    |    def XPluginEnable(self): pass
    |    def XPluginDisable(self): pass
    |    def XPluginReceiveMessage(self, sender, message, param): pass
)";

bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The pixels of a box (inclusive) that have exactly a colour.
int CountColour(const simhost::Picture& picture, int left, int bottom, int right, int top, Rgb colour) {
    int count = 0;
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x) count += picture.At(x, y) == colour;
    return count;
}

constexpr Rgb kWhite{255, 255, 255};

}  // namespace

// The README's picture: a script that prints, the menu pick, one frame.
TEST(PicturesScenario, TheControlPanelLooksAsItsReferencePicture) {
    TempRoot root;
    root.WriteScript("SC_Printer.py", kPrinter);
    PictureRun run = RunWithPicture(root, "1 menu Plugins/Scriptorion/Control Panel\n");
    EXPECT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    EXPECT_TRUE(HasLine(root.HostLog(), "screenshot of frame 1 written to " + root.Path() + "screen.png"))
        << root.HostLog();
    ASSERT_EQ(run.picture.width, 1024);
    ASSERT_EQ(run.picture.height, 768);
    ExpectLooksLike(run.picture, "control-panel");
}

// Pixels that hold whatever the style: the panel's consoles and buttons in their interface colours.
TEST(PicturesScenario, SelectedLineIsHighlightedAndADisabledButtonShowsItsTextInTheDisabledColour) {
    TempRoot root;
    root.WriteScript("SC_Printer.py", kPrinter);
    // The print console's rows are 12 pixels from its top at y 440; the third row is clicked.
    PictureRun run = RunWithPicture(root, "1 menu Plugins/Scriptorion/Control Panel\n2 click 600 410\n", 2);
    EXPECT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const simhost::Picture& p = run.picture;
    // Right of the texts, in the console's text area: the selected row against the rows beside it.
    const Rgb selected = p.At(850, 410), above = p.At(850, 422), below = p.At(850, 398);
    EXPECT_EQ(above, below);
    EXPECT_GT(selected.r + selected.g + selected.b, above.r + above.g + above.b);
    // The list box's text colour is the list text item's (0.95 grey) on every row.
    EXPECT_GT(CountColour(p, 570, 428, 700, 440, Rgb{242, 242, 242}), 20);
    // " Start Python" is disabled after the panel is built, " Stop Python" enabled: their texts in the
    // disabled and the menu text colour (0.4 and 0.8 grey).
    const Rgb disabled{102, 102, 102}, text{204, 204, 204};
    EXPECT_GT(CountColour(p, 572, 175, 658, 193, disabled), 20);
    EXPECT_EQ(CountColour(p, 572, 175, 658, 193, text), 0);
    EXPECT_GT(CountColour(p, 672, 175, 758, 193, text), 20);
    EXPECT_EQ(CountColour(p, 672, 175, 758, 193, disabled), 0);
}

// A script's own window and widgets: its white text is white where the screen text says it was drawn,
// and a widget that clips draws nothing outside its box.
TEST(PicturesScenario, ScriptTextIsWhereItWasDrawnAndNothingShowsOutsideAClip) {
    TempRoot root;
    root.WriteScript("SC_Window.py", R"(
        |import XPLMDisplay, XPLMGraphics
        |from XPWidgetDefs import *
        |from XPWidgets import *
        |from XPStandardWidgets import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.draw = self.Draw
        |        self.win = XPLMDisplay.XPLMCreateWindow(self, 20, 300, 300, 200, 1, self.draw, self.Key, self.Mouse, 0)
        |        self.main = XPCreateWidget(400, 700, 800, 500, 1, 'Clipped', 1, 0, xpWidgetClass_MainWindow)
        |        self.box = XPCreateWidget(420, 660, 520, 600, 1, '', 0, self.main, xpWidgetClass_SubWindow)
        |        XPSetWidgetProperty(self.box, xpProperty_Clip, 1)
        |        self.caption = XPCreateWidget(425, 640, 780, 620, 1, 'H' * 50, 0, self.box, xpWidgetClass_Caption)
        |        return 'Window', 'test.window', 'draws'
        |    def Draw(self, win, ref):
        |        XPLMGraphics.XPLMDrawTranslucentDarkBox(20, 300, 300, 200)
        |        XPLMGraphics.XPLMDrawString([1.0, 1.0, 1.0], 40, 260, 'Hello', 0, XPLMGraphics.xplmFont_Basic)
        |    def Key(self, *args): pass
        |    def Mouse(self, *args): return 1
        |    def XPluginStop(self):
        |        XPLMDisplay.XPLMDestroyWindow(self, self.win)
        |        XPDestroyWidget(self, self.main, 1)
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param): pass
    )");
    PictureRun run = RunWithPicture(root, "");
    EXPECT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const simhost::Picture& p = run.picture;
    EXPECT_TRUE(HasLine(run.screenText, "40 260 Hello")) << run.screenText;
    // "H": its left column stands on the baseline, seven pixels high; the letters keep to their 6 x 10 cells.
    for (int y = 260; y < 267; ++y) EXPECT_EQ(p.At(40, y), kWhite) << "at y " << y;
    EXPECT_GT(CountColour(p, 40, 258, 69, 267, kWhite), 40);
    EXPECT_EQ(CountColour(p, 20, 200, 299, 299, kWhite) - CountColour(p, 40, 258, 69, 267, kWhite), 0);
    // The caption's text reaches past the clipping sub-window (x 420 to 520) but shows only inside it.
    const Rgb caption{204, 204, 204};
    EXPECT_GT(CountColour(p, 425, 620, 519, 640, caption), 100);
    EXPECT_EQ(CountColour(p, 521, 600, 799, 660, caption), 0);
}

// A decorated window's title is painted in its title bar where the screen text says it is.
TEST(PicturesScenario, ADecoratedWindowShowsItsTitleInItsTitleBar) {
    TempRoot root;
    root.WriteScript("SC_Titled.py", R"(
        |import XPLMDisplay
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.win = XPLMDisplay.XPLMCreateWindowEx(
        |            self, 100, 300, 400, 150, 1, self.Draw, self.Click, self.Key, None, None, 0,
        |            XPLMDisplay.xplm_WindowDecorationRoundRectangle, XPLMDisplay.xplm_WindowLayerFloatingWindows, None)
        |        XPLMDisplay.XPLMSetWindowTitle(self.win, 'Titled window')
        |        return 'Titled', 'test.titled', 'a title'
        |    def Draw(self, win, ref): pass
        |    def Click(self, *args): return 1
        |    def Key(self, *args): pass
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param): pass
    )");
    PictureRun run = RunWithPicture(root, "");
    EXPECT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    EXPECT_TRUE(HasLine(run.screenText, "108 306 Titled window")) << run.screenText << run.result.out;
    const Rgb menuText{204, 204, 204};
    EXPECT_GT(CountColour(run.picture, 108, 303, 200, 318, menuText), 40);
}

TEST(PicturesScenario, PictureThatCannotBeWrittenIsOneLineAndTheRunGoesOn) {
    TempRoot root;
    root.WriteScript("SC_Printer.py", kPrinter);
    const std::string bad = root.Path() + "no/such/folder/x.png";
    const std::string good = root.Path() + "later.png";
    WriteFile(root.Path() + "events.txt", "1 screenshot " + bad + "\n2 screenshot " + good + "\n");
    QuietMesaLeaks();
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--events", root.Path() + "events.txt"});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::string log = root.HostLog();
    EXPECT_EQ(CountOf(log, "events line 1: cannot write the screenshot to " + bad), 1) << log;
    EXPECT_TRUE(HasLine(log, "screenshot of frame 2 written to " + good)) << log;
    EXPECT_TRUE(FileExists(good));
}

// Without an EGL device a run that asks for pictures says so once, and its scripts run as ever; a run
// that asks for none never notices.
TEST(PicturesScenario, WithoutAnEglDeviceOnlyRunsThatAskForPicturesSaySo) {
    TempRoot root;
    root.WriteScript("SC_Printer.py", kPrinter);
    QuietMesaLeaks();
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl_vendor.json", 1);
    WriteFile(root.Path() + "events.txt", "1 screenshot " + root.Path() + "a.png\n2 screenshot " + root.Path() + "b.png\n");
    ChildResult asks = RunChild({SimhostPath(), "--root", root.Path(), "--events", root.Path() + "events.txt"});
    const std::string askedLog = root.HostLog();
    ChildResult plain = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "2"});
    unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
    EXPECT_EQ(asks.exitCode, 1) << asks.out << asks.err;
    EXPECT_EQ(CountOf(askedLog, "cannot draw pictures: no EGL device"), 1) << askedLog;
    EXPECT_EQ(CountOf(askedLog, "cannot draw pictures"), 1) << askedLog;
    EXPECT_FALSE(FileExists(root.Path() + "a.png"));
    EXPECT_EQ(CountOf(root.Output(), "Hello from a script"), 2);  // both runs ran the script
    EXPECT_EQ(plain.exitCode, 0) << plain.out << plain.err;
    EXPECT_EQ(CountOf(root.HostLog(), "cannot draw pictures"), 0) << root.HostLog();  // its own log
}
