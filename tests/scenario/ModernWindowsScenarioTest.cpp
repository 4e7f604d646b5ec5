// Scripts' modern windows in the substitute host: in the one z-order with the old windows (by layer),
// taking clicks, right clicks, the wheel and the cursor; moved, resized, titled and placed by the host;
// destroyed or disabled windows never called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostWindows.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Answers a copy of the first listed window of the wanted kind, so tests that move or resize a
// window have to call this again to see the new bounds. It suits only scripts with a single window
// of that kind.
simhost::WindowInfo Window(bool modern) {
    for (const simhost::WindowInfo& w : simhost::Windows())
        if (w.modern == modern) return w;
    // ADD_FAILURE marks the test as failed without leaving the function, so an empty WindowInfo is
    // returned and the caller carries on.
    ADD_FAILURE() << "no window";
    return {};
}

}  // namespace

// The modern window is made first, the old one after it: the old one is newer, yet the modern window
// is in front, its layer (floating windows) being above the old windows' (flight overlay).
TEST(ModernWindowsScenario, ADecoratedWindowInFrontOfAnOldOneTakesTheClickTheWheelAndTheCursor) {
    TempRoot root;
    // Bounds are given as left, top, right, bottom, with y growing upwards. The modern window
    // covers x 150 to 350 and y 250 to 450, the old one x 100 to 300 and y 200 to 400, so they
    // overlap and each also has an area of its own. The modern window's reference 9 marks its
    // callbacks in the output.
    root.WriteScript("SC_modern.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.w = D.XPLMCreateWindowEx(self, 150, 450, 350, 250, 1, self.draw, self.click, self.key, self.cursor,
        |                                      self.wheel, 9, D.xplm_WindowDecorationRoundRectangle,
        |                                      D.xplm_WindowLayerFloatingWindows, self.right)
        |        self.old = D.XPLMCreateWindow(self, 100, 400, 300, 200, 1, self.draw, self.key, self.oldClick, 0)
        |        print('made', self.w >= 2**32, D.XPLMIsWindowInFront(self.w), D.XPLMIsWindowInFront(self.old),
        |              D.XPLMGetWindowRefCon(self.w), D.XPLMWindowIsPoppedOut(self.w))
        |        bounds = [[], [], [], []]
        |        D.XPLMGetScreenBoundsGlobal(*bounds)
        |        print('desktop', bounds)
        |        return 'Modern', 'test.modern', ''
        |    def draw(self, window, refCon):
        |        pass
        |    def key(self, window, key, flags, vkey, refCon, losing):
        |        print('key', window == self.w, key, vkey, refCon, losing)
        |    def click(self, window, x, y, status, refCon):
        |        print('click', window == self.w, x, y, status, refCon)
        |        D.XPLMTakeKeyboardFocus(window)
        |        return 1
        |    def oldClick(self, window, x, y, status, refCon):
        |        print('old click', x, y, status)
        |        return 1
        |    def right(self, window, x, y, status, refCon):
        |        print('right', x, y, status, refCon)
        |        return 1
        |    def cursor(self, window, x, y, refCon):
        |        return D.xplm_CursorArrow
        |    def wheel(self, window, x, y, wheel, clicks, refCon):
        |        where = [], []
        |        D.XPLMGetMouseLocationGlobal(*where)
        |        print('wheel', x, y, wheel, clicks, refCon, where)
        |        return 1
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // Both windows answer 1 to XPLMIsWindowInFront although one covers the other, because each is
    // the front window of its own layer. The desktop lists are empty when passed and come back
    // filled as left 0, top 768, right 1024 and bottom 0.
    EXPECT_EQ(output.Next(), "made True 1 1 9 0\ndesktop [[0], [768], [1024], [0]]\n");

    // (200, 300) lies in both windows.
    EXPECT_EQ(simhost::MouseClick(200, 300), Window(true).handle);
    // This point is in the overlap too, so the arrow shows that the modern window's cursor
    // callback decides.
    simhost::MouseMove(210, 310);
    EXPECT_EQ(simhost::CursorStatus(), xplm_CursorArrow);
    std::vector<simhost::InputEvent> events;
    std::string error;
    // The wheel and the right click hit the overlap. The last click, at (120, 220), is left of 150
    // and below 250, so it misses the modern window and only the old one can take it. ASSERT stops
    // the test here, as the later steps depend on the parsed events.
    ASSERT_TRUE(simhost::ParseEvents("1 wheel 220 320 0 -3\n1 right-click 230 330\n1 click 120 220\n", &events, &error))
        << error;
    simhost::QueueEvents(events);
    // Queued events wait for a frame; this one step carries out all three, in the order they were
    // queued.
    simhost::StepFrame();
    // The first line pair still belongs to the direct click at (200, 300). Every click gives two
    // calls, status 1 for the press and 3 for the release. The wheel line ends with ([220],
    // [320]), so the mouse location had already been updated when the wheel callback ran.
    EXPECT_EQ(output.Next(),
              "click True 200 300 1 9\nclick True 200 300 3 9\nwheel 220 320 0 -3 9 ([220], [320])\n"
              "right 230 330 1 9\nright 230 330 3 9\nold click 120 220 1\nold click 120 220 3\n");
    // The click took the keyboard focus for the modern window.
    EXPECT_EQ(simhost::FocusedWindow(), Window(true).handle);
    // The key reaches the modern window even though the old one was clicked last, since oldClick
    // does not ask for the focus. 97 is the character 'a', 65 is 0x41, 9 is the window's
    // reference, and the final 0 says the focus is not being lost.
    simhost::KeyEvent('a', xplm_DownFlag, 0x41);
    EXPECT_EQ(output.Next(), "key True 97 65 9 0\n");
    // Off every window the cursor is the simulator's.
    simhost::MouseMove(900, 700);
    EXPECT_EQ(simhost::CursorStatus(), xplm_CursorDefault);
}

TEST(ModernWindowsScenario, TheHostMovesResizesWithinLimitsTitlesAndPlacesADecoratedWindow) {
    TempRoot root;
    // The window starts 200 wide and 100 high, between its limits of 100 x 80 and 300 x 150. The
    // host can therefore move it without changing its size, and has room to enlarge it. The script
    // acts on later messages so that the test can move the window first.
    root.WriteScript("SC_placed.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.w = D.XPLMCreateWindowEx(self, 100, 500, 300, 400, 1, self.draw, self.click, self.key, None, None, 0,
        |                                      D.xplm_WindowDecorationRoundRectangle, D.xplm_WindowLayerFloatingWindows, None)
        |        print(D.XPLMSetWindowTitle(self.w, 'Héllo'), D.XPLMSetWindowResizingLimits(self.w, 100, 80, 300, 150),
        |              D.XPLMSetWindowGravity(self.w, 0.0, 1.0, 1.0, 1.0))
        |        return 'Placed', 'test.placed', ''
        |    def draw(self, window, refCon):
        |        pass
        |    def key(self, window, key, flags, vkey, refCon, losing):
        |        pass
        |    def click(self, window, x, y, status, refCon):
        |        print('click', x, y, status)
        |        return 0
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            print(D.XPLMSetWindowPositioningMode(self.w, D.xplm_WindowCenterOnMonitor, -1))
        |            geometry = [], [], [], []
        |            D.XPLMGetWindowGeometry(self.w, *geometry)
        |            print('centred', geometry)
        |        if message == 2:
        |            D.XPLMSetWindowPositioningMode(self.w, D.xplm_WindowPopOut, 0)
        |            print('popped', D.XPLMWindowIsPoppedOut(self.w))
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "1 1 1\n");
    simhost::WindowInfo w = Window(true);
    EXPECT_EQ(w.title, "Héllo");
    // Of the four gravity values only the first is 0.0, so index 2 shows that the values after it
    // arrived as well.
    EXPECT_EQ(w.gravity[2], 1.0f);

    // The title bar (above the top edge) drags the window; the plugin hears nothing of it.
    simhost::MouseDown(150, 510);
    simhost::MouseDrag(170, 490);
    // The release moves the window as well as the drag. From the press at (150, 510) to (200, 480)
    // is 50 right and 30 down, which turns 100, 500, 300, 400 into 150, 470, 350, 370.
    simhost::MouseUp(200, 480);
    w = Window(true);
    EXPECT_EQ(std::vector<int>({w.left, w.top, w.right, w.bottom}), std::vector<int>({150, 470, 350, 370}));
    // The lower right corner resizes it, within its limits: far out, the largest size (300 x 150).
    simhost::MouseDown(345, 375);
    // The press at (345, 375) was 5 inside the right edge and 5 above the bottom edge, which is
    // close enough to grab the corner. The left and top edges stay put while resizing, so the
    // largest size ends at 150 + 300 = 450 and 470 - 150 = 320.
    simhost::MouseDrag(900, 10);
    simhost::MouseUp(900, 10);
    w = Window(true);
    EXPECT_EQ(std::vector<int>({w.left, w.top, w.right, w.bottom}), std::vector<int>({150, 470, 450, 320}));
    // A click inside it reaches the plugin, and the decoration stops it though it was not taken.
    EXPECT_EQ(simhost::MouseClick(200, 400), w.handle);
    // These are the first lines since the three setters answered, which also shows that dragging
    // the title bar and the corner did not call the click callback.
    EXPECT_EQ(output.Next(), "click 200 400 1\nclick 200 400 3\n");

    // The title is drawn with the window.
    simhost::StepFrame();
    // The title is looked for in the text of the frame just drawn, so this depends on the
    // StepFrame before it.
    bool titled = false;
    for (const simhost::ScreenTextLine& line : simhost::ScreenText()) titled = titled || line.text == "Héllo";
    EXPECT_TRUE(titled);

    // The script takes this cue as message 1 and centres the window. The size stays 300 x 150 on
    // the 1024 x 768 screen: left is (1024 - 300) / 2 = 362, and top is (768 + 150) / 2 = 459,
    // which puts the right edge at 662 and the bottom at 309.
    SendFromHost(session.Id(), kFirstCue);
    EXPECT_EQ(output.Next(), "1\ncentred ([362], [459], [662], [309])\n");
    SendFromHost(session.Id(), kSecondCue);
    EXPECT_EQ(output.Next(), "popped 1\n");
}

TEST(ModernWindowsScenario, BadInputRaisesAndADestroyedOrDisabledWindowIsNeverCalled) {
    TempRoot root;
    // Each attempt alters one entry in a fresh copy of args, so exactly one argument is wrong. The
    // script counts from 0 and the error text from 1, so entry 6 is reported as argument 7. None
    // is accepted for the cursor, wheel and right click callbacks but not for drawing. The last
    // window covers the whole screen and has every callback, so an event that got through would
    // print a line.
    root.WriteScript("SC_gone.py", R"(
        |import XPLMDisplay as D
        |import PythonScriptMessaging as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        args = [self, 0, 768, 1024, 0, 1, self.draw, self.click, self.key, None, None, 0, 0, 1, None]
        |        for at, bad in ((6, None), (8, 5), (9, 'cursor'), (14, 3.0), (12, 1.5)):
        |            wrong = list(args)
        |            wrong[at] = bad
        |            try:
        |                D.XPLMCreateWindowEx(*wrong)
        |            except TypeError as e:
        |                print('TypeError', e)
        |        print('layer 9', D.XPLMCreateWindowEx(*(args[:13] + [9, None])))
        |        self.gone = D.XPLMCreateWindowEx(*args)
        |        D.XPLMDestroyWindow(self, self.gone)
        |        self.plain = D.XPLMCreateWindowEx(self, 0, 768, 1024, 0, 1, self.draw, self.click, self.key, self.cursor,
        |                                          self.wheel, 0, D.xplm_WindowDecorationNone, 1, self.click)
        |        M.SC_DisableScript(self)
        |        return 'Gone', 'test.gone', ''
        |    def draw(self, window, refCon):
        |        print('draw called')
        |    def key(self, *args):
        |        print('key called')
        |    def click(self, *args):
        |        print('click called')
        |        return 1
        |    def cursor(self, *args):
        |        print('cursor called')
        |        return 2
        |    def wheel(self, *args):
        |        print('wheel called')
        |        return 1
    )");
    HostSession session(root, PluginLibrary());
    int modern = 0;
    // The five rejected calls, the one with layer 9 and the destroyed window must all be missing
    // from the host's list. Adding up the modern flags counts what is left.
    for (const simhost::WindowInfo& w : simhost::Windows()) modern += w.modern;
    EXPECT_EQ(modern, 1);  // only the disabled script's undecorated window
    // Not drawn, and every event passes through it.
    simhost::StepFrame();
    // A null handle means that no window took the event. The point is inside the disabled script's
    // window, so the host did have a candidate and passed it over.
    EXPECT_EQ(simhost::MouseClick(500, 400), nullptr);
    EXPECT_EQ(simhost::RightClick(500, 400), nullptr);
    EXPECT_EQ(simhost::MouseWheel(500, 400, 0, 1), nullptr);
    // The window's cursor callback would answer 2; the default status shows that it was not asked.
    EXPECT_EQ(simhost::CursorStatus(), xplm_CursorDefault);
    // The output is compared as a whole, so a single 'called' line from the disabled script would
    // fail the test. An unknown layer is not a Python error: the call answers 0 and the script
    // goes on.
    EXPECT_EQ(root.Output(),
              "TypeError XPLMCreateWindowEx() argument 7: callback must be callable, not NoneType\n"
              "TypeError XPLMCreateWindowEx() argument 9: callback must be callable, not int\n"
              "TypeError XPLMCreateWindowEx() argument 10: callback must be callable, not str\n"
              "TypeError XPLMCreateWindowEx() argument 15: callback must be callable, not float\n"
              "TypeError XPLMCreateWindowEx() argument 13: 'float' object cannot be interpreted as an integer\n"
              "layer 9 0\n");
    // The script sees only the 0, so the reason for the refusal has to be found in the host's log.
    EXPECT_NE(root.HostLog().find("XPLMCreateWindowEx: unknown layer or decoration"), std::string::npos);
}
