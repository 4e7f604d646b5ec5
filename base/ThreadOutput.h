// What a script's own thread writes to the log and output files or the consoles waits in one queue,
// in the order it was written, until the host's thread writes it: at its next entry into the plugin,
// when it leaves again, or before it writes anything itself. Nothing is dropped and nothing off the
// host's thread touches the files' paths (which ask the host) or the consoles' widgets.
#pragma once

#include <atomic>
#include <cstddef>

enum class SC_OutputTarget { LogFile, OutputFile, PrintConsole, PrintStream, DisplayConsole, ClearPrint, ClearDisplay };

// True, with the text queued, when the caller is not on the host's thread; false: write it now.
bool SC_QueueOffHostThread(SC_OutputTarget target, const char* text, size_t length);

extern std::atomic<bool> gSC_ThreadOutputWaiting;

// Writes everything queued, in order. Host's thread only; cheap when nothing waits.
void SC_WriteQueuedOutputNow();
inline void SC_WriteQueuedOutput() {
    if (gSC_ThreadOutputWaiting.load(std::memory_order_acquire)) SC_WriteQueuedOutputNow();
}
