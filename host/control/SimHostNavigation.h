// Control API of the substitute host's navigation database, flight-management system and GPS.
//
// The database is a small fixture around Seattle (made-up but plausible values: airports, NDBs, VORs,
// an ILS with its localizer, glide slope and markers, a localizer, fixes and DMEs, and one airport
// outside the loaded region). As in the simulator, navaids are grouped by type in the order of the
// type bits, and a navaid's reference is its position in the database.
//
// Units: latitude and longitude in degrees, height in metres above sea level, heading in degrees true
// (the course for localizers, glide slopes and markers), frequency in kHz for NDBs and in 10 kHz for
// the others (116.80 MHz is 11680); airports, fixes and markers have frequency 0.
//
// Search (XPLMFindNavAid): candidates are the navaids whose type bit is in the type mask. A frequency,
// when given, must match, except for airports, fixes and lat/lon points, which have none to match
// (beacons without a published frequency, the markers, never match one). A
// name or id fragment, when given, must occur in the name or id (case-sensitive). With both latitude
// and longitude given the candidate nearest that point (great-circle distance; the first in database
// order on a tie) is the answer, otherwise the last candidate in database order.
//
// Texts are written into the caller's buffers cut to the SDK's documented sizes: navaid ids to 32 bytes,
// names and FMS entry ids to 256 bytes, each zero-terminated and cut at a character boundary.
//
// The FMS is the pilot's primary flight plan (SimHostFlightPlans.h): 100 entries, all empty at start;
// the displayed and destination entries start at 0. The
// count of entries is the index of the last entry in use plus one. The GPS destination is the FMS
// destination entry while that entry is in use, otherwise a direct-to navaid (the first airport at
// start).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "NavigationRecords.h"
#include "XPLMNavigation.h"

namespace simhost {

// The database in reference order.
std::vector<NavAid> NavAids();
// Adds a navaid after the last one of its type (so the references of the types after it move up by
// one) and returns its reference; a type that is not a single known bit is refused with -1. Meant for
// setting up a scenario: references already handed out (FMS entries, the direct-to) are not moved.
XPLMNavRef AddNavAid(const NavAid& navAid);
// The reference of the first navaid with exactly this id and type, or XPLM_NAV_NOT_FOUND.
XPLMNavRef FindNavAidById(const std::string& id, XPLMNavType type);

// An FMS entry as the host keeps it (an empty entry for an index outside 0..99).
FmsEntry FmsEntryAt(int index);
int DisplayedFmsEntry();
int DestinationFmsEntry();

// The GPS destination used while the FMS destination entry is not in use; an unknown reference is
// ignored.
void SetGpsDirectTo(XPLMNavRef ref);

}  // namespace simhost
