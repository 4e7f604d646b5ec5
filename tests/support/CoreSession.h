// The old name of HostSession(root, LinkedCore()) (other branches still use it).
#pragma once

#include "LinkedCore.h"

namespace scriptorion_test {

struct CoreSession : HostSession {  // old name
    explicit CoreSession(const TempRoot& root) : HostSession(root, LinkedCore()) {}
    static void ReloadScripts() { PressReloadScripts(); }
};

}  // namespace scriptorion_test
