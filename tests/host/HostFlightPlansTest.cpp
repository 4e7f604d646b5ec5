// The aircraft's flight plans through the SDK functions: a plan built, saved as a flight-plan file and
// loaded back equal, direct-to, the legacy FMS as the pilot's primary plan, and every refusal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostFlightPlans.h"
#include "SimHostNavigation.h"
#include "XPLMNavigation.h"

using namespace scriptorion_test;

namespace {

// Builds flight plans through the XPLM functions and checks them two ways: through the SDK's own
// getters and through the host's view, simhost::FlightPlan. Save turns a device's plan into text,
// which a test compares literally, loads into another device, or keeps as the state that refused
// calls must not change. Device 0 stands for the pilot's primary plan and device 1 for the
// copilot's. The expected text and navaid refs rest on the host's own navigation data, so a change
// there changes these tests.
class HostFlightPlans : public ::testing::Test {
protected:
    HostSession host_;
};

XPLMNavRef Ref(const char* id, XPLMNavType type) { return simhost::FindNavAidById(id, type); }

// Asks for the size with no buffer, then saves into exactly that many characters. The size counts
// the terminator: the '#' fill shows that the call itself wrote the final '\0', which is then
// dropped so the result compares with plain text. Use it only for a device that has a plan, since
// an answer of 0 leaves no last character to look at; device 2 is therefore asked directly below.
std::string Save(int device) {
    const unsigned int needed = XPLMSaveFMSFlightPlan(device, nullptr, 0);
    std::string text(needed, '#');
    EXPECT_EQ(XPLMSaveFMSFlightPlan(device, &text[0], needed), needed);
    EXPECT_EQ(text.back(), '\0');
    text.pop_back();
    return text;
}

// Compares entries only; destination, displayed entry and direct-to need their own checks. The
// ASSERT on the sizes returns from this helper before the loop could index past the shorter list,
// but the calling test goes on.
void ExpectSameEntries(const simhost::FlightPlanInfo& a, const simhost::FlightPlanInfo& b) {
    ASSERT_EQ(a.entries.size(), b.entries.size());
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.entries[i].type, b.entries[i].type);
        EXPECT_EQ(a.entries[i].id, b.entries[i].id);
        EXPECT_EQ(a.entries[i].ref, b.entries[i].ref);
        EXPECT_EQ(a.entries[i].altitude, b.entries[i].altitude);
        // Positions may have passed through the saved text, which keeps six decimals, so they are
        // compared with a tolerance while the other fields must match exactly.
        EXPECT_NEAR(a.entries[i].latitude, b.entries[i].latitude, 1e-5);
        EXPECT_NEAR(a.entries[i].longitude, b.entries[i].longitude, 1e-5);
    }
}

TEST_F(HostFlightPlans, APlanBuiltIsSavedAndLoadsBackEqualAndDirectToChangesTheDestination) {
    const XPLMNavFlightPlan plan = xplm_Fpl_CoPilot_Primary;
    XPLMSetFMSFlightPlanEntryInfo(plan, 0, Ref("KSEA", xplm_Nav_Airport), 0);
    XPLMSetFMSFlightPlanEntryInfo(plan, 1, Ref("SEA", xplm_Nav_VOR), 3000);
    // The last argument limits the id to 11 characters, so "TOP OF CLIMB and more" is kept as "TOP
    // OF CLIM".
    XPLMSetFMSFlightPlanEntryLatLonWithId(plan, 2, 47.1f, -122.6f, 5500, "TOP OF CLIMB and more", 11);
    XPLMSetFMSFlightPlanEntryInfo(plan, 3, Ref("OL", xplm_Nav_NDB), 4000);
    XPLMSetFMSFlightPlanEntryLatLon(plan, 4, 46.99f, -122.95f, 2500);
    XPLMSetFMSFlightPlanEntryInfo(plan, 5, Ref("KOLM", xplm_Nav_Airport), 200);
    ASSERT_EQ(XPLMCountFMSFlightPlanEntries(plan), 6);
    EXPECT_EQ(XPLMCountFMSFlightPlanEntries(xplm_Fpl_Pilot_Primary), 0);  // the other plans are apart

    // The starting values differ from the expected ones (Unknown against LatLon, 0 against not
    // found, 0 against 5500), so an output the call failed to write would show.
    XPLMNavType type = xplm_Nav_Unknown;
    char id[256] = "";
    XPLMNavRef ref = 0;
    int altitude = 0;
    float lat = 0, lon = 0;
    XPLMGetFMSFlightPlanEntryInfo(plan, 2, &type, id, &ref, &altitude, &lat, &lon);
    EXPECT_EQ(type, xplm_Nav_LatLon);
    EXPECT_STREQ(id, "TOP OF CLIM");
    EXPECT_EQ(ref, XPLM_NAV_NOT_FOUND);
    EXPECT_EQ(altitude, 5500);
    // Outputs the caller doesn't want may be null. Entry 4 was given no id, so it gets one made
    // from its position with sign and three decimals: 46.99 and -122.95 give "+46.990/-122.950".
    XPLMGetFMSFlightPlanEntryInfo(plan, 4, nullptr, id, nullptr, nullptr, nullptr, nullptr);
    EXPECT_STREQ(id, "+46.990/-122.950");

    const std::string text = Save(1);
    // The first airport is marked ADEP, the last ADES and everything between DRCT. Coordinates are
    // stored as floats, which is why 47.1f is written as 47.099998.
    EXPECT_EQ(text,
              "I\n1100 Version\nCYCLE 2501\nADEP KSEA\nADES KOLM\nNUMENR 6\n"
              "1 KSEA ADEP 0.000000 47.449001 -122.309303\n"
              "3 SEA DRCT 3000.000000 47.435398 -122.309700\n"
              "28 TOP_OF_CLIM DRCT 5500.000000 47.099998 -122.599998\n"
              "2 OL DRCT 4000.000000 46.965000 -122.900002\n"
              "28 +46.990/-122.950 DRCT 2500.000000 46.990002 -122.949997\n"
              "1 KOLM ADES 200.000000 46.969398 -122.902496\n");
    const simhost::FlightPlanInfo built = simhost::FlightPlan(plan);

    // Into the pilot's device: the same entries (spaces in ids become "_"), the navaids found again.
    XPLMLoadFMSFlightPlan(0, text.data(), static_cast<unsigned int>(text.size()));
    simhost::FlightPlanInfo loaded = simhost::FlightPlan(xplm_Fpl_Pilot_Primary);
    // Only entry 2 had spaces in its id, so that is the one field in which the loaded plan may
    // differ from the built one.
    simhost::FlightPlanInfo expected = built;
    expected.entries[2].id = "TOP_OF_CLIM";
    ExpectSameEntries(loaded, expected);
    // A second save gives the same text: the underscores and the printed decimals survive another
    // round unchanged.
    EXPECT_EQ(Save(0), text);
    EXPECT_EQ(XPLMGetDestinationFMSFlightPlanEntry(xplm_Fpl_Pilot_Primary), 1);  // the first leg
    EXPECT_EQ(XPLMGetDisplayedFMSFlightPlanEntry(xplm_Fpl_Pilot_Primary), 0);
    // The legacy FMS is that plan, and the GPS flies to its destination.
    EXPECT_EQ(XPLMCountFMSEntries(), 6);
    EXPECT_EQ(XPLMGetGPSDestination(), Ref("SEA", xplm_Nav_VOR));

    // The latitude must be set before the direct-to, which records the aircraft's position at the
    // moment of the call as the start of the direct leg.
    ASSERT_TRUE(simhost::SetDouble("sim/flightmodel/position/latitude", 47.2));
    XPLMSetDirectToFMSFlightPlanEntry(xplm_Fpl_Pilot_Primary, 3);
    loaded = simhost::FlightPlan(xplm_Fpl_Pilot_Primary);
    EXPECT_EQ(loaded.destination, 3);
    EXPECT_TRUE(loaded.directTo);
    EXPECT_NEAR(loaded.directFromLatitude, 47.2, 1e-9);
    EXPECT_EQ(XPLMGetDestinationFMSEntry(), 3);
    EXPECT_EQ(XPLMGetGPSDestination(), Ref("OL", xplm_Nav_NDB));
    XPLMSetDestinationFMSFlightPlanEntry(xplm_Fpl_Pilot_Primary, 4);  // along the leg again
    EXPECT_FALSE(simhost::FlightPlan(xplm_Fpl_Pilot_Primary).directTo);

    // Clearing the last entry shortens the plan; clearing one inside leaves a gap.
    XPLMClearFMSFlightPlanEntry(xplm_Fpl_Pilot_Primary, 5);
    // Entry 5 was last, so the count went from 6 to 5. Entry 1 is inside, so the count stays 5 and
    // the entries after it keep their indices.
    XPLMClearFMSFlightPlanEntry(xplm_Fpl_Pilot_Primary, 1);
    EXPECT_EQ(XPLMCountFMSFlightPlanEntries(xplm_Fpl_Pilot_Primary), 5);
    XPLMGetFMSFlightPlanEntryInfo(xplm_Fpl_Pilot_Primary, 1, &type, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(type, xplm_Nav_Unknown);
}

TEST_F(HostFlightPlans, ASaveIntoASmallBufferIsCutUnterminatedAndAnswersTheSizeNeeded) {
    XPLMSetFMSFlightPlanEntryInfo(xplm_Fpl_Pilot_Primary, 0, Ref("KBFI", xplm_Nav_Airport), 0);
    const std::string whole = Save(0);
    // Two characters longer than the length given to the call, so that small[8] can show a write
    // past the end.
    char small[10];
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(XPLMSaveFMSFlightPlan(0, small, 8), whole.size() + 1);
    EXPECT_EQ(std::string(small, 8), whole.substr(0, 8));
    EXPECT_EQ(small[8], '#');  // nothing past the buffer's length, no terminator
    // Exactly enough room for the text and its terminator, the smallest buffer that yields a
    // complete C string.
    std::vector<char> exact(whole.size() + 1, '#');
    EXPECT_EQ(XPLMSaveFMSFlightPlan(0, exact.data(), static_cast<unsigned int>(exact.size())), whole.size() + 1);
    EXPECT_STREQ(exact.data(), whole.c_str());
    EXPECT_EQ(Save(1), "I\n1100 Version\nCYCLE 2501\nNUMENR 0\n");  // an empty plan
}

TEST_F(HostFlightPlans, RefusalsLeaveEveryPlanAsItWasAndSayWhy) {
    // One valid entry makes index 1 the next free one, so the refusals at index 1 come from the
    // navaid or the id and not from the position in the plan.
    XPLMSetFMSFlightPlanEntryInfo(xplm_Fpl_Pilot_Approach, 0, Ref("KRNT", xplm_Nav_Airport), 0);
    const simhost::FlightPlanInfo before = simhost::FlightPlan(xplm_Fpl_Pilot_Approach);
    XPLMSetFMSFlightPlanEntryInfo(xplm_Fpl_Pilot_Approach, 1, Ref("ISNQ", xplm_Nav_ILS), 0);  // not for a plan
    XPLMSetFMSFlightPlanEntryInfo(xplm_Fpl_Pilot_Approach, 1, 9999, 0);
    // A plan holds at most 100 entries, so 99 is the last valid index and 100 is the first one
    // refused.
    XPLMSetFMSFlightPlanEntryLatLon(xplm_Fpl_Pilot_Approach, 100, 1, 1, 0);
    XPLMSetFMSFlightPlanEntryLatLon(xplm_Fpl_Pilot_Approach, -1, 1, 1, 0);
    XPLMSetFMSFlightPlanEntryLatLonWithId(xplm_Fpl_Pilot_Approach, 1, 1, 1, 0, nullptr, 5);
    XPLMSetDisplayedFMSFlightPlanEntry(xplm_Fpl_Pilot_Approach, 100);
    XPLMSetDirectToFMSFlightPlanEntry(xplm_Fpl_Pilot_Approach, -3);
    ExpectSameEntries(simhost::FlightPlan(xplm_Fpl_Pilot_Approach), before);
    // ExpectSameEntries doesn't look at these two, so the refused displayed entry 100 and
    // direct-to -3 are checked here.
    EXPECT_EQ(simhost::FlightPlan(xplm_Fpl_Pilot_Approach).displayed, 0);
    EXPECT_EQ(simhost::FlightPlan(xplm_Fpl_Pilot_Approach).destination, 0);

    // The SDK numbers its plans 0 to 5, so -1 and 6 lie just outside at either end.
    for (XPLMNavFlightPlan bad : {-1, 6, 1000}) {
        EXPECT_EQ(XPLMCountFMSFlightPlanEntries(bad), 0);
        EXPECT_EQ(XPLMGetDisplayedFMSFlightPlanEntry(bad), -1);
        EXPECT_EQ(XPLMGetDestinationFMSFlightPlanEntry(bad), -1);
        // Starts as 5 to show that a bad plan still gets its output written, here as "not found".
        XPLMNavRef ref = 5;
        XPLMGetFMSFlightPlanEntryInfo(bad, 0, nullptr, nullptr, &ref, nullptr, nullptr, nullptr);
        EXPECT_EQ(ref, XPLM_NAV_NOT_FOUND);
        XPLMClearFMSFlightPlanEntry(bad, 0);
    }

    XPLMSetFMSFlightPlanEntryInfo(xplm_Fpl_Pilot_Primary, 0, Ref("KSEA", xplm_Nav_Airport), 0);
    // The plan has an entry, so a load that emptied or partly replaced it before failing would
    // change this text.
    const std::string kept = Save(0);
    struct Load {
        const char* text;
        const char* why;
    };
    const Load loads[] = {
        {"", "line 0: a flight plan starts with a line \"I\" or \"A\""},
        {"I\n3 version\n", "line 2: only version 1100 is read, not \"3 version\""},
        {"I\n1100 Version\nCYCLE 2501\n", "line 3: no NUMENR line"},
        {"I\n1100 Version\nNUMENR 2\n1 KSEA ADEP 0 47.4 -122.3\n", "NUMENR says 2 entries, the text has 1"},
        {"I\n1100 Version\nNUMENR 1\n1 KSEA ADEP zero 47.4 -122.3\n", "line 4: an entry is TYPE ID VIA ALTITUDE LATITUDE LONGITUDE"},
        {"I\n1100 Version\nNUMENR 1\n1 KSEA ADEP 0 nan -122.3\n", "line 4: an entry is TYPE ID VIA ALTITUDE LATITUDE LONGITUDE"},
        {"I\n1100 Version\nNUMENR 1\n1 KSEA ADEP 0 95 -122.3\n", "line 4: latitude or longitude out of range"},
        {"I\n1100 Version\nNUMENR 101\n", "line 3: more than 100 entries"},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.text);
        XPLMLoadFMSFlightPlan(0, load.text, static_cast<unsigned int>(std::strlen(load.text)));
        EXPECT_EQ(Save(0), kept);
        EXPECT_NE(simhost::ReadLog().find(load.why), std::string::npos) << simhost::ReadLog();
    }
    // Device 2 can be neither loaded nor saved, and a null text is ignored even with a length of
    // 10; the pilot's plan stays as it was.
    XPLMLoadFMSFlightPlan(2, kept.data(), static_cast<unsigned int>(kept.size()));
    XPLMLoadFMSFlightPlan(0, nullptr, 10);
    EXPECT_EQ(XPLMSaveFMSFlightPlan(2, nullptr, 0), 0u);
    EXPECT_EQ(Save(0), kept);
    // Windows line ends, "A", procedure lines and a navaid the database lacks are read.
    const std::string other = "A\r\n1100 Version\r\nCYCLE 1710\r\nADEP KSEA\r\nDEPRWY RW16L\r\nSID SUMMA1\r\nADES KXYZ\r\n"
                              "NUMENR 2\r\n1 KSEA ADEP 0.0 47.449 -122.309\r\n1 KXYZ ADES 50.0 46.5 -122.0\r\n";
    XPLMLoadFMSFlightPlan(0, other.data(), static_cast<unsigned int>(other.size()));
    const simhost::FlightPlanInfo read = simhost::FlightPlan(xplm_Fpl_Pilot_Primary);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].ref, Ref("KSEA", xplm_Nav_Airport));
    // KXYZ isn't found, yet the entry keeps what its line says: type 1 makes it an airport and the
    // altitude is 50.
    EXPECT_EQ(read.entries[1].ref, XPLM_NAV_NOT_FOUND);
    EXPECT_EQ(read.entries[1].type, xplm_Nav_Airport);
    EXPECT_EQ(read.entries[1].altitude, 50);
}

}  // namespace
