// The desktop: monitors (simhost --monitors), a third-party style C plugin popping its window out onto a
// monitor and keeping a VR size, menu items that run commands, the aircraft's menu; in the test's own
// process, OS and VR geometry refusals and native widget windows positioned like modern windows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostDesktop.h"
#include "SimHostPictures.h"
#include "SimHostWindows.h"
#include "XPLMDisplay.h"
#include "XPLMPlugin.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

namespace {

using hosttest::Lines;

// Keeps the lines in the order of the text. The comparison looks at no more than prefix.size()
// characters, so a line shorter than the prefix is unequal and drops out.
std::vector<std::string> Matching(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(text))
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    return lines;
}

TEST(HostDesktop, AChecklistPluginPopsItsWindowOutOntoAMonitorAndItsMenuItemRunsACommand) {
    TempRoot root{TempRoot::kNothing};
    const std::string events = root.Path() + "events.txt";
    // The same item is picked twice. The flap request of 0.6666667 printed at the end fits two
    // steps of one third, so a lost or repeated command would show.
    WriteFile(events, "1 menu Plugins/Checklist/Flaps down\n2 menu Plugins/Checklist/Flaps down\n");
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_CHECKLIST_PLUGIN, "--monitors",
                         "1024x768,1920x1080", "--events", events, "--print", "sim/flightmodel/controls/flaprqst"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    // The four numbers are left, top, right and bottom. The second monitor stands right of the
    // first: 1024 + 1920 = 2944. The window lands 50 in from that monitor's left edge and 50 below
    // its top (1074, 1030) and keeps its size of 300 by 200.
    EXPECT_EQ(Matching(ReadFile(root.Path() + "Log.txt"), "checklist: "),
              std::vector<std::string>({"checklist: vr 0", "checklist: monitor global 0: 0 768 1024 0",
                                        "checklist: monitor os 0: 0 768 1024 0", "checklist: monitor os 1: 1024 1080 2944 0",
                                        "checklist: popped out 1 at 100 500 400 300",
                                        "checklist: moved to 1074 1030 1374 830", "checklist: in vr 0, vr size 320 240",
                                        "checklist: command item 0, bad command -1", "checklist: no aircraft menu"}));
    EXPECT_NE(run.out.find("sim/flightmodel/controls/flaprqst = 0.6666667"), std::string::npos) << run.out;
    const std::string log = ReadFile(root.Path() + "Log.txt");
    for (const char* line : {"XPLMSetWindowGeometryOS: the window is not popped out; ignored",
                             "XPLMSetWindowPositioningMode: VR is not active (sim/graphics/VR/enabled is 0); ignored",
                             "XPLMFindAircraftMenu: only the user's aircraft's plugins have its menu; null"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST(HostDesktop, TheUsersAircraftsPluginGetsTheAircraftMenu) {
    TempRoot root{TempRoot::kNothing};
    // Loaded from inside the user's aircraft's folder, as the simulator loads an aircraft's plugins.
    const std::string folder = root.Path() + "Aircraft/Laminar Research/Cessna 172SP/plugins/checklist/64";
    // The single quotes hold the spaces in the folder's name. HOST_CHECKLIST_PLUGIN is joined to
    // the text around it at compile time, so it must be defined as a string literal.
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && cp '" HOST_CHECKLIST_PLUGIN "' '" + folder + "/lin.xpl'").c_str()), 0);
    const std::string events = root.Path() + "events.txt";
    WriteFile(events, "1 menu Aircraft/Landing lights\n");
    // This is the same plugin binary that logs "no aircraft menu" in the test above; the folder it
    // is loaded from is what gives it the menu.
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", folder + "/lin.xpl", "--events", events,
                         "--print", "sim/cockpit/electrical/landing_lights_on"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(Matching(ReadFile(root.Path() + "Log.txt"), "checklist: aircraft"),
              std::vector<std::string>({"checklist: aircraft menu item 0"}));
    EXPECT_NE(run.out.find("sim/cockpit/electrical/landing_lights_on = 1"), std::string::npos) << run.out;
}

TEST(HostDesktop, TheMonitorsOptionTakesSizesAndRefusesTheRest) {
    // In turn: no height, nothing after the x, a zero width, an empty entry after the comma, a
    // width too large, and nine monitors whose sizes are each well formed.
    for (const char* bad : {"1024", "1024x", "0x768", "1024x768,", "20000x768", "1x1,1x1,1x1,1x1,1x1,1x1,1x1,1x1,1x1"}) {
        TempRoot root{TempRoot::kNothing};
        auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--monitors", bad});
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find(std::string("bad value for --monitors: \"") + bad + "\" (expected WxH[,WxH...])"),
                  std::string::npos)
            << run.err;
    }
}

// ---- in the test's own process ------------------------------------------------------------------

class HostDesktopInProcess : public ::testing::Test {
protected:
    HostSession host_;
};

void Draw(XPLMWindowID, void*) {}

// y grows upward, so top is the larger number. The window is 300 wide and 200 high, and the
// expected positions below count on that size.
XPLMWindowID ModernWindow() {
    XPLMCreateWindow_t p;
    std::memset(&p, 0, sizeof p);
    p.structSize = sizeof p;
    p.left = 10, p.top = 210, p.right = 310, p.bottom = 10;
    p.visible = 1;
    p.drawWindowFunc = Draw;
    p.layer = xplm_WindowLayerFloatingWindows;
    return XPLMCreateWindowEx(&p);
}

TEST_F(HostDesktopInProcess, TheMainMonitorIsTheScreenAndOsGeometryIsOnlyForPoppedOutWindows) {
    // The picture surface keeps the size it was made with (ctest runs each test in a process of its own).
    if (simhost::PicturesAvailable()) GTEST_SKIP() << "pictures were started in this process";
    // The first size is the main monitor. The second lies to its right, over x 1280 to 2080, which
    // decides which of the OS positions below are on a monitor.
    ASSERT_TRUE(simhost::SetMonitors({{1280, 1024}, {800, 600}}));
    int w = 0, h = 0, l = 0, t = 0, r = 0, b = 0;
    XPLMGetScreenSize(&w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
    XPLMGetScreenBoundsGlobal(&l, &t, &r, &b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({0, 1024, 1280, 0}));
    EXPECT_FALSE(simhost::SetMonitors({}));
    EXPECT_FALSE(simhost::SetMonitors({{0, 5}}));
    EXPECT_EQ(simhost::Monitors().size(), 2u);

    XPLMWindowID window = ModernWindow();
    XPLMGetWindowGeometryOS(window, &l, &t, &r, &b);  // inside the screen: where it is
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({10, 210, 310, 10}));
    XPLMSetWindowPositioningMode(window, xplm_WindowCenterOnMonitor, 1);  // no simulator there: the main one
    XPLMGetWindowGeometry(window, &l, &t, &r, &b);
    // Centred on 1280 by 1024: left is (1280 - 300) / 2 = 490 and bottom is (1024 - 200) / 2 =
    // 412.
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({490, 612, 790, 412}));
    // Comes before the OS calls, since the host ignores OS geometry for a window that is not
    // popped out.
    XPLMSetWindowPositioningMode(window, xplm_WindowPopOut, 0);
    XPLMSetWindowGeometryOS(window, 1300, 500, 1200, 400);  // right left of left
    XPLMSetWindowGeometryOS(window, 5000, 500, 5100, 400);  // on no monitor
    XPLMGetWindowGeometryOS(window, &l, &t, &r, &b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({490, 612, 790, 412}));
    XPLMSetWindowGeometryOS(window, 1300, 500, 1500, 400);
    XPLMGetWindowGeometryOS(window, &l, &t, &r, &b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({1300, 500, 1500, 400}));
    XPLMGetWindowGeometry(window, &l, &t, &r, &b);  // its place inside the simulator stays
    EXPECT_EQ(l, 490);

    XPLMGetWindowGeometryVR(window, &w, &h);  // its own size until one is set
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    // The negative width makes the host refuse the call, so the window goes on reporting its own
    // size. The read that follows shows that the height pointer may be null.
    XPLMSetWindowGeometryVR(window, -5, 10);
    XPLMGetWindowGeometryVR(window, &w, nullptr);
    EXPECT_EQ(w, 300);
    // VR is not active here, so the request is ignored and the window stays popped out instead of
    // losing the mode it had.
    XPLMSetWindowPositioningMode(window, xplm_WindowVR, -1);
    EXPECT_EQ(XPLMWindowIsInVR(window), 0);
    EXPECT_EQ(XPLMWindowIsPoppedOut(window), 1);
    XPLMWindowID old = XPLMCreateWindow(0, 100, 100, 0, 1, Draw, nullptr, nullptr, nullptr);
    XPLMSetWindowPositioningMode(old, xplm_WindowPopOut, -1);  // old windows do not pop out
    EXPECT_EQ(XPLMWindowIsPoppedOut(old), 0);
}

TEST_F(HostDesktopInProcess, ANativeWidgetWindowIsPositionedLikeAModernWindowAndItsWidgetsFollow) {
    for (bool native : {false, true}) {
        SCOPED_TRACE(native);
        HostSession caseHost;
        // Set before the root widget is created, so that its window is made in the mode under
        // test.
        XPLMEnableFeature("XPLM_USE_NATIVE_WIDGET_WINDOWS", native);
        XPWidgetID root = XPCreateWidget(100, 400, 300, 200, 1, "Native", 1, nullptr, xpWidgetClass_MainWindow);
        XPWidgetID button = XPCreateWidget(110, 380, 190, 360, 1, "OK", 0, root, xpWidgetClass_Button);
        XPLMWindowID window = XPGetWidgetUnderlyingWindow(root);
        ASSERT_NE(window, nullptr);
        XPLMSetWindowPositioningMode(window, xplm_WindowCenterOnMonitor, -1);
        int l = 0, t = 0, r = 0, b = 0;
        XPGetWidgetGeometry(root, &l, &t, &r, &b);
        // Without native windows the root has an old-style window, which does not take positioning
        // modes, so the widget stays put and the rest of the pass does not apply.
        if (!native) {
            EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({100, 400, 300, 200}));
            continue;
        }
        // The 200 by 200 window is centred on (512, 384), the middle of a 1024 by 768 screen: 512
        // - 100 = 412 and 384 + 100 = 484.
        EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({412, 484, 612, 284}));
        XPGetWidgetGeometry(button, &l, &t, &r, &b);
        // The root moved 312 right and 84 up, and the button by the same: 110 + 312 = 422 and 380
        // + 84 = 464.
        EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({422, 464, 502, 444}));
        XPLMSetWindowPositioningMode(window, xplm_WindowPopOut, -1);
        EXPECT_EQ(XPLMWindowIsPoppedOut(window), 1);
    }
}

}  // namespace
