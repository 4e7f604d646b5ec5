// The one check every SDK entry of the host makes: it runs on the simulator's thread.
#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HostSdk.h"

namespace simhost {

namespace {
std::atomic<bool> known{false};
pthread_t simulatorThread;
}  // namespace

void NoteSimulatorThread() {
    simulatorThread = pthread_self();
    known.store(true, std::memory_order_release);
}

void RefuseOtherThreads(const char* function) {
    if (!known.load(std::memory_order_acquire) || pthread_equal(pthread_self(), simulatorThread)) return;
    std::fprintf(stderr, "simhost: FATAL: %s called from a thread that is not the simulator's; aborting\n",
                 function);
    std::fflush(stderr);
    std::abort();
}

}  // namespace simhost
