// Internal to the substitute host, shared with its control API: the commands as the host keeps them.
#pragma once

#include <string>

#include "XPLMUtilities.h"

namespace simhost {

// The standard commands the table starts with. "sim/operation/pause_toggle" also toggles
// sim/time/paused when its simulator handling runs; the others only count their runs.
extern const char* const kStandardCommands[];
extern const int kStandardCommandCount;

struct CommandInfo {
    XPLMCommandRef handle = nullptr;
    std::string name, description;
    int held = 0;               // begins not yet ended
    int simulatorRuns[3] = {};  // times the simulator's own handling ran, by phase (begin, continue, end)
    int handlers = 0;           // registered before and after handlers
};

}  // namespace simhost
