// The host's newer families played by the test as a plugin: windows ordered by layer with a modal
// window holding the mouse, the structures' sizes, flight-loop objects refused, and the listing of
// data items past its end and after an item went away.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostWindows.h"
#include "XPLMDataAccess.h"
#include "XPLMDisplay.h"
#include "XPLMProcessing.h"
#include "XPLMScenery.h"

// The structures' 64-bit layouts, as plugins built against the SDK lay them out.
static_assert(sizeof(XPLMCreateWindow_t) == 88 && offsetof(XPLMCreateWindow_t, drawWindowFunc) == 24 &&
                  offsetof(XPLMCreateWindow_t, refcon) == 64 && offsetof(XPLMCreateWindow_t, decorateAsFloatingWindow) == 72 &&
                  offsetof(XPLMCreateWindow_t, handleRightClickFunc) == 80,
              "XPLMCreateWindow_t");
static_assert(sizeof(XPLMCreateFlightLoop_t) == 24 && offsetof(XPLMCreateFlightLoop_t, callbackFunc) == 8, "XPLMCreateFlightLoop_t");
static_assert(sizeof(XPLMProbeInfo_t) == 44 && offsetof(XPLMProbeInfo_t, is_wet) == 40, "XPLMProbeInfo_t");
static_assert(sizeof(XPLMDataRefInfo_t) == 32 && offsetof(XPLMDataRefInfo_t, name) == 8 &&
                  offsetof(XPLMDataRefInfo_t, owner) == 24,
              "XPLMDataRefInfo_t");

namespace {

std::vector<std::string> clicks;

std::string Name(void* refcon) { return refcon ? static_cast<const char*>(refcon) : "?"; }
void Draw(XPLMWindowID, void*) {}
void Key(XPLMWindowID, char, XPLMKeyFlags, char, void*, int) {}
int Click(XPLMWindowID, int, int, XPLMMouseStatus status, void* refcon) {
    if (status == xplm_MouseDown) clicks.push_back(Name(refcon));
    return 1;
}
float Loop(float, float, int, void*) { return 0.0f; }
std::vector<int> loopFrames;
float Counted(float, float, int counter, void*) {
    loopFrames.push_back(counter);
    return 0.0f;
}
void Changed(void*) {}

XPLMWindowID Modern(const char* name, XPLMWindowLayer layer, int l, int t, int r, int b) {
    XPLMCreateWindow_t params{};
    params.structSize = sizeof(params);
    params.left = l;
    params.top = t;
    params.right = r;
    params.bottom = b;
    params.visible = 1;
    params.drawWindowFunc = Draw;
    params.handleMouseClickFunc = Click;
    params.handleKeyFunc = Key;
    params.refcon = const_cast<char*>(name);
    params.layer = layer;
    return XPLMCreateWindowEx(&params);
}

std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const simhost::WindowInfo& w : simhost::Windows()) names.push_back(Name(w.refcon));
    return names;
}

class HostModernFamilies : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void SetUp() override {
        clicks.clear();
    }
};

}  // namespace

TEST_F(HostModernFamilies, LayersOrderTheWindowsAndAnOpenModalWindowHoldsTheMouse) {
    XPLMWindowID growl = Modern("growl", xplm_WindowLayerGrowlNotifications, 900, 760, 1020, 700);
    XPLMWindowID floating = Modern("float", xplm_WindowLayerFloatingWindows, 0, 300, 200, 0);
    // All but the bottom row of the screen: a full-screen old window (a popup's menu) stays in front.
    XPLMWindowID old = XPLMCreateWindow(0, 768, 1024, 1, 1, Draw, Key, Click, const_cast<char*>("old"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"old", "float", "growl"}));
    XPLMBringWindowToFront(old);  // the front of its own layer only
    EXPECT_EQ(Order(), (std::vector<std::string>{"old", "float", "growl"}));
    EXPECT_TRUE(XPLMIsWindowInFront(old) && XPLMIsWindowInFront(floating) && XPLMIsWindowInFront(growl));
    XPLMWindowID second = Modern("float2", xplm_WindowLayerFloatingWindows, 0, 300, 200, 0);
    EXPECT_FALSE(XPLMIsWindowInFront(floating));
    XPLMBringWindowToFront(floating);
    EXPECT_EQ(Order(), (std::vector<std::string>{"old", "float2", "float", "growl"}));
    EXPECT_TRUE(XPLMIsWindowInFront(floating));
    EXPECT_FALSE(XPLMIsWindowInFront(second));
    XPLMSetWindowIsVisible(floating, 0);  // the front one of a layer is its front visible one
    EXPECT_FALSE(XPLMIsWindowInFront(floating));
    EXPECT_TRUE(XPLMIsWindowInFront(second));
    XPLMSetWindowIsVisible(floating, 1);

    XPLMWindowID modal = Modern("modal", xplm_WindowLayerModal, 400, 500, 600, 300);
    EXPECT_EQ(simhost::MouseClick(100, 100), nullptr);  // below the modal window's layer: nothing
    EXPECT_EQ(simhost::MouseClick(950, 730), growl);    // above it
    EXPECT_EQ(simhost::MouseClick(500, 400), modal);
    XPLMSetWindowIsVisible(modal, 0);
    EXPECT_EQ(simhost::MouseClick(100, 100), floating);
    EXPECT_EQ(simhost::MouseClick(700, 600), old);
    EXPECT_EQ(clicks, (std::vector<std::string>{"growl", "modal", "float", "old"}));
}

// A plugin may place a window anywhere an int reaches: the title bar above it, the resize corner,
// dragging, resizing and centring stay within the int range and keep the window where it can be.
TEST_F(HostModernFamilies, ADecoratedWindowAtTheEndsOfTheIntRangeIsDrawnMovedResizedAndCentred) {
    constexpr int kMax = 2147483647, kMin = -kMax - 1;
    XPLMCreateWindow_t params{};
    params.structSize = sizeof(params);
    params.visible = 1;
    params.drawWindowFunc = Draw;
    params.handleMouseClickFunc = Click;
    params.handleKeyFunc = Key;
    params.decorateAsFloatingWindow = xplm_WindowDecorationRoundRectangle;
    params.layer = xplm_WindowLayerFloatingWindows;
    params.left = kMax - 50;
    params.top = kMax;
    params.right = kMax;
    params.bottom = kMax - 100;
    XPLMWindowID high = XPLMCreateWindowEx(&params);
    params.left = kMin;
    params.top = kMin + 100;
    params.right = kMax;
    params.bottom = kMin;
    XPLMWindowID wide = XPLMCreateWindowEx(&params);
    ASSERT_TRUE(high && wide);
    simhost::StepFrame();
    EXPECT_EQ(simhost::MouseClick(kMax - 1, kMax), high);  // on its top edge
    EXPECT_EQ(simhost::MouseDown(kMax - 2, kMin + 3), wide);  // its resize corner
    simhost::MouseDrag(kMin, kMax);
    simhost::MouseUp(kMin, kMax);
    XPLMSetWindowGeometry(wide, kMin, kMin + 100, kMax, kMin);
    EXPECT_EQ(simhost::MouseDown(0, kMin + 110), wide);  // its title bar, dragged as far as the mouse goes
    simhost::MouseDrag(kMax, kMax);
    simhost::MouseUp(kMax, kMax);
    int l = 0, t = 0, r = 0, b = 0;
    XPLMGetWindowGeometry(wide, &l, &t, &r, &b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({kMin, kMax - 10, kMax, kMax - 110}));  // held where it was grabbed; no room to the right
    for (const simhost::WindowInfo& w : simhost::Windows()) {
        EXPECT_LE(w.left, w.right);
        EXPECT_LE(w.bottom, w.top);
    }
    XPLMSetWindowPositioningMode(wide, xplm_WindowCenterOnMonitor, -1);
    XPLMGetWindowGeometry(wide, &l, &t, &r, &b);
    EXPECT_TRUE(l <= r && b <= t) << l << " " << t << " " << r << " " << b;
    simhost::StepFrame();
}

TEST_F(HostModernFamilies, StructureSizesDecideWhatIsMadeAndBadParametersMakeNothing) {
    XPLMCreateWindow_t params{};
    params.drawWindowFunc = Draw;
    params.handleMouseClickFunc = Click;
    params.handleKeyFunc = Key;
    params.layer = xplm_WindowLayerModal;
    params.structSize = static_cast<int>(offsetof(XPLMCreateWindow_t, decorateAsFloatingWindow));
    XPLMWindowID first = XPLMCreateWindowEx(&params);  // the first SDK's structure: an undecorated old-style window
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(simhost::Windows().back().modern);
    EXPECT_EQ(simhost::Windows().back().layer, xplm_WindowLayerFlightOverlay);
    params.structSize = 40;
    EXPECT_EQ(XPLMCreateWindowEx(&params), nullptr);
    params.structSize = sizeof(params);
    params.layer = 4;
    EXPECT_EQ(XPLMCreateWindowEx(&params), nullptr);
    EXPECT_EQ(XPLMCreateWindowEx(nullptr), nullptr);
    EXPECT_EQ(simhost::Windows().size(), 1u);

    XPLMCreateFlightLoop_t loop{static_cast<int>(sizeof(XPLMCreateFlightLoop_t)), 2, Loop, nullptr};
    EXPECT_EQ(XPLMCreateFlightLoop(&loop), nullptr);  // no such phase
    loop.phase = xplm_FlightLoop_Phase_AfterFlightModel;
    loop.structSize = 8;
    EXPECT_EQ(XPLMCreateFlightLoop(&loop), nullptr);
    loop.structSize = sizeof(loop);
    loop.callbackFunc = nullptr;
    EXPECT_EQ(XPLMCreateFlightLoop(&loop), nullptr);
    EXPECT_NE(simhost::ReadLog().find("XPLMCreateFlightLoop: bad parameters"), std::string::npos);
}

TEST_F(HostModernFamilies, TheListingEndsWithNullsAndKeepsAnItemThatWentAway) {
    ASSERT_EQ(XPLMShareData("test/gone", xplmType_Int, Changed, nullptr), 1);
    const int count = XPLMCountDataRefs();
    XPLMDataRef refs[3] = {nullptr, nullptr, nullptr};
    XPLMGetDataRefsByIndex(count - 1, 3, refs);
    EXPECT_EQ(refs[0], XPLMFindDataRef("test/gone"));
    EXPECT_EQ(refs[1], nullptr);
    EXPECT_EQ(refs[2], nullptr);

    XPLMUnshareData("test/gone", xplmType_Int, Changed, nullptr);
    EXPECT_EQ(XPLMCountDataRefs(), count);
    XPLMDataRefInfo_t info{};
    info.structSize = sizeof(info) - 8;  // too small: not filled
    XPLMGetDataRefInfo(refs[0], &info);
    EXPECT_EQ(info.name, nullptr);
    info.structSize = sizeof(info);
    XPLMGetDataRefInfo(refs[0], &info);
    EXPECT_EQ(std::string(info.name), "test/gone");
    EXPECT_EQ(info.type, xplmType_Unknown);
    EXPECT_EQ(info.writable, 0);
}

// Counted from the last call: a loop last called at frame 2, scheduled 0.3 s on at frame 4, runs at
// frame 5 (0.5 s); counted from now it would wait for frame 7.
TEST_F(HostModernFamilies, AFlightLoopObjectCountsFromItsLastCallOrFromNow) {
    simhost::SetFramesPerSecond(10);
    loopFrames.clear();
    XPLMCreateFlightLoop_t params{static_cast<int>(sizeof(XPLMCreateFlightLoop_t)),
                                  xplm_FlightLoop_Phase_AfterFlightModel, Counted, nullptr};
    XPLMFlightLoopID loop = XPLMCreateFlightLoop(&params);
    ASSERT_NE(loop, nullptr);
    simhost::StepFrame();
    XPLMScheduleFlightLoop(loop, -1.0f, 1);
    simhost::StepFrames(3);
    XPLMScheduleFlightLoop(loop, 0.3f, 0);
    simhost::StepFrames(3);
    XPLMScheduleFlightLoop(loop, 0.3f, 1);
    simhost::StepFrames(4);
    EXPECT_EQ(loopFrames, (std::vector<int>{2, 5, 10}));
    XPLMDestroyFlightLoop(loop);
    XPLMScheduleFlightLoop(loop, -1.0f, 1);
    simhost::StepFrames(2);
    EXPECT_EQ(loopFrames.size(), 3u);
}
