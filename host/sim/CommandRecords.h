// Internal to the substitute host, shared with its control API: the commands as the host keeps them.
#pragma once

#include <string>

#include "XPLMUtilities.h"

namespace simhost {

struct CommandInfo {
    XPLMCommandRef handle = nullptr;
    std::string name, description;
    int held = 0;               // begins not yet ended
    int simulatorRuns[3] = {};  // times the simulator's own handling ran, by phase (begin, continue, end)
    int handlers = 0;           // registered before and after handlers
};

}  // namespace simhost
