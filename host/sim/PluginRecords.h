// Internal to the substitute host, shared with its control API: the plugins as the host keeps them.
#pragma once

#include <string>

#include "XPLMDefs.h"

namespace simhost {

struct PluginEntries {
    XPluginStart_f start = nullptr;
    XPluginStop_f stop = nullptr;
    XPluginEnable_f enable = nullptr;
    XPluginDisable_f disable = nullptr;
    XPluginReceiveMessage_f receiveMessage = nullptr;
};

struct PluginInfo {
    XPLMPluginID id = XPLM_NO_PLUGIN_ID;
    std::string path, name, signature, description;
    bool started = false;  // XPluginStart answered 1
    bool enabled = false;  // XPluginEnable answered 1
};

// The simulator's own directory entry (id 0).
constexpr const char* kSimulatorName = "X-Plane";
constexpr const char* kSimulatorSignature = "simhost.simulator";
constexpr const char* kSimulatorDescription = "The simulator";
// Its path: the simulator root followed by this file name.
constexpr const char* kSimulatorFile = "X-Plane-x86_64";

}  // namespace simhost
