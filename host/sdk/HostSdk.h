// Internal to the substitute host: how its SDK function definitions are marked.
#pragma once

#include "SimulatorThread.h"

// Every SDK function the host defines has C linkage and stays visible to the plugins it loads, whatever
// visibility the library is built with.
#define HOST_SDK_API extern "C" __attribute__((visibility("default")))

// The first statement of every SDK function the host defines.
#define HOST_ENTRY() simhost::RefuseOtherThreads(__func__)
