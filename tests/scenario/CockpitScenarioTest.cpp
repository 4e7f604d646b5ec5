// The cockpit and the desktop from a script: avionics devices drawn and hooked, flight plans, popped-out
// windows and monitors, menu items bound to commands, host functions through ctypes and the error
// callback, the refusals, and what a stop releases.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PanelDesk.h"
#include "SimHostAvionics.h"
#include "SimHostMenus.h"
#include "SimHostPictures.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Mesa keeps some allocations until the process ends; a picture run does not count them as leaks.
void QuietMesaLeaks() {
    // Options already set are kept and the new one is joined with a colon: "a=1" becomes
    // "a=1:detect_leaks=0", while an unset or empty variable gives just "detect_leaks=0" with no
    // leading colon. getenv may return null, so the pointer is tested before a std::string is
    // built from it.
    const char* now = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(now ? now : "") + (now && *now ? ":" : "") + "detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}

// The added newlines make the match cover whole lines, the first one included: "b 1" is found
// neither in "ab 1\n" nor in "b 12\n". A last line with no newline at its end is not found.
bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// A created device (a 200 x 100 screen at (20, 20) of a 240 x 140 bezel, its popup centred on the
// screen at (392, 314)-(632, 454)) and a hook on the G1000 PFD 1 whose before callback answers SUPPRESS.
const char* kAvionicsScript = R"(
    |import XPLMDisplay as D, XPLMGraphics as G
    |class Scriptorion:
    |    def XPluginStart(self):
    |        return 'Avionics', 'test.avionics', ''
    |    def XPluginEnable(self):
    |        self.dev = D.XPLMCreateAvionicsEx(self, 200, 100, 240, 140, 20, 20, 0, None, self.screen,
    |            None, None, None, None, self.touch, None, None, None, None, None, 'py_dev', 'Py Device', 7)
    |        self.hook = D.XPLMRegisterAvionicsCallbacksEx(self, D.xplm_device_G1000_PFD_1, self.before,
    |            self.after, None, None, None, None, None, None, None, None, None, 9)
    |        D.XPLMSetAvionicsPopupVisible(self.dev, 1)
    |        l, t, r, b = [], [], [], []
    |        D.XPLMGetAvionicsGeometry(self.dev, l, t, r, b)
    |        print('popup', D.XPLMIsAvionicsPopupVisible(self.dev), l + t + r + b)
    |    def screen(self, ref):
    |        G.XPLMDrawString([1.0, 1.0, 1.0], 10, 50, 'PYSCREEN %d' % ref, 0, 0)
    |    def touch(self, x, y, status, ref):
    |        print('touch', x, y, status, ref)
    |        return 1
    |    def before(self, device, isBefore, ref):
    |        return SUPPRESS
    |    def after(self, device, isBefore, ref):
    |        G.XPLMDrawString([1.0, 1.0, 0.0], 20, 20, 'AFTER %d %d %d' % (device, isBefore, ref), 0, 0)
    |        return 1
)";

}  // namespace

TEST(CockpitScenario, ACreatedDeviceIsDrawnAndTouchedAndABuiltInScreensBeforeHookSuppressesItsDrawing) {
    QuietMesaLeaks();
    // Both answers of the before callback are tried with the rest of the script equal, so a
    // difference in the drawing between the passes comes from that answer. Each pass has its own
    // root, so no output carries over.
    for (int suppress : {0, 1}) {
        SCOPED_TRACE(suppress);
        TempRoot root;
        // The before callback answers 0 to suppress, 1 to let the simulator draw.
        root.WriteScript("SC_avionics.py", "SUPPRESS = " + std::to_string(1 - suppress) + "\n" + Dedent(kAvionicsScript));
        // The click hits the middle of the device's screen: the bezel starts at (392, 314) and the
        // screen 20 further in, so 512 - 412 = 100 and 384 - 334 = 50. Those are the coordinates
        // the touch callable prints, once with status 1 for the press and once with 3 for the
        // release, each followed by the refCon 7.
        WriteFile(root.Path() + "events.txt", "2 avionics-text " + root.Path() + "devices.txt\n2 click 512 384\n");
        ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--events", root.Path() + "events.txt",
                                        "--frames", "3", "--screenshot", root.Path() + "screen.png"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(root.Output(), "popup 1 [392, 454, 632, 314]\ntouch 100 50 1 7\ntouch 100 50 3 7\n") << root.Log();
        EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
        const std::string devices = ReadFile(root.Path() + "devices.txt");
        EXPECT_TRUE(HasLine(devices, "py_dev 10 50 PYSCREEN 7")) << devices;
        EXPECT_TRUE(HasLine(devices, "G1000_PFD_1 20 20 AFTER 6 0 9")) << devices;
        // The simulator's own text for PFD 1 must be there exactly when the before callback
        // answered 1, which is the pass with suppress 0. The after hook's line is expected in both
        // passes.
        EXPECT_EQ(HasLine(devices, "G1000_PFD_1 8 464 G1000 PFD 1"), suppress == 0) << devices;
        EXPECT_TRUE(HasLine(devices, "G1000_MFD 8 464 G1000 MFD")) << devices;  // not hooked: drawn

        // The popup's screen (black until drawn) shows the script's light text at texel (10, 50).
        simhost::Picture picture;
        std::string error;
        ASSERT_TRUE(simhost::ReadPng(root.Path() + "screen.png", &picture, &error)) << error;
        // The script's text starts at texel (10, 50), which lands at x 392 + 20 + 10 = 422 and y
        // 314 + 20 + 50 = 384, inside the box scanned. As 384 is half the screen's 768 rows, it is
        // the same height counted from the top or from the bottom.
        int light = 0;
        for (int y = 380; y < 400; ++y)
            for (int x = 420; x < 520; ++x) {
                const simhost::Picture::Rgb p = picture.At(x, y);
                light += p.r > 100 && p.g > 100 && p.b > 100;
            }
        // Of the 2000 pixels scanned, more than 20 light ones are enough: the check tells text
        // from an empty black screen without depending on the exact glyph shapes.
        EXPECT_GT(light, 20);
    }
}

TEST(CockpitScenario, AFlightPlanIsBuiltSavedAndLoadedBackEqualAndDirectToChangesTheDestination) {
    TempRoot root;
    // Plans are read back through entries(), so the built and the loaded one are compared field by
    // field, with positions rounded to two decimals. Comparing the saved texts as well can catch a
    // difference that the rounding would hide.
    root.WriteScript("SC_plan.py", R"(
        |import XPLMNavigation as N
        |P = N.xplm_Fpl_Pilot_Primary
        |def airport(code):
        |    return N.XPLMFindNavAid(None, code, None, None, None, N.xplm_Nav_Airport)
        |def entries():
        |    found = []
        |    for i in range(N.XPLMCountFMSFlightPlanEntries(P)):
        |        t, ident, ref, alt, lat, lon = [], [], [], [], [], []
        |        N.XPLMGetFMSFlightPlanEntryInfo(P, i, t, ident, ref, alt, lat, lon)
        |        found.append((t[0], ident[0], alt[0], round(lat[0], 2), round(lon[0], 2)))
        |    return found
        |class Scriptorion:
        |    def XPluginStart(self):
        |        N.XPLMSetFMSFlightPlanEntryInfo(P, 0, airport('KSEA'), 0)
        |        N.XPLMSetFMSFlightPlanEntryLatLonWithId(P, 1, 47.5, -122.0, 5000, 'WPT1')
        |        N.XPLMSetFMSFlightPlanEntryInfo(P, 2, airport('KPDX'), 0)
        |        built = entries()
        |        print(built)
        |        text = N.XPLMSaveFMSFlightPlan(0)
        |        print('text', 'ADEP KSEA' in text, 'ADES KPDX' in text, 'NUMENR 3' in text)
        |        for i in range(3):
        |            N.XPLMClearFMSFlightPlanEntry(P, i)
        |        print('cleared', N.XPLMCountFMSFlightPlanEntries(P))
        |        N.XPLMLoadFMSFlightPlan(0, text)
        |        print('loaded equal', entries() == built, N.XPLMSaveFMSFlightPlan(0) == text)
        |        # The co-pilot's device keeps its own plan.
        |        print('co-pilot', N.XPLMCountFMSFlightPlanEntries(N.xplm_Fpl_CoPilot_Primary))
        |        print('destination', N.XPLMGetDestinationFMSFlightPlanEntry(P), N.XPLMGetGPSDestination() == airport('KSEA'))
        |        N.XPLMSetDirectToFMSFlightPlanEntry(P, 2)
        |        print('direct to', N.XPLMGetDestinationFMSFlightPlanEntry(P), N.XPLMGetGPSDestination() == airport('KPDX'))
        |        # The legacy FMS is the pilot's primary plan.
        |        print('legacy', N.XPLMCountFMSEntries(), N.XPLMGetDestinationFMSEntry())
        |        return 'Plan', 'test.plan', ''
    )");
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Entry types are 1 for an airport and 2048 for a latitude and longitude point. After the load
    // the destination is entry 1, so the GPS destination is not KSEA; the direct-to moves it to
    // entry 2, where it is KPDX, and the legacy calls then report the same 3 entries and
    // destination 2.
    EXPECT_EQ(root.Output(),
              "[(1, 'KSEA', 0, 47.45, -122.31), (2048, 'WPT1', 5000, 47.5, -122.0), (1, 'KPDX', 0, 45.59, -122.6)]\n"
              "text True True True\ncleared 0\nloaded equal True True\nco-pilot 0\ndestination 1 False\n"
              "direct to 2 True\nlegacy 3 2\n")
        << root.Log();
}

TEST(CockpitScenario, APoppedOutWindowHasOsGeometryOnTheSecondMonitorAndTheMonitorsAreEnumerated) {
    TempRoot root;
    root.WriteScript("SC_desk.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Desk', 'test.desk', ''
        |    def XPluginEnable(self):
        |        seen = []
        |        D.XPLMGetAllMonitorBoundsOS(lambda *bounds: seen.append(bounds), 'os')
        |        D.XPLMGetAllMonitorBoundsGlobal(lambda *bounds: seen.append(bounds), 'global')
        |        print(seen)
        |        w = D.XPLMCreateWindowEx(self, 100, 400, 300, 200, 1, lambda *a: None, lambda *a: 1,
        |                                 lambda *a: None, None, None, 0, 1, 1, None)
        |        def geometry():
        |            l, t, r, b = [], [], [], []
        |            D.XPLMGetWindowGeometryOS(w, l, t, r, b)
        |            return l + t + r + b
        |        print('inside', D.XPLMWindowIsPoppedOut(w), geometry())
        |        D.XPLMSetWindowGeometryOS(w, 1100, 500, 1300, 300)  # not popped out: nothing moves
        |        D.XPLMSetWindowPositioningMode(w, D.xplm_WindowPopOut, -1)
        |        D.XPLMSetWindowGeometryOS(w, 1100, 500, 1300, 300)
        |        print('popped out', D.XPLMWindowIsPoppedOut(w), geometry())
        |        D.XPLMSetWindowGeometryOS(w, 5000, 500, 5200, 300)  # on no monitor: nothing moves
        |        print('off the desktop', geometry())
        |        width, height = [], []
        |        D.XPLMGetWindowGeometryVR(w, width, height)  # the window's own size until one is set
        |        print('vr own', width, height)
        |        D.XPLMSetWindowGeometryVR(w, 320, 240)
        |        D.XPLMGetWindowGeometryVR(w, width, height)  # item 0 replaced
        |        print('vr', D.XPLMWindowIsInVR(w), width, height)
    )");
    // The monitors stand side by side: the first is 1024 wide, the second runs from 1024 to 1824.
    // Bounds come as left, top, right, bottom, so the second is (1024, 600, 1824, 0). The window
    // at 1100 to 1300 lies wholly on it, while 5000 is past the right edge of the desktop.
    ChildResult run =
        RunChild({SimhostPath(), "--root", root.Path(), "--frames", "1", "--monitors", "1024x768,800x600"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The os bounds list both monitors, the global ones just monitor 0. The VR size first equals
    // the popped-out window's own, 1300 - 1100 = 200 by 500 - 300 = 200, and then the 320 by 240
    // the script set.
    EXPECT_EQ(root.Output(),
              "[(0, 0, 768, 1024, 0, 'os'), (1, 1024, 600, 1824, 0, 'os'), (0, 0, 768, 1024, 0, 'global')]\n"
              "inside 0 [100, 400, 300, 200]\npopped out 1 [1100, 500, 1300, 300]\n"
              "off the desktop [1100, 500, 1300, 300]\nvr own [200] [200]\nvr 0 [320] [240]\n")
        << root.Log();
}

TEST(CockpitScenario, AMenuItemBoundToACommandRunsItAndTheAircraftMenuIsNotAScriptsToFind) {
    TempRoot root;
    root.WriteScript("SC_gear.py", R"(
        |import XPLMMenus as M, XPLMUtilities as U, XPLMDataAccess as DA
        |GEAR = DA.XPLMFindDataRef('sim/cockpit/switches/gear_handle_status')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        plugins = M.XPLMFindPluginsMenu()
        |        self.menu = M.XPLMCreateMenu(self, 'Gear', plugins, M.XPLMAppendMenuItem(plugins, 'Gear', 0, 1),
        |                                     self.handler, 0)
        |        toggle = U.XPLMFindCommand('sim/flight_controls/landing_gear_toggle')
        |        print('items', M.XPLMAppendMenuItemWithCommand(self.menu, 'Toggle', toggle),
        |              M.XPLMAppendMenuItem(self.menu, 'Plain', 5, 1),
        |              M.XPLMAppendMenuItemWithCommand(self.menu, 'Unknown', 0))
        |        print('aircraft menu', M.XPLMFindAircraftMenu())
        |        print('gear before', DA.XPLMGetDatai(GEAR))
        |        return 'Gear', 'test.gear', ''
        |    def handler(self, menuRef, itemRef):
        |        print('handler', itemRef, 'gear', DA.XPLMGetDatai(GEAR))
    )");
    // The order matters: Toggle comes in frame 2 and Plain in frame 3, so the handler called for
    // Plain reads the gear state that the command has already changed from 0 to 1.
    WriteFile(root.Path() + "events.txt", "2 menu Plugins/Gear/Toggle\n3 menu Plugins/Gear/Plain\n");
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--events", root.Path() + "events.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The command's item runs the command, not the menu's handler; the plain item calls the handler.
    EXPECT_EQ(root.Output(), "items 0 1 -1\naircraft menu 0\ngear before 0\nhandler 5 gear 1\n") << root.Log();
}

// Two scripts' error callbacks both hear the host's report of a bad handle, in load order; a third that
// dropped its own with None hears nothing. The report is provoked through ctypes, with the address
// XPLMFindSymbol gives.
TEST(CockpitScenario, HostFunctionsAreCalledThroughCtypesAndEveryScriptsErrorCallbackHearsTheHost) {
    TempRoot root;
    // Each listener registers twice, so the output also shows that a script has one error callback
    // at a time: the 'first' one prints nothing, because the second call replaces it or, in script
    // c, clears it.
    const std::string listener = R"(
        |import XPLMUtilities as U
        |class Scriptorion:
        |    def XPluginStart(self):
        |        U.XPLMSetErrorCallback(self, lambda message: print(NAME, 'first', message))
        |        U.XPLMSetErrorCallback(self, None if NAME == 'c' else lambda message: print(NAME, 'heard', message))
        |        return NAME, 'test.' + NAME, ''
    )";
    // NAME is put in front as an unindented line, so the body has to lose its indentation before
    // the two are joined; Python would reject the mix otherwise.
    for (const char* name : {"a", "b", "c"})
        root.WriteScript(std::string("SC_") + name + ".py", std::string("NAME = '") + name + "'\n" + Dedent(listener));
    // The bad handle is passed in XPluginEnable, after the listeners have registered in
    // XPluginStart, and as the last step, so the screen line comes before the reports. The ctypes
    // prototypes must match the C functions, here no result and pointers to int for the two sizes,
    // or the call would pass its arguments wrongly. An unknown name gives 0, which must not be
    // called.
    root.WriteScript("SC_z.py", R"(
        |import ctypes
        |import XPLMUtilities as U
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'z', 'test.z', ''
        |    def XPluginEnable(self):
        |        width, height = ctypes.c_int(), ctypes.c_int()
        |        size = ctypes.CFUNCTYPE(None, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int))
        |        size(U.XPLMFindSymbol('XPLMGetScreenSize'))(ctypes.byref(width), ctypes.byref(height))
        |        print('screen', width.value, height.value, 'unknown', U.XPLMFindSymbol('NoSuchFunction'))
        |        unload = ctypes.CFUNCTYPE(None, ctypes.c_void_p)(U.XPLMFindSymbol('XPLMUnloadObject'))
        |        unload(12345)
    )");
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string message = "XPLMUnloadObject: the handle is no object the plugin holds";
    EXPECT_EQ(root.Output(), "screen 1024 768 unknown 0\na heard " + message + "\nb heard " + message + "\n")
        << root.Log();
}

namespace {

// A call and what the script sees: a Python error naming the function and the argument, or the host's
// documented answer (a null handle, an unchanged state).
struct Refusal {
    // A Python expression, evaluated with SELF, DEV, HOOK and the XPLM modules in scope. It is
    // written into the script between double quotes, so it must not contain a double quote, and a
    // backslash would be read as an escape.
    const char* call;
    // One line of output: the repr of the result, which is why an empty string appears as two
    // quotes, or the exception's type name, a colon and its message.
    const char* seen;
};

// The rows run in order in one script and share DEV, HOOK and the host's state, so a row that
// changed either handle could alter the answers below it. DEV already holds the id py_dev:
// create('py_dev') therefore gets 0, and the row with draw=5 shows that the callable is checked
// before the id.
const Refusal kRefusals[] = {
    {"D.XPLMDestroyAvionics(SELF, 0)",
     "ValueError: XPLMDestroyAvionics() argument 2: the handle is no avionics device of this script"},
    {"D.XPLMDestroyAvionics(SELF, HOOK)",
     "ValueError: XPLMDestroyAvionics() argument 2: the handle is no avionics device of this script"},
    {"D.XPLMDestroyAvionics(object(), DEV)",
     "ValueError: XPLMDestroyAvionics() argument 2: the handle is no avionics device of this script"},
    {"D.XPLMUnregisterAvionicsCallbacks(SELF, DEV)",
     "ValueError: XPLMUnregisterAvionicsCallbacks() argument 2: the handle is no avionics registration of this script"},
    {"create('py_dev', draw=5)", "TypeError: XPLMCreateAvionicsEx() argument 10: callback must be callable, not int"},
    {"create('py dev')", "0"},
    {"create('py_dev')", "0"},
    {"create('x' * 65)", "0"},
    {"hook(99)", "0"},
    {"D.XPLMGetAvionicsHandle(99)", "0"},
    {"D.XPLMSetAvionicsGeometry(DEV, 10, 0, 0, 10)", "1"},
    {"D.XPLMGetAvionicsBrightnessRheo(12345)", "0.0"},
    {"D.XPLMTakeAvionicsKeyboardFocus(HOOK) + D.XPLMHasAvionicsKeyboardFocus(HOOK)", "1"},  // its popup is hidden
    {"D.XPLMGetAllMonitorBoundsOS(5, 0)",
     "TypeError: XPLMGetAllMonitorBoundsOS() argument 1: callback must be callable, not int"},
    {"D.XPLMGetAllMonitorBoundsOS(lambda *a: 1 / 0, 0)", "1"},
    {"G.XPLMMeasureString(1, 'abc', -1)", "ValueError: XPLMMeasureString() argument 3: the count must not be negative"},
    {"G.XPLMMeasureString(1, 'abc', 1 << 20) == G.XPLMMeasureString(1, 'abc', 3) > 0", "True"},
    {"N.XPLMCountFMSFlightPlanEntries(9)", "0"},
    {"N.XPLMGetDestinationFMSFlightPlanEntry(-1)", "-1"},
    {"N.XPLMGetFMSFlightPlanEntryInfo(0, 100, [], [], [], [], [], [])", "(1,)"},
    {"N.XPLMSetFMSFlightPlanEntryLatLonWithId(0, 0, 1.0, 2.0, 3, None)",
     "TypeError: XPLMSetFMSFlightPlanEntryLatLonWithId() argument 6: expected str or bytes, got NoneType"},
    {"N.XPLMLoadFMSFlightPlan(0, 'not a plan')", "1"},
    {"N.XPLMSaveFMSFlightPlan(7)", "''"},
    {"M.XPLMAppendMenuItemWithCommand(0, 'x', 0)", "-1"},
    {"U.XPLMFindSymbol('')", "0"},
    {"U.XPLMSetErrorCallback(SELF, 5)", "TypeError: XPLMSetErrorCallback() argument 2: callback must be callable, not int"},
};

}  // namespace

TEST(CockpitScenario, EveryRefusalIsAPythonErrorNamingTheFunctionOrTheHostsDocumentedAnswer) {
    TempRoot root;
    std::string cases = "CASES = [\n";
    // Keeping the calls as strings lets the script evaluate each inside its own try, so an error
    // in one does not stop the rows after it. The comma after the last string is legal in a Python
    // list.
    for (const Refusal& refusal : kRefusals) cases += "    " + std::string("\"") + refusal.call + "\",\n";
    // SELF, DEV and HOOK are made globals because create(), hook() and the evaluated strings look
    // them up by name. SELF must be set first, since both helpers pass it on, and all three before
    // the loop starts.
    root.WriteScript("SC_refuse.py", cases + "]\n" + Dedent(R"(
        |import XPLMDisplay as D, XPLMGraphics as G, XPLMNavigation as N, XPLMMenus as M, XPLMUtilities as U
        |def create(ident, draw=None):
        |    return D.XPLMCreateAvionicsEx(SELF, 200, 100, 240, 140, 20, 20, 0, None, draw, None, None, None,
        |                                  None, None, None, None, None, None, None, ident, 'Name', 0)
        |def hook(device):
        |    return D.XPLMRegisterAvionicsCallbacksEx(SELF, device, None, None, None, None, None, None, None,
        |                                             None, None, None, None, 0)
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Refuse', 'test.refuse', ''
        |    def XPluginEnable(self):
        |        global SELF, DEV, HOOK
        |        SELF = self
        |        DEV = create('py_dev')
        |        HOOK = hook(D.xplm_device_G1000_MFD)
        |        D.XPLMSetAvionicsPopupVisible(DEV, 1)
        |        for case in CASES:
        |            try:
        |                print(repr(eval(case)))
        |            except Exception as e:
        |                print(type(e).__name__ + ':', e)
        |        l, t, r, b = [], [], [], []
        |        D.XPLMGetAvionicsGeometry(DEV, l, t, r, b)
        |        print('after', l + t + r + b, N.XPLMCountFMSFlightPlanEntries(0))
    )"));
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The expected text comes from the same table in the same order, so a new row needs no change
    // here. The state line follows it: DEV's popup at left 392, top 454, right 632 and bottom 314,
    // and no flight plan entry.
    std::string expected;
    for (const Refusal& refusal : kRefusals) expected += std::string(refusal.seen) + "\n";
    // Nothing a refusal asked for changed the device or the plan.
    EXPECT_EQ(root.Output(), expected + "after [392, 454, 632, 314] 0\n") << root.Log();
    // The enumerator's error was printed, and the host logged each refusal it made.
    EXPECT_NE(root.Log().find("monitor enumerator <lambda> raised"), std::string::npos) << root.Log();
    for (const char* line : {"XPLMCreateAvionicsEx: the device id py_dev is taken; no device made",
                             "XPLMSetAvionicsGeometry: right must lie right of left and top above bottom; ignored"})
        EXPECT_NE(root.HostLog().find(line), std::string::npos) << line << "\n" << root.HostLog();
}

// What a script leaves with the host goes at its stop, though the plugin runs on: its device, its hook
// and its command's menu item, while the item of another menu stays.
TEST(CockpitScenario, DevicesHooksAndCommandItemsAScriptLeftAreReleasedAtItsStop) {
    TempRoot root;
    // Two devices separate the cases: the script destroys gone_dev itself and leaves left_dev for
    // the stop. Removing Plain at index 0 moves First and Second from 1 and 2 to 0 and 1, so a
    // release that went by the indexes from their append would hit the wrong items.
    root.WriteScript("SC_leaves.py", R"(
        |import XPLMDisplay as D, XPLMMenus as M, XPLMUtilities as U
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Leaves', 'test.leaves', ''
        |    def XPluginEnable(self):
        |        D.XPLMCreateAvionicsEx(self, 200, 100, 240, 140, 20, 20, 0, None, lambda ref: None, None, None,
        |                               None, None, None, None, None, None, None, None, 'left_dev', 'Left', 0)
        |        kept = D.XPLMCreateAvionicsEx(self, 200, 100, 240, 140, 20, 20, 0, None, None, None, None,
        |                                      None, None, None, None, None, None, None, None, 'gone_dev', 'Gone', 0)
        |        print('destroyed', D.XPLMDestroyAvionics(self, kept))
        |        D.XPLMRegisterAvionicsCallbacksEx(self, D.xplm_device_G1000_MFD, lambda *a: 1, None, None, None,
        |                                          None, None, None, None, None, None, None, 0)
        |        plugins = M.XPLMFindPluginsMenu()
        |        menu = M.XPLMCreateMenu(self, 'Leaves', plugins, M.XPLMAppendMenuItem(plugins, 'Leaves', 0, 1),
        |                                lambda *a: None, 0)
        |        gear = U.XPLMFindCommand('sim/flight_controls/landing_gear_toggle')
        |        M.XPLMAppendMenuItem(menu, 'Plain', 0, 1)
        |        M.XPLMAppendMenuItemWithCommand(menu, 'First', gear)
        |        M.XPLMAppendMenuItemWithCommand(menu, 'Second', gear)
        |        M.XPLMAppendMenuItem(menu, 'Last', 0, 1)
        |        M.XPLMRemoveMenuItem(menu, 0)  # the command items move up
    )");
    // PanelDesk keeps the host in the test's own process, unlike the child runs above, so the
    // simhost functions can be asked about its menus and devices while the script is loaded.
    PanelDesk desk(root);
    auto names = [] {
        std::vector<simhost::MenuItemInfo> items;
        simhost::MenuItemsAt("Plugins/Leaves", &items);
        std::vector<std::string> found;
        for (const simhost::MenuItemInfo& item : items) found.push_back(item.name);
        return found;
    };
    auto device = [](const std::string& id) {
        simhost::AvionicsInfo info;
        // The extra 1 tells a missing device from one without hooks: the created left_dev goes
        // from 1 to 0 when it is released, the built-in G1000_MFD from 2 to 1, as it stays and
        // loses just its hook.
        return simhost::FindAvionics(id, &info) ? info.hooks + 1 : 0;  // 0: none; else 1 + its hooks
    };
    EXPECT_EQ(root.Output(), "destroyed 1\n") << root.Log();
    EXPECT_EQ(names(), (std::vector<std::string>{"First", "Second", "Last"}));
    EXPECT_EQ(device("left_dev"), 1);
    EXPECT_EQ(device("gone_dev"), 0);
    EXPECT_EQ(device("G1000_MFD"), 2);

    desk.OpenPanel();
    desk.Click(kStopButton);
    // Last was appended without a command and is still there; the two items bound to the gear
    // command are gone.
    EXPECT_EQ(names(), (std::vector<std::string>{"Last"}));
    EXPECT_EQ(device("left_dev"), 0);
    EXPECT_EQ(device("G1000_MFD"), 1);
}

// Each input kind of a created device reaches its own callable with the host's arguments in the host's
// order and the refCon last (the keyboard's losing-focus flag after it, as the host hands it), and the
// answers go back: a bound device's brightness is the callable's.
TEST(CockpitScenario, EveryInputKindOfADeviceGetsItsArgumentsAndTheBrightnessIsTheCallablesAnswer) {
    TempRoot root;
    // kind() makes one callable per input, each closing over its own name and answer, so a printed
    // line tells which slot was reached and with what arguments. Two slots swapped on the way to
    // the host would show as the wrong name.
    root.WriteScript("SC_inputs.py", R"(
        |import XPLMDisplay as D
        |def kind(name, answer):
        |    def callable(*args):
        |        print(name, *args)
        |        return answer
        |    return callable
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Inputs', 'test.inputs', ''
        |    def XPluginEnable(self):
        |        self.dev = D.XPLMCreateAvionicsEx(self, 200, 100, 240, 140, 20, 20, 0,
        |            kind('bezel-draw', None), None, kind('bezel-click', 1), kind('bezel-right', 1),
        |            kind('bezel-scroll', 1), None, None, kind('screen-right', 1), kind('screen-scroll', 1),
        |            kind('screen-cursor', D.xplm_CursorArrow), kind('key', 1), kind('brightness', 0.25),
        |            'inputs', 'Inputs', 3)
        |        D.XPLMSetAvionicsPopupVisible(self.dev, 1)
        |        D.XPLMTakeAvionicsKeyboardFocus(self.dev)
    )");
    PanelDesk desk(root);
    OutputReader output(root);
    output.Next();  // the frame the desk stepped: the bezel drawn
    // The point lies on the bezel but outside the screen, which starts at (412, 334). It is
    // counted from the bezel's lower left corner: 400 - 392 = 8 and 320 - 314 = 6. The points at
    // 512 384 count from the screen's corner and give 100 50.
    desk.Do("click 400 320");
    desk.Do("right-click 512 384");
    desk.Do("right-click 400 320");
    desk.Do("wheel 512 384 0 2");
    desk.Do("wheel 400 320 1 -1");
    // This prints key 97 8 65 3 0: the three values as sent, the refCon 3, and then 0 because the
    // focus is not being lost.
    desk.Do("key 97 8 65");
    const std::string events = output.Next();
    // A click and a right-click each give two lines, status 1 for the press and 3 for the release,
    // while a wheel move gives one. The lines are looked for one by one because bezel-draw lines
    // can come between them.
    for (const char* line : {"bezel-click 8 6 1 3", "bezel-click 8 6 3 3", "bezel-right 8 6 1 3",
                             "bezel-right 8 6 3 3", "screen-right 100 50 1 3", "screen-right 100 50 3 3", "screen-scroll 100 50 0 2 3",
                             "bezel-scroll 8 6 1 -1 3", "key 97 8 65 3 0"})
        EXPECT_TRUE(HasLine(events, line)) << line << "\n" << events;
    EXPECT_TRUE(events.find("bezel-draw ") != std::string::npos) << events;

    // A bound device asks its brightness callable every frame.
    ASSERT_TRUE(simhost::SetAvionicsBound("inputs", true));
    desk.Do("move 512 384");
    const std::string bound = output.Next();
    EXPECT_TRUE(HasLine(bound, "screen-cursor 100 50 3")) << bound;
    EXPECT_TRUE(bound.find("brightness 1.0 ") != std::string::npos) << bound;
    simhost::AvionicsInfo info;
    ASSERT_TRUE(simhost::FindAvionics("inputs", &info));
    // The answer 0.25 differs from the 1.0 the callable was handed, so a host that ignored the
    // answer and kept that value would fail here.
    EXPECT_FLOAT_EQ(info.shownBrightness, 0.25f);
}
