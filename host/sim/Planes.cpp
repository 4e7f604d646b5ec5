// The user's aircraft and the other planes (see SimHostPlanes.h for the rules).
#include "Planes.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>

#include "CallerBuffers.h"
#include "DataStore.h"
#include "DataValues.h"
#include "HostLog.h"
#include "Navigation.h"
#include "NavigationRecords.h"
#include "PlaneRecords.h"
#include "PluginRecords.h"
#include "Plugins.h"
#include "Root.h"

namespace simhost {
namespace {

// These fill slots 0 to 3, the user's aircraft first; the other slots start with an empty path.
const char* const kFixtureModels[] = {
    "Aircraft/Laminar Research/Cessna 172SP/Cessna_172SP.acf",
    "Aircraft/Laminar Research/Boeing 737-800/b738.acf",
    "Aircraft/Laminar Research/Cirrus Vision SF50/Cirrus_SF50.acf",
    "Aircraft/Laminar Research/Beechcraft King Air C90B/C90B.acf",
};
// Counts the user's aircraft too, so it has to be kept in step with the list above by hand.
constexpr int kFixtureActive = 4;

struct Waiting {
    XPLMPluginID plugin;
    XPLMPlanesAvailable_f callback;
    void* refcon;
};

// Slot 0 is the user's aircraft and 1 to 19 the other planes. A plugin has at most one entry in
// waiting, since Acquire removes the old one before it adds another.
struct PlanesState {
    std::string models[kAircraftSlots];
    bool aiDisabled[kAircraftSlots] = {};
    int active = kFixtureActive;
    XPLMPluginID controller = XPLM_NO_PLUGIN_ID;
    std::deque<Waiting> waiting;
    std::deque<AircraftDraw> draws;
    // Counts on past the records kept: after 300 draws it is 300, while draws holds the last 256,
    // beginning with the 45th.
    int drawCount = 0;
    int reinitCount = 0;
    std::string airport;

    PlanesState() {
        for (int i = 0; i < static_cast<int>(std::size(kFixtureModels)); ++i) models[i] = kFixtureModels[i];
    }
};

PlanesState& State() {
    static PlanesState state;
    return state;
}

bool ValidPlane(int plane) { return plane >= 0 && plane < kAircraftSlots; }

std::string FullPath(const std::string& path) {
    // An empty path stays empty, so that an unused slot does not come out as the simulator root.
    if (path.empty() || path[0] == '/') return path;
    return sim::Root() + path;
}

// "Aircraft/Laminar Research/Boeing 737-800/b738.acf" gives "b738.acf"; a path without a slash is
// answered whole.
std::string FileName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Caller(XPLMPluginID plugin) { return "plugin " + std::to_string(plugin); }

void RemoveWaiting(XPLMPluginID plugin) {
    auto& waiting = State().waiting;
    for (auto it = waiting.begin(); it != waiting.end();) it = it->plugin == plugin ? waiting.erase(it) : it + 1;
}

// Answers 1 when the planes are free or already held by this plugin, which may call again to load
// other models. Otherwise answers 0, loads nothing and leaves the plugin in the queue.
int Acquire(XPLMPluginID plugin, char** aircraft, XPLMPlanesAvailable_f callback, void* refcon) {
    PlanesState& state = State();
    if (state.controller != XPLM_NO_PLUGIN_ID && state.controller != plugin) {
        // Asking again while waiting replaces the earlier callback and moves the plugin to the
        // back of the queue.
        RemoveWaiting(plugin);
        state.waiting.push_back({plugin, callback, refcon});
        return 0;
    }
    state.controller = plugin;
    // A plugin that now holds the planes must not be called later for a request it made before.
    RemoveWaiting(plugin);
    // The list ends at its null entry, and never reads more entries than there are planes to load.
    for (int i = 0; aircraft != nullptr && i < kAircraftSlots - 1 && aircraft[i] != nullptr; ++i) {
        // An empty string keeps the slot's model but still uses up its position: {"a.acf", "",
        // "b.acf"} sets slots 1 and 3 and leaves 2 alone.
        if (aircraft[i][0] == '\0') continue;
        state.models[i + 1] = aircraft[i];
        sim::HostLog("Planes: " + Caller(plugin) + " loaded plane " + std::to_string(i + 1) + ": " + aircraft[i]);
    }
    return 1;
}

// From a plugin that is not the holder this just withdraws its waiting request. From the holder it
// frees the planes, enables the AI of every plane again and offers the planes to the queue.
void Release(XPLMPluginID plugin) {
    PlanesState& state = State();
    if (state.controller != plugin) {
        RemoveWaiting(plugin);
        return;
    }
    state.controller = XPLM_NO_PLUGIN_ID;
    for (bool& disabled : state.aiDisabled) disabled = false;
    // The waiting plugins in turn, until one takes the planes.
    while (state.controller == XPLM_NO_PLUGIN_ID && !state.waiting.empty()) {
        // Copied and taken off the queue before the callback runs, because the callback may
        // acquire or release planes and so change the queue. If B and C wait and B's callback
        // acquires, the loop ends with C still queued; if B does not acquire, C is called next.
        Waiting next = state.waiting.front();
        state.waiting.pop_front();
        const PluginInfo* info = sim::FindPlugin(next.plugin);
        // A request without a callback, or from a plugin that is gone or disabled, is dropped here
        // and not queued again.
        if (next.callback == nullptr || info == nullptr || !info->enabled) continue;
        PluginCall call(next.plugin);
        next.callback(next.refcon);
    }
}

// Having the planes free is not enough: a plugin must have acquired them first. The function name
// is used for the log line alone.
bool HeldBy(XPLMPluginID plugin, const char* function) {
    if (State().controller == plugin) return true;
    sim::HostLog(std::string("Planes: ") + function + " ignored: the planes are not held by " + Caller(plugin));
    return false;
}

}  // namespace

// Empty both for an index out of range and for a slot without a model.
std::string sim::AircraftModelPath(int plane) { return ValidPlane(plane) ? FullPath(State().models[plane]) : ""; }
int sim::ActiveAircraftCount() { return State().active; }
XPLMPluginID sim::PlanesController() { return State().controller; }

std::vector<XPLMPluginID> sim::PlanesWaiting() {
    std::vector<XPLMPluginID> plugins;
    for (const Waiting& w : State().waiting) plugins.push_back(w.plugin);
    return plugins;
}

bool sim::AIDisabled(int plane) { return ValidPlane(plane) && State().aiDisabled[plane]; }
std::vector<AircraftDraw> sim::AircraftDraws() { return {State().draws.begin(), State().draws.end()}; }
int sim::AircraftDrawCount() { return State().drawCount; }
int sim::UserPlaneReinitCount() { return State().reinitCount; }
std::string sim::UserAirport() { return State().airport; }

int sim::AcquirePlanesAs(XPLMPluginID plugin, const std::vector<std::string>& aircraft) {
    std::vector<char*> list;
    // The cast fits Acquire's SDK-style parameter; Acquire only reads the strings, and they belong
    // to the argument, which outlives the call.
    for (const std::string& path : aircraft) list.push_back(const_cast<char*>(path.c_str()));
    list.push_back(nullptr);
    // When another plugin holds the planes, this still queues a request, but with no callback, so
    // Release passes over it when its turn comes.
    return Acquire(plugin, list.data(), nullptr, nullptr);
}

void sim::ReleasePlanesAs(XPLMPluginID plugin) { Release(plugin); }

void ForgetPluginPlanes(XPLMPluginID plugin) {
    // Release clears the queue entry just for a plugin that is not the holder, so it is removed
    // here first. Otherwise Release could call back into the plugin being forgotten.
    RemoveWaiting(plugin);
    Release(plugin);
}

// Replaces the whole state at once; waiting plugins are dropped without being called.
void ResetPlanes() { State() = PlanesState(); }

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

void SetUsersAircraft(const char* inAircraftPath) {
    if (inAircraftPath == nullptr || inAircraftPath[0] == '\0') return;
    State().models[XPLM_USER_AIRCRAFT] = inAircraftPath;
    simhost::sim::HostLog(std::string("Planes: the user's aircraft is ") + inAircraftPath);
}

void PlaceUserAtAirport(const char* inAirportCode) {
    if (inAirportCode == nullptr) return;
    XPLMNavRef ref = simhost::sim::FindNavAidById(inAirportCode, xplm_Nav_Airport);
    if (ref == XPLM_NAV_NOT_FOUND) {
        simhost::sim::HostLog(std::string("Planes: no airport ") + inAirportCode + " to place the user at");
        return;
    }
    // Set after the lookup, so an unknown code leaves the earlier airport and position as they
    // were. The reference found is then used as an index into the list NavAids() answers.
    State().airport = inAirportCode;
    // Standing at the airport: its position and elevation, not moving.
    const simhost::NavAid airport = simhost::sim::NavAids()[static_cast<std::size_t>(ref)];
    simhost::sim::SetDouble("sim/flightmodel/position/latitude", airport.latitude);
    simhost::sim::SetDouble("sim/flightmodel/position/longitude", airport.longitude);
    simhost::sim::SetDouble("sim/flightmodel/position/elevation", airport.height);
    for (const char* speed : {"sim/flightmodel/position/indicated_airspeed", "sim/flightmodel/position/groundspeed",
                              "sim/flightmodel/position/true_airspeed"})
        simhost::sim::SetFloat(speed, 0.0f);
    simhost::sim::HostLog(std::string("Planes: the user is placed at ") + inAirportCode);
}

// Each output is optional; a null pointer skips it.
void CountAircraft(int* outTotalAircraft, int* outActiveAircraft, XPLMPluginID* outController) {
    if (outTotalAircraft != nullptr) *outTotalAircraft = simhost::kAircraftSlots;
    if (outActiveAircraft != nullptr) *outActiveAircraft = State().active;
    if (outController != nullptr) *outController = State().controller;
}

void GetNthAircraftModel(int inIndex, char* outFileName, char* outPath) {
    // An index out of range gives an empty path, and so an empty file name as well.
    const std::string path = simhost::sim::AircraftModelPath(inIndex);
    simhost::CopyToCallerBuffer(outFileName, simhost::kAircraftFileNameBufferSize, simhost::FileName(path));
    simhost::CopyToCallerBuffer(outPath, simhost::kAircraftPathBufferSize, path);
}

int AcquirePlanes(char** inAircraft, XPLMPlanesAvailable_f inCallback, void* inRefcon) {
    return simhost::Acquire(simhost::CurrentPlugin(), inAircraft, inCallback, inRefcon);
}

void ReleasePlanes() { simhost::Release(simhost::CurrentPlugin()); }

void SetActiveAircraftCount(int inCount) {
    if (!simhost::HeldBy(simhost::CurrentPlugin(), "XPLMSetActiveAircraftCount")) return;
    // Held within 1 to 20: 0 becomes 1, since the user's aircraft always counts, and 25 becomes
    // 20. The models in the slots are not changed.
    State().active = inCount < 1 ? 1 : inCount > simhost::kAircraftSlots ? simhost::kAircraftSlots : inCount;
}

void SetAircraftModel(int inIndex, const char* inAircraftPath) {
    // Slot 0 is refused here because the user's aircraft is set through SetUsersAircraft. These
    // tests come before HeldBy, so a bad argument is ignored without a log line.
    if (inIndex < 1 || inIndex >= simhost::kAircraftSlots || inAircraftPath == nullptr) return;
    if (!simhost::HeldBy(simhost::CurrentPlugin(), "XPLMSetAircraftModel")) return;
    State().models[inIndex] = inAircraftPath;
}

void DisableAIForPlane(int inPlaneIndex) {
    // The flag stays until the holder releases the planes or ResetPlanes runs.
    if (inPlaneIndex >= 1 && inPlaneIndex < simhost::kAircraftSlots) State().aiDisabled[inPlaneIndex] = true;
}

// Records the call as it was made; the index is not checked, and a draw from a plugin that does
// not hold the planes is kept too.
void DrawAircraft(int inPlaneIndex, float inX, float inY, float inZ, float inPitch, float inRoll, float inYaw,
                  int inFullDraw, XPLMPlaneDrawState_t* inDrawStateInfo) {
    simhost::AircraftDraw draw;
    draw.plugin = simhost::CurrentPlugin();
    draw.plane = inPlaneIndex;
    draw.x = inX;
    draw.y = inY;
    draw.z = inZ;
    draw.pitch = inPitch;
    draw.roll = inRoll;
    draw.yaw = inYaw;
    draw.fullDraw = inFullDraw;
    if (inDrawStateInfo != nullptr) {
        // The record is as long as its structSize says (an older SDK's is shorter); read no further.
        draw.hasState = true;
        const int size = inDrawStateInfo->structSize;
        // A size that is negative or no larger than an int copies structSize alone. The comparison
        // is made in int, before the cast, because a negative size cast to size_t would turn huge
        // and pass as a full record.
        const std::size_t length = size <= static_cast<int>(sizeof(int))
                                       ? sizeof(int)
                                       : std::min(static_cast<std::size_t>(size), sizeof(XPLMPlaneDrawState_t));
        // Zeroed first, so the fields past a shorter record read as 0.
        draw.state = XPLMPlaneDrawState_t{};
        std::memcpy(&draw.state, inDrawStateInfo, length);
    }
    simhost::PlanesState& state = State();
    state.draws.push_back(draw);
    if (state.draws.size() > simhost::kAircraftDrawsKept) state.draws.pop_front();
    ++state.drawCount;
}

void ReinitUsersPlane() {
    ++State().reinitCount;
    simhost::sim::HostLog("Planes: the user's plane is reinitialised");
}

}  // namespace simhost
