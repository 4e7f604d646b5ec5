// The cockpit's devices: a C plugin's own device drawn into its popup and seen in the picture, a
// built-in screen's hooks (the before hook suppressing the simulator's drawing), and, in the test's own
// process, the popup's input, geometry, keyboard, brightness and every refusal.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostAvionics.h"
#include "SimHostData.h"
#include "SimHostDesktop.h"
#include "SimHostPictures.h"
#include "SimHostWindows.h"
#include "XPLMDisplay.h"

using namespace scriptorion_test;

// Checks the device calls of the XPLM interface in two ways, after pinning the byte layout of the
// structures that cross it. Two tests start simhost as a child with a C plugin and an events file,
// then judge the run by its log, the devices text and pixels of the screenshot. The others call
// the interface in this process: DeviceParams supplies a valid device, simhost calls feed in
// clicks, keys and frames, and the callbacks note what reaches them in the global gSeen. The
// fixture resets gSeen before each test, and a test clears the event list again where it wants
// later events alone.
static_assert(sizeof(XPLMCustomizeAvionics_t) == 104 && offsetof(XPLMCustomizeAvionics_t, refcon) == 96,
              "XPLMCustomizeAvionics_t");
// With 8-byte pointers the last three fields lie at 128, 136 and 144, which makes 152 bytes. That
// is the size the refusal message quotes further down, so a changed layout should stop the build
// here first.
static_assert(sizeof(XPLMCreateAvionics_t) == 152 && offsetof(XPLMCreateAvionics_t, deviceID) == 128 &&
                  offsetof(XPLMCreateAvionics_t, refcon) == 144,
              "XPLMCreateAvionics_t");

namespace {

using hosttest::Lines;
using Rgb = simhost::Picture::Rgb;

// Compares whole lines, not substrings, so a looked-for "screen 100 50 1" is not satisfied by a
// line that merely begins with it.
bool Has(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text))
        if (l == line) return true;
    return false;
}

// Pixel checks depend on this answer. The text checks do not, so they come before it in the tests
// and still count on a machine without an EGL device.
bool PicturesWork() { return simhost::StartPictures(); }

// The fixture's device: a 200 x 100 screen at (20, 20) of a 240 x 140 bezel, so its popup lies centred on
// the 1024 x 768 screen at (392, 314)-(632, 454), the screen at (412, 334)-(612, 434).
TEST(HostAvionics, ACreatedDeviceIsDrawnInItsPopupAndItsTouchesArriveInScreenTexels) {
    TempRoot root{TempRoot::kNothing};
    const std::string events = root.Path() + "events.txt";
    // The leading number is the frame of the event. The click at (512, 384) less the screen's
    // corner (412, 334) gives texel (100, 50); the one at (400, 320) less the popup's corner (392,
    // 314) gives bezel texel (8, 6).
    WriteFile(events, "2 avionics-text " + root.Path() + "devices.txt\n2 click 512 384\n2 click 400 320\n");
    const std::string picture = root.Path() + "screen.png";
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_AVIONICS_PLUGIN, "--events", events,
                         "--frames", "3", "--screenshot", picture});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::string log = ReadFile(root.Path() + "Log.txt");
    // The popup's bounds are in the order left, top, right, bottom. A click arrives as two calls,
    // status 1 for the press and 3 for the release, so both clicks have two lines here.
    for (const char* line : {"avionics: device made", "avionics: the id is taken", "avionics: hooked 1 bound 1 volts 1.00",
                             "avionics: own device bound 0 volts -1.00", "avionics: popup 1 at 392 454 632 314",
                             "avionics: screen 100 50 1", "avionics: screen 100 50 3", "avionics: bezel 8 6 1",
                             "avionics: bezel 8 6 3", "avionics: stopped"})
        EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
    // Its screen at frame 2 was its second drawing; the built-in screens the aircraft uses are drawn too.
    const std::string devices = ReadFile(root.Path() + "devices.txt");
    EXPECT_TRUE(Has(devices, "fixture_mfd 10 80 MFD 2")) << devices;
    EXPECT_TRUE(Has(devices, "G1000_MFD 8 464 G1000 MFD")) << devices;
    // Skipping this late keeps the log and devices checks above in force; what is left out is the
    // picture alone.
    if (!PicturesWork()) GTEST_SKIP() << "no EGL device";
    simhost::Picture p;
    std::string error;
    ASSERT_TRUE(simhost::ReadPng(picture, &p, &error)) << error;
    EXPECT_EQ(p.At(560, 360), (Rgb{255, 0, 255}));  // the screen, magenta
    EXPECT_EQ(p.At(400, 320), (Rgb{0, 102, 0}));    // the bezel, dark green
    EXPECT_NE(p.At(380, 320), (Rgb{0, 102, 0}));    // beside the popup, the world
}

TEST(HostAvionics, ABuiltInScreensBeforeHookSuppressesTheSimulatorsDrawingAndTheAfterHookStillDraws) {
    // The G1000 PFD 1's popup: its 800 x 560 bezel at 0.96 (three quarters of the screen's width), so the
    // screen (640 x 480 at 80, 40) covers the screen's middle.
    for (const char* suppress : {"0", "1"}) {
        // Names the value of the pass in a failure message, since both passes run the same lines.
        SCOPED_TRACE(suppress);
        TempRoot root{TempRoot::kNothing};
        const std::string events = root.Path() + "events.txt";
        // The popup is shown at frame 1 and the devices text is taken at frame 3, so the hooks
        // have had frames to draw in before their result is read.
        WriteFile(events, "1 avionics-popup G1000_PFD_1 show\n3 avionics-text " + root.Path() + "devices.txt\n");
        const std::string picture = root.Path() + "screen.png";
        auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_AVIONICS_PLUGIN, "--events",
                             events, "--frames", "3", "--screenshot", picture},
                            ChildOptions().With(std::string("AVIONICS_SUPPRESS=") + suppress));
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        const bool suppressed = suppress[0] == '1';
        const std::string devices = ReadFile(root.Path() + "devices.txt");
        // Compared with the opposite of suppressed, so the simulator's own text must be present in
        // the first pass and absent in the second. The OVERLAY line below is expected in both,
        // because the after hook runs whatever the before hook answered.
        EXPECT_EQ(Has(devices, "G1000_PFD_1 8 464 G1000 PFD 1"), !suppressed) << devices;
        EXPECT_TRUE(Has(devices, "G1000_PFD_1 20 20 OVERLAY")) << devices;
        EXPECT_TRUE(Has(devices, "G1000_MFD 8 464 G1000 MFD")) << devices;  // not hooked: drawn
        // Goes on to the next pass instead of skipping the test, so the suppressed case still has
        // its text checked without an EGL device.
        if (!PicturesWork()) continue;
        simhost::Picture p;
        ASSERT_TRUE(simhost::ReadPng(picture, &p));
        // The simulator's dark glass, or (suppressed, nothing else drawn there) the texture's first black.
        EXPECT_EQ(p.At(512, 400), suppressed ? (Rgb{0, 0, 0}) : (Rgb{5, 13, 26}));
    }
}

// ---- in the test's own process ------------------------------------------------------------------

struct Seen {
    // One entry per call, in order of arrival, so a comparison with an exact list also catches
    // calls that are extra, missing or out of order.
    std::vector<std::string> events;
    int draws = 0;
    // The arguments of the latest brightness call, in the order rheostat, ambient light, bus volts
    // ratio.
    float brightnessAsked[3] = {0, 0, 0};
};
// Global because several of the callbacks get no useful reference value; the fixture's SetUp puts
// it back to empty.
Seen gSeen;

void Screen(void*) { ++gSeen.draws; }
// The reference value is read as a C string, so whatever registers this callback must pass one. It
// starts the entry and so proves that the device's own refcon came through. Returning 1 consumes
// the event.
int Touch(int x, int y, XPLMMouseStatus s, void* refcon) {
    gSeen.events.push_back(std::string(static_cast<const char*>(refcon)) + " touch " + std::to_string(x) + " " +
                           std::to_string(y) + " " + std::to_string(s));
    return 1;
}
int RightTouch(int x, int y, XPLMMouseStatus s, void*) {
    gSeen.events.push_back("right " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(s));
    return 1;
}
int Scroll(int x, int y, int wheel, int clicks, void*) {
    gSeen.events.push_back("scroll " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(wheel) + " " +
                           std::to_string(clicks));
    return 1;
}
// Records nothing, so moving the mouse over the screen adds no entry to the lists the tests
// compare.
XPLMCursorStatus Cursor(int, int, void*) { return xplm_CursorArrow; }
int Keyboard(char key, XPLMKeyFlags, char, void*, int losing) {
    // When focus is being lost the key carries no meaning, so the entry is chosen by the flag and
    // the key is left out.
    gSeen.events.push_back(losing ? std::string("lost focus") : std::string("key ") + key);
    return 1;
}
float Brightness(float rheo, float ambient, float volts, void*) {
    gSeen.brightnessAsked[0] = rheo, gSeen.brightnessAsked[1] = ambient, gSeen.brightnessAsked[2] = volts;
    // A fixed answer unlike the rheostat value of 0.6 used below, so a test can tell whether the
    // callback or the rheostat decided what is shown.
    return 0.25f;
}
// Returning 1 lets the simulator draw as well. The reference value must be a C string; it tells
// two hooks on one device apart.
int Before(XPLMDeviceID, int, void* refcon) {
    gSeen.events.push_back(std::string("before ") + static_cast<const char*>(refcon));
    return 1;
}

// Arrays instead of literals, because the structure holds plain char pointers.
char gId[] = "test_device";
char gName[] = "Test Device";

// A valid device that tests alter one field at a time. The 100 x 50 screen at (20, 20) leaves a
// margin of 20 on each side of the 140 x 90 bezel.
XPLMCreateAvionics_t DeviceParams() {
    XPLMCreateAvionics_t p;
    // Clears what is not set below: the bezel callbacks stay null and drawing on demand stays off.
    std::memset(&p, 0, sizeof p);
    p.structSize = sizeof p;
    p.screenWidth = 100, p.screenHeight = 50;
    p.bezelWidth = 140, p.bezelHeight = 90;
    p.screenOffsetX = 20, p.screenOffsetY = 20;
    p.drawCallback = Screen;
    p.screenTouchCallback = Touch;
    p.screenRightTouchCallback = RightTouch;
    p.screenScrollCallback = Scroll;
    p.screenCursorCallback = Cursor;
    p.keyboardCallback = Keyboard;
    p.brightnessCallback = Brightness;
    p.deviceID = gId;
    p.deviceName = gName;
    p.refcon = const_cast<char*>("device");
    return p;
}

class HostAvionicsInProcess : public ::testing::Test {
protected:
    HostSession host_;
    void SetUp() override {
        // Without this, entries and draw counts of an earlier test would show up in the next one's
        // comparisons.
        gSeen = Seen();
    }
};

TEST_F(HostAvionicsInProcess, EveryRefusalIsNullOrNoChange) {
    XPLMCreateAvionics_t good = DeviceParams();
    struct Case {
        const char* what;
        // A plain function pointer, which a lambda converts to only if it captures nothing.
        void (*spoil)(XPLMCreateAvionics_t&);
    };
    // Static, so that the capture-free lambdas may name them. The long one is six groups of ten
    // characters and one of five, 65 in all before the terminator.
    static char spaced[] = "has space", tooLong[] = "x123456789x123456789x123456789x123456789x123456789x123456789x1234";
    static char builtIn[] = "GNS430_1";
    // A row spoils a single field, so its refusal can have one cause. With the offset at 41, for
    // example, the screen would end at 41 + 100 = 141 in a bezel 140 wide.
    const Case cases[] = {
        {"size", [](XPLMCreateAvionics_t& p) { p.structSize = 32; }},
        {"no screen", [](XPLMCreateAvionics_t& p) { p.screenWidth = 0; }},
        {"huge screen", [](XPLMCreateAvionics_t& p) { p.screenHeight = 5000; }},
        {"screen outside the bezel", [](XPLMCreateAvionics_t& p) { p.screenOffsetX = 41; }},
        {"negative offset", [](XPLMCreateAvionics_t& p) { p.screenOffsetY = -1; }},
        {"no id", [](XPLMCreateAvionics_t& p) { p.deviceID = nullptr; }},
        {"spaced id", [](XPLMCreateAvionics_t& p) { p.deviceID = spaced; }},
        {"65-byte id", [](XPLMCreateAvionics_t& p) { p.deviceID = tooLong; }},
        {"a built-in device's id", [](XPLMCreateAvionics_t& p) { p.deviceID = builtIn; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so the damage of one does not carry over into the next.
        XPLMCreateAvionics_t p = good;
        c.spoil(p);
        EXPECT_EQ(XPLMCreateAvionicsEx(&p), nullptr) << c.what;
    }
    EXPECT_EQ(XPLMCreateAvionicsEx(nullptr), nullptr);
    // Shows that the refused calls left no half-made device in the list.
    EXPECT_EQ(simhost::AvionicsDevices().size(), 21u);  // the built-in ones only

    XPLMCustomizeAvionics_t hook;
    std::memset(&hook, 0, sizeof hook);
    // Neither of the two sizes this test file sees accepted, 104 for the current structure and 32
    // for the 4.0 one.
    hook.structSize = 100;
    hook.deviceId = xplm_device_GNS430_1;
    EXPECT_EQ(XPLMRegisterAvionicsCallbacksEx(&hook), nullptr);
    hook.structSize = sizeof hook;
    hook.deviceId = 20;  // unassigned
    EXPECT_EQ(XPLMRegisterAvionicsCallbacksEx(&hook), nullptr);
    EXPECT_EQ(XPLMRegisterAvionicsCallbacksEx(nullptr), nullptr);
    EXPECT_EQ(XPLMGetAvionicsHandle(21), nullptr);
    // Device numbers have gaps: 21 is refused while 24 is valid, although there are 21 devices. A
    // check of the number against the count would get both wrong.
    EXPECT_NE(XPLMGetAvionicsHandle(24), nullptr);  // the third MCDU

    // An address that no call handed out. The answers below have to come from looking the handle
    // up, not from reading through it.
    XPLMAvionicsID bogus = reinterpret_cast<XPLMAvionicsID>(0x123456789);
    EXPECT_EQ(XPLMIsAvionicsBound(bogus), 0);
    EXPECT_EQ(XPLMGetAvionicsBusVoltsRatio(bogus), -1.0f);
    EXPECT_EQ(XPLMIsAvionicsPopupVisible(bogus), 0);
    XPLMSetAvionicsPopupVisible(bogus, 1);
    XPLMDestroyAvionics(XPLMGetAvionicsHandle(xplm_device_G1000_MFD));
    // The null second argument asks just whether the device exists.
    EXPECT_TRUE(simhost::FindAvionics("G1000_MFD", nullptr));
    // Showing the popup of the bogus handle must not have opened a window.
    EXPECT_TRUE(simhost::Windows().empty());

    XPLMAvionicsID device = XPLMCreateAvionicsEx(&good);
    ASSERT_NE(device, nullptr);
    int l = 0, t = 0, r = 0, b = 0;
    XPLMGetAvionicsGeometry(device, &l, &t, &r, &b);
    XPLMSetAvionicsGeometry(device, 500, 100, 400, 200);  // inverted: ignored
    int l2 = 0, t2 = 0, r2 = 0, b2 = 0;
    XPLMGetAvionicsGeometry(device, &l2, &t2, &r2, &b2);
    // Compared with the bounds read before the call, so the check does not depend on where the
    // popup is placed at first.
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({l2, t2, r2, b2}));
    XPLMTakeAvionicsKeyboardFocus(device);  // the popup is hidden
    EXPECT_EQ(XPLMHasAvionicsKeyboardFocus(device), 0);
    XPLMSetAvionicsGeometryOS(device, 0, 100, 100, 0);  // not popped out: ignored
    XPLMUnregisterAvionicsCallbacks(device);             // a created device is destroyed, not unregistered
    EXPECT_TRUE(simhost::FindAvionics("test_device", nullptr));
    // The null or unchanged results above look alike; the messages confirm that the calls were
    // refused for the intended reasons.
    const std::string log = simhost::ReadLog();
    for (const char* line : {"XPLMCreateAvionicsEx: bad structure size (152 bytes); no device made",
                             "XPLMCreateAvionicsEx: the device id GNS430_1 is taken; no device made",
                             "XPLMRegisterAvionicsCallbacksEx: no built-in device 20; no handle",
                             "XPLMDestroyAvionics: a built-in device is never destroyed; ignored",
                             "XPLMTakeAvionicsKeyboardFocus: the popup is not shown; ignored"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

// The popup is shown at 140 x 90 centred on the screen: (442, 339)-(582, 429), its screen at (462, 359).
TEST_F(HostAvionicsInProcess, ThePopupTakesTheMouseAndTheKeyboardMovesAndPopsOut) {
    XPLMCreateAvionics_t params = DeviceParams();
    XPLMAvionicsID device = XPLMCreateAvionicsEx(&params);
    ASSERT_NE(device, nullptr);
    XPLMSetAvionicsPopupVisible(device, 1);
    int l = 0, t = 0, r = 0, b = 0;
    XPLMGetAvionicsGeometry(device, &l, &t, &r, &b);
    // (1024 - 140) / 2 = 442 and (768 - 90) / 2 = 339 give the lower left corner; the order is
    // left, top, right, bottom.
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({442, 429, 582, 339}));
    // Less the screen's corner (462, 359) this is texel (10, 5), the place expected for the click,
    // the right click and the wheel.
    simhost::MouseClick(472, 364);
    simhost::RightClick(472, 364);
    simhost::MouseWheel(472, 364, 0, 2);
    simhost::MouseMove(475, 370);
    EXPECT_EQ(simhost::CursorStatus(), xplm_CursorArrow);
    int x = -1, y = -1;
    EXPECT_EQ(XPLMIsCursorOverAvionics(device, &x, &y), 1);
    // 475 - 462 = 13 across and 370 - 359 = 11 up.
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 11);
    simhost::MouseMove(445, 342);  // the bezel
    // The point is inside the popup but 3 texels into the bezel, and only the screen counts. Null
    // outputs are accepted.
    EXPECT_EQ(XPLMIsCursorOverAvionics(device, nullptr, nullptr), 0);
    XPLMTakeAvionicsKeyboardFocus(device);
    EXPECT_EQ(XPLMHasAvionicsKeyboardFocus(device), 1);
    simhost::KeyEvent('q', xplm_DownFlag, 'Q');
    // Null hands the keyboard back to the simulator, which makes the device's keyboard callback
    // run once more with its losing flag set.
    XPLMTakeKeyboardFocus(nullptr);
    EXPECT_EQ(gSeen.events, std::vector<std::string>({"device touch 10 5 1", "device touch 10 5 3", "right 10 5 1",
                                                      "right 10 5 3", "scroll 10 5 0 2", "key q", "lost focus"}));

    // Twice the size: the same texels under twice the offset.
    XPLMSetAvionicsGeometry(device, 100, 280, 380, 100);
    gSeen.events.clear();
    // The offset of (60, 50) halves to bezel texel (30, 25); less the screen's offset of 20 that
    // is (10, 5) again.
    simhost::MouseClick(100 + 2 * 30, 100 + 2 * 25);
    EXPECT_EQ(gSeen.events, std::vector<std::string>({"device touch 10 5 1", "device touch 10 5 3"}));

    XPLMPopOutAvionics(device);
    EXPECT_EQ(XPLMIsAvionicsPoppedOut(device), 1);
    XPLMGetAvionicsGeometryOS(device, &l, &t, &r, &b);
    // Popping out keeps the bounds the popup had, now read through the calls for the operating
    // system's coordinates.
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({100, 280, 380, 100}));
    gSeen.events.clear();
    simhost::MouseClick(160, 150);  // nothing of the simulator's screen is there any more
    EXPECT_TRUE(gSeen.events.empty());
    XPLMSetAvionicsGeometryOS(device, 2000, 300, 2100, 200);  // on no monitor: ignored
    XPLMGetAvionicsGeometryOS(device, &l, &t, &r, &b);
    EXPECT_EQ(l, 100);
    XPLMSetAvionicsGeometryOS(device, 600, 300, 900, 100);
    XPLMGetAvionicsGeometryOS(device, &l, &t, &r, &b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({600, 300, 900, 100}));
    XPLMDestroyAvionics(device);
    EXPECT_FALSE(simhost::FindAvionics("test_device", nullptr));
    EXPECT_TRUE(simhost::Windows().empty());  // its popup went with it
}

TEST_F(HostAvionicsInProcess, BrightnessBusVoltsDrawingOnDemandAndHooksInOrder) {
    // A bound built-in device's rheostat is its slot of the brightness array.
    XPLMAvionicsID pfd = XPLMGetAvionicsHandle(xplm_device_G1000_PFD_1);
    // The slot is chosen by the device number, so the MFD's slot must still hold 1.0 below.
    XPLMSetAvionicsBrightnessRheo(pfd, 0.4f);
    std::vector<float> slots;
    ASSERT_TRUE(simhost::GetFloats("sim/cockpit2/switches/instrument_brightness_ratio", &slots));
    ASSERT_EQ(slots.size(), 32u);
    EXPECT_FLOAT_EQ(slots[xplm_device_G1000_PFD_1], 0.4f);
    EXPECT_FLOAT_EQ(slots[xplm_device_G1000_MFD], 1.0f);
    // Out of range on purpose: 7 is held to the top of the range, 1.
    XPLMSetAvionicsBrightnessRheo(pfd, 7.0f);
    EXPECT_FLOAT_EQ(XPLMGetAvionicsBrightnessRheo(pfd), 1.0f);
    // 14 volts must read as a ratio of 0.5, so 28 counts as full. The created device further down
    // relies on this setting too.
    ASSERT_TRUE(simhost::SetFloats("sim/cockpit2/electrical/bus_volts", {14.0f}));
    EXPECT_FLOAT_EQ(XPLMGetAvionicsBusVoltsRatio(pfd), 0.5f);
    EXPECT_FLOAT_EQ(XPLMGetAvionicsBusVoltsRatio(XPLMGetAvionicsHandle(xplm_device_GNS430_2)), -1.0f);  // unbound

    // A created device keeps its own rheostat; bound, its brightness callback chooses what is shown.
    XPLMCreateAvionics_t params = DeviceParams();
    params.drawOnDemand = 1;
    XPLMAvionicsID device = XPLMCreateAvionicsEx(&params);
    XPLMSetAvionicsBrightnessRheo(device, 0.6f);
    // A created device starts unbound; binding it lets the bus volts and the brightness callback
    // come into play.
    ASSERT_TRUE(simhost::SetAvionicsBound("test_device", true));
    simhost::StepFrames(3);
    simhost::AvionicsInfo info;
    ASSERT_TRUE(simhost::FindAvionics("test_device", &info));
    // The callback's 0.25 is shown, although the rheostat stands at 0.6, which the callback merely
    // received as its first argument.
    EXPECT_FLOAT_EQ(info.shownBrightness, 0.25f);
    EXPECT_FLOAT_EQ(gSeen.brightnessAsked[0], 0.6f);
    EXPECT_FLOAT_EQ(gSeen.brightnessAsked[2], 0.5f);
    EXPECT_EQ(gSeen.draws, 1);  // on demand: once at first, then only when asked
    // One request, then two frames: the count may go up by one, since the request is used up by
    // the drawing it causes.
    XPLMAvionicsNeedsDrawing(device);
    simhost::StepFrames(2);
    EXPECT_EQ(gSeen.draws, 2);

    // Hooks run in registration order; the 4.0 structure (32 bytes) has its reference value at 24.
    XPLMCustomizeAvionics_t hook;
    std::memset(&hook, 0, sizeof hook);
    hook.structSize = sizeof hook;
    hook.deviceId = xplm_device_G1000_MFD;
    hook.drawCallbackBefore = Before;
    hook.refcon = const_cast<char*>("first");
    XPLMAvionicsID first = XPLMRegisterAvionicsCallbacksEx(&hook);
    // Built byte by byte because the current type has another layout: offset 24, the old refcon,
    // holds a callback there. The host must therefore go by the stored size. Bytes 16 to 23 stay
    // zero, which means no after hook.
    unsigned char old[32] = {};
    const int oldSize = 32;
    const XPLMDeviceID mfd = xplm_device_G1000_MFD;
    XPLMAvionicsCallback_f before = Before;
    const char* second = "second";
    std::memcpy(old, &oldSize, 4);
    std::memcpy(old + 4, &mfd, 4);
    std::memcpy(old + 8, &before, 8);
    // Copies the pointer itself, 8 bytes, not the text it points to.
    std::memcpy(old + 24, &second, 8);
    XPLMAvionicsID secondHook = XPLMRegisterAvionicsCallbacksEx(reinterpret_cast<XPLMCustomizeAvionics_t*>(old));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(secondHook, nullptr);
    // Two hooks on one device need separate handles, or the first could not be removed without the
    // second.
    EXPECT_NE(first, secondHook);
    gSeen.events.clear();
    simhost::StepFrame();
    EXPECT_EQ(gSeen.events, std::vector<std::string>({"before first", "before second"}));
    // Takes away one hook of two; the next frame must still call the other.
    XPLMUnregisterAvionicsCallbacks(first);
    gSeen.events.clear();
    simhost::StepFrame();
    EXPECT_EQ(gSeen.events, std::vector<std::string>({"before second"}));
}

}  // namespace
