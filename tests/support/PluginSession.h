// The old name of HostSession(root, PluginLibrary()) (other branches still use it).
#pragma once

#include "HostSession.h"

namespace scriptorion_test {

struct PluginSession : HostSession {  // old name
    explicit PluginSession(const TempRoot& root) : HostSession(root, PluginLibrary()) {}
};

}  // namespace scriptorion_test
