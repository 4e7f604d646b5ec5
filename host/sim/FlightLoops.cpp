// Flight loops as the simulator schedules them, on simulated time. An interval above 0 is seconds,
// below 0 a number of frames, 0 stops the callback; after each call its answer is the next interval.
// A registration is named by (callback, refcon): registering the pair again only sets its interval.
// Flight-loop objects are named by their handle and run in their phase, on the same clock.
#include "FlightLoops.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "FlightLoopRecords.h"
#include "Frames.h"
#include "Handles.h"
#include "HostLog.h"
#include "Plugins.h"

namespace simhost {
namespace {

// Simulated time is a sum of 1/fps steps; a call due at 0.5 s must not miss the frame at 0.4999999.
constexpr double kTimeTolerance = 1e-7;

struct FlightLoop {
    FlightLoopInfo info;
    double lastCallTime = 0.0;  // registration time until the first call
    int lastCallFrame = 0;
};

using LoopMap = std::map<std::uint64_t, FlightLoop>;

// A registration's name: its callback and refcon.
using RegistrationKey = std::pair<XPLMFlightLoop_f, void*>;
struct RegistrationKeyHash {
    std::size_t operator()(const RegistrationKey& key) const {
        const std::size_t callback = std::hash<const void*>()(reinterpret_cast<const void*>(key.first));
        return callback ^ (std::hash<void*>()(key.second) + 0x9e3779b97f4a7c15ULL + (callback << 6) + (callback >> 2));
    }
};

struct FlightLoopState {
    LoopMap loops;  // by serial: registration order
    // Where each registration and each flight-loop object is in loops, so that registering, finding
    // and removing one costs the same however many there are.
    std::unordered_map<RegistrationKey, LoopMap::iterator, RegistrationKeyHash> registrations;
    std::unordered_map<XPLMFlightLoopID, LoopMap::iterator> objects;
    std::uint64_t nextSerial = 1;
    double lastStageTime = 0.0;
};

FlightLoopState& State() {
    static FlightLoopState state;
    return state;
}

// Counts every removal of a loop, resets included; a walk's saved places in the map stay valid
// while it has not moved (adding to a map moves no other entry).
std::uint64_t& Removals() {
    static std::uint64_t removals = 0;
    return removals;
}

void Erase(LoopMap::iterator it) {
    FlightLoopState& state = State();
    const FlightLoopInfo& info = it->second.info;
    if (info.object)
        state.objects.erase(info.object);
    else
        state.registrations.erase({info.callback, info.refcon});
    state.loops.erase(it);
    ++Removals();
}

// A new loop after every other (serials only grow, so the end is its place).
FlightLoop& Append() {
    FlightLoopState& state = State();
    return state.loops.emplace_hint(state.loops.end(), state.nextSerial++, FlightLoop())->second;
}

LoopMap::iterator Find(XPLMFlightLoop_f callback, void* refcon) {
    FlightLoopState& state = State();
    auto found = state.registrations.find({callback, refcon});
    return found == state.registrations.end() ? state.loops.end() : found->second;
}

// Sets the next call `interval` after the given moment.
void Schedule(FlightLoop& loop, float interval, double baseTime, int baseFrame) {
    FlightLoopInfo& info = loop.info;
    if (!std::isfinite(interval) || interval == 0.0f) {
        info.active = false;
        return;
    }
    info.active = true;
    info.countsFrames = interval < 0.0f;
    if (info.countsFrames) {
        // Counted in double: a count beyond the frame counter means never, not a wrapped-round int.
        const double frames = std::max(1.0, std::round(-static_cast<double>(interval)));
        info.nextCallFrame = frames >= static_cast<double>(INT_MAX) - baseFrame ? INT_MAX
                                                                                 : baseFrame + static_cast<int>(frames);
        info.nextCallTime = sim::ElapsedSeconds() + (info.nextCallFrame - sim::FrameCount()) / sim::FramesPerSecond();
    } else {
        info.nextCallTime = baseTime + interval;
    }
}

LoopMap::iterator FindObject(XPLMFlightLoopID object) {
    FlightLoopState& state = State();
    auto found = state.objects.find(object);
    return found == state.objects.end() ? state.loops.end() : found->second;
}

void Reschedule(FlightLoop& loop, float interval, int relativeToNow) {
    if (relativeToNow != 0)
        Schedule(loop, interval, sim::ElapsedSeconds(), sim::FrameCount());
    else
        Schedule(loop, interval, loop.lastCallTime, loop.lastCallFrame);
}

bool Due(const FlightLoopInfo& info, double now, int frame) {
    if (!info.active) return false;
    return info.countsFrames ? frame >= info.nextCallFrame : now + kTimeTolerance >= info.nextCallTime;
}


void RunPhase(XPLMFlightLoopPhaseType phase, double elapsedSeconds, int frame, float sinceLastFlightLoop) {
    FlightLoopState& state = State();
    // Callbacks may register, unregister or reschedule flight loops: walk a snapshot of the phase's
    // loops and, once any loop was removed meanwhile, look each one up again by its serial; loops
    // registered during this stage wait for the next frame.
    struct Place {
        std::uint64_t serial;
        LoopMap::iterator at;
    };
    std::vector<Place> places;
    places.reserve(state.loops.size());
    for (auto it = state.loops.begin(); it != state.loops.end(); ++it)
        if (it->second.info.phase == phase) places.push_back({it->first, it});
    const std::uint64_t removals = Removals();
    auto find = [&](const Place& place) { return removals == Removals() ? place.at : state.loops.find(place.serial); };
    for (const Place& place : places) {
        auto it = find(place);
        if (it == state.loops.end() || !Due(it->second.info, elapsedSeconds, frame)) continue;
        FlightLoop& loop = it->second;
        float sinceLastCall = static_cast<float>(elapsedSeconds - loop.lastCallTime);
        XPLMFlightLoop_f callback = loop.info.callback;
        void* refcon = loop.info.refcon;
        float next;
        {
            PluginCall call(loop.info.plugin);
            next = callback(sinceLastCall, sinceLastFlightLoop, frame, refcon);
        }
        it = find(place);
        if (it == state.loops.end()) continue;  // it unregistered itself
        FlightLoop& called = it->second;
        called.lastCallTime = elapsedSeconds;
        called.lastCallFrame = frame;
        ++called.info.calls;
        called.info.lastResult = next;
        Schedule(called, next, elapsedSeconds, frame);
    }
}

}  // namespace

void RunFlightLoops(double elapsedSeconds, int frame) {
    FlightLoopState& state = State();
    const float sinceLastFlightLoop = static_cast<float>(elapsedSeconds - state.lastStageTime);
    state.lastStageTime = elapsedSeconds;
    RunPhase(xplm_FlightLoop_Phase_BeforeFlightModel, elapsedSeconds, frame, sinceLastFlightLoop);
    // The flight model integrates here; this host's aircraft only follows its data items.
    RunPhase(xplm_FlightLoop_Phase_AfterFlightModel, elapsedSeconds, frame, sinceLastFlightLoop);
}

void ForgetPluginFlightLoops(XPLMPluginID plugin) {
    auto& loops = State().loops;
    for (auto it = loops.begin(); it != loops.end();) {
        if (it->second.info.plugin == plugin) Erase(it++);
        else ++it;
    }
}

void ResetFlightLoops() {
    State() = FlightLoopState();
    ++Removals();
}

std::vector<FlightLoopInfo> sim::FlightLoops() {
    std::vector<FlightLoopInfo> list;
    for (const auto& entry : State().loops) list.push_back(entry.second.info);
    return list;
}

std::vector<FlightLoopInfo> sim::ActiveFlightLoops() {
    std::vector<FlightLoopInfo> list;
    for (const auto& entry : State().loops)
        if (entry.second.info.active) list.push_back(entry.second.info);
    return list;
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

float GetElapsedTime() { return static_cast<float>(sim::ElapsedSeconds()); }

int GetCycleNumber() { return sim::FrameCount(); }

void RegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval, void* inRefcon) {
    if (inFlightLoop == nullptr) return;
    FlightLoopState& state = State();
    auto found = Find(inFlightLoop, inRefcon);
    if (found == state.loops.end()) {
        FlightLoop& loop = Append();
        loop.info.plugin = CurrentPlugin();
        loop.info.callback = inFlightLoop;
        loop.info.refcon = inRefcon;
        loop.lastCallTime = sim::ElapsedSeconds();
        loop.lastCallFrame = sim::FrameCount();
        found = std::prev(state.loops.end());
        state.registrations.emplace(RegistrationKey(inFlightLoop, inRefcon), found);
    }
    Schedule(found->second, inInterval, sim::ElapsedSeconds(), sim::FrameCount());
}

void UnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon) {
    auto found = Find(inFlightLoop, inRefcon);
    if (found != State().loops.end()) Erase(found);
}

void SetFlightLoopCallbackInterval(XPLMFlightLoop_f inFlightLoop, float inInterval, int inRelativeToNow,
                                   void* inRefcon) {
    auto found = Find(inFlightLoop, inRefcon);
    if (found != State().loops.end()) Reschedule(found->second, inInterval, inRelativeToNow);
}

XPLMFlightLoopID CreateFlightLoop(const XPLMCreateFlightLoop_t* inParams) {
    if (inParams == nullptr || inParams->structSize < static_cast<int>(sizeof(XPLMCreateFlightLoop_t)) ||
        inParams->callbackFunc == nullptr ||
        (inParams->phase != xplm_FlightLoop_Phase_BeforeFlightModel &&
         inParams->phase != xplm_FlightLoop_Phase_AfterFlightModel)) {
        sim::HostLog("XPLMCreateFlightLoop: bad parameters; no flight loop made");
        return nullptr;
    }
    FlightLoop& loop = Append();
    loop.info.plugin = CurrentPlugin();
    loop.info.callback = inParams->callbackFunc;
    loop.info.refcon = inParams->refcon;
    loop.info.phase = inParams->phase;
    loop.info.object = NewHandle();
    loop.lastCallTime = sim::ElapsedSeconds();
    loop.lastCallFrame = sim::FrameCount();
    FlightLoopState& state = State();
    state.objects.emplace(loop.info.object, std::prev(state.loops.end()));
    return loop.info.object;
}

void DestroyFlightLoop(XPLMFlightLoopID inFlightLoopID) {
    auto found = FindObject(inFlightLoopID);
    if (found != State().loops.end()) Erase(found);
}

void ScheduleFlightLoop(XPLMFlightLoopID inFlightLoopID, float inInterval, int inRelativeToNow) {
    auto found = FindObject(inFlightLoopID);
    if (found != State().loops.end()) Reschedule(found->second, inInterval, inRelativeToNow);
}

}  // namespace simhost
