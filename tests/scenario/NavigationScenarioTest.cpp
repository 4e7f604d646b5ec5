// Scripts reading the navaid database, editing the FMS and reading the GPS through XPLMNavigation.
#include <gtest/gtest.h>

#include <sstream>

#include "HostSession.h"
#include "SimHostNavigation.h"
#include "TestMessages.h"
#include "TestSupport.h"
#include "XPLMNavigation.h"

using namespace scriptorion_test;

namespace {

// A script that runs the body (lines after "|" margins) when a message arrives and prints what it
// finds; the test sets the host up between the plugin's start and the message.
std::string MessageScript(const std::string& body) {
    // Dedent removes the margins first, so that the body's own indentation is all that remains.
    // Twelve spaces then place each line inside the try block of the method, which is itself
    // indented by eight.
    std::string indented;
    std::istringstream lines(Dedent(body));
    for (std::string line; std::getline(lines, line);) indented += "            " + line + "\n";
    // An exception the body does not catch is printed as 'unexpected', so it shows up in the
    // output that the test compares, with its type and message.
    return "from XPLMNavigation import *\n"
           "class Scriptorion:\n"
           "    def XPluginStart(self):\n"
           "        return 'nav', 'test.nav', 'navigation'\n"
           "    def XPluginReceiveMessage(self, sender, message, param):\n"
           "        try:\n" +
           indented +
           "        except Exception as e:\n"
           "            print('unexpected', type(e).__name__, e)\n";
}

// The order matters: the session starts the script, setup then changes the host, and only after
// that does the cue run the body. The body therefore sees what setup did, while XPluginStart does
// not. Setup is a template parameter so that a lambda can be passed directly.
template <class Setup>
std::string RunScript(const std::string& body, Setup setup) {
    TempRoot root;
    root.WriteScript("SC_nav.py", MessageScript(body));
    {
        // The block ends the session before the log and the output are read, so both are complete
        // by then.
        HostSession session(root, PluginLibrary());
        setup();
        SendFromHost(session.Id(), kFirstCue);
    }
    // A traceback fails the test here even if the output happens to match, and the whole log is
    // shown with the failure.
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
    return root.Output();
}

// For bodies that need nothing beyond the host's own data; the empty lambda stands in for setup.
std::string RunScript(const std::string& body) {
    return RunScript(body, [] {});
}

}  // namespace

TEST(NavigationScenario, SearchAndInfoFillOutListsByTheRule) {
    // An out list gets its value in element 0: an empty list grows by one, and a list with content
    // keeps the rest, so ['old', 'kept'] becomes ['Seattle VOR', 'kept']. None skips a value. The
    // searches cover an ident with a frequency, part of a name as str and as bytes, a combined
    // type mask, and no criteria at all.
    std::string out = RunScript(R"(
        |ref = XPLMFindNavAid(None, 'SEA', 47.6, -122.3, 11680, xplm_Nav_VOR)
        |kind, lat, freq, ident, name, region = [], [99.5], [123], [], ['old', 'kept'], []
        |print(XPLMGetNavAidInfo(ref, kind, lat, None, None, freq, None, ident, name, region))
        |print(kind, round(lat[0], 4), freq, ident, name, region)
        |print(XPLMFindNavAid('Olympia', None, None, None, None, xplm_Nav_Airport | xplm_Nav_VOR) ==
        |      XPLMFindFirstNavAidOfType(xplm_Nav_VOR) + 2)
        |print(XPLMFindNavAid(b'Renton', None, 47, -122, None, xplm_Nav_NDB) == XPLMFindFirstNavAidOfType(xplm_Nav_NDB))
        |# Nothing given: no position, so the last airport rather than the one nearest (0, 0).
        |print(XPLMFindNavAid(None, None, None, None, None, xplm_Nav_Airport) == XPLMFindLastNavAidOfType(xplm_Nav_Airport))
        |first, last = XPLMFindFirstNavAidOfType(xplm_Nav_Fix), XPLMFindLastNavAidOfType(xplm_Nav_Fix)
        |walked, ref = 0, XPLMGetFirstNavAid()
        |while ref != XPLM_NAV_NOT_FOUND:
        |    walked += 1
        |    ref = XPLMGetNextNavAid(ref)
        |print(last - first, walked, XPLMFindNavAid('nowhere', None, None, None, None, xplm_Nav_Fix))
    )");
    // The script walks the database from the first navaid until XPLM_NAV_NOT_FOUND. Comparing with
    // the host's own count proves that the walk neither skips nor repeats entries, and keeps the
    // test valid when the database grows.
    size_t count = simhost::NavAids().size();
    EXPECT_EQ(out, "(1,)\n[4] 47.4354 [11680] ['SEA'] ['Seattle VOR', 'kept'] [1]\nTrue\nTrue\nTrue\n2 " +
                       std::to_string(count) + " -1\n");
}

TEST(NavigationScenario, InfoWithEveryOutListNoneAndNegativeHostValues) {
    // The first info call passes None for every out list and must still succeed. In the second,
    // freq starts as [7], so the 0 printed later was really written and is not an untouched list.
    std::string out = RunScript(R"(
        |ref = XPLMFindNavAid(None, 'NEG', None, None, None, xplm_Nav_LatLon)
        |print(XPLMGetNavAidInfo(ref, None, None, None, None, None, None, None, None, None))
        |freq, heading, height, name = [7], [], [], []
        |print(XPLMGetNavAidInfo(ref, None, None, None, height, freq, heading, None, name, None))
        |print(freq, heading, height, len(name[0]), name[0][:6])
    )", [] {
        simhost::NavAid odd;
        odd.type = xplm_Nav_LatLon;
        odd.id = "NEG";
        odd.name = "caf\xC3\xA9 " + std::string(300, 'n');  // longer than the host's 256-byte name buffer
        // The three negative values are not treated alike: the frequency -5 and the heading -12.5
        // reach the script as 0 and 0.0, while the height, which can rightly be below sea level,
        // stays -3.0.
        odd.frequency = -5;
        odd.heading = -12.5f;
        odd.height = -3.0f;
        // A failed ASSERT leaves only this lambda, not the test. The script would still get its
        // cue and then search for a navaid that is not there.
        ASSERT_NE(simhost::AddNavAid(odd), XPLM_NAV_NOT_FOUND);
    });
    // 255 bytes of name: "café " is five characters in six bytes, then 249 more.
    EXPECT_EQ(out, "(1,)\n(1,)\n[0] [0.0] [-3.0] 254 caf\xC3\xA9 n\n");
}

TEST(NavigationScenario, FmsEditsReachTheHostAndEntryInfoFillsOnlyTheListsGiven) {
    // Entry 0 is a database airport and entry 1 a bare position, which has no navaid reference and
    // so answers -1. Clearing entry 7, beyond the end, succeeds and leaves the count at 2. Moving
    // the destination from entry 1 to entry 0 changes the GPS type from 2048 to 1. Asking for
    // entry 99 overwrites element 0 of each list, so old values cannot be mistaken for an answer.
    std::string out = RunScript(R"(
        |ksea = XPLMFindNavAid(None, 'KSEA', None, None, None, xplm_Nav_Airport)
        |print(XPLMSetFMSEntryInfo(0, ksea, 4500), XPLMSetFMSEntryLatLon(1, 47.25, -122, 3000),
        |      XPLMSetDestinationFMSEntry(1), XPLMSetDisplayedFMSEntry(0), XPLMClearFMSEntry(7))
        |print(XPLMCountFMSEntries(), XPLMGetDisplayedFMSEntry(), XPLMGetDestinationFMSEntry())
        |ident, alt = [], [0, 'x']
        |print(XPLMGetFMSEntryInfo(0, None, ident, None, alt, None, None), ident, alt)
        |kind, ref, lat, lon = [], [5], [], []
        |print(XPLMGetFMSEntryInfo(1, kind, None, ref, None, lat, lon), kind, ref, lat, lon)
        |print(XPLMGetGPSDestinationType(), XPLMGetGPSDestination())
        |XPLMSetDestinationFMSEntry(0)
        |print(XPLMGetGPSDestinationType(), XPLMGetGPSDestination() == ksea)
        |print(XPLMGetFMSEntryInfo(99, kind, ident, ref, alt, lat, lon), kind, ident, ref, alt, lat, lon)
    )");
    // In the third line the altitude list keeps its second element 'x'. The last line, for entry
    // 99, shows the same: the altitude falls back to 0 and 'x' is still there.
    EXPECT_EQ(out,
              "1 1 1 1 1\n"
              "2 0 1\n"
              "(1,) ['KSEA'] [4500, 'x']\n"
              "(1,) [2048] [-1] [47.25] [-122.0]\n"
              "2048 -1\n"
              "1 True\n"
              "(1,) [0] [''] [-1] [0, 'x'] [0.0] [0.0]\n");
    // The host kept what the script set (the session's end does not clear it).
    simhost::FmsEntry entry = simhost::FmsEntryAt(0);
    // RunScript has already ended the session here, so these values are read from the host itself
    // and not through the script.
    EXPECT_EQ(entry.id, "KSEA");
    EXPECT_EQ(entry.altitude, 4500);
    // The script set the destination to 1 first and to 0 later, so this checks the last edit.
    EXPECT_EQ(simhost::DestinationFmsEntry(), 0);
}

TEST(NavigationScenario, WrongArgumentsRaiseWithoutTouchingTheHost) {
    // Setup fills entry 2 before the body runs, and the first three calls aim at that entry with
    // one bad argument each. A call that wrote before checking all its arguments would alter it.
    // Further on, a tuple is refused as an out list, a frequency must be an integer, and too few
    // or too many arguments raise TypeError.
    std::string out = RunScript(R"(
        |calls = [
        |    lambda: XPLMSetFMSEntryInfo(2, 'KSEA', 100),
        |    lambda: XPLMSetFMSEntryInfo(2, 0, 1.5),
        |    lambda: XPLMSetFMSEntryLatLon(2, 'north', 0, 0),
        |    lambda: XPLMSetFMSEntryLatLon(2 ** 40, 1, 1, 1),
        |    lambda: XPLMSetDestinationFMSEntry(2.0),
        |    lambda: XPLMSetDisplayedFMSEntry(),
        |    lambda: XPLMClearFMSEntry(None),
        |    lambda: XPLMFindNavAid(None, None, None, None, 116.8, xplm_Nav_VOR),
        |    lambda: XPLMFindNavAid(5, None, None, None, None, xplm_Nav_VOR),
        |    lambda: XPLMFindNavAid('a\0b', None, None, None, None, xplm_Nav_VOR),
        |    lambda: XPLMFindNavAid(None, None, 'x', None, None, xplm_Nav_VOR),
        |    lambda: XPLMGetNavAidInfo(0, (), None, None, None, None, None, None, None, None),
        |    lambda: XPLMGetNavAidInfo(0, [], None, None, None, None, None, None, None),
        |    lambda: XPLMGetFMSEntryInfo(0, None, 'id', None, None, None, None),
        |    lambda: XPLMCountFMSEntries(1),
        |]
        |for call in calls:
        |    try:
        |        print('returned', call())
        |    except Exception as e:
        |        print(type(e).__name__)
    )", [] { XPLMSetFMSEntryLatLon(2, 10.0f, 20.0f, 300); });
    // One answer per call, in order. Only two differ from TypeError: the fourth, whose index 2 **
    // 40 does not fit the host's integer, and the tenth, whose name contains a NUL.
    EXPECT_EQ(out,
              "TypeError\nTypeError\nTypeError\nOverflowError\nTypeError\nTypeError\nTypeError\n"
              "TypeError\nTypeError\nValueError\nTypeError\nTypeError\nTypeError\nTypeError\nTypeError\n");
    simhost::FmsEntry entry = simhost::FmsEntryAt(2);
    EXPECT_EQ(entry.type, xplm_Nav_LatLon);
    // 300 is the altitude from setup; the rejected XPLMSetFMSEntryInfo call would have stored 100.
    EXPECT_EQ(entry.altitude, 300);
    // The rejected call passed 2.0 as the destination, so a conversion to 2 would show here.
    EXPECT_EQ(simhost::DestinationFmsEntry(), 0);
}

TEST(NavigationScenario, ModuleHoldsItsFunctionsAndConstantsInOrder) {
    // A module's dictionary keeps the order in which names were added, so the first line printed
    // shows that order as well as the names. Leaving out the callables reduces the second line to
    // the constants' values.
    std::string out = RunScript(R"(
        |import XPLMNavigation as m
        |names = [k for k in vars(m) if not k.startswith('__')]
        |print(' '.join(names))
        |print([getattr(m, k) for k in names if not callable(getattr(m, k))])
        |print(m.XPLMGetNavAidInfo.__doc__, m.XPLMClearFMSEntry.__doc__)
    )");
    // Adding, removing, renaming or moving a function or constant in the module changes this text,
    // so it has to be updated together with the module. The twenty numbers belong to the names
    // from xplm_Nav_Unknown on, one each: thirteen navaid types, -1 for XPLM_NAV_NOT_FOUND, then 0
    // to 5 for the flight plans.
    EXPECT_EQ(out,
              "XPLMGetFirstNavAid XPLMGetNextNavAid XPLMFindFirstNavAidOfType XPLMFindLastNavAidOfType "
              "XPLMFindNavAid XPLMGetNavAidInfo XPLMCountFMSEntries XPLMGetDisplayedFMSEntry "
              "XPLMGetDestinationFMSEntry XPLMSetDisplayedFMSEntry XPLMSetDestinationFMSEntry XPLMGetFMSEntryInfo "
              "XPLMSetFMSEntryInfo XPLMSetFMSEntryLatLon XPLMClearFMSEntry XPLMGetGPSDestinationType "
              "XPLMGetGPSDestination XPLMCountFMSFlightPlanEntries XPLMGetDisplayedFMSFlightPlanEntry "
              "XPLMGetDestinationFMSFlightPlanEntry XPLMSetDisplayedFMSFlightPlanEntry "
              "XPLMSetDestinationFMSFlightPlanEntry XPLMSetDirectToFMSFlightPlanEntry XPLMGetFMSFlightPlanEntryInfo "
              "XPLMSetFMSFlightPlanEntryInfo XPLMSetFMSFlightPlanEntryLatLon XPLMSetFMSFlightPlanEntryLatLonWithId "
              "XPLMClearFMSFlightPlanEntry XPLMLoadFMSFlightPlan XPLMSaveFMSFlightPlan "
              "xplm_Nav_Unknown xplm_Nav_Airport xplm_Nav_NDB xplm_Nav_VOR xplm_Nav_ILS "
              "xplm_Nav_Localizer xplm_Nav_GlideSlope xplm_Nav_OuterMarker xplm_Nav_MiddleMarker "
              "xplm_Nav_InnerMarker xplm_Nav_Fix xplm_Nav_DME xplm_Nav_LatLon XPLM_NAV_NOT_FOUND "
              "xplm_Fpl_Pilot_Primary xplm_Fpl_CoPilot_Primary xplm_Fpl_Pilot_Approach xplm_Fpl_CoPilot_Approach "
              "xplm_Fpl_Pilot_Temporary xplm_Fpl_CoPilot_Temporary\n"
              "[0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, -1, 0, 1, 2, 3, 4, 5]\n"
              "Get Nav Aid Info. Clear FMSEntry.\n");
}
