// Drawing callbacks and the drawing stage of a frame. Each frame runs the drawing phases in order;
// in each phase the callbacks that asked to come before it, the phase itself, then those that asked
// to come after it. The window phase draws the visible windows from back to front.
#include <algorithm>
#include <memory>

#include "Display.h"
#include "HostDrawing.h"
#include "HostLog.h"
#include "Plugins.h"
#include "SimVersion.h"

namespace simhost {
namespace {

// Every phase a callback may be registered for, in drawing order; which of them a frame calls depends
// on the simulator version (SimCallsPhase).
constexpr XPLMDrawingPhase kPhases[] = {
    xplm_Phase_FirstScene,   xplm_Phase_Terrain,    xplm_Phase_Airports,    xplm_Phase_Vectors,
    xplm_Phase_Objects,      xplm_Phase_Airplanes,  xplm_Phase_LastScene,   xplm_Phase_Modern3D,
    xplm_Phase_FirstCockpit, xplm_Phase_Panel,      xplm_Phase_Gauges,      xplm_Phase_Window,
    xplm_Phase_LastCockpit,  xplm_Phase_LocalMap3D, xplm_Phase_LocalMap2D,  xplm_Phase_LocalMapProfile,
};

struct DrawRegistration {
    XPLMDrawCallback_f callback = nullptr;
    XPLMDrawingPhase phase = 0;
    int before = 0;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool alive = true;
};
using DrawRef = std::shared_ptr<DrawRegistration>;

constexpr size_t kPhaseCount = sizeof(kPhases) / sizeof(kPhases[0]);

int PhaseIndex(XPLMDrawingPhase phase) {
    auto found = std::find(std::begin(kPhases), std::end(kPhases), phase);
    return found == std::end(kPhases) ? -1 : static_cast<int>(found - std::begin(kPhases));
}

bool KnownPhase(XPLMDrawingPhase phase) { return PhaseIndex(phase) >= 0; }

// Registrations in order, one list per (phase, before or after): a pass of the frame copies only its
// own list, so the frame's 24 passes do not each walk every registration.
std::vector<DrawRef>& Registrations(XPLMDrawingPhase phase, int before) {
    static std::vector<DrawRef> lists[kPhaseCount][2];
    return lists[PhaseIndex(phase)][before != 0];
}

template <class Fn>
void ForEachList(Fn&& fn) {
    for (XPLMDrawingPhase phase : kPhases)
        for (int before : {0, 1}) fn(Registrations(phase, before));
}

void RunCallbacks(XPLMDrawingPhase phase, int before) {
    const std::vector<DrawRef>& list = Registrations(phase, before);
    if (list.empty()) return;
    const std::vector<DrawRef> snapshot = list;
    for (const DrawRef& r : snapshot) {
        if (!r->alive) continue;
        PluginCall call(r->owner);
        r->callback(phase, before, r->refcon);
    }
}

void DrawWindows() {
    for (const WindowRef& w : WindowSnapshot())
        if (w->alive && w->visible) {
            UseScreenProjection();
            CallWindowDraw(*w);
        }
}

void Remove(const DrawRef& r) {
    r->alive = false;
    std::vector<DrawRef>& list = Registrations(r->phase, r->before);
    list.erase(std::remove(list.begin(), list.end(), r), list.end());
}

}  // namespace

void DrawFrame() {
    BeginPictureFrame();
    for (XPLMDrawingPhase phase : kPhases) {
        if (!SimCallsPhase(phase, nullptr)) continue;
        UseScreenProjection();
        RunCallbacks(phase, 1);
        if (phase == xplm_Phase_Window) DrawWindows();
        RunCallbacks(phase, 0);
    }
}

int sim::DrawCallbackCount() {
    size_t count = 0;
    ForEachList([&](const std::vector<DrawRef>& list) { count += list.size(); });
    return static_cast<int>(count);
}

void ForgetPluginDrawing(XPLMPluginID plugin) {
    ForEachList([&](std::vector<DrawRef>& list) {
        const std::vector<DrawRef> snapshot = list;
        for (const DrawRef& r : snapshot)
            if (r->owner == plugin) Remove(r);
    });
}

void ResetDrawing() {
    ForEachList([](std::vector<DrawRef>& list) {
        for (const DrawRef& r : list) r->alive = false;
        list.clear();
    });
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

int RegisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore, void* inRefcon) {
    if (!inCallback || !simhost::KnownPhase(inPhase)) return 0;
    // The same registration again is the one registration it already is.
    const int before = inWantsBefore != 0;
    for (const simhost::DrawRef& r : simhost::Registrations(inPhase, before))
        if (r->callback == inCallback && r->refcon == inRefcon && r->owner == simhost::CurrentPlugin()) return 1;
    auto r = std::make_shared<simhost::DrawRegistration>();
    r->callback = inCallback;
    r->phase = inPhase;
    r->before = inWantsBefore != 0;
    r->refcon = inRefcon;
    r->owner = simhost::CurrentPlugin();
    simhost::Registrations(inPhase, before).push_back(r);
    // Accepted, as the simulator accepts it; a plugin that relies on it is told in the log.
    std::string why;
    if (!SimCallsPhase(inPhase, &why)) sim::HostLog(why);
    return 1;
}

int UnregisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore, void* inRefcon) {
    const int before = inWantsBefore != 0;
    if (!simhost::KnownPhase(inPhase)) return 0;
    for (const simhost::DrawRef& r : simhost::Registrations(inPhase, before)) {
        if (r->callback == inCallback && r->refcon == inRefcon && r->owner == simhost::CurrentPlugin()) {
            simhost::Remove(simhost::DrawRef(r));
            return 1;
        }
    }
    return 0;
}

}  // namespace simhost
