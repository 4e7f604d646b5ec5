// Control API of the substitute host's flight plans.
//
// The aircraft has two navigation devices (0 the pilot's, 1 the co-pilot's), and the host gives it all
// six plans of XPLMNavFlightPlan: each device's primary, approach and temporary plan. The legacy FMS
// calls act on the pilot's primary plan (0). A plan has 100 entries, empty at start; its count is the
// index of the last entry in use plus one, so clearing the last entry shortens it and clearing one
// inside leaves an empty entry. The displayed and destination entries start at 0. A destination set
// directly flies the leg from the entry before; a direct-to flies from where the aircraft was when it
// was set (kept as the direct-to's start).
//
// A plan number outside 0..5 or an entry outside 0..99 is refused with a host log line: counts answer
// 0, the displayed and destination entries -1, entry info an empty entry. By reference a plan takes
// airports, fixes, VORs and NDBs only; altitudes are feet. A lat/lon entry's id is "+LAT/+LON" to three
// decimals unless given (XPLMSetFMSFlightPlanEntryLatLonWithId: inIdLength bytes, cut at a zero byte
// and to 255 bytes).
//
// Files (XPLMLoadFMSFlightPlan, XPLMSaveFMSFlightPlan) are the simulator's version 1100 text, for a
// device's primary plan. Saved: "I", "1100 Version", "CYCLE 2501", "ADEP ID" (or "DEP ID" when the first
// entry is no airport), "ADES ID" (or "DES ID" for the last entry), "NUMENR N", then one line per entry in
// use, "TYPE ID VIA ALTITUDE LAT LON": type 1 airport, 2 NDB, 3 VOR, 11 fix, 28 lat/lon point (other
// navaids are written as their point), via ADEP for a first airport, ADES for a last one, DRCT
// otherwise, spaces in ids as "_". Empty entries inside a plan are not written. Loaded: the same lines,
// "A" or "I" first, version 1100 only; procedure lines (DEPRWY, SID, STAR, APP...) are read past; an
// entry's navaid reference is the database's navaid of that id and type (XPLM_NAV_NOT_FOUND when it has
// none); at most 100 entries. The loaded plan replaces the device's primary plan, displayed entry 0,
// destination 1 (0 for a plan of one entry). Text the host cannot read leaves the plan as it was, with a
// host log line naming the line.
#pragma once

#include <string>

#include "FlightPlanRecords.h"

namespace simhost {

// A plan as the host keeps it (an empty plan for a number outside 0..5).
FlightPlanInfo FlightPlan(int plan);
// A device's primary plan as file text; "" for a device other than 0 and 1.
std::string FlightPlanText(int device);
// False with *error (the plan unchanged) for text the host cannot read or a device other than 0 and 1.
bool LoadFlightPlanText(int device, const std::string& text, std::string* error = nullptr);

}  // namespace simhost
