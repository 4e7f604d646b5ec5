// The simulator versions the host can stand in for, as one table.
#include "SimVersion.h"

#include "VersionRecords.h"

namespace simhost {
namespace {

// Keeps one row of facts for each simulator version and one process-wide pointer to the row in
// force. Switching versions moves that pointer to another row, found by major number, so nothing
// is copied and the rows stay constant. The drawing phase check reads the row in force at each
// call, so a switch changes its answers from then on.
const SimVersionFacts kVersions[] = {
    {11, 11550, 303, true,
     {"XPLM_WANTS_REFLECTIONS", "XPLM_USE_NATIVE_PATHS", "XPLM_USE_NATIVE_WIDGET_WINDOWS"}},
    {12, 12410, 430, false,
     {"XPLM_USE_NATIVE_PATHS", "XPLM_USE_NATIVE_WIDGET_WINDOWS", "XPLM_WANTS_DATAREF_NOTIFICATIONS"}},
};

const SimVersionFacts* Find(int major) {
    for (const SimVersionFacts& facts : kVersions)
        if (facts.major == major) return &facts;
    return nullptr;
}

// Returns the pointer itself by reference, so SetSimVersion can assign through it.
// kDefaultSimVersion needs a row in the table: the readers dereference without a null check.
const SimVersionFacts*& Current() {
    static const SimVersionFacts* current = Find(kDefaultSimVersion);
    return current;
}

const char* PhaseName(XPLMDrawingPhase phase) {
    switch (phase) {
        case xplm_Phase_FirstScene: return "xplm_Phase_FirstScene";
        case xplm_Phase_Terrain: return "xplm_Phase_Terrain";
        case xplm_Phase_Airports: return "xplm_Phase_Airports";
        case xplm_Phase_Vectors: return "xplm_Phase_Vectors";
        case xplm_Phase_Objects: return "xplm_Phase_Objects";
        case xplm_Phase_Airplanes: return "xplm_Phase_Airplanes";
        case xplm_Phase_LastScene: return "xplm_Phase_LastScene";
        case xplm_Phase_LocalMap3D: return "xplm_Phase_LocalMap3D";
        case xplm_Phase_LocalMap2D: return "xplm_Phase_LocalMap2D";
        case xplm_Phase_LocalMapProfile: return "xplm_Phase_LocalMapProfile";
        default: return "?";
    }
}

}  // namespace

const SimVersionFacts& CurrentSimVersion() { return *Current(); }

// A major without a row, such as 10, returns false and leaves the earlier choice in force.
bool sim::SetSimVersion(int major) {
    const SimVersionFacts* facts = Find(major);
    if (facts == nullptr) return false;
    Current() = facts;
    return true;
}

int sim::SimVersion() { return Current()->major; }

bool SimCallsPhase(XPLMDrawingPhase phase, std::string* why) {
    // The frame asks for every phase it draws: the reason is put into words only when asked for.
    auto prefix = [phase] {
        return "Draw callback for phase " + std::to_string(phase) + " (" + PhaseName(phase) + "): ";
    };
    // Tests by range, so it relies on the scene phases having consecutive places between first and
    // last. With 12 chosen, xplm_Phase_Objects is refused; with 11 it passes.
    if (phase >= xplm_Phase_FirstScene && phase <= xplm_Phase_LastScene && !CurrentSimVersion().legacy3DPhases) {
        if (why != nullptr) *why = prefix() + "X-Plane " + std::to_string(sim::SimVersion()) + " never calls this phase";
        return false;
    }
    if (phase >= xplm_Phase_LocalMap3D && phase <= xplm_Phase_LocalMapProfile) {
        if (why != nullptr) *why = prefix() + "the substitute host shows no map, so it never calls this phase";
        return false;
    }
    // Phases outside both ranges are accepted whatever the version, and why is left untouched.
    return true;
}

}  // namespace simhost
