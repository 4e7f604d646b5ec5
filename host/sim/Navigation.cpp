// The navigation database and the GPS destination (the FMS is the pilot's primary flight plan, FlightPlans.cpp) (see SimHostNavigation.h for the rules).
#include "Navigation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "CallerBuffers.h"
#include "FlightPlans.h"
#include "NavigationRecords.h"

namespace simhost {
namespace {

// Made-up sample data around Seattle, grouped by type in the order of the type bits.
const NavAid kFixtureNavAids[] = {
    {xplm_Nav_Airport, "KSEA", "Seattle-Tacoma Intl", 47.4490f, -122.3093f, 131.0f, 0, 0.0f, true},
    {xplm_Nav_Airport, "KBFI", "Boeing Field King Co Intl", 47.5300f, -122.3020f, 6.0f, 0, 0.0f, true},
    {xplm_Nav_Airport, "KRNT", "Renton Muni", 47.4931f, -122.2158f, 9.0f, 0, 0.0f, true},
    {xplm_Nav_Airport, "KPAE", "Snohomish Co Paine Fld", 47.9063f, -122.2816f, 185.0f, 0, 0.0f, true},
    {xplm_Nav_Airport, "KPDX", "Portland Intl", 45.5887f, -122.5975f, 9.0f, 0, 0.0f, false},
    {xplm_Nav_Airport, "KOLM", "Olympia Regional", 46.9694f, -122.9025f, 63.0f, 0, 0.0f, true},
    {xplm_Nav_NDB, "RN", "Renton NDB", 47.4800f, -122.2200f, 10.0f, 353, 0.0f, true},
    {xplm_Nav_NDB, "OL", "Olympia NDB", 46.9650f, -122.9000f, 60.0f, 362, 0.0f, true},
    {xplm_Nav_VOR, "SEA", "Seattle VOR", 47.4354f, -122.3097f, 108.0f, 11680, 0.0f, true},
    {xplm_Nav_VOR, "PAE", "Paine VOR", 47.9199f, -122.2776f, 186.0f, 11060, 0.0f, true},
    {xplm_Nav_VOR, "OLM", "Olympia VOR", 46.9714f, -122.9022f, 60.0f, 11380, 0.0f, true},
    {xplm_Nav_VOR, "BTG", "Battle Ground VOR", 45.7474f, -122.5919f, 55.0f, 11680, 0.0f, false},
    {xplm_Nav_ILS, "ISNQ", "KSEA 16R ILS", 47.4380f, -122.3110f, 110.0f, 11090, 163.0f, true},
    {xplm_Nav_Localizer, "IBFI", "KBFI 13R LOC", 47.5170f, -122.2900f, 5.0f, 10930, 134.0f, true},
    {xplm_Nav_GlideSlope, "ISNQ", "KSEA 16R GS", 47.4610f, -122.3080f, 130.0f, 11090, 163.0f, true},
    {xplm_Nav_OuterMarker, "ISNQ", "KSEA 16R OM", 47.5900f, -122.3250f, 20.0f, 0, 163.0f, true},
    {xplm_Nav_MiddleMarker, "ISNQ", "KSEA 16R MM", 47.4780f, -122.3110f, 100.0f, 0, 163.0f, true},
    {xplm_Nav_InnerMarker, "ISNQ", "KSEA 16R IM", 47.4670f, -122.3100f, 120.0f, 0, 163.0f, true},
    {xplm_Nav_Fix, "FOURT", "FOURT", 47.6500f, -122.3100f, 0.0f, 0, 0.0f, true},
    {xplm_Nav_Fix, "JAWBN", "JAWBN", 47.3000f, -122.3300f, 0.0f, 0, 0.0f, true},
    {xplm_Nav_Fix, "HAWKZ", "HAWKZ", 47.8000f, -122.5000f, 0.0f, 0, 0.0f, true},
    {xplm_Nav_DME, "SEA", "Seattle DME", 47.4354f, -122.3097f, 108.0f, 11680, 0.0f, true},
    {xplm_Nav_DME, "ISNQ", "KSEA 16R DME", 47.4380f, -122.3110f, 110.0f, 11090, 0.0f, true},
};

// Types that have no frequency to match in a frequency search.
constexpr XPLMNavType kWithoutFrequency = xplm_Nav_Airport | xplm_Nav_Fix | xplm_Nav_LatLon;

// A navaid reference is a position in navAids, and the list stays grouped by ascending type. The
// first/last search and the step to the next navaid both lean on that order, so a change to the
// list has to keep it.
struct NavigationState {
    std::vector<NavAid> navAids;
    // Position 0 until SetGpsDirectTo changes it, which is KSEA in the sample data.
    // GetGPSDestinationType indexes the list with it unchecked: it stays in range because the
    // setter refuses invalid references and the list shrinks only in a reset, which puts this back
    // to 0.
    XPLMNavRef directTo = 0;
};

NavigationState& State() {
    // The initialiser runs once, on the first call, so ResetNavigation has to fill the list again
    // itself.
    static NavigationState state = [] {
        NavigationState fresh;
        fresh.navAids.assign(std::begin(kFixtureNavAids), std::end(kFixtureNavAids));
        return fresh;
    }();
    return state;
}

bool ValidRef(XPLMNavRef ref) { return ref >= 0 && static_cast<std::size_t>(ref) < State().navAids.size(); }
// True for exactly one type bit up to xplm_Nav_LatLon. Clearing the lowest set bit must leave
// nothing: 4 & 3 is 0 and passes, while the mask 6 gives 6 & 5 = 4 and fails.
bool SingleType(XPLMNavType type) { return type > 0 && type <= xplm_Nav_LatLon && (type & (type - 1)) == 0; }
bool InUse(const FmsEntry& entry) { return entry.type != xplm_Nav_Unknown; }

// Great-circle angle between two points, enough to order distances.
double Separation(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    double p1 = lat1 * kRadians, p2 = lat2 * kRadians;
    double dp = p2 - p1, dl = (lon2 - lon1) * kRadians;
    // Haversine formula. The squared sine of half the longitude difference makes wrapping at the
    // date line needless: 179.5 to -179.5 differs by -359 degrees, and sin² of -179.5 equals sin²
    // of 0.5. The result is in radians, with no earth radius applied.
    double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
}

// Each null filter is skipped, while types is a mask that must share a bit with the navaid, so 0
// matches nothing. Airports, fixes and lat/lon points pass over the frequency test: 11680 with VOR
// and airport bits finds the SEA and BTG VORs and every airport as well.
bool Matches(const NavAid& navAid, const char* name, const char* id, const int* frequency, XPLMNavType types) {
    if ((navAid.type & types) == 0) return false;
    // Beacons without a published frequency (markers) never match a frequency.
    if (frequency != nullptr && (navAid.type & kWithoutFrequency) == 0 &&
        (navAid.frequency == 0 || navAid.frequency != *frequency))
        return false;
    // Name and ID are case-sensitive fragments found anywhere in the text, so the ID "SEA" also
    // matches "KSEA". An empty fragment matches everything.
    if (name != nullptr && navAid.name.find(name) == std::string::npos) return false;
    if (id != nullptr && navAid.id.find(id) == std::string::npos) return false;
    return true;
}

// T is deduced from both arguments, so the value's type must be exactly what the pointer points
// to; that is why the region flag is cast to char before it is passed.
template <class T>
void Put(T* out, T value) {
    if (out != nullptr) *out = value;
}

}  // namespace

// Returns a copy, in which an element's position is its reference at that moment.
std::vector<NavAid> sim::NavAids() { return State().navAids; }

// Inserts behind the last navaid of the same or a lower type, which keeps the groups together.
// With the sample data a new VOR lands at 12, after BTG at 11, and the ILS moves from 12 to 13.
// References at or beyond the returned position thus shift by one, so look them up again after
// adding.
XPLMNavRef sim::AddNavAid(const NavAid& navAid) {
    if (!SingleType(navAid.type)) return XPLM_NAV_NOT_FOUND;
    std::vector<NavAid>& list = State().navAids;
    std::size_t at = 0;
    while (at < list.size() && list[at].type <= navAid.type) ++at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), navAid);
    return static_cast<XPLMNavRef>(at);
}

// Whole-ID, single-type match, unlike the fragments and mask of FindNavAid. The type is needed
// because IDs repeat: in the sample data "ISNQ" is 12 as an ILS and 15 as an outer marker. Among
// duplicates the lowest position wins.
XPLMNavRef sim::FindNavAidById(const std::string& id, XPLMNavType type) {
    const std::vector<NavAid>& list = State().navAids;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].type == type && list[i].id == id) return static_cast<XPLMNavRef>(i);
    return XPLM_NAV_NOT_FOUND;
}

// An index outside the pilot's primary plan, negative ones included, gives a default entry instead
// of failing.
FmsEntry sim::FmsEntryAt(int index) {
    const FlightPlanInfo plan = sim::FlightPlan(xplm_Fpl_Pilot_Primary);
    return index >= 0 && static_cast<std::size_t>(index) < plan.entries.size() ? plan.entries[static_cast<std::size_t>(index)]
                                                                               : FmsEntry();
}
int sim::DisplayedFmsEntry() { return GetDisplayedFMSEntry(); }
int sim::DestinationFmsEntry() { return GetDestinationFMSEntry(); }

// An invalid reference leaves the previous target in place. The target shows through the GPS
// getters only while the plan's destination entry is not in use.
void sim::SetGpsDirectTo(XPLMNavRef ref) {
    if (ValidRef(ref)) State().directTo = ref;
}

void ResetNavigation() {
    NavigationState& state = State();
    // Drops navaids added since the start and the direct-to target; the sample data is then loaded
    // again so that position 0 exists.
    state = NavigationState();
    state.navAids.assign(std::begin(kFixtureNavAids), std::end(kFixtureNavAids));
    ResetFlightPlans();
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

XPLMNavRef GetFirstNavAid() { return State().navAids.empty() ? XPLM_NAV_NOT_FOUND : 0; }

XPLMNavRef GetNextNavAid(XPLMNavRef inNavAidRef) {
    // Checking the given reference first matters: XPLM_NAV_NOT_FOUND is -1, and adding one would
    // otherwise restart the walk at 0.
    return simhost::ValidRef(inNavAidRef) && simhost::ValidRef(inNavAidRef + 1) ? inNavAidRef + 1 : XPLM_NAV_NOT_FOUND;
}

// Together with FindLastNavAidOfType this bounds a type's group, which GetNextNavAid can walk: 8
// to 11 for the sample VORs. A mask of several types finds nothing.
XPLMNavRef FindFirstNavAidOfType(XPLMNavType inType) {
    if (!simhost::SingleType(inType)) return XPLM_NAV_NOT_FOUND;
    const auto& list = State().navAids;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].type == inType) return static_cast<XPLMNavRef>(i);
    return XPLM_NAV_NOT_FOUND;
}

XPLMNavRef FindLastNavAidOfType(XPLMNavType inType) {
    if (!simhost::SingleType(inType)) return XPLM_NAV_NOT_FOUND;
    const auto& list = State().navAids;
    // Tests before decrementing, so the unsigned index ends at 0 without wrapping and an empty
    // list skips the loop.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].type == inType) return static_cast<XPLMNavRef>(i);
    return XPLM_NAV_NOT_FOUND;
}

XPLMNavRef FindNavAid(const char* inNameFragment, const char* inIDFragment, float* inLat, float* inLon,
                      int* inFrequency, XPLMNavType inType) {
    const auto& list = State().navAids;
    // Both coordinates are needed for a nearest search; with either one null, the last match in
    // the list is returned.
    const bool nearest = inLat != nullptr && inLon != nullptr;
    XPLMNavRef found = XPLM_NAV_NOT_FOUND;
    double best = 0.0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!simhost::Matches(list[i], inNameFragment, inIDFragment, inFrequency, inType)) continue;
        if (nearest) {
            double distance = simhost::Separation(*inLat, *inLon, list[i].latitude, list[i].longitude);
            // The first match is taken whatever its distance, since best holds nothing meaningful
            // yet. Ties keep the earlier one: for the ID "SEA" among VORs and DMEs, which share a
            // position, a nearest search gives the VOR at 8, a search without coordinates the DME
            // at 21.
            if (found != XPLM_NAV_NOT_FOUND && distance >= best) continue;
            best = distance;
        }
        found = static_cast<XPLMNavRef>(i);
    }
    return found;
}

void GetNavAidInfo(XPLMNavRef inRef, XPLMNavType* outType, float* outLatitude, float* outLongitude, float* outHeight,
                   int* outFrequency, float* outHeading, char* outID, char* outName, char* outReg) {
    // An unknown reference reads as an empty navaid of unknown type.
    const simhost::NavAid navAid = simhost::ValidRef(inRef)
                                       ? State().navAids[static_cast<std::size_t>(inRef)]
                                       : simhost::NavAid{xplm_Nav_Unknown, "", "", 0, 0, 0, 0, 0, false};
    simhost::Put(outType, navAid.type);
    simhost::Put(outLatitude, navAid.latitude);
    simhost::Put(outLongitude, navAid.longitude);
    simhost::Put(outHeight, navAid.height);
    simhost::Put(outFrequency, navAid.frequency);
    simhost::Put(outHeading, navAid.heading);
    simhost::CopyToCallerBuffer(outID, simhost::kNavIdBufferSize, navAid.id);
    simhost::CopyToCallerBuffer(outName, simhost::kNavNameBufferSize, navAid.name);
    simhost::Put(outReg, static_cast<char>(navAid.inRegion ? 1 : 0));
}

XPLMNavType GetGPSDestinationType() {
    // The flight plan's destination entry comes first, the direct-to target second.
    // GetGPSDestination chooses the same way, and the two must agree for type and reference to
    // describe one destination.
    const simhost::FmsEntry entry = simhost::sim::FmsEntryAt(GetDestinationFMSEntry());
    if (simhost::InUse(entry)) return entry.type;
    return State().navAids[static_cast<std::size_t>(State().directTo)].type;
}

XPLMNavRef GetGPSDestination() {
    const simhost::FmsEntry entry = simhost::sim::FmsEntryAt(GetDestinationFMSEntry());
    return simhost::InUse(entry) ? entry.ref : State().directTo;
}

}  // namespace simhost
