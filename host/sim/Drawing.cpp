// Drawing callbacks and the drawing stage of a frame. Each frame runs the drawing phases in order;
// in each phase the callbacks that asked to come before it, the phase itself, then those that asked
// to come after it. The window phase draws the visible windows from back to front.
#include <algorithm>
#include <memory>

#include "Avionics.h"
#include "Display.h"
#include "HostDrawing.h"
#include "ScreenText.h"
#include "HostLog.h"
#include "Map.h"
#include "OrderedRegistry.h"
#include "Plugins.h"
#include "SimVersion.h"
#include "WorldView.h"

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
// A registration is named by its callback, refcon and plugin within its phase and side.
using DrawKey = std::tuple<XPLMDrawCallback_f, void*, XPLMPluginID>;
using DrawList = OrderedRegistry<DrawKey, DrawRegistration, TupleHash>;

DrawKey KeyOf(const DrawRegistration& r) { return DrawKey(r.callback, r.refcon, r.owner); }

constexpr size_t kPhaseCount = sizeof(kPhases) / sizeof(kPhases[0]);

int PhaseIndex(XPLMDrawingPhase phase) {
    auto found = std::find(std::begin(kPhases), std::end(kPhases), phase);
    return found == std::end(kPhases) ? -1 : static_cast<int>(found - std::begin(kPhases));
}

bool KnownPhase(XPLMDrawingPhase phase) { return PhaseIndex(phase) >= 0; }

// Registrations in order, one list per (phase, before or after): a pass of the frame copies only its
// own list, so the frame's 24 passes do not each walk every registration.
DrawList& Registrations(XPLMDrawingPhase phase, int before) {
    static DrawList lists[kPhaseCount][2];
    return lists[PhaseIndex(phase)][before != 0];
}

template <class Fn>
void ForEachList(Fn&& fn) {
    for (XPLMDrawingPhase phase : kPhases)
        for (int before : {0, 1}) fn(Registrations(phase, before));
}

void RunCallbacks(XPLMDrawingPhase phase, int before) {
    const DrawList& list = Registrations(phase, before);
    if (list.Empty()) return;
    const std::vector<DrawRef> snapshot = list.Items();
    for (const DrawRef& r : snapshot) {
        if (!r->alive) continue;
        PluginCall call(r->owner);
        r->callback(phase, before, r->refcon);
    }
}

// A popped-out window draws every frame too, into its own OS window: nothing of it reaches the
// simulator's screen, its picture or its texts.
void DrawWindows() {
    for (const WindowRef& w : WindowSnapshot())
        if (w->alive && w->visible) {
            UseScreenProjection();
            if (w->positioning != xplm_WindowPopOut) {
                CallWindowDraw(*w);
                continue;
            }
            ScreenTextRedirect away(nullptr);
            ClipAllDrawing clip;
            CallWindowDraw(*w);
        }
}

void Remove(const DrawRef& r) {
    r->alive = false;
    Registrations(r->phase, r->before).Remove(KeyOf(*r));
}

}  // namespace

void DrawFrame() {
    // The cockpit's screens are drawn into their own textures first; the frame's picture starts after.
    DrawAvionicsScreens();
    BeginPictureFrame();
    // The instances the simulator draws itself lie under everything plugins draw.
    PaintWorldMarkers();
    SetWorldDrawing(true);
    for (XPLMDrawingPhase phase : kPhases) {
        if (!SimCallsPhase(phase, nullptr)) continue;
        // The 3-D phases draw in the world as the camera sees it, the others on the screen.
        const bool world = phase <= xplm_Phase_Modern3D;
        if (world)
            UseWorldProjection();
        else
            UseScreenProjection();
        RunCallbacks(phase, 1);
        if (phase == xplm_Phase_Window) {
            // The map is a window of the simulator's, under the plugins' windows.
            DrawMap();
            DrawWindows();
        }
        if (world)
            UseWorldProjection();
        else
            UseScreenProjection();
        RunCallbacks(phase, 0);
    }
    SetWorldDrawing(false);
}

int sim::DrawCallbackCount() {
    size_t count = 0;
    ForEachList([&](const DrawList& list) { count += list.Size(); });
    return static_cast<int>(count);
}

void ForgetPluginDrawing(XPLMPluginID plugin) {
    ForEachList([&](DrawList& list) {
        list.RemoveIf([plugin](const DrawRef& r) {
            if (r->owner != plugin) return false;
            r->alive = false;
            return true;
        });
    });
}

void ResetDrawing() {
    ForEachList([](DrawList& list) {
        list.ForEach([](const DrawRef& r) { r->alive = false; });
        list.Clear();
    });
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

int RegisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore, void* inRefcon) {
    if (!inCallback || !simhost::KnownPhase(inPhase)) return 0;
    // The same registration again is the one registration it already is.
    const int before = inWantsBefore != 0;
    DrawList& list = simhost::Registrations(inPhase, before);
    const DrawKey key(inCallback, inRefcon, simhost::CurrentPlugin());
    if (list.Find(key)) return 1;
    auto r = std::make_shared<simhost::DrawRegistration>();
    r->callback = inCallback;
    r->phase = inPhase;
    r->before = inWantsBefore != 0;
    r->refcon = inRefcon;
    r->owner = simhost::CurrentPlugin();
    list.Add(key, r);
    // Accepted, as the simulator accepts it; a plugin that relies on it is told in the log.
    std::string why;
    if (!SimCallsPhase(inPhase, &why)) sim::HostLog(why);
    return 1;
}

int UnregisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore, void* inRefcon) {
    const int before = inWantsBefore != 0;
    if (!simhost::KnownPhase(inPhase)) return 0;
    const DrawKey key(inCallback, inRefcon, simhost::CurrentPlugin());
    const DrawRef r = simhost::Registrations(inPhase, before).Find(key);
    if (!r) return 0;
    simhost::Remove(r);
    return 1;
}

}  // namespace simhost
