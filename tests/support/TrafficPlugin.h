// A plugin linked into a test that stands for a traffic plugin wanting the planes too: it starts and
// enables and does nothing else, so a test can make it hold the planes (simhost::AcquirePlanesAs) while
// a script waits for them.
#pragma once

#include <cstdio>

#include "SimHost.h"

namespace scriptorion_test {

inline int TrafficStart(char* name, char* signature, char* description) {
    std::snprintf(name, 256, "traffic");
    std::snprintf(signature, 256, "test.traffic");
    std::snprintf(description, 256, "holds the planes");
    return 1;
}
inline int TrafficEnable() { return 1; }
inline void TrafficNothing() {}
inline void TrafficMessage(XPLMPluginID, int, void*) {}

inline const simhost::PluginEntries kTrafficPlugin{TrafficStart, TrafficNothing, TrafficEnable, TrafficNothing,
                                                   TrafficMessage};

}  // namespace scriptorion_test
