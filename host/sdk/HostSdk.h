// Internal to the substitute host: how its SDK function definitions are marked.
#pragma once

// Every SDK function the host defines has C linkage and stays visible to the plugins it loads, whatever
// visibility the library is built with.
#define HOST_SDK_API extern "C" __attribute__((visibility("default")))

namespace simhost {
// The simulator has one main thread, and so does this host: the thread that loads the plugins.
void NoteSimulatorThread();
// A plugin that calls the SDK from any other thread ends the run, with the function named on standard
// error and in the host log, as the simulator itself aborts.
void RefuseOtherThreads(const char* function);
}  // namespace simhost

// The first statement of every SDK function the host defines.
#define HOST_ENTRY() simhost::RefuseOtherThreads(__func__)
