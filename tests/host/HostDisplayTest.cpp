// The host's display: drawing phases and their callbacks, the window manager, mouse and key routing,
// hot keys. The test plays a plugin itself: it calls the SDK functions and records every callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostVersion.h"
#include "SimHostWindows.h"
#include "XPLMDisplay.h"

using namespace scriptorion_test;

namespace {

std::vector<std::string> calls;

std::string Name(void* refcon) { return refcon ? static_cast<const char*>(refcon) : "?"; }

// What each window answers to a mouse down, by name; windows not listed take it.
std::vector<std::string> passThrough;
XPLMWindowID destroyOnDraw = nullptr;
XPLMWindowID destroyOnMouse = nullptr;

void Draw(XPLMWindowID, void* refcon) {
    calls.push_back("draw " + Name(refcon));
    if (destroyOnDraw) {
        XPLMWindowID w = destroyOnDraw;
        destroyOnDraw = nullptr;
        XPLMDestroyWindow(w);
    }
}
void Key(XPLMWindowID, char key, XPLMKeyFlags flags, char vkey, void* refcon, int losing) {
    calls.push_back("key " + Name(refcon) + " " + std::to_string(key) + " " + std::to_string(flags) + " " +
                    std::to_string(vkey) + " " + std::to_string(losing));
}
int Mouse(XPLMWindowID, int x, int y, XPLMMouseStatus status, void* refcon) {
    calls.push_back("mouse " + Name(refcon) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                    std::to_string(status));
    if (destroyOnMouse) {
        XPLMWindowID w = destroyOnMouse;
        destroyOnMouse = nullptr;
        XPLMDestroyWindow(w);
    }
    for (const std::string& name : passThrough)
        if (name == Name(refcon)) return 0;
    return 1;
}
int Phase(XPLMDrawingPhase phase, int before, void* refcon) {
    calls.push_back(Name(refcon) + " " + std::to_string(phase) + (before ? " before" : " after"));
    return 1;
}
int Sniff(char key, XPLMKeyFlags, char vkey, void* refcon) {
    calls.push_back("sniff " + Name(refcon) + " " + std::to_string(key) + " " + std::to_string(vkey));
    return Name(refcon).find("eat") == std::string::npos;
}
void Hot(void* refcon) { calls.push_back("hot " + Name(refcon)); }

XPLMWindowID Make(const char* name, int l, int t, int r, int b, int visible = 1) {
    return XPLMCreateWindow(l, t, r, b, visible, Draw, Key, Mouse, const_cast<char*>(name));
}

class HostDisplay : public ::testing::Test {
protected:
    HostSession host_;
    void SetUp() override {
        calls.clear();
        passThrough.clear();
        destroyOnDraw = destroyOnMouse = nullptr;
    }
};

char kFirst[] = "first", kBack[] = "back", kFront[] = "front", kA[] = "A", kB[] = "B";

TEST_F(HostDisplay, PhasesRunInOrderWithWindowsBackToFrontInsideTheWindowPhase) {
    EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_Window, 0, kA), 1);
    EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_Window, 1, kB), 1);
    EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_Modern3D, 0, kA), 1);
    EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_LastCockpit, 1, kA), 1);
    EXPECT_EQ(XPLMRegisterDrawCallback(Phase, 7, 1, kA), 0);  // no such phase
    EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_Window, 0, kA), 1);  // the same one again
    EXPECT_EQ(simhost::DrawCallbackCount(), 4);
    Make("back", 0, 100, 100, 0);
    Make("hidden", 0, 100, 100, 0, 0);
    Make("front", 0, 100, 100, 0);
    simhost::StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A 31 after", "B 50 before", "draw back", "draw front", "A 50 after",
                                               "A 55 before"}));
    calls.clear();
    EXPECT_EQ(XPLMUnregisterDrawCallback(Phase, xplm_Phase_Window, 1, kB), 1);
    EXPECT_EQ(XPLMUnregisterDrawCallback(Phase, xplm_Phase_Window, 1, kB), 0);
    EXPECT_EQ(XPLMUnregisterDrawCallback(Phase, xplm_Phase_Window, 0, kB), 0);  // other refcon
    simhost::StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A 31 after", "draw back", "draw front", "A 50 after", "A 55 before"}));
}

// X-Plane 11 draws with OpenGL and calls the legacy 3-D phases; 12 never does, and says so once, when
// the callback is registered. Neither calls the map phases (no map is shown).
TEST_F(HostDisplay, LegacyPhasesAreCalledUnderElevenOnlyAndAnUncalledRegistrationIsLogged) {
    struct Case {
        int version;
        std::vector<std::string> calls;
        std::string logged;
    };
    const Case cases[] = {
        {11, {"A 20 before", "A 31 after"}, ""},
        {12, {"A 31 after"}, "Draw callback for phase 20 (xplm_Phase_Objects): X-Plane 12 never calls this phase\n"},
    };
    for (const Case& c : cases) {
        HostSession caseHost;
        TempRoot root{TempRoot::kNothing};
        ASSERT_TRUE(simhost::SetRoot(root.Folder()));
        calls.clear();
        ASSERT_TRUE(simhost::SetSimVersion(c.version));
        const std::string before = simhost::ReadLog();
        EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_Objects, 1, kA), 1);
        EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_Modern3D, 0, kA), 1);
        EXPECT_EQ(XPLMRegisterDrawCallback(Phase, xplm_Phase_LocalMap2D, 0, kA), 1);
        std::string logged = simhost::ReadLog().substr(before.size());
        const std::string map = "Draw callback for phase 101 (xplm_Phase_LocalMap2D): the substitute host shows no map, "
                                "so it never calls this phase\n";
        ASSERT_NE(logged.find(map), std::string::npos) << logged;
        EXPECT_EQ(logged.erase(logged.find(map), map.size()), c.logged);
        simhost::StepFrames(2);
        std::vector<std::string> twice = c.calls;
        twice.insert(twice.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(calls, twice) << "X-Plane " << c.version;
    }
    EXPECT_FALSE(simhost::SetSimVersion(10));
    EXPECT_EQ(simhost::SimVersion(), 12);
}

TEST_F(HostDisplay, WindowsKeepGeometryVisibilityRefconAndZOrder) {
    XPLMWindowID back = Make(kBack, 10, 200, 110, 100);
    XPLMWindowID front = Make(kFront, 50, 300, 400, 150);
    EXPECT_GE(reinterpret_cast<std::uintptr_t>(back), 0x100000000ull);
    EXPECT_EQ(XPLMIsWindowInFront(front), 1);
    EXPECT_EQ(XPLMIsWindowInFront(back), 0);
    XPLMBringWindowToFront(back);
    EXPECT_EQ(XPLMIsWindowInFront(back), 1);
    EXPECT_EQ(simhost::Windows().back().handle, back);

    int l = -1, t = -1, r = -1, b = -1;
    XPLMSetWindowGeometry(front, 1, 2, 3, 4);
    XPLMGetWindowGeometry(front, &l, &t, &r, nullptr);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({1, 2, 3, -1}));
    XPLMSetWindowIsVisible(front, 0);
    EXPECT_EQ(XPLMGetWindowIsVisible(front), 0);
    EXPECT_EQ(XPLMGetWindowRefCon(front), kFront);
    XPLMSetWindowRefCon(front, kA);
    EXPECT_EQ(XPLMGetWindowRefCon(front), kA);

    // A handle cut to 32 bits is unknown, and so is a destroyed window.
    XPLMWindowID cut = reinterpret_cast<XPLMWindowID>(reinterpret_cast<std::uintptr_t>(back) & 0xFFFFFFFFu);
    EXPECT_EQ(XPLMGetWindowIsVisible(cut), 0);
    XPLMDestroyWindow(back);
    EXPECT_EQ(XPLMGetWindowIsVisible(back), 0);
    EXPECT_EQ(XPLMIsWindowInFront(front), 0);  // hidden: never the front one
    XPLMSetWindowIsVisible(front, 1);
    EXPECT_EQ(XPLMIsWindowInFront(front), 1);
    ASSERT_EQ(simhost::Windows().size(), 1u);
    int w = 0, h = 0;
    XPLMGetScreenSize(&w, &h);
    EXPECT_EQ(w * 10000 + h, 1024 * 10000 + 768);
}

TEST_F(HostDisplay, WindowsCreatedOrDestroyedInsideCallbacksAreSafe) {
    XPLMWindowID a = Make(kA, 0, 100, 100, 0);
    XPLMWindowID b = Make(kB, 0, 100, 100, 0);
    destroyOnDraw = a;  // a destroys itself while it draws; b is drawn all the same
    simhost::StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"draw A", "draw B"}));
    calls.clear();
    destroyOnDraw = b;
    XPLMWindowID c = Make(kFirst, 0, 100, 100, 0);
    simhost::StepFrame();  // b destroys itself, c (in front) is still drawn
    EXPECT_EQ(calls, (std::vector<std::string>{"draw B", "draw first"}));
    ASSERT_EQ(simhost::Windows().size(), 1u);
    EXPECT_EQ(simhost::Windows()[0].handle, c);
}

TEST_F(HostDisplay, MouseDownGoesToTheFrontMostWindowThatTakesItAndDragAndUpFollowIt) {
    Make(kBack, 0, 200, 200, 0);
    Make(kFront, 100, 300, 300, 100);
    // Overlap: the front window takes the down; drag and up follow it even outside.
    EXPECT_NE(simhost::MouseDown(150, 150), nullptr);
    simhost::MouseDrag(10, 10);
    simhost::MouseUp(5, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"mouse front 150,150 1", "mouse front 10,10 2", "mouse front 5,6 3"}));
    int x = 0, y = 0;
    XPLMGetMouseLocation(&x, &y);
    EXPECT_EQ(x * 1000 + y, 5006);
    simhost::MouseMove(700, 20);
    XPLMGetMouseLocation(&x, nullptr);
    EXPECT_EQ(x, 700);

    // A window answering 0 lets the click through to the one below.
    calls.clear();
    passThrough = {"front"};
    simhost::MouseClick(150, 150);
    EXPECT_EQ(calls, (std::vector<std::string>{"mouse front 150,150 1", "mouse back 150,150 1", "mouse back 150,150 3"}));
    // Nothing under the point, or nobody takes it: drag and up are dropped.
    calls.clear();
    passThrough = {"front", "back"};
    EXPECT_EQ(simhost::MouseDown(150, 150), nullptr);
    simhost::MouseUp(150, 150);
    EXPECT_EQ(simhost::MouseClick(900, 700), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"mouse front 150,150 1", "mouse back 150,150 1"}));
}

TEST_F(HostDisplay, DragAndUpForAWindowThatIsGoneAreDropped) {
    XPLMWindowID w = Make(kA, 0, 100, 100, 0);
    destroyOnMouse = w;  // takes the down and destroys itself
    EXPECT_EQ(simhost::MouseDown(50, 50), nullptr);
    XPLMWindowID v = Make(kB, 0, 100, 100, 0);
    simhost::MouseDown(50, 50);
    XPLMDestroyWindow(v);
    simhost::MouseDrag(60, 60);
    simhost::MouseUp(60, 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"mouse A 50,50 1", "mouse B 50,50 1"}));
}

TEST_F(HostDisplay, KeysGoToEarlySniffersThenTheFocusedWindowThenLateSniffersAndHotKeys) {
    char early[] = "early", late[] = "late", eater[] = "eat";
    XPLMRegisterKeySniffer(Sniff, 0, late);
    XPLMRegisterKeySniffer(Sniff, 1, early);
    XPLMHotKeyID hot = XPLMRegisterHotKey('K', xplm_DownFlag, "hot K", Hot, kA);
    XPLMWindowID a = Make(kA, 0, 100, 100, 0);
    XPLMWindowID b = Make(kB, 0, 100, 100, 0);

    EXPECT_TRUE(simhost::KeyEvent('k', xplm_DownFlag, 'K'));  // no focus: late sniffers and hot keys
    XPLMTakeKeyboardFocus(a);
    EXPECT_FALSE(simhost::KeyEvent('k', xplm_DownFlag, 'K'));
    XPLMTakeKeyboardFocus(b);  // a hears that it loses the focus
    XPLMDestroyWindow(b);      // and so does b when it goes
    EXPECT_EQ(simhost::FocusedWindow(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"sniff early 107 75", "sniff late 107 75", "hot A",
                                               "sniff early 107 75", "key A 107 8 75 0", "key A 0 0 0 1",
                                               "key B 0 0 0 1"}));
    calls.clear();
    // An early sniffer answering 0 consumes the key; virtual keys above 127 arrive as they were sent.
    EXPECT_EQ(XPLMRegisterKeySniffer(Sniff, 1, eater), 1);
    EXPECT_EQ(XPLMRegisterKeySniffer(Sniff, 1, eater), 1);  // the same one again: still one
    EXPECT_FALSE(simhost::KeyEvent('k', xplm_DownFlag, static_cast<char>(200)));
    EXPECT_EQ(calls, (std::vector<std::string>{"sniff early 107 -56", "sniff eat 107 -56"}));
    EXPECT_EQ(XPLMUnregisterKeySniffer(Sniff, 1, eater), 1);
    EXPECT_EQ(XPLMUnregisterKeySniffer(Sniff, 1, eater), 0);
    EXPECT_EQ(simhost::KeySnifferCount(), 2);
    (void)hot;
}

// A window that takes the focus back while it hears that it loses it, as it is destroyed.
void Clinging(XPLMWindowID window, char key, XPLMKeyFlags, char, void*, int losing) {
    calls.push_back("clinging " + std::to_string(key) + " " + std::to_string(losing));
    if (losing) XPLMTakeKeyboardFocus(window);
}

TEST_F(HostDisplay, ADestroyedWindowKeepsNoFocusEvenIfItTookItBackWhileGoing) {
    XPLMWindowID w = XPLMCreateWindow(0, 100, 100, 0, 1, Draw, Clinging, Mouse, nullptr);
    XPLMTakeKeyboardFocus(w);
    XPLMDestroyWindow(w);
    EXPECT_EQ(simhost::FocusedWindow(), nullptr);
    EXPECT_EQ(XPLMHasKeyboardFocus(nullptr), 1);
    EXPECT_TRUE(simhost::KeyEvent('k', xplm_DownFlag, 'K'));  // the key goes on to the simulator
    EXPECT_EQ(calls, (std::vector<std::string>{"clinging 0 1"}));
}

TEST_F(HostDisplay, TwoWindowsThatEachTakeTheFocusBackDoNotRecurseWithoutEnd) {
    XPLMWindowID a = XPLMCreateWindow(0, 100, 100, 0, 1, Draw, Clinging, Mouse, nullptr);
    XPLMWindowID b = XPLMCreateWindow(0, 100, 100, 0, 1, Draw, Clinging, Mouse, nullptr);
    XPLMTakeKeyboardFocus(a);
    // a hears it loses the focus and takes it back, so b hears it too and takes it back; a, still
    // hearing, is not told again.
    XPLMTakeKeyboardFocus(b);
    EXPECT_EQ(simhost::FocusedWindow(), b);
    EXPECT_EQ(calls, (std::vector<std::string>{"clinging 0 1", "clinging 0 1"}));
}

TEST_F(HostDisplay, HotKeysFireByCombinationAndReportTheirInfo) {
    XPLMHotKeyID f1 = XPLMRegisterHotKey(0x70, xplm_DownFlag | xplm_ShiftFlag, "shift F1", Hot, kA);
    XPLMHotKeyID up = XPLMRegisterHotKey(static_cast<char>(0xBB), xplm_UpFlag, std::string(600, 'x').c_str(), Hot, kB);
    struct Case {
        XPLMKeyFlags flags;
        int vkey;
        const char* fires;  // nullptr: nothing
    } cases[] = {
        {xplm_DownFlag | xplm_ShiftFlag, 0x70, "hot A"},
        {xplm_DownFlag, 0x70, nullptr},  // the modifier is missing
        {xplm_UpFlag | xplm_ShiftFlag, 0x70, nullptr},
        {xplm_UpFlag, 0xBB, "hot B"},
        {xplm_DownFlag, 0xBB, nullptr},
    };
    for (const Case& c : cases) {
        calls.clear();
        simhost::KeyEvent(0, c.flags, static_cast<char>(c.vkey));
        EXPECT_EQ(calls, c.fires ? std::vector<std::string>{c.fires} : std::vector<std::string>{})
            << c.flags << " " << c.vkey;
    }
    EXPECT_EQ(XPLMCountHotKeys(), 2);
    EXPECT_EQ(XPLMGetNthHotKey(1), up);
    EXPECT_EQ(XPLMGetNthHotKey(2), nullptr);
    char vkey = 0;
    XPLMKeyFlags flags = 0;
    char description[512];
    XPLMPluginID plugin = -5;
    XPLMGetHotKeyInfo(up, &vkey, &flags, description, &plugin);
    EXPECT_EQ(static_cast<unsigned char>(vkey), 0xBB);
    EXPECT_EQ(flags, xplm_UpFlag);
    EXPECT_EQ(std::string(description), std::string(511, 'x'));  // kept short enough for the buffer
    EXPECT_EQ(plugin, XPLM_PLUGIN_XPLANE);

    XPLMSetHotKeyCombination(f1, 'Q', xplm_DownFlag);
    calls.clear();
    simhost::TypeText("q");
    EXPECT_EQ(calls, std::vector<std::string>{"hot A"});
    XPLMUnregisterHotKey(f1);
    EXPECT_EQ(XPLMCountHotKeys(), 1);
    calls.clear();
    simhost::TypeText("q");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
