// Internal to the substitute host: which simulator it stands in for, and what follows from that.
#pragma once

#include <string>
#include <vector>

#include "XPLMDisplay.h"

namespace simhost {

// What a simulator version calls and offers.
struct SimVersionFacts {
    int major;           // 11 or 12
    int xplaneVersion;   // as XPLMGetVersions reports it (11550: 11.55)
    int sdkVersion;      // 303: SDK 3.0.3
    bool legacy3DPhases; // calls xplm_Phase_FirstScene .. xplm_Phase_LastScene (an OpenGL simulator)
    std::vector<std::string> features;  // what XPLMHasFeature answers 1 for
};

const SimVersionFacts& CurrentSimVersion();

// Whether the chosen simulator calls the phase each frame; when not, *why says so (for the host log).
bool SimCallsPhase(XPLMDrawingPhase phase, std::string* why);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
bool SetSimVersion(int major);
int SimVersion();
}  // namespace sim

}  // namespace simhost
