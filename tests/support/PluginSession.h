// The old name of HostSession(root, PluginLibrary()) (other branches still use it).
#pragma once

#include "HostSession.h"

namespace scriptorion_test {

struct PluginSession : HostSession {  // old name
    explicit PluginSession(const TempRoot& root, bool echoLog = false) : HostSession(root, PluginLibrary(), echoLog) {}
    void Stop() { Unload(); }
};

}  // namespace scriptorion_test
