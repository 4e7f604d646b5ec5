// The host's thread: the only one that may call the host, and the one that writes what scripts'
// own threads print.
#pragma once

#include <pthread.h>

#include <atomic>

struct SC_HostThreadState {
    std::atomic<bool> known{false};
    pthread_t thread{};
};
extern SC_HostThreadState gSC_HostThread;

// The plugin's start names the thread it runs on as the host's.
void SC_NoteHostThread();

// True on the host's thread, and before any start has named one (code driven without a host).
inline bool SC_OnHostThread() {
    return !gSC_HostThread.known.load(std::memory_order_acquire) || pthread_equal(pthread_self(), gSC_HostThread.thread);
}
