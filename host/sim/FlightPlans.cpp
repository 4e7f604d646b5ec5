// The flight plans and their files (see FlightPlans.h; the rules are in SimHostFlightPlans.h).
#include "FlightPlans.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "CallerBuffers.h"
#include "DataStore.h"
#include "HostLog.h"
#include "Navigation.h"

namespace simhost {
namespace {

// Keeps the six flight plans in one static table, carries out the SDK's FMS calls on it, and turns
// a device's primary plan into version 1100 text and back. The legacy calls and the flight-plan
// calls share the same bodies, which take a caller name: null refuses quietly, a name puts the
// reason in the host log. Plan, entry and device numbers are checked before they index the table.
// A load is parsed into a separate Plan and copied over the stored one once the text has been
// accepted, so a refused text leaves the old plan as it was.
struct Plan {
    // Gaps are allowed: clearing an entry does not move the later ones down, so an index stays
    // valid until a load replaces the plan.
    FmsEntry entries[kFmsEntryCount];
    int displayed = 0;
    int destination = 0;
    // Set by a direct-to and dropped again by SetDestination, which goes back to flying the leg
    // from the entry before.
    bool directTo = false;
    // Meaningful while directTo is set; SetDestination leaves the old values standing.
    double fromLatitude = 0.0, fromLongitude = 0.0;
};

struct FlightPlanState {
    Plan plans[kFlightPlanCount];
};

// Built on the first call and then shared by every function here. ResetFlightPlans assigns over
// it, so the storage itself stays in place.
FlightPlanState& State() {
    static FlightPlanState state;
    return state;
}

// The type alone marks an empty entry; an entry with any other type counts as used even if its id
// is empty or its ref is XPLM_NAV_NOT_FOUND.
bool InUse(const FmsEntry& entry) { return entry.type != xplm_Nav_Unknown; }

// The calls of the first SDK (caller null) ignore what they cannot do quietly, as they always have; the
// flight-plan calls say why in the host log.
void Refuse(const char* caller, const std::string& why) {
    if (caller) sim::HostLog(std::string(caller) + ": " + why + "; ignored");
}

// The range check has to come before the indexing, since plan numbers arrive unchecked from the
// SDK calls. Null means the refusal has already been dealt with, so callers just return.
Plan* PlanFor(XPLMNavFlightPlan plan, const char* caller) {
    if (plan >= 0 && plan < kFlightPlanCount) return &State().plans[plan];
    Refuse(caller, "no flight plan " + std::to_string(plan));
    return nullptr;
}

// Checks the plan first, then the index, so a bad call gets one reason and not two. Once this
// returns non-null, callers may index State().plans with the same plan number without a further
// check. The entry found may be an empty one.
FmsEntry* EntryFor(XPLMNavFlightPlan plan, int index, const char* caller) {
    Plan* p = PlanFor(plan, caller);
    if (!p) return nullptr;
    if (index >= 0 && index < kFmsEntryCount) return &p->entries[index];
    Refuse(caller, "no entry " + std::to_string(index) + " (entries are 0 to " + std::to_string(kFmsEntryCount - 1) + ")");
    return nullptr;
}

// Searches from the end, so gaps count: with entries 0 and 3 in use the result is 4, and an empty
// plan gives 0. The index is lowered in the loop test, so the first entry looked at is the last of
// the array.
int Count(const Plan& plan) {
    for (int i = kFmsEntryCount; i-- > 0;)
        if (InUse(plan.entries[i])) return i + 1;
    return 0;
}

// Every output of the entry getters is optional; a null pointer is skipped.
template <class T>
void Put(T* out, T value) {
    if (out != nullptr) *out = value;
}

// The id of a point that was given none: 47.5 and -122.25 become "+47.500/-122.250". The signs are
// always written.
std::string LatLonId(float lat, float lon) {
    char id[64];
    std::snprintf(id, sizeof(id), "%+.3f/%+.3f", static_cast<double>(lat), static_cast<double>(lon));
    return id;
}

// The navaid types a plan entry may name, with the type codes of flight-plan files.
struct FileType {
    XPLMNavType type;
    int code;
};
// Read in both directions, by CodeOf when saving and by TypeOfCode when loading, so a new type
// needs just one row here.
constexpr FileType kFileTypes[] = {
    {xplm_Nav_Airport, 1}, {xplm_Nav_NDB, 2}, {xplm_Nav_VOR, 3}, {xplm_Nav_Fix, 11}, {xplm_Nav_LatLon, 28},
};

int CodeOf(XPLMNavType type) {
    for (const FileType& t : kFileTypes)
        if (t.type == type) return t.code;
    // SetFMSEntryInfo takes any known navaid, so other types do reach this line. Such an entry
    // comes back from a load as xplm_Nav_LatLon with no ref.
    return 28;  // any other navaid is written as the point it stands on
}

XPLMNavType TypeOfCode(int code) {
    for (const FileType& t : kFileTypes)
        if (t.code == code) return t.type;
    // Parse turns this into a point, because an entry left as unknown would count as empty.
    return xplm_Nav_Unknown;
}

bool PlanEntryType(XPLMNavType type) { return type == xplm_Nav_Airport || type == xplm_Nav_NDB || type == xplm_Nav_VOR || type == xplm_Nav_Fix; }

// Ids in a file are single words.
std::string FileWord(const std::string& id) {
    // An empty id would leave a column out, and Parse would then take the via word for the id. The
    // dash and the underscores are not undone on loading: "MY FIX" comes back as "MY_FIX".
    std::string word = id.empty() ? "-" : id;
    for (char& c : word)
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = '_';
    return word;
}

// Writes the used entries and skips the gaps, so a reload can renumber them: entries 0 and 3 are
// saved as NUMENR 2 and come back as 0 and 1. The displayed entry, the destination and the
// direct-to are not part of the text.
std::string Text(const Plan& plan) {
    std::vector<const FmsEntry*> used;
    for (const FmsEntry& entry : plan.entries)
        if (InUse(entry)) used.push_back(&entry);
    std::string out = "I\n1100 Version\nCYCLE " + std::string(kFlightPlanCycle) + "\n";
    // An empty plan has no departure or destination line and ends with NUMENR 0, which Parse
    // accepts.
    if (!used.empty()) {
        const FmsEntry& first = *used.front();
        const FmsEntry& last = *used.back();
        // The keyword says whether the end of the plan is an airport; with a single entry, the
        // same id is written on both lines.
        out += (first.type == xplm_Nav_Airport ? "ADEP " : "DEP ") + FileWord(first.id) + "\n";
        out += (last.type == xplm_Nav_Airport ? "ADES " : "DES ") + FileWord(last.id) + "\n";
    }
    out += "NUMENR " + std::to_string(used.size()) + "\n";
    for (std::size_t i = 0; i < used.size(); ++i) {
        const FmsEntry& e = *used[i];
        const char* via = "DRCT";
        if (i == 0 && e.type == xplm_Nav_Airport) via = "ADEP";
        // The test for i > 0 keeps a plan of one airport as ADEP, since that entry is both first
        // and last.
        if (i + 1 == used.size() && i > 0 && e.type == xplm_Nav_Airport) via = "ADES";
        char line[512];
        std::snprintf(line, sizeof line, "%d %s %s %d.000000 %.6f %.6f\n", CodeOf(e.type), FileWord(e.id).c_str(), via,
                      e.altitude, static_cast<double>(e.latitude), static_cast<double>(e.longitude));
        out += line;
    }
    return out;
}

// The whole word must be a number: "12x" stops at the x and is refused. The isfinite test refuses
// "nan", "inf" and values too large for a double, such as "1e999".
bool ParseNumber(const std::string& word, double* out) {
    if (word.empty()) return false;
    char* end = nullptr;
    *out = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(*out);
}

// Reads the version 1100 text: the header, the departure and destination lines (procedure lines are
// read past: the host flies no procedures), then NUMENR entries "TYPE ID VIA ALTITUDE LAT LON".
bool Parse(const std::string& text, Plan* plan, std::string* error) {
    // Parsing goes strictly forward, one line at a time through next(), and *plan is written just
    // before the successful return, so an early fail() leaves the caller's plan untouched.
    std::stringstream in(text);
    std::string line;
    int number = 0;
    // Returns false so that a check can report and leave in one statement. The number is that of
    // the last line read, or 0 for an empty text.
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    // Leaves the next line that is not blank in line. Blank lines are skipped but still counted,
    // so the number in an error matches the file. A trailing carriage return is removed first, or
    // the comparison with "I" would fail on files with CRLF line ends.
    auto next = [&]() {
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(" \t") != std::string::npos) return true;
        }
        return false;
    };
    if (!next() || (line != "I" && line != "A")) return fail("a flight plan starts with a line \"I\" or \"A\"");
    if (!next()) return fail("no version line");
    std::stringstream version(line);
    std::string code, word;
    // Only the first word decides, so the rest of "1100 Version" is free.
    version >> code >> word;
    if (code != "1100") return fail("only version 1100 is read, not \"" + line + "\"");
    long long entries = -1;
    // Stays at -1 until the NUMENR line has been read; a negative count is refused, so it cannot
    // keep the loop going.
    while (entries < 0) {
        if (!next()) return fail("no NUMENR line");
        std::stringstream words(line);
        words >> word;
        if (word != "NUMENR") continue;  // CYCLE, ADEP, DEPRWY, SID, ADES, STAR, APP ...
        std::string count;
        words >> count;
        char* end = nullptr;
        // A count too large for long long is clamped by strtoll to its largest value, which the
        // limit on entries then refuses.
        entries = std::strtoll(count.c_str(), &end, 10);
        if (count.empty() || *end != '\0' || entries < 0) return fail("NUMENR needs a count");
        // Must come before the entries are read: the count bounds the index into the fixed array
        // of loaded.
        if (entries > kFmsEntryCount) return fail("more than " + std::to_string(kFmsEntryCount) + " entries");
    }
    Plan loaded;
    // Reads exactly the announced number of lines; whatever follows them is not looked at.
    for (long long i = 0; i < entries; ++i) {
        if (!next()) return fail("NUMENR says " + std::to_string(entries) + " entries, the text has " + std::to_string(i));
        std::stringstream words(line);
        std::string type, id, via, altitude, lat, lon;
        // On a short line the missing words stay empty, and ParseNumber refuses an empty word. The
        // via word must be there to keep the columns in step, but its value is not used.
        words >> type >> id >> via >> altitude >> lat >> lon;
        double t = 0, a = 0, la = 0, lo = 0;
        if (!ParseNumber(type, &t) || !ParseNumber(altitude, &a) || !ParseNumber(lat, &la) || !ParseNumber(lon, &lo) ||
            id.empty())
            return fail("an entry is TYPE ID VIA ALTITUDE LATITUDE LONGITUDE");
        if (la < -90 || la > 90 || lo < -180 || lo > 180) return fail("latitude or longitude out of range");
        FmsEntry& e = loaded.entries[i];
        e.type = TypeOfCode(static_cast<int>(t));
        // Codes outside the table still give a used entry, kept as a point at the position in the
        // file.
        if (e.type == xplm_Nav_Unknown) e.type = xplm_Nav_LatLon;
        e.id = id;
        // Fractions are cut, not rounded: 3500.9 is stored as 3500.
        e.altitude = static_cast<int>(a);
        // The position comes from the file even when the database has a navaid of that id; the
        // lookup below supplies just the ref.
        e.latitude = static_cast<float>(la);
        e.longitude = static_cast<float>(lo);
        // The database's navaid of that id, if it has one; a point never has one.
        e.ref = e.type == xplm_Nav_LatLon ? XPLM_NAV_NOT_FOUND : sim::FindNavAidById(id, e.type);
    }
    // With two or more entries the aircraft flies toward entry 1, since entry 0 is the departure.
    // A shorter plan has just entry 0 to point at.
    loaded.destination = entries > 1 ? 1 : 0;
    *plan = loaded;
    return true;
}

// Used by its callers as a check on the device number. Devices 0 and 1 index the first two plans
// directly, the primary plans of pilot and co-pilot.
Plan* DevicePlan(int device, const char* caller) {
    if (device == 0 || device == 1) return &State().plans[device];
    sim::HostLog(std::string(caller) + ": no device " + std::to_string(device) + " (0 pilot, 1 co-pilot); ignored");
    return nullptr;
}

// The ref is an index into the navaid list and is not checked here, so callers go through KnownRef
// first. Type, id and position are copied into the entry.
void SetFromNavAid(FmsEntry* entry, XPLMNavRef ref, int altitude) {
    const std::vector<NavAid> navAids = sim::NavAids();
    const NavAid& navAid = navAids[static_cast<std::size_t>(ref)];
    *entry = {navAid.type, navAid.id, ref, altitude, navAid.latitude, navAid.longitude};
}

// Negative refs are sorted out before the cast, which would turn them into huge indices.
bool KnownRef(XPLMNavRef ref) { return ref >= 0 && static_cast<std::size_t>(ref) < sim::NavAids().size(); }

// The shared bodies, for one plan; caller names the SDK function for refusals (null: quiet).
void SetDisplayed(XPLMNavFlightPlan plan, int index, const char* caller) {
    // Any index the plan can hold is accepted, empty entries included.
    if (EntryFor(plan, index, caller)) State().plans[plan].displayed = index;
}

void SetDestination(XPLMNavFlightPlan plan, int index, const char* caller) {
    if (!EntryFor(plan, index, caller)) return;
    State().plans[plan].destination = index;
    // Choosing a destination ends a direct-to, even when it is the same entry.
    State().plans[plan].directTo = false;
}

void GetEntry(XPLMNavFlightPlan plan, int index, XPLMNavType* outType, char* outID, XPLMNavRef* outRef,
              int* outAltitude, float* outLat, float* outLon, const char* caller) {
    const FmsEntry* found = EntryFor(plan, index, caller);
    // A refused plan or index reads as a default FmsEntry, so the caller's outputs are still
    // written and do not keep old contents.
    const FmsEntry entry = found ? *found : FmsEntry();
    Put(outType, entry.type);
    CopyToCallerBuffer(outID, kFmsIdBufferSize, entry.id);
    Put(outRef, entry.ref);
    Put(outAltitude, entry.altitude);
    Put(outLat, entry.latitude);
    Put(outLon, entry.longitude);
}

// A null id asks for one made from the position; an empty id that was given is kept as it is.
void SetLatLon(XPLMNavFlightPlan plan, int index, float lat, float lon, int altitude, const std::string* id,
               const char* caller) {
    FmsEntry* entry = EntryFor(plan, index, caller);
    if (!entry) return;
    *entry = {xplm_Nav_LatLon, id ? *id : LatLonId(lat, lon), XPLM_NAV_NOT_FOUND, altitude, lat, lon};
}

// Empties one entry in place. The later entries keep their index, and the displayed and
// destination numbers are not touched, even if they name this entry.
void Clear(XPLMNavFlightPlan plan, int index, const char* caller) {
    if (FmsEntry* entry = EntryFor(plan, index, caller)) *entry = FmsEntry();
}

}  // namespace

// Empties all six plans and sets their displayed and destination entries back to 0.
void ResetFlightPlans() { State() = FlightPlanState(); }

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

int CountFMSEntries() { return Count(State().plans[xplm_Fpl_Pilot_Primary]); }
int GetDisplayedFMSEntry() { return State().plans[xplm_Fpl_Pilot_Primary].displayed; }
int GetDestinationFMSEntry() { return State().plans[xplm_Fpl_Pilot_Primary].destination; }
void SetDisplayedFMSEntry(int inIndex) { SetDisplayed(xplm_Fpl_Pilot_Primary, inIndex, nullptr); }
void SetDestinationFMSEntry(int inIndex) { SetDestination(xplm_Fpl_Pilot_Primary, inIndex, nullptr); }

void GetFMSEntryInfo(int inIndex, XPLMNavType* outType, char* outID, XPLMNavRef* outRef, int* outAltitude,
                     float* outLat, float* outLon) {
    GetEntry(xplm_Fpl_Pilot_Primary, inIndex, outType, outID, outRef, outAltitude, outLat, outLon, nullptr);
}

void SetFMSEntryInfo(int inIndex, XPLMNavRef inRef, int inAltitude) {
    FmsEntry* entry = EntryFor(xplm_Fpl_Pilot_Primary, inIndex, nullptr);
    // The legacy call takes any navaid in the list, whatever its type; SetFMSFlightPlanEntryInfo
    // is the stricter one.
    if (entry && KnownRef(inRef)) SetFromNavAid(entry, inRef, inAltitude);
}

void SetFMSEntryLatLon(int inIndex, float inLat, float inLon, int inAltitude) {
    SetLatLon(xplm_Fpl_Pilot_Primary, inIndex, inLat, inLon, inAltitude, nullptr, nullptr);
}

void ClearFMSEntry(int inIndex) { Clear(xplm_Fpl_Pilot_Primary, inIndex, nullptr); }

int CountFMSFlightPlanEntries(XPLMNavFlightPlan inFlightPlan) {
    const Plan* plan = PlanFor(inFlightPlan, "XPLMCountFMSFlightPlanEntries");
    return plan ? Count(*plan) : 0;
}

int GetDisplayedFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan) {
    const Plan* plan = PlanFor(inFlightPlan, "XPLMGetDisplayedFMSFlightPlanEntry");
    // -1 tells a refused plan number from entry 0, which is a real answer.
    return plan ? plan->displayed : -1;
}

int GetDestinationFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan) {
    const Plan* plan = PlanFor(inFlightPlan, "XPLMGetDestinationFMSFlightPlanEntry");
    return plan ? plan->destination : -1;
}

void SetDisplayedFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    SetDisplayed(inFlightPlan, inIndex, "XPLMSetDisplayedFMSFlightPlanEntry");
}

void SetDestinationFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    SetDestination(inFlightPlan, inIndex, "XPLMSetDestinationFMSFlightPlanEntry");
}

// The leg starts where the aircraft is now, not at the entry before.
void SetDirectToFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    // Checks both numbers, so the plan can be indexed directly below.
    if (!EntryFor(inFlightPlan, inIndex, "XPLMSetDirectToFMSFlightPlanEntry")) return;
    Plan& plan = State().plans[inFlightPlan];
    plan.destination = inIndex;
    plan.directTo = true;
    // The position is read once, at the time of the call; the start of the leg does not move with
    // the aircraft afterwards. A missing data item gives 0.0.
    const DataItem* lat = FindItem("sim/flightmodel/position/latitude");
    const DataItem* lon = FindItem("sim/flightmodel/position/longitude");
    plan.fromLatitude = lat ? ReadDouble(*lat) : 0.0;
    plan.fromLongitude = lon ? ReadDouble(*lon) : 0.0;
}

void GetFMSFlightPlanEntryInfo(XPLMNavFlightPlan inFlightPlan, int inIndex, XPLMNavType* outType, char* outID,
                               XPLMNavRef* outRef, int* outAltitude, float* outLat, float* outLon) {
    GetEntry(inFlightPlan, inIndex, outType, outID, outRef, outAltitude, outLat, outLon, "XPLMGetFMSFlightPlanEntryInfo");
}

// Only airports, fixes and radio beacons go into a plan by reference; points go by latitude and longitude.
void SetFMSFlightPlanEntryInfo(XPLMNavFlightPlan inFlightPlan, int inIndex, XPLMNavRef inRef, int inAltitude) {
    const char* caller = "XPLMSetFMSFlightPlanEntryInfo";
    FmsEntry* entry = EntryFor(inFlightPlan, inIndex, caller);
    if (!entry) return;
    // Must come before the type test, which indexes the navaid list with this ref.
    if (!KnownRef(inRef)) return Refuse(caller, "no navaid " + std::to_string(inRef));
    if (!PlanEntryType(sim::NavAids()[static_cast<std::size_t>(inRef)].type))
        return Refuse(caller, "navaid " + std::to_string(inRef) + " is not an airport, fix, VOR or NDB");
    SetFromNavAid(entry, inRef, inAltitude);
}

void SetFMSFlightPlanEntryLatLon(XPLMNavFlightPlan inFlightPlan, int inIndex, float inLat, float inLon,
                                 int inAltitude) {
    SetLatLon(inFlightPlan, inIndex, inLat, inLon, inAltitude, nullptr, "XPLMSetFMSFlightPlanEntryLatLon");
}

// The id is inIdLength bytes, terminated or not, cut to what an entry id holds.
void SetFMSFlightPlanEntryLatLonWithId(XPLMNavFlightPlan inFlightPlan, int inIndex, float inLat, float inLon,
                                       int inAltitude, const char* inId, unsigned int inIdLength) {
    const char* caller = "XPLMSetFMSFlightPlanEntryLatLonWithId";
    if (!inId && inIdLength > 0) return Refuse(caller, "a null id");
    // A null id of length 0 is allowed and becomes an empty id.
    std::string id(inId ? inId : "", inId ? inIdLength : 0);
    // Cuts at the first zero byte: eight bytes holding "KSEA", a zero and three more give "KSEA".
    // Without a zero all the given bytes stay.
    id.resize(std::strlen(id.c_str()));
    // One byte less than the buffer size, to leave room for the terminator when GetEntry hands the
    // id out.
    id.resize(CharacterCut(id, kFmsIdBufferSize - 1));
    SetLatLon(inFlightPlan, inIndex, inLat, inLon, inAltitude, &id, caller);
}

void ClearFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    Clear(inFlightPlan, inIndex, "XPLMClearFMSFlightPlanEntry");
}

void LoadFMSFlightPlan(int inDevice, const char* inBuffer, unsigned int inBufferLen) {
    const char* caller = "XPLMLoadFMSFlightPlan";
    if (!DevicePlan(inDevice, caller)) return;
    if (!inBuffer && inBufferLen > 0) return Refuse(caller, "a null buffer");
    std::string error;
    // The length is taken from the caller, so the buffer needs no terminator. A null buffer of
    // length 0 becomes an empty text, which Parse refuses.
    if (!sim::LoadFlightPlanText(inDevice, std::string(inBuffer ? inBuffer : "", inBuffer ? inBufferLen : 0), &error))
        sim::HostLog(std::string(caller) + ": " + error + "; the plan is unchanged");
}

// Fits: the text and its terminating zero. Does not fit: exactly inBufferLen bytes of it, no terminator.
unsigned int SaveFMSFlightPlan(int inDevice, char* inBuffer, unsigned int inBufferLen) {
    if (!DevicePlan(inDevice, "XPLMSaveFMSFlightPlan")) return 0;
    const std::string text = sim::FlightPlanText(inDevice);
    // Counts the terminator, and is returned whether or not the text fits. A caller can pass a
    // null buffer to learn the size, then call again; a result above inBufferLen means the text
    // was cut. 0 is returned for a bad device.
    const std::size_t needed = text.size() + 1;
    if (inBuffer && inBufferLen > 0) {
        if (needed <= inBufferLen) {
            std::memcpy(inBuffer, text.c_str(), needed);
        } else {
            std::memcpy(inBuffer, text.data(), inBufferLen);
        }
    }
    return static_cast<unsigned int>(needed);
}

FlightPlanInfo sim::FlightPlan(int plan) {
    FlightPlanInfo info;
    if (plan < 0 || plan >= kFlightPlanCount) return info;
    const Plan& p = State().plans[plan];
    // Copies up to the last used entry, so positions in the vector are the plan's own indices,
    // gaps included.
    info.entries.assign(p.entries, p.entries + Count(p));
    info.displayed = p.displayed;
    info.destination = p.destination;
    info.directTo = p.directTo;
    info.directFromLatitude = p.fromLatitude;
    info.directFromLongitude = p.fromLongitude;
    return info;
}

std::string sim::FlightPlanText(int device) {
    // Another device gives an empty string, unlike an empty plan, which still has its header
    // lines.
    return device == 0 || device == 1 ? Text(State().plans[device]) : std::string();
}

bool sim::LoadFlightPlanText(int device, const std::string& text, std::string* error) {
    std::string why;
    if (device != 0 && device != 1) why = "no device " + std::to_string(device);
    Plan loaded;
    // A bad device has already filled why, so the text is then not parsed and the table is not
    // indexed.
    if (why.empty() && Parse(text, &loaded, &why)) {
        State().plans[device] = loaded;
        return true;
    }
    if (error) *error = why;
    return false;
}

}  // namespace simhost
