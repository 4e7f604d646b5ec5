// The simulator's one thread, and what a call from any other thread does.
#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SimulatorThread.h"

namespace simhost {

SimulatorThread gSimulatorThread;

void NoteSimulatorThread() {
    gSimulatorThread.thread = pthread_self();
    gSimulatorThread.known.store(true, std::memory_order_release);
}

void AbortOffThread(const char* function) {
    std::fprintf(stderr, "simhost: FATAL: %s called from a thread that is not the simulator's; aborting\n",
                 function);
    std::fflush(stderr);
    std::abort();
}

}  // namespace simhost
