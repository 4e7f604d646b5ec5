// The navigation database, FMS and GPS through the SDK functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostNavigation.h"
#include "XPLMNavigation.h"

namespace {

// Plays a plugin that looks up navaids, reads their details, edits the flight plan and asks where
// the GPS is heading, and compares the answers with the host's own list from simhost::NavAids and
// FindNavAidById. A navaid reference is used as an index into that list, so it can be passed
// between calls and checked against a position. Each test gets a fresh session. The flight plan
// test is one long sequence in which later checks depend on the entries, the destination and the
// direct-to navaid left by earlier steps.
class HostNavigation : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
};

// A miss is recorded as a failure but the test runs on with XPLM_NAV_NOT_FOUND: ASSERT cannot be
// used in a function that returns a value.
XPLMNavRef Ref(const char* id, XPLMNavType type) {
    XPLMNavRef ref = simhost::FindNavAidById(id, type);
    EXPECT_NE(ref, XPLM_NAV_NOT_FOUND) << id;
    return ref;
}

TEST_F(HostNavigation, NavAidsAreGroupedByTypeAndWalkFromFirstToLast) {
    std::vector<simhost::NavAid> all = simhost::NavAids();
    ASSERT_GT(all.size(), 10u);
    int walked = 0;
    XPLMNavType previous = 0;
    for (XPLMNavRef ref = XPLMGetFirstNavAid(); ref != XPLM_NAV_NOT_FOUND; ref = XPLMGetNextNavAid(ref)) {
        // References must run 0, 1, 2 and so on without gaps. Stopping at the first mismatch also
        // ends a walk that revisits a reference, which would otherwise loop forever.
        ASSERT_EQ(ref, walked);
        // Starts below the initial value of previous, so a call that writes no type fails the
        // comparison.
        XPLMNavType type = -1;
        XPLMGetNavAidInfo(ref, &type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_GE(type, previous) << "types are not grouped at " << ref;
        previous = type;
        ++walked;
    }
    EXPECT_EQ(walked, static_cast<int>(all.size()));
    // Both ends of the list: -1 lies before the first reference and walked is one past the last.
    EXPECT_EQ(XPLMGetNextNavAid(-1), XPLM_NAV_NOT_FOUND);
    EXPECT_EQ(XPLMGetNextNavAid(walked), XPLM_NAV_NOT_FOUND);

    // Every kind the fixture promises is there, as one contiguous run between first and last.
    for (XPLMNavType type : {xplm_Nav_Airport, xplm_Nav_NDB, xplm_Nav_VOR, xplm_Nav_ILS, xplm_Nav_Localizer,
                             xplm_Nav_GlideSlope, xplm_Nav_OuterMarker, xplm_Nav_MiddleMarker,
                             xplm_Nav_InnerMarker, xplm_Nav_Fix, xplm_Nav_DME}) {
        XPLMNavRef first = XPLMFindFirstNavAidOfType(type), last = XPLMFindLastNavAidOfType(type);
        // Must stop here on a miss, because first and last are used as indexes into all below.
        ASSERT_NE(first, XPLM_NAV_NOT_FOUND) << type;
        ASSERT_LE(first, last);
        for (XPLMNavRef r = first; r <= last; ++r) EXPECT_EQ(all[static_cast<size_t>(r)].type, type);
        // The neighbours just outside the run must be of another type, or first and last would not
        // span the whole run. The run that begins at 0 has no neighbour before it.
        if (first > 0) {
            EXPECT_NE(all[static_cast<size_t>(first - 1)].type, type);
        }
        if (static_cast<size_t>(last + 1) < all.size()) {
            EXPECT_NE(all[static_cast<size_t>(last + 1)].type, type);
        }
    }
    // Exactly one type bit: none, several or an unknown bit find nothing.
    for (XPLMNavType bad : {0, xplm_Nav_VOR | xplm_Nav_NDB, 4096, -1})
        EXPECT_EQ(XPLMFindFirstNavAidOfType(bad), XPLM_NAV_NOT_FOUND) << bad;
    // A proper single type bit, but the database holds no such entry; the type appears only for
    // flight plan entries set by coordinates.
    EXPECT_EQ(XPLMFindFirstNavAidOfType(xplm_Nav_LatLon), XPLM_NAV_NOT_FOUND);
}

TEST_F(HostNavigation, FindNavAidFollowsTheSearchRules) {
    // One search and its expected result. The flags position and withFrequency say whether a
    // pointer or null is passed, since 0 is itself a value to search for, as in the marker row.
    struct Case {
        const char* what;
        const char* name;
        const char* id;
        bool position;
        float lat, lon;
        bool withFrequency;
        int frequency;
        XPLMNavType types;
        const char* expectId;  // nullptr: not found
        XPLMNavType expectType;
    };
    // Several rows differ from a neighbour in one input, so the result shows the effect of that
    // input. Frequency 11680 gives BTG from latitude 45.8 and SEA from 47.6. Id SEA gives the VOR
    // when a position is passed, the tie going to the earlier entry, and the DME without one,
    // because the DME group comes after the VORs.
    const Case cases[] = {
        {"nearest airport", nullptr, nullptr, true, 47.53f, -122.30f, false, 0, xplm_Nav_Airport, "KBFI", xplm_Nav_Airport},
        {"nearest on a shared frequency, south", nullptr, nullptr, true, 45.8f, -122.6f, true, 11680, xplm_Nav_VOR, "BTG", xplm_Nav_VOR},
        {"nearest on a shared frequency, north", nullptr, nullptr, true, 47.6f, -122.3f, true, 11680, xplm_Nav_VOR, "SEA", xplm_Nav_VOR},
        {"a tie goes to the first in the database", nullptr, "SEA", true, 47.4354f, -122.3097f, false, 0,
         xplm_Nav_VOR | xplm_Nav_DME, "SEA", xplm_Nav_VOR},
        {"without a position the last candidate", nullptr, "SEA", false, 0, 0, false, 0,
         xplm_Nav_VOR | xplm_Nav_DME, "SEA", xplm_Nav_DME},
        {"name fragment over several types", "Olympia", nullptr, false, 0, 0, false, 0,
         xplm_Nav_Airport | xplm_Nav_NDB | xplm_Nav_VOR, "OLM", xplm_Nav_VOR},
        {"fragments are case-sensitive", "olympia", nullptr, false, 0, 0, false, 0, xplm_Nav_Airport, nullptr, 0},
        {"id fragment inside the id", nullptr, "SN", true, 47.46f, -122.31f, false, 0, xplm_Nav_GlideSlope | xplm_Nav_ILS, "ISNQ", xplm_Nav_GlideSlope},
        {"airports have no frequency to match", "Renton", nullptr, false, 0, 0, true, 9999, xplm_Nav_Airport, "KRNT", xplm_Nav_Airport},
        {"markers never match a frequency", nullptr, nullptr, false, 0, 0, true, 0, xplm_Nav_OuterMarker, nullptr, 0},
        {"frequency screens beacons", nullptr, nullptr, false, 0, 0, true, 11380, xplm_Nav_VOR | xplm_Nav_NDB, "OLM", xplm_Nav_VOR},
        {"NDB frequency in kHz", nullptr, nullptr, true, 47.0f, -122.0f, true, 353, xplm_Nav_NDB, "RN", xplm_Nav_NDB},
        {"no type, nothing", nullptr, nullptr, false, 0, 0, false, 0, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Local copies, because the search takes pointers to non-const values and the table is
        // const.
        float lat = c.lat, lon = c.lon;
        int frequency = c.frequency;
        XPLMNavRef ref = XPLMFindNavAid(c.name, c.id, c.position ? &lat : nullptr, c.position ? &lon : nullptr,
                                        c.withFrequency ? &frequency : nullptr, c.types);
        if (c.expectId == nullptr) {
            EXPECT_EQ(ref, XPLM_NAV_NOT_FOUND) << c.what;
            continue;
        }
        // Compares references rather than ids: SEA is both a VOR and a DME, and the id alone would
        // not tell them apart.
        EXPECT_EQ(ref, simhost::FindNavAidById(c.expectId, c.expectType)) << c.what;
    }
    // Only latitude without longitude is no position: the last candidate.
    float lat = 47.53f;
    // With a longitude as well, the first table row found KBFI from this latitude. KOLM is the
    // last airport in the database.
    EXPECT_EQ(XPLMFindNavAid(nullptr, nullptr, &lat, nullptr, nullptr, xplm_Nav_Airport), Ref("KOLM", xplm_Nav_Airport));
}

TEST_F(HostNavigation, InfoFillsOnlyTheGivenPlacesAndCutsTextsToTheDocumentedBuffers) {
    XPLMNavRef ils = Ref("ISNQ", xplm_Nav_ILS);
    XPLMNavType type = 0;
    float lat = 0, lon = 0, height = 0, heading = 0;
    int frequency = 0;
    // The buffers are larger than the 32 and 256 bytes that may be written, so an overrun stays
    // inside them and can be seen. The 9 in region is neither of the two expected answers.
    char id[1024], name[1024], region = 9;
    XPLMGetNavAidInfo(ils, &type, &lat, &lon, &height, &frequency, &heading, id, name, &region);
    EXPECT_EQ(type, xplm_Nav_ILS);
    EXPECT_EQ(frequency, 11090);
    EXPECT_FLOAT_EQ(heading, 163.0f);
    EXPECT_FLOAT_EQ(lat, 47.4380f);
    EXPECT_STREQ(id, "ISNQ");
    EXPECT_STREQ(name, "KSEA 16R ILS");
    EXPECT_EQ(region, 1);
    // region still holds 1 from the call before, so reading 0 shows that it is written even when
    // every other place is null.
    XPLMGetNavAidInfo(Ref("KPDX", xplm_Nav_Airport), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, &region);
    EXPECT_EQ(region, 0);

    // Over-long texts: the id within 32 bytes, the name within 256, never inside a character.
    simhost::NavAid odd;
    odd.type = xplm_Nav_Fix;
    // The 30 letters fill bytes 0 to 29 and the character needs bytes 30 and 31. Byte 31 is the
    // last one and belongs to the terminator, so the whole character is dropped and 30 letters
    // remain.
    odd.id = std::string(30, 'I') + "\xC3\xA9" + "tail";  // the two-byte character straddles byte 31
    odd.name = std::string(400, 'n');
    XPLMNavRef ref = simhost::AddNavAid(odd);
    ASSERT_NE(ref, XPLM_NAV_NOT_FOUND);
    // A known filler makes bytes that were not written recognisable afterwards.
    std::memset(id, 'X', sizeof(id));
    std::memset(name, 'X', sizeof(name));
    XPLMGetNavAidInfo(ref, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
    EXPECT_EQ(std::string(id), std::string(30, 'I'));
    EXPECT_EQ(id[31], 'X');
    EXPECT_EQ(std::string(name), std::string(255, 'n'));
    // The name's 255 characters and terminator fill bytes 0 to 255, so byte 256 is the first that
    // must stay untouched.
    EXPECT_EQ(name[256], 'X');

    // An unknown reference reads as an unknown navaid.
    type = 5;
    // Stale values go in first: the call must overwrite them, not leave them as they were.
    id[0] = 'X';
    XPLMGetNavAidInfo(99999, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, nullptr, nullptr);
    EXPECT_EQ(type, xplm_Nav_Unknown);
    EXPECT_STREQ(id, "");
    // An entry with two type bits would belong to no single group, so it is refused.
    EXPECT_EQ(simhost::AddNavAid({xplm_Nav_VOR | xplm_Nav_NDB, "X", "X"}), XPLM_NAV_NOT_FOUND);
}

TEST_F(HostNavigation, FmsEntriesCountDisplayAndDestinationDriveTheGps) {
    EXPECT_EQ(XPLMCountFMSEntries(), 0);
    XPLMNavRef ksea = Ref("KSEA", xplm_Nav_Airport), kpae = Ref("KPAE", xplm_Nav_Airport);
    XPLMSetFMSEntryInfo(3, ksea, 5000);
    XPLMSetFMSEntryLatLon(5, 47.25f, -122.5f, 3000);
    // The count is the highest entry in use plus one: entry 5 gives 6, although 0 to 2 and 4 were
    // never set.
    EXPECT_EQ(XPLMCountFMSEntries(), 6);

    XPLMNavType type = 0;
    char id[256];
    XPLMNavRef ref = 0;
    int altitude = 0;
    float lat = 0, lon = 0;
    XPLMGetFMSEntryInfo(3, &type, id, &ref, &altitude, &lat, &lon);
    EXPECT_EQ(type, xplm_Nav_Airport);
    EXPECT_STREQ(id, "KSEA");
    EXPECT_EQ(ref, ksea);
    EXPECT_EQ(altitude, 5000);
    EXPECT_FLOAT_EQ(lat, 47.4490f);
    XPLMGetFMSEntryInfo(5, &type, id, &ref, &altitude, &lat, &lon);
    EXPECT_EQ(type, xplm_Nav_LatLon);
    EXPECT_EQ(ref, XPLM_NAV_NOT_FOUND);
    EXPECT_FLOAT_EQ(lon, -122.5f);
    // A gap inside the count can be read, and reads as unknown.
    XPLMGetFMSEntryInfo(4, &type, id, &ref, nullptr, nullptr, nullptr);
    EXPECT_EQ(type, xplm_Nav_Unknown);
    EXPECT_EQ(ref, XPLM_NAV_NOT_FOUND);

    // Out-of-range indexes and unknown references change nothing.
    XPLMSetFMSEntryInfo(100, ksea, 1);
    XPLMSetFMSEntryInfo(-1, ksea, 1);
    // The index is usable here and only the reference is bad. Had a blank entry been stored, the
    // count below would be 8.
    XPLMSetFMSEntryInfo(7, 99999, 1);
    XPLMSetFMSEntryLatLon(100, 1, 1, 1);
    XPLMSetDisplayedFMSEntry(100);
    XPLMSetDestinationFMSEntry(-1);
    EXPECT_EQ(XPLMCountFMSEntries(), 6);
    EXPECT_EQ(XPLMGetDisplayedFMSEntry(), 0);
    EXPECT_EQ(XPLMGetDestinationFMSEntry(), 0);

    // The GPS goes to the destination entry while it is in use, else to the direct-to navaid.
    EXPECT_EQ(XPLMGetGPSDestination(), 0);
    // Destination entry 0 is blank, so the answer is the direct-to navaid, which starts as
    // reference 0, an airport.
    EXPECT_EQ(XPLMGetGPSDestinationType(), xplm_Nav_Airport);
    simhost::SetGpsDirectTo(kpae);
    // Destination and displayed entry differ on purpose: the GPS must follow entry 3, neither the
    // displayed entry 5 nor the direct-to KPAE.
    XPLMSetDestinationFMSEntry(3);
    XPLMSetDisplayedFMSEntry(5);
    EXPECT_EQ(XPLMGetDestinationFMSEntry(), 3);
    EXPECT_EQ(XPLMGetDisplayedFMSEntry(), 5);
    EXPECT_EQ(XPLMGetGPSDestination(), ksea);
    XPLMSetDestinationFMSEntry(5);
    EXPECT_EQ(XPLMGetGPSDestinationType(), xplm_Nav_LatLon);
    // A coordinate entry has no reference but is in use, so the direct-to navaid does not take
    // over.
    EXPECT_EQ(XPLMGetGPSDestination(), XPLM_NAV_NOT_FOUND);
    // Clearing the last entry also drops the blank entry 4 from the count, leaving 3 + 1 = 4. The
    // destination is now an entry not in use, so the GPS falls back to KPAE.
    XPLMClearFMSEntry(5);
    EXPECT_EQ(XPLMCountFMSEntries(), 4);
    EXPECT_EQ(XPLMGetGPSDestination(), kpae);

    // Reset has to clear the direct-to navaid too: with only the plan emptied, the GPS would still
    // answer KPAE.
    simhost::Reset();
    EXPECT_EQ(XPLMCountFMSEntries(), 0);
    EXPECT_EQ(XPLMGetGPSDestination(), 0);
}

}  // namespace
