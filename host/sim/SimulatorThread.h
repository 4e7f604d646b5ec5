// Internal to the substitute host: the simulator's one thread.
#pragma once

#include <pthread.h>

#include <atomic>

namespace simhost {
// The simulator has one main thread, and so does this host: the thread that loads the plugins.
void NoteSimulatorThread();

struct SimulatorThread {
    std::atomic<bool> known{false};
    pthread_t thread{};
};
extern SimulatorThread gSimulatorThread;

// Ends the run, with the function named on standard error, for a call off the simulator's thread.
[[noreturn]] void AbortOffThread(const char* function);

// A plugin that calls the SDK from any other thread ends the run, as the simulator itself aborts. The
// check is inline: every SDK call a plugin makes passes it.
inline void RefuseOtherThreads(const char* function) {
    if (gSimulatorThread.known.load(std::memory_order_acquire) && !pthread_equal(pthread_self(), gSimulatorThread.thread))
        AbortOffThread(function);
}
}  // namespace simhost
