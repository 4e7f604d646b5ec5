// Flights from JSON. The keys the host reads: "aircraft" {"path", "livery"} and one start of
// "runway_start" {"airport_id", "runway", "final_distance_in_nautical_miles"}, "ramp_start"
// {"airport_id", "ramp"}, "lle_ground_start" {"latitude", "longitude", "heading_true"} and
// "lle_air_start" {"latitude", "longitude", "elevation_in_meters", "heading_true",
// "speed_in_meters_per_second"}. Any other key is one host-log line and otherwise ignored: the rest of
// the simulator's schema is not known here, and refusing it would refuse flights the simulator takes.
#include "Flights.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include "Coordinates.h"
#include "DataStore.h"
#include "HostLog.h"
#include "Json.h"
#include "Navigation.h"
#include "Planes.h"
#include "PluginErrors.h"
#include "Root.h"
#include "Terrain.h"
#include "WorldView.h"
#include "XPLMGraphics.h"

namespace simhost {
namespace {

// Starts flights from JSON by checking the whole request and then writing the aircraft's position
// and motion into data items. InitFlight parses the text, checks the aircraft, the livery and
// exactly one start, and changes the simulation after the last check has passed, so a refused
// flight leaves the current one in place. ReadStart turns each kind of start into one Start
// record, which PlaceUser writes out. PlaceUserAtLocation reaches PlaceUser without JSON, after
// its own checks. UpdateFlight validates its text and changes nothing.
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerNm = 1852.0;
// Metres per second in one knot; dividing by it gives knots, so 35 m/s is about 68.
constexpr double kKnot = 0.514444;
// Sets the height on final: each nautical mile out adds about 97 m.
constexpr double kGlidePathDegrees = 3.0;
constexpr double kApproachSpeed = 35.0;  // m/s, on final
// boat_start is listed although it cannot be flown: it is then recognised as a start and refused
// with its own reason, where an unlisted key would be logged and ignored.
const char* const kStarts[] = {"runway_start", "ramp_start", "lle_ground_start", "lle_air_start", "boat_start"};

FlightState& State() {
    static FlightState state;
    return state;
}

// Writes in the type the item offers, double before float. An item that does not exist, or offers
// neither, is passed over without a message.
void WriteNumber(const char* name, double value) {
    DataItem* item = FindItem(name);
    if (item == nullptr) return;
    if (item->Offers(xplmType_Double))
        WriteDouble(*item, value);
    else if (item->Offers(xplmType_Float))
        WriteFloat(*item, static_cast<float>(value));
}

// The names appear in the refusal text, so a log line shows the same constant the plugin gets
// back.
const char* ResultName(XPLMInitResult result) {
    switch (result) {
        case xplm_Init_Success: return "xplm_Init_Success";
        case xplm_Init_Invalid: return "xplm_Init_Invalid";
        case xplm_Init_MissingAircraft: return "xplm_Init_MissingAircraft";
        case xplm_Init_MissingLivery: return "xplm_Init_MissingLivery";
        case xplm_Init_MissingAirport: return "xplm_Init_MissingAirport";
        case xplm_Init_MissingRamp: return "xplm_Init_MissingRamp";
        case xplm_Init_MissingRunway: return "xplm_Init_MissingRunway";
        default: return "?";
    }
}

// The reason goes to the host log and the plugin's error callback, as the simulator reports it.
XPLMInitResult Refuse(const char* function, XPLMInitResult result, const std::string& why) {
    // Hands the result back so that callers can report and return in one statement.
    ReportPluginError(std::string(function) + " refused (" + ResultName(result) + "): " + why);
    return result;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    // stat follows symbolic links, so a link to a folder counts as a folder. A path that does not
    // exist is simply false.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A member that must be there with this kind; null (and *why) when it is not.
const JsonValue* Member(const JsonValue& object, const char* key, JsonValue::Kind kind, const std::string& where,
                        std::string* why, bool required = true) {
    // For an optional member, null has two meanings: absent, with *why left empty, or of the wrong
    // kind, with *why filled. Callers that pass required = false must therefore test *why
    // afterwards, and *why must be empty before the call.
    const JsonValue* value = object.Find(key);
    if (value == nullptr) {
        if (required) *why = where + " needs \"" + key + "\"";
        return nullptr;
    }
    // Applies to optional members too: a livery given as a number is refused, not ignored.
    if (value->kind != kind) {
        *why = where + ": \"" + key + "\" is not a " +
               (kind == JsonValue::Number ? "number" : kind == JsonValue::String ? "string" : "JSON object");
        return nullptr;
    }
    return value;
}

// The limits themselves are valid. A NaN fails every comparison and so is refused.
bool ValidLatLon(double latitude, double longitude) {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

// A runway the host's airports have: any of 01 to 36, with L, C or R or none.
bool RunwayHeading(const std::string& runway, double* heading) {
    // Two digits are needed, so runway 9 must be written "09". The casts keep isdigit from being
    // given a negative char.
    if (runway.size() < 2 || runway.size() > 3 || !std::isdigit(static_cast<unsigned char>(runway[0])) ||
        !std::isdigit(static_cast<unsigned char>(runway[1])))
        return false;
    // The heading is the number times ten: "16C" gives 16 and so 160 degrees, "36" gives 360. It
    // is not corrected for the airport's real runways.
    const int number = (runway[0] - '0') * 10 + (runway[1] - '0');
    if (number < 1 || number > 36) return false;
    if (runway.size() == 3 && std::strchr("LCR", runway[2]) == nullptr) return false;
    *heading = number * 10.0;
    return true;
}

// Heading is in degrees, elevation in metres and speed in metres per second. The zero defaults
// matter: a ramp start sets neither heading nor speed. The describe text ends up in the host log
// and in the flight state.
struct Start {
    double latitude = 0, longitude = 0, elevation = 0, heading = 0, speed = 0;
    std::string describe;
};

bool FindAirport(const std::string& id, NavAid* airport) {
    const XPLMNavRef ref = sim::FindNavAidById(id, xplm_Nav_Airport);
    if (ref == XPLM_NAV_NOT_FOUND) return false;
    *airport = sim::NavAids()[static_cast<std::size_t>(ref)];
    return true;
}

// Fills *out for one start key and returns the result the SDK call should give; on failure *why
// holds the reason. The failing returns use the comma operator: the message is assigned first,
// then the code after the comma is returned. A missing or mistyped key is xplm_Init_Invalid, while
// a well-formed name that is not found gets its own code, such as xplm_Init_MissingAirport.
XPLMInitResult ReadStart(const std::string& key, const JsonValue& start, Start* out, std::string* why) {
    const std::string where = "\"" + key + "\"";
    if (start.kind != JsonValue::Object) return *why = where + " is not a JSON object", xplm_Init_Invalid;
    if (key == "boat_start") return *why = "boat starts are not simulated by the substitute host", xplm_Init_Invalid;
    if (key == "runway_start" || key == "ramp_start") {
        const JsonValue* id = Member(start, "airport_id", JsonValue::String, where, why);
        if (id == nullptr) return xplm_Init_Invalid;
        const char* placeKey = key == "runway_start" ? "runway" : "ramp";
        const JsonValue* place = Member(start, placeKey, JsonValue::String, where, why);
        if (place == nullptr) return xplm_Init_Invalid;
        NavAid airport;
        if (!FindAirport(id->text, &airport)) return *why = "no airport " + id->text, xplm_Init_MissingAirport;
        // The airport's own position stands in for each of its ramps and runways; a runway start
        // on final moves it from there.
        out->latitude = airport.latitude, out->longitude = airport.longitude, out->elevation = airport.height;
        if (key == "ramp_start") {
            // Any ramp name that is not empty is accepted, since the name does not affect the
            // position.
            if (place->text.empty()) return *why = "no ramp named at " + id->text, xplm_Init_MissingRamp;
            out->describe = "ramp " + place->text + " of " + id->text;
            return xplm_Init_Success;
        }
        if (!RunwayHeading(place->text, &out->heading))
            return *why = "no runway " + place->text + " at " + id->text, xplm_Init_MissingRunway;
        out->describe = "runway " + place->text + " of " + id->text;
        const JsonValue* final = Member(start, "final_distance_in_nautical_miles", JsonValue::Number, where, why, false);
        // Every earlier failure has returned, so a text in *why can only come from the optional
        // distance being of the wrong kind.
        if (!why->empty()) return xplm_Init_Invalid;
        // A distance that is absent, zero or negative leaves the aircraft standing at the airport
        // with speed 0.
        if (final != nullptr && final->number > 0) {
            // On final: back along the runway's heading, on a three-degree path.
            const double back = (out->heading + 180.0) * kPi / 180.0, metres = final->number * kMetresPerNm;
            // About 111320 m make one degree of latitude. For runway 36 at 3 nm, back is 540
            // degrees with cosine -1, so the 5556 m lower the latitude by about 0.05 degrees, and
            // the line for elevation adds about 291 m.
            out->latitude += metres * std::cos(back) / 111320.0;
            // Degrees of longitude shrink with the cosine of the latitude. The airport's latitude
            // is used because out->latitude has already been moved.
            out->longitude += metres * std::sin(back) / (111320.0 * std::cos(airport.latitude * kPi / 180.0));
            out->elevation += metres * std::tan(kGlidePathDegrees * kPi / 180.0);
            out->speed = kApproachSpeed;
            // The first five characters of the number: 3 becomes "3.000" and 12.5 becomes "12.50".
            out->describe += ", " + std::to_string(final->number).substr(0, 5) + " nm out";
        }
        return xplm_Init_Success;
    }
    const bool air = key == "lle_air_start";
    const JsonValue* latitude = Member(start, "latitude", JsonValue::Number, where, why);
    // Each required member is looked up after the one before it was found, so *why keeps the first
    // problem instead of being overwritten by a later one.
    const JsonValue* longitude = latitude ? Member(start, "longitude", JsonValue::Number, where, why) : nullptr;
    const JsonValue* elevation = longitude && air ? Member(start, "elevation_in_meters", JsonValue::Number, where, why) : nullptr;
    if (longitude == nullptr || (air && elevation == nullptr)) return xplm_Init_Invalid;
    const JsonValue* heading = Member(start, "heading_true", JsonValue::Number, where, why, false);
    // A ground start does not read a speed; it stays 0.
    const JsonValue* speed = air ? Member(start, "speed_in_meters_per_second", JsonValue::Number, where, why, false) : nullptr;
    if (!why->empty()) return xplm_Init_Invalid;
    if (!ValidLatLon(latitude->number, longitude->number))
        return *why = where + ": the latitude or longitude is outside the earth", xplm_Init_Invalid;
    out->latitude = latitude->number, out->longitude = longitude->number;
    // Far below any terrain, so PlaceUser's maximum with the ground height puts the aircraft on
    // the surface without the height being known here.
    out->elevation = air ? elevation->number : -1e9;  // on the ground
    out->heading = heading != nullptr ? heading->number : 0.0;
    out->speed = speed != nullptr ? speed->number : 0.0;
    out->describe = std::string(air ? "in the air" : "on the ground") + " at " + std::to_string(out->latitude) + ", " +
                    std::to_string(out->longitude);
    return xplm_Init_Success;
}

bool IsStartKey(const std::string& key) {
    for (const char* start : kStarts)
        if (key == start) return true;
    return false;
}

// One line for each key the host does not simulate.
void NoteIgnored(const char* function, const JsonValue& flight) {
    // Both callers do this after their last check, so a refused flight is not preceded by lines
    // about ignored keys.
    for (const auto& member : flight.members)
        if (member.first != "aircraft" && !IsStartKey(member.first))
            sim::HostLog(std::string("Flight: ") + function + ": \"" + member.first +
                    "\" is not simulated by the substitute host; ignored");
}

// Shared front door of both JSON calls. When it returns false the refusal has already been
// reported and *result holds the code, so callers just return it. The null test comes first,
// before the text goes to ParseJson.
bool ParseFlight(const char* function, const char* json, JsonValue* flight, XPLMInitResult* result) {
    if (json == nullptr) {
        *result = Refuse(function, xplm_Init_Invalid, "no JSON text given");
        return false;
    }
    // Refused while the world is being drawn, before the text is even parsed.
    if (WorldDrawing()) {
        *result = Refuse(function, xplm_Init_Invalid, "called from a drawing callback");
        return false;
    }
    std::string error;
    if (!ParseJson(json, flight, &error)) {
        *result = Refuse(function, xplm_Init_Invalid, "not JSON: " + error);
        return false;
    }
    // An array or a bare number can be valid JSON but has no members to look up.
    if (flight->kind != JsonValue::Object) {
        *result = Refuse(function, xplm_Init_Invalid, "the JSON text is not an object");
        return false;
    }
    return true;
}

}  // namespace

FlightState sim::CurrentFlight() { return State(); }
void ResetFlights() { State() = FlightState(); }

// Writes a place and a motion into the data items without checking them: latitude, longitude and
// finite numbers are up to the callers. Elevation is in metres, heading in degrees, speed in
// metres per second.
void PlaceUser(double latitude, double longitude, double elevation, double heading, double speed) {
    // The ground there: the terrain model's (local heights), or the sea's surface.
    double x, y, z, groundLatitude, groundLongitude, ground;
    // TerrainHeight works in local coordinates, so the place is converted to local x and z, the
    // terrain height is looked up there, and that point is converted back to get the ground as an
    // elevation.
    WorldToLocal(latitude, longitude, 0.0, &x, &y, &z);
    LocalToWorld(x, std::max(0.0, sim::TerrainHeight(x, z)), z, &groundLatitude, &groundLongitude, &ground);
    WriteNumber("sim/flightmodel/position/latitude", latitude);
    WriteNumber("sim/flightmodel/position/longitude", longitude);
    // An elevation below the ground is raised to it; this is also what brings a ground start's
    // very low value to the surface.
    WriteNumber("sim/flightmodel/position/elevation", std::max(elevation, ground));
    // Brings any heading into 0 up to 360. The inner fmod can be negative, hence the added turn
    // and the second fmod: -90 becomes 270, 360 becomes 0, and 725 becomes 5.
    heading = std::fmod(std::fmod(heading, 360.0) + 360.0, 360.0);
    // The track is set equal to the heading, so the aircraft starts without drift.
    for (const char* item : {"sim/flightmodel/position/psi", "sim/flightmodel/position/true_psi",
                             "sim/flightmodel/position/hpath"})
        WriteNumber(item, heading);
    // Wings level, nose level and no climb. Values from before the move would otherwise carry over
    // into the new place.
    for (const char* item : {"sim/flightmodel/position/theta", "sim/flightmodel/position/phi",
                             "sim/flightmodel/position/true_theta", "sim/flightmodel/position/true_phi",
                             "sim/flightmodel/position/local_vy", "sim/flightmodel/position/vh_ind",
                             "sim/flightmodel/position/vh_ind_fpm"})
        WriteNumber(item, 0.0);
    const double h = heading * kPi / 180.0;
    // Local x points east and z points south, hence the minus sign below: at 35 m/s, heading 90
    // gives x 35 and z 0, and heading 0 gives x 0 and z -35.
    WriteNumber("sim/flightmodel/position/local_vx", speed * std::sin(h));
    WriteNumber("sim/flightmodel/position/local_vz", -speed * std::cos(h));
    for (const char* item : {"sim/flightmodel/position/groundspeed", "sim/flightmodel/position/true_airspeed"})
        WriteNumber(item, speed);
    // These items are in knots while the others are in metres per second. Indicated speed is taken
    // as equal to true speed, with no correction for altitude.
    for (const char* item : {"sim/flightmodel/position/indicated_airspeed", "sim/flightmodel/position/indicated_airspeed2"})
        WriteNumber(item, speed / kKnot);
    // One engine value is set to running, whatever the speed, so an aircraft placed on the ground
    // has it running too.
    if (DataItem* running = FindItem("sim/flightmodel/engine/ENGN_running")) {
        const int on = 1;
        WriteInts(*running, &on, 0, 1);
    }
}

void PlaceUserAtLocation(double latitude, double longitude, float elevation, float heading, float speed) {
    // The finite tests come first because PlaceUser checks nothing itself and the log line below
    // rounds these values to integers. A negative speed is refused, but an elevation under the
    // ground is accepted and raised by PlaceUser.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !ValidLatLon(latitude, longitude) ||
        !std::isfinite(elevation) || !std::isfinite(heading) || !std::isfinite(speed) || speed < 0) {
        ReportPluginError("XPLMPlaceUserAtLocation: the place, heading or speed is not one the aircraft can take");
        return;
    }
    PlaceUser(latitude, longitude, elevation, heading, speed);
    // Logs the values asked for, so the elevation can be lower than the one written.
    sim::HostLog("Planes: the user is placed at " + std::to_string(latitude) + ", " + std::to_string(longitude) + ", " +
            std::to_string(static_cast<int>(std::lround(elevation))) + " m, heading " +
            std::to_string(static_cast<int>(std::lround(heading))) + ", " +
            std::to_string(static_cast<int>(std::lround(speed))) + " m/s");
}

XPLMInitResult InitFlight(const char* json) {
    const char* const function = "XPLMInitFlight";
    JsonValue flight;
    XPLMInitResult result = xplm_Init_Invalid;
    if (!ParseFlight(function, json, &flight, &result)) return result;
    std::string why;
    // why starts empty and is shared by the lookups below; each failure returns at once, which
    // keeps it empty for the next one.
    const JsonValue* aircraft = Member(flight, "aircraft", JsonValue::Object, "a new flight", &why);
    if (aircraft == nullptr) return Refuse(function, xplm_Init_Invalid, why);
    const JsonValue* path = Member(*aircraft, "path", JsonValue::String, "\"aircraft\"", &why);
    if (path == nullptr) return Refuse(function, xplm_Init_Invalid, why);
    const JsonValue* livery = Member(*aircraft, "livery", JsonValue::String, "\"aircraft\"", &why, false);
    // The livery may be absent, so this tests the text and not the pointer.
    if (!why.empty()) return Refuse(function, xplm_Init_Invalid, why);
    const std::string* startKey = nullptr;
    const JsonValue* startValue = nullptr;
    // Goes through every member instead of stopping at the first start, because a second one must
    // be refused. The pointers kept here point into flight, which is not changed afterwards.
    for (const auto& member : flight.members) {
        if (!IsStartKey(member.first)) continue;
        if (startKey != nullptr)
            return Refuse(function, xplm_Init_Invalid, "more than one start (" + *startKey + ", " + member.first + ")");
        startKey = &member.first;
        startValue = &member.second;
    }
    if (startKey == nullptr)
        return Refuse(function, xplm_Init_Invalid,
                      "no start (one of runway_start, ramp_start, lle_ground_start, lle_air_start, boat_start)");
    // The aircraft's path is relative to the simulator root; its liveries lie beside it.
    const std::string full = sim::Root() + path->text;
    // The empty test must stay first, since the next one reads the first character. An absolute
    // path is refused, as the path is joined to the root.
    if (path->text.empty() || path->text[0] == '/' || !IsFile(full))
        return Refuse(function, xplm_Init_MissingAircraft, "no aircraft " + path->text);
    if (livery != nullptr) {
        // Keeps the folder part with its slash: "Aircraft/X/plane.acf" with livery "Blue" gives
        // "Aircraft/X/liveries/Blue" under the root.
        const std::string folder = full.substr(0, full.find_last_of('/') + 1) + "liveries/" + livery->text;
        // Without the empty test an empty name would pass, because the path would then be the
        // liveries folder itself.
        if (livery->text.empty() || !IsFolder(folder))
            return Refuse(function, xplm_Init_MissingLivery, "no livery " + livery->text + " of " + path->text);
    }
    Start start;
    // The last check. Up to here nothing but local variables has changed, and from
    // SetUsersAircraft on nothing can refuse the flight any more.
    result = ReadStart(*startKey, *startValue, &start, &why);
    if (result != xplm_Init_Success) return Refuse(function, result, why);
    NoteIgnored(function, flight);
    SetUsersAircraft(full.c_str());
    PlaceUser(start.latitude, start.longitude, start.elevation, start.heading, start.speed);
    FlightState& state = State();
    // Counts flights that were actually started; refusals do not reach this line, and ResetFlights
    // sets the count back.
    ++state.flights;
    state.aircraft = path->text;
    state.livery = livery != nullptr ? livery->text : "";
    state.start = start.describe;
    sim::HostLog("Flight: a new flight with " + path->text + (livery ? " (" + livery->text + ")" : std::string()) + ", " +
            start.describe);
    return xplm_Init_Success;
}

XPLMInitResult UpdateFlight(const char* json) {
    const char* const function = "XPLMUpdateFlight";
    JsonValue flight;
    XPLMInitResult result = xplm_Init_Invalid;
    if (!ParseFlight(function, json, &flight, &result)) return result;
    // Looks at all keys before NoteIgnored runs. Since aircraft and start keys are refused, what
    // remains are keys the host does not simulate, so a valid update succeeds with log lines as
    // its only effect.
    for (const auto& member : flight.members)
        if (member.first == "aircraft" || IsStartKey(member.first))
            return Refuse(function, xplm_Init_Invalid,
                          "\"" + member.first + "\" cannot change in an update (it needs a new flight)");
    NoteIgnored(function, flight);
    return xplm_Init_Success;
}

}  // namespace simhost
