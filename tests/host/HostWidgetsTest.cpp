// The host's widget library as a plugin sees it: the test plays the plugin, builds widgets through the C
// API, acts as a user through the control API and looks at the messages its callbacks received.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "XPLMDisplay.h"
#include "XPStandardWidgets.h"
#include "XPUIGraphics.h"
#include "XPWidgetUtils.h"
#include "XPWidgets.h"

namespace {

std::vector<std::string> heard;
int answer = 0;  // what the recording callbacks answer

std::string Name(XPWidgetID id) {
    char text[64] = {};
    XPGetWidgetDescriptor(id, text, sizeof text - 1);
    return text[0] ? text : "?";
}

// Records the messages that matter to the scenarios (not paint, draw or property changes).
int Record(XPWidgetMessage message, XPWidgetID widget, intptr_t p1, intptr_t p2) {
    if (message == xpMsg_Paint || message == xpMsg_Draw || message == xpMsg_PropertyChanged ||
        message == xpMsg_DescriptorChanged)
        return 0;
    std::string line = Name(widget) + " " + std::to_string(message) + " " + std::to_string(p1);
    if (message >= 1000) line += " " + std::to_string(p2);
    heard.push_back(line);
    return answer;
}
// Added on top of another: takes message 99 only.
int Second(XPWidgetMessage message, XPWidgetID widget, intptr_t, intptr_t) {
    if (message != 99) return 0;
    heard.push_back("second " + Name(widget));
    return 1;
}

class Widgets : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void SetUp() override {
        heard.clear();
        answer = 0;
    }

    XPWidgetID Window(const char* title, int l = 100, int t = 600, int r = 400, int b = 300) {
        XPWidgetID w = XPCreateWidget(l, t, r, b, 1, title, 1, nullptr, xpWidgetClass_MainWindow);
        XPAddWidgetCallback(w, Record);
        return w;
    }
    static XPWidgetID Child(XPWidgetID parent, const char* text, XPWidgetClass cls, int l, int t, int r, int b) {
        return XPCreateWidget(l, t, r, b, 1, text, 0, parent, cls);
    }
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(Widgets, PushButtonClickReachesTheWindowsCallbackOnRelease) {
    XPWidgetID window = Window("Panel");
    XPWidgetID button = Child(window, "Go", xpWidgetClass_Button, 120, 500, 200, 480);
    Take();
    simhost::MouseDown(160, 490);
    EXPECT_EQ(simhost::WidgetProperty(button, xpProperty_Hilited), 1);
    EXPECT_TRUE(Take().empty());  // nothing before the release
    simhost::MouseUp(160, 490);
    const std::string id = std::to_string(reinterpret_cast<intptr_t>(button));
    EXPECT_EQ(Take(), Lines({"Panel 1300 " + id + " 0"}));
    // Released outside: no press; disabled: the click is taken and does nothing.
    simhost::MouseDown(160, 490);
    simhost::MouseDrag(300, 400);
    EXPECT_EQ(simhost::WidgetProperty(button, xpProperty_Hilited), 0);
    simhost::MouseUp(300, 400);
    XPSetWidgetProperty(button, xpProperty_Enabled, 0);
    EXPECT_TRUE(simhost::ClickWidget(button));
    EXPECT_TRUE(Take().empty());
}

TEST_F(Widgets, CheckBoxToggledTwiceAndRadioButtonSetOnce) {
    XPWidgetID window = Window("Panel");
    XPWidgetID box = Child(window, "Box", xpWidgetClass_Button, 120, 500, 140, 480);
    XPSetWidgetProperty(box, xpProperty_ButtonType, xpRadioButton);
    XPSetWidgetProperty(box, xpProperty_ButtonBehavior, xpButtonBehaviorCheckBox);
    XPWidgetID radio = Child(window, "Radio", xpWidgetClass_Button, 150, 500, 170, 480);
    XPSetWidgetProperty(radio, xpProperty_ButtonBehavior, xpButtonBehaviorRadioButton);
    Take();
    const std::string b = std::to_string(reinterpret_cast<intptr_t>(box));
    const std::string r = std::to_string(reinterpret_cast<intptr_t>(radio));
    simhost::ClickWidget(box);
    EXPECT_EQ(simhost::WidgetProperty(box, xpProperty_ButtonState), 1);
    simhost::ClickWidget(box);
    EXPECT_EQ(simhost::WidgetProperty(box, xpProperty_ButtonState), 0);
    simhost::ClickWidget(radio);
    simhost::ClickWidget(radio);
    EXPECT_EQ(Take(), Lines({"Panel 1301 " + b + " 1", "Panel 1301 " + b + " 0", "Panel 1301 " + r + " 1"}));
    // Set from code: no state-changed message.
    XPSetWidgetProperty(box, xpProperty_ButtonState, 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Widgets, TypingIntoAClickedTextField) {
    XPWidgetID window = Window("Panel");
    XPWidgetID field = Child(window, "", xpWidgetClass_TextField, 120, 500, 300, 480);
    XPSetWidgetProperty(field, xpProperty_MaxCharacters, 6);
    simhost::TypeText("lost");  // no focus yet: the keys go to the simulator
    simhost::ClickWidget(field);
    EXPECT_EQ(XPGetWidgetWithFocus(), field);
    Take();
    simhost::TypeText("abcd");
    simhost::KeyEvent(XPLM_KEY_LEFT, xplm_DownFlag, XPLM_VK_LEFT);
    simhost::KeyEvent(XPLM_KEY_DELETE, xplm_DownFlag, XPLM_VK_BACK);  // removes the "c"
    simhost::TypeText("XYZW");                                            // the last is past the limit
    char text[32] = {};
    EXPECT_EQ(XPGetWidgetDescriptor(field, text, sizeof text), 6);
    EXPECT_STREQ(text, "abXYZd");
    const std::string f = std::to_string(reinterpret_cast<intptr_t>(field));
    const Lines changes = Take();
    EXPECT_EQ(changes.size(), 4u + 1u + 3u);  // four letters, one backspace, three of the four capitals
    EXPECT_EQ(changes.front(), "Panel 1400 " + f + " 0");
    // Return is not the field's: it goes up the chain to the window.
    simhost::KeyEvent(XPLM_KEY_RETURN, xplm_DownFlag, XPLM_VK_RETURN);
    ASSERT_EQ(Take().size(), 1u);
    // Password mode shows a mask in the screen text.
    XPSetWidgetProperty(field, xpProperty_PasswordMode, 1);
    simhost::StepFrame();
    bool masked = false;
    for (const simhost::ScreenTextLine& line : simhost::ScreenText()) masked |= line.text == "******";
    EXPECT_TRUE(masked);
    // A field destroyed while it has the keyboard gives it back to the simulator, as losing the focus
    // would, and so does a field that goes with its window: the keys reach the simulator again.
    EXPECT_FALSE(simhost::KeyEvent('a', xplm_DownFlag, 'A'));
    XPDestroyWidget(field, 0);
    EXPECT_EQ(XPGetWidgetWithFocus(), nullptr);
    EXPECT_TRUE(simhost::KeyEvent('a', xplm_DownFlag, 'A'));
    XPWidgetID other = Child(window, "", xpWidgetClass_TextField, 120, 500, 300, 480);
    simhost::ClickWidget(other);
    EXPECT_FALSE(simhost::KeyEvent('a', xplm_DownFlag, 'A'));
    XPDestroyWidget(window, 1);
    EXPECT_TRUE(simhost::KeyEvent('a', xplm_DownFlag, 'A'));
}

TEST_F(Widgets, OneZOrderWithTheDisplayWindows) {
    XPLMWindowID plain = XPLMCreateWindow(0, 700, 500, 200, 1, nullptr, nullptr,
                                          [](XPLMWindowID, int, int, XPLMMouseStatus, void*) { return 1; }, nullptr);
    XPWidgetID window = Window("Panel");  // opens in front of the plain window
    EXPECT_TRUE(XPIsWidgetInFront(window));
    EXPECT_EQ(simhost::MouseClick(150, 400), XPGetWidgetUnderlyingWindow(window));
    XPLMBringWindowToFront(plain);
    EXPECT_FALSE(XPIsWidgetInFront(window));
    EXPECT_EQ(simhost::MouseClick(150, 400), plain);
    // A click on the window's body while it is behind only brings it forward.
    XPBringRootWidgetToFront(window);
    EXPECT_EQ(simhost::MouseClick(150, 400), XPGetWidgetUnderlyingWindow(window));
    EXPECT_EQ(simhost::Windows().back().handle, XPGetWidgetUnderlyingWindow(window));
    EXPECT_EQ(simhost::Windows().back().widget, window);
    EXPECT_EQ(simhost::Windows().front().widget, nullptr);
    // Dragging the title bar moves the window and its children with it.
    XPWidgetID button = Child(window, "Go", xpWidgetClass_Button, 120, 500, 200, 480);
    simhost::MouseDown(250, 595);
    simhost::MouseDrag(260, 585);
    simhost::MouseUp(270, 575);
    int l = 0, t = 0;
    XPGetWidgetGeometry(window, &l, &t, nullptr, nullptr);
    EXPECT_EQ(l, 120);
    EXPECT_EQ(t, 580);  // the grab point stays 5 below the top edge
    XPGetWidgetGeometry(button, &l, &t, nullptr, nullptr);
    EXPECT_EQ(l, 140);
    EXPECT_EQ(t, 480);
    EXPECT_EQ(simhost::Windows().back().top, 580);
}

// A popup's menu covers the screen: while it is open, bringing another window forward leaves it in front,
// and so do floating windows of the newer kind, older or newer than the menu.
TEST_F(Widgets, FullScreenWindowsStayInFront) {
    XPWidgetID window = Window("Panel");
    auto take = [](XPLMWindowID, int, int, XPLMMouseStatus, void*) { return 1; };
    auto floating = [&take](int left, int top) {
        XPLMCreateWindow_t params{};
        params.structSize = sizeof(params);
        params.left = left, params.top = top, params.right = left + 100, params.bottom = top - 100;
        params.visible = 1;
        params.handleMouseClickFunc = take;
        params.layer = xplm_WindowLayerFloatingWindows;
        return XPLMCreateWindowEx(&params);
    };
    XPLMWindowID older = floating(600, 300);
    XPLMWindowID menu = XPLMCreateWindow(0, 768, 1024, 0, 1, nullptr, nullptr, take, nullptr);
    XPLMWindowID newer = floating(800, 300);
    XPBringRootWidgetToFront(window);
    XPLMBringWindowToFront(older);
    const int points[][2] = {{150, 400}, {650, 250}, {850, 250}};
    for (const auto& p : points) EXPECT_EQ(simhost::MouseClick(p[0], p[1]), menu) << p[0];
    EXPECT_FALSE(XPIsWidgetInFront(window));
    XPLMDestroyWindow(menu);
    EXPECT_EQ(simhost::MouseClick(150, 400), XPGetWidgetUnderlyingWindow(window));
    EXPECT_EQ(simhost::MouseClick(650, 250), older);
    EXPECT_EQ(simhost::MouseClick(850, 250), newer);
    XPLMDestroyWindow(older);
    XPLMDestroyWindow(newer);
}

TEST_F(Widgets, DestroyWithChildrenTellsEachOnceChildrenFirst) {
    XPWidgetID window = Window("Panel");
    XPWidgetID sub = XPCreateCustomWidget(110, 590, 390, 310, 1, "Sub", 0, window, Record);
    XPWidgetID leaf = XPCreateCustomWidget(120, 580, 200, 560, 1, "Leaf", 0, sub, Record);
    Take();
    XPDestroyWidget(window, 1);
    EXPECT_EQ(Take(), Lines({"Leaf 2 1", "Sub 14 " + std::to_string(reinterpret_cast<intptr_t>(leaf)),
                             "Sub 2 1", "Panel 14 " + std::to_string(reinterpret_cast<intptr_t>(sub)), "Panel 2 0"}));
    EXPECT_TRUE(simhost::Widgets().empty());
    EXPECT_TRUE(simhost::Windows().empty());
    // Gone ids do nothing.
    EXPECT_EQ(XPSendMessageToWidget(leaf, 99, xpMode_Direct, 0, 0), 0);
    EXPECT_EQ(XPCountChildWidgets(window), 0);
    // Without children: they stay, parentless.
    XPWidgetID w2 = Window("Two");
    XPWidgetID kept = XPCreateCustomWidget(110, 590, 390, 310, 1, "Kept", 0, w2, Record);
    XPDestroyWidget(w2, 0);
    EXPECT_EQ(XPGetParentWidget(kept), nullptr);
    EXPECT_FALSE(XPIsWidgetVisible(kept));
}

// A window widened so that a child sticking out of it is cut differently: the window and that child are
// told once (the layout took the reshape); the child whose exposed box stays the same is not told.
TEST_F(Widgets, ExposedChangedOnceAfterAMove) {
    XPWidgetID root = XPCreateCustomWidget(0, 100, 100, 0, 1, "Root", 1, nullptr, Record);
    XPAddWidgetCallback(root, XPUFixedLayout);
    XPCreateCustomWidget(10, 90, 50, 50, 1, "Inside", 0, root, Record);
    XPCreateCustomWidget(80, 90, 150, 50, 1, "Out", 0, root, Record);  // sticks out on the right
    Take();
    XPSetWidgetGeometry(root, 0, 100, 120, 0);  // wider: only the sticking-out child shows more
    EXPECT_EQ(Take(), Lines({"Root 12 0", "Out 12 0"}));
    XPSetWidgetGeometry(root, 0, 100, 120, 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Widgets, DispatchModes) {
    XPWidgetID root = XPCreateCustomWidget(0, 100, 100, 0, 1, "Root", 1, nullptr, Record);
    XPWidgetID mid = XPCreateCustomWidget(0, 100, 100, 0, 1, "Mid", 0, root, Record);
    XPWidgetID leaf = XPCreateCustomWidget(0, 100, 100, 0, 1, "Leaf", 0, mid, Record);
    XPAddWidgetCallback(leaf, Second);  // newest: handles 99 only
    XPWidgetID other = XPCreateCustomWidget(0, 100, 100, 0, 1, "Other", 0, root, Record);
    (void)other;
    struct Case {
        XPWidgetID target;
        XPDispatchMode mode;
        int message;
        int answer;
        int result;
        Lines heard;
    };
    const Case cases[] = {
        {leaf, xpMode_Direct, 50, 0, 0, {"Leaf 50 0"}},
        {leaf, xpMode_Direct, 99, 0, 1, {"second Leaf"}},
        {leaf, xpMode_UpChain, 50, 0, 0, {"Leaf 50 0", "Mid 50 0", "Root 50 0"}},
        {leaf, xpMode_UpChain, 50, 1, 1, {"Leaf 50 0"}},
        {root, xpMode_Recursive, 50, 1, 1, {"Root 50 0", "Mid 50 0", "Leaf 50 0", "Other 50 0"}},
        {leaf, xpMode_DirectAllCallbacks, 99, 1, 1, {"second Leaf", "Leaf 99 0"}},
        {leaf, xpMode_Once, 50, 1, 0, {}},  // only the newest callback, which does not take 50
        {mid, xpMode_Once, 50, 1, 1, {"Mid 50 0"}},
        {mid, 7, 50, 1, 0, {}},  // not a mode
    };
    for (const Case& c : cases) {
        Take();
        answer = c.answer;
        EXPECT_EQ(XPSendMessageToWidget(c.target, c.message, c.mode, 0, 0), c.result) << "mode " << c.mode;
        EXPECT_EQ(Take(), c.heard) << "mode " << c.mode;
    }
}

TEST_F(Widgets, PropertiesDescriptorsAndFocusMessages) {
    XPWidgetID root = XPCreateCustomWidget(0, 100, 100, 0, 1, "Root", 1, nullptr, Record);
    int exists = 7;
    EXPECT_EQ(XPGetWidgetProperty(root, xpProperty_UserStart, &exists), 0);
    EXPECT_EQ(exists, 0);
    XPSetWidgetProperty(root, xpProperty_UserStart + 1, INTPTR_MAX);
    EXPECT_EQ(XPGetWidgetProperty(root, xpProperty_UserStart + 1, &exists), INTPTR_MAX);
    EXPECT_EQ(exists, 1);
    // The descriptor read back is the last one set; a short buffer gets a cut, unterminated copy.
    XPSetWidgetDescriptor(root, "first");
    XPSetWidgetDescriptor(root, "second");
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(XPGetWidgetDescriptor(root, buffer, 3), 6);
    EXPECT_EQ(std::string(buffer, 4), "secx");
    EXPECT_EQ(XPGetWidgetDescriptor(root, nullptr, 0), 6);
    // Focus refused, then taken.
    Take();
    answer = 0;
    EXPECT_EQ(XPSetKeyboardFocus(root), nullptr);
    answer = 1;
    EXPECT_EQ(XPSetKeyboardFocus(root), root);
    simhost::KeyEvent('q', xplm_DownFlag, 'Q');
    XPSetKeyboardFocus(nullptr);
    const Lines got = Take();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], "second 6 0");
    EXPECT_EQ(got[1], "second 6 0");
    EXPECT_EQ(got[2].rfind("second 5 ", 0), 0u) << got[2];  // param1 the key record's address
    EXPECT_EQ(got[3], "second 7 0");
    EXPECT_EQ(XPGetWidgetWithFocus(), nullptr);
}

// A plugin may send the standard classes their own input messages: an address that is not a record the
// host is delivering is never read (the calls would crash otherwise), and the message is not handled.
TEST_F(Widgets, MadeUpRecordsAreNeverRead) {
    XPWidgetID window = Window("Panel");
    const XPWidgetClass classes[] = {xpWidgetClass_MainWindow, xpWidgetClass_SubWindow, xpWidgetClass_Button,
                                     xpWidgetClass_TextField, xpWidgetClass_ScrollBar};
    XPMouseState_t stale{150, 490, 0, 0};
    for (XPWidgetClass cls : classes) {
        XPWidgetID w = Child(window, "x", cls, 120, 500, 200, 480);
        for (intptr_t address : {intptr_t(0), intptr_t(16), reinterpret_cast<intptr_t>(&stale)}) {
            for (int message : {xpMsg_MouseDown, xpMsg_MouseDrag, xpMsg_MouseUp, xpMsg_KeyPress})
                EXPECT_EQ(XPSendMessageToWidget(w, message, xpMode_Direct, address, 0), 0) << cls << " " << message;
            EXPECT_EQ(XPSendMessageToWidget(w, xpMsg_Reshape, xpMode_Direct, reinterpret_cast<intptr_t>(w), address),
                      0);
            EXPECT_EQ(XPUDragWidget(xpMsg_MouseDown, w, address, 0, 0, 768, 1024, 0), 0);
        }
    }
    // A widget that destroys its parent while it is told of its own destruction is told once.
    XPWidgetID leaf = XPCreateCustomWidget(0, 10, 10, 0, 1, "Leaf", 0, window,
                                           [](XPWidgetMessage message, XPWidgetID self, intptr_t, intptr_t) {
                                               if (message == xpMsg_Destroy) {
                                                   heard.push_back("destroy");
                                                   XPDestroyWidget(XPGetParentWidget(self), 1);
                                               }
                                               return 0;
                                           });
    Take();
    XPDestroyWidget(leaf, 0);
    const Lines got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "destroy"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Panel 2 0"), 1);  // its parent went from inside, told once
    EXPECT_TRUE(simhost::Widgets().empty());
}

// Coordinates at the ends of int: every widget still works (the sanitized build checks the arithmetic).
TEST_F(Widgets, ExtremeCoordinatesAreHeldInRange) {
    XPWidgetID window = XPCreateWidget(INT_MIN, INT_MAX, INT_MAX, INT_MIN, 1, "Huge", 1, nullptr,
                                       xpWidgetClass_MainWindow);
    const XPWidgetClass classes[] = {xpWidgetClass_Button, xpWidgetClass_TextField, xpWidgetClass_ScrollBar,
                                     xpWidgetClass_Caption, xpWidgetClass_Progress};
    for (XPWidgetClass cls : classes) {
        XPWidgetID w = XPCreateWidget(INT_MIN, INT_MAX, INT_MAX, INT_MIN, 1, "x", 0, window, cls);
        XPSetWidgetProperty(w, xpProperty_ScrollBarSlop, INTPTR_MIN);
        XPSetWidgetProperty(w, xpProperty_ScrollPosition, INTPTR_MAX);
        XPSetWidgetProperty(w, xpProperty_ScrollBarMax, INT_MAX);
        XPSetWidgetProperty(w, xpProperty_ScrollBarMin, INT_MIN);
    }
    XPSetWidgetProperty(window, xpProperty_DragXOff, INTPTR_MIN);
    const int ends[][2] = {{INT_MIN, INT_MAX}, {0, 0}, {INT_MAX, INT_MIN}};
    for (const auto& end : ends) {
        simhost::MouseDown(end[0], end[0]);
        simhost::MouseDrag(end[1], end[0]);
        simhost::MouseUp(end[0], end[1]);
    }
    simhost::TypeText("ok");
    XPUMoveWidgetBy(window, INT_MAX, INT_MIN);
    simhost::StepFrame();
    int left = 0, top = 0;
    XPGetWidgetGeometry(window, &left, &top, nullptr, nullptr);
    EXPECT_GE(left, -(1 << 24));
    EXPECT_LE(top, 1 << 24);
    int v, db, dp, th, up, ub;
    XPGetTrackMetrics(INT_MIN, INT_MIN, INT_MAX, INT_MIN + 5, INT_MIN, INT_MAX, INT_MAX - 1, xpTrack_ScrollBar, &v, &db,
                      &dp, &th, &up, &ub);
    EXPECT_EQ(v, 0);
    EXPECT_GE(dp, 0);
    EXPECT_GE(up, 0);
    XPDrawTrack(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, 0, xpTrack_Progress, 0);
}

TEST_F(Widgets, TrackMetricsAddUpAndFollowTheValue) {
    struct Case {
        int x1, y1, x2, y2, min, max, value, style;
        int vertical, button, downPage, thumb, upPage;
    };
    const Case cases[] = {
        {0, 0, 20, 200, 0, 10, 0, xpTrack_ScrollBar, 1, 20, 0, 20, 140},
        {0, 0, 20, 200, 0, 10, 10, xpTrack_ScrollBar, 1, 20, 140, 20, 0},
        {0, 0, 20, 200, 0, 10, 5, xpTrack_ScrollBar, 1, 20, 70, 20, 70},
        {0, 0, 200, 20, 0, 10, 5, xpTrack_ScrollBar, 0, 20, 70, 20, 70},
        {0, 0, 200, 20, 0, 0, 5, xpTrack_Slider, 0, 0, 0, 20, 180},    // an empty range
        {0, 0, 200, 20, 0, 100, 25, xpTrack_Progress, 0, 0, 50, 0, 150},
        {20, 200, 0, 0, 0, 10, 99, xpTrack_ScrollBar, 1, 20, 140, 20, 0},  // corners swapped, value clamped
        {0, 0, 20, 30, 0, 10, 5, xpTrack_ScrollBar, 1, 15, 0, 0, 0},     // too short: the buttons share it
    };
    for (const Case& c : cases) {
        int v = -1, db = -1, dp = -1, th = -1, up = -1, ub = -1;
        XPGetTrackMetrics(c.x1, c.y1, c.x2, c.y2, c.min, c.max, c.value, c.style, &v, &db, &dp, &th, &up, &ub);
        EXPECT_EQ(std::vector<int>({v, db, dp, th, up, ub}),
                  std::vector<int>({c.vertical, c.button, c.downPage, c.thumb, c.upPage, c.button}))
            << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " value " << c.value;
    }
}

TEST_F(Widgets, ScrollBarArrowsPagesAndThumb) {
    XPWidgetID window = Window("Panel");
    XPWidgetID bar = Child(window, "", xpWidgetClass_ScrollBar, 380, 500, 396, 340);  // 16 x 160, vertical
    XPSetWidgetProperty(bar, xpProperty_ScrollBarMax, 128);
    XPSetWidgetProperty(bar, xpProperty_ScrollBarPageAmount, 10);
    Take();
    simhost::MouseClick(388, 345);  // the down button at the bottom: clamped at 0, no message
    simhost::MouseClick(388, 495);  // the up button
    simhost::MouseClick(388, 480);  // the up page
    EXPECT_EQ(simhost::WidgetProperty(bar, xpProperty_ScrollBarSliderPosition), 11);
    // The thumb (16 long, from 356 + 128 * 11 / 128 = 367): dragged to the top end.
    simhost::MouseDown(388, 370);
    simhost::MouseDrag(388, 600);
    simhost::MouseUp(388, 600);
    EXPECT_EQ(simhost::WidgetProperty(bar, xpProperty_ScrollBarSliderPosition), 128);
    const std::string id = std::to_string(reinterpret_cast<intptr_t>(bar));
    EXPECT_EQ(Take(), Lines({"Panel 1500 " + id + " 1", "Panel 1500 " + id + " 11", "Panel 1500 " + id + " 128"}));
}

TEST_F(Widgets, SelectIfNeededEatsOnlyAClickThatBroughtItsWindowForward) {
    XPWidgetID back = Window("Back");
    XPWidgetID front = Window("Front");
    XPWidgetID loose = XPCreateCustomWidget(0, 10, 10, 0, 1, "Loose", 0, nullptr, Record);
    struct Case {
        XPWidgetMessage message;
        XPWidgetID widget;
        int eat;
        int result;
        bool backInFront;  // afterwards
    };
    const Case cases[] = {
        {xpMsg_MouseUp, back, 1, 0, false},  // only a mouse-down selects
        {xpMsg_MouseDown, loose, 1, 0, false},  // no root: nothing to bring forward
        {xpMsg_MouseDown, back, 1, 1, true},
        {xpMsg_MouseDown, back, 1, 0, true},  // already in front
        {xpMsg_MouseDown, front, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XPUSelectIfNeeded(c.message, c.widget, 0, 0, c.eat), c.result) << Name(c.widget);
        EXPECT_EQ(XPIsWidgetInFront(back) != 0, c.backInFront) << Name(c.widget);
    }
    // Defocusing gives the keyboard back to the simulator on a mouse-down.
    XPWidgetID field = Child(front, "", xpWidgetClass_TextField, 120, 500, 300, 480);
    XPSetKeyboardFocus(field);
    EXPECT_EQ(XPUDefocusKeyboard(xpMsg_MouseUp, field, 0, 0, 1), 0);
    EXPECT_EQ(XPGetWidgetWithFocus(), field);
    EXPECT_EQ(XPUDefocusKeyboard(xpMsg_MouseDown, field, 0, 0, 1), 1);
    EXPECT_EQ(XPGetWidgetWithFocus(), nullptr);
    EXPECT_EQ(simhost::FocusedWindow(), nullptr);
}

TEST_F(Widgets, CreateWidgetsFromATable) {
    XPWidgetCreate_t rows[] = {
        {100, 600, 400, 300, 1, "Table", 1, NO_PARENT, xpWidgetClass_MainWindow},
        {120, 500, 200, 480, 1, "Row button", 0, 0, xpWidgetClass_Button},
        {120, 470, 200, 450, 1, "Later", 0, 5, xpWidgetClass_Caption},  // names a row not made yet
    };
    XPWidgetID ids[3] = {};
    XPUCreateWidgets(rows, 3, nullptr, ids);
    EXPECT_EQ(XPGetParentWidget(ids[1]), ids[0]);
    EXPECT_EQ(XPGetParentWidget(ids[2]), nullptr);
    EXPECT_EQ(simhost::FindWidget("Row button", xpWidgetClass_Button), ids[1]);
    EXPECT_EQ(XPCreateWidget(0, 10, 10, 0, 1, "bad", 1, nullptr, 42), nullptr);
    XPSetWidgetProperty(ids[1], xpProperty_Clip, 1);  // clipped drawing needs no GL context either
    simhost::StepFrame();
    bool title = false, button = false;
    for (const simhost::ScreenTextLine& line : simhost::ScreenText()) {
        title |= line.text == "Table";
        button |= line.text == "Row button";
    }
    EXPECT_TRUE(title && button);
}

}  // namespace

namespace {

// What the old parent does when told it lost a child: one placement of its own, once.
XPWidgetID placeWhat = nullptr, placeInto = nullptr;
int PlaceOnLoss(XPWidgetMessage message, XPWidgetID, intptr_t, intptr_t) {
    if (message != xpMsg_LoseChild || !placeWhat) return 0;
    XPWidgetID what = placeWhat;
    placeWhat = nullptr;
    XPPlaceWidgetWithin(what, placeInto);
    return 0;
}

std::vector<XPWidgetID> Children(XPWidgetID widget) {
    std::vector<XPWidgetID> children;
    for (int i = 0; i < XPCountChildWidgets(widget); ++i) children.push_back(XPGetNthChildWidget(widget, i));
    return children;
}

}  // namespace

// A placement made from inside another placement's xpMsg_LoseChild can leave the other one
// impossible: it is refused when it would make a cycle or link a widget to two parents, and the
// tree is what the inner placement made.
TEST_F(Widgets, APlacementThatTheOldParentsMessagesMadeACycleOrADoubleLinkIsRefused) {
    XPWidgetID root = XPCreateCustomWidget(0, 100, 100, 0, 1, "Root", 1, nullptr, Record);
    XPWidgetID parent = XPCreateCustomWidget(0, 100, 100, 0, 1, "Parent", 0, root, PlaceOnLoss);
    XPWidgetID a = XPCreateCustomWidget(0, 100, 100, 0, 1, "A", 0, parent, Record);
    XPWidgetID b = XPCreateCustomWidget(0, 100, 100, 0, 1, "B", 0, parent, Record);
    XPWidgetID c = XPCreateCustomWidget(0, 100, 100, 0, 1, "C", 0, root, Record);

    // Moving A into B while the parent, told it lost A, puts B inside A: A and B would hold each other.
    placeWhat = b;
    placeInto = a;
    XPPlaceWidgetWithin(a, b);
    EXPECT_EQ(XPGetParentWidget(a), nullptr);
    EXPECT_EQ(XPGetParentWidget(b), a);
    EXPECT_EQ(Children(a), std::vector<XPWidgetID>{b});
    EXPECT_EQ(XPFindRootWidget(b), nullptr);  // ends: no loop to walk
    simhost::StepFrame();

    // Moving B into root while the old parent (A) puts B into C: B must not hang under two parents.
    XPAddWidgetCallback(a, PlaceOnLoss);
    placeWhat = b;
    placeInto = c;
    XPPlaceWidgetWithin(b, root);
    EXPECT_EQ(XPGetParentWidget(b), c);
    EXPECT_EQ(Children(c), std::vector<XPWidgetID>{b});
    EXPECT_EQ(Children(root), (std::vector<XPWidgetID>{parent, c}));
    EXPECT_NE(simhost::ReadLog().find("XPPlaceWidgetWithin: the tree changed while the old parent was told; "
                                      "placement refused"),
              std::string::npos);
}
