// Drawing callbacks and the drawing stage of a frame. Each frame runs the drawing phases in order;
// in each phase the callbacks that asked to come before it, the phase itself, then those that asked
// to come after it. The window phase draws the visible windows from back to front.
#include <algorithm>
#include <memory>

#include "Display.h"
#include "HostSdk.h"
#include "Plugins.h"
#include "SimHostWindows.h"

namespace simhost {
namespace {

// DrawFrame runs the phases in the order of this table, and KnownPhase accepts only the values
// listed here, so a phase added here becomes both drawn and open to registration.
constexpr XPLMDrawingPhase kPhases[] = {
    xplm_Phase_FirstScene, xplm_Phase_Terrain,      xplm_Phase_Airports, xplm_Phase_Vectors,
    xplm_Phase_Objects,    xplm_Phase_Airplanes,    xplm_Phase_LastScene, xplm_Phase_FirstCockpit,
    xplm_Phase_Panel,      xplm_Phase_Gauges,       xplm_Phase_Window,   xplm_Phase_LastCockpit,
};

// Shared ownership lets a snapshot keep a registration valid after it has left the list; alive
// then tells the snapshot's loop to skip it.
struct DrawRegistration {
    XPLMDrawCallback_f callback = nullptr;
    XPLMDrawingPhase phase = 0;
    // Held as 1 or 0, because RunCallbacks compares it for equality with those two values.
    int before = 0;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool alive = true;
};
using DrawRef = std::shared_ptr<DrawRegistration>;

std::vector<DrawRef>& Registrations() {
    static std::vector<DrawRef> registrations;
    return registrations;
}

bool KnownPhase(XPLMDrawingPhase phase) {
    return std::find(std::begin(kPhases), std::end(kPhases), phase) != std::end(kPhases);
}

// Loops over a copy, since a callback may register or unregister while it runs. One removed
// meanwhile is skipped through alive; one added meanwhile waits for the next pass, which may be
// the after pass of the same phase.
void RunCallbacks(XPLMDrawingPhase phase, int before) {
    const std::vector<DrawRef> snapshot = Registrations();
    for (const DrawRef& r : snapshot) {
        if (!r->alive || r->phase != phase || r->before != before) continue;
        // Makes the owner the current plugin during the call, so whatever the callback registers
        // or unregisters is matched to it.
        PluginCall call(r->owner);
        r->callback(phase, before, r->refcon);
    }
}

void DrawWindows() {
    // The flags are read just before each draw, so a window that an earlier window's callback hid
    // or destroyed is left out.
    for (const WindowRef& w : WindowSnapshot())
        if (w->alive && w->visible) CallWindowDraw(*w);
}

// Clears alive before erasing, so a RunCallbacks loop in progress skips the registration. The
// argument must not refer to an element of the list itself, because std::remove moves elements
// while still comparing against it.
void Remove(const DrawRef& r) {
    r->alive = false;
    std::vector<DrawRef>& list = Registrations();
    list.erase(std::remove(list.begin(), list.end(), r), list.end());
}

}  // namespace

void DrawFrame() {
    for (XPLMDrawingPhase phase : kPhases) {
        RunCallbacks(phase, 1);
        if (phase == xplm_Phase_Window) DrawWindows();
        RunCallbacks(phase, 0);
    }
}

int DrawCallbackCount() { return static_cast<int>(Registrations().size()); }

void ForgetPluginDrawing(XPLMPluginID plugin) {
    // Remove erases from the list, so the loop needs its own copy.
    const std::vector<DrawRef> snapshot = Registrations();
    for (const DrawRef& r : snapshot)
        if (r->owner == plugin) Remove(r);
}

void ResetDrawing() {
    // Clearing the list alone would not stop a snapshot that is still being run.
    for (const DrawRef& r : Registrations()) r->alive = false;
    Registrations().clear();
}

}  // namespace simhost

// Returns 0 for a null callback or a phase outside kPhases, and 1 otherwise, also for a repeat.
// The current plugin is part of the match, so two plugins can each register the same callback and
// refcon.
HOST_SDK_API int XPLMRegisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase,
                                          int inWantsBefore, void* inRefcon) {
    if (!inCallback || !simhost::KnownPhase(inPhase)) return 0;
    // The same registration again is the one registration it already is.
    const int before = inWantsBefore != 0;
    for (const simhost::DrawRef& r : simhost::Registrations())
        if (r->callback == inCallback && r->phase == inPhase && r->before == before && r->refcon == inRefcon &&
            r->owner == simhost::CurrentPlugin())
            return 1;
    auto r = std::make_shared<simhost::DrawRegistration>();
    r->callback = inCallback;
    r->phase = inPhase;
    r->before = inWantsBefore != 0;
    r->refcon = inRefcon;
    r->owner = simhost::CurrentPlugin();
    simhost::Registrations().push_back(r);
    return 1;
}

HOST_SDK_API int XPLMUnregisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase,
                                            int inWantsBefore, void* inRefcon) {
    const int before = inWantsBefore != 0;
    for (const simhost::DrawRef& r : simhost::Registrations()) {
        if (r->callback == inCallback && r->phase == inPhase && r->before == before && r->refcon == inRefcon &&
            r->owner == simhost::CurrentPlugin()) {
            // Passes a copy of the pointer, as r refers into the list that Remove changes. The
            // loop ends at once because its iterators are no longer valid.
            simhost::Remove(simhost::DrawRef(r));
            return 1;
        }
    }
    return 0;
}
