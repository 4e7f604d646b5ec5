/*
 * Records the calling thread, setting known last so that a reader who sees it also sees the thread
 * id.
 */
#include "HostThread.h"

SC_HostThreadState gSC_HostThread;

void SC_NoteHostThread() {
    gSC_HostThread.thread = pthread_self();
    gSC_HostThread.known.store(true, std::memory_order_release);
}
