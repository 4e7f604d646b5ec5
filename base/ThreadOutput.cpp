#include "ThreadOutput.h"

#include <mutex>
#include <string>
#include <vector>

#include "ConsoleText.h"
#include "HostThread.h"
#include "LogFiles.h"

std::atomic<bool> gSC_ThreadOutputWaiting{false};

namespace {

struct Waiting {
    SC_OutputTarget target;
    std::string text;
};

// Made once and never destroyed: a script's thread, which nothing stops, may still print while the
// process's exit handlers run, and must not find the queue freed under it. What it queues then is
// simply never written.
struct Queue {
    std::mutex lock;
    std::vector<Waiting> items;
};
Queue& TheQueue() {
    static Queue* queue = new Queue;
    return *queue;
}

void Write(const Waiting& item) {
    const char* text = item.text.c_str();
    switch (item.target) {
        case SC_OutputTarget::LogFile: SC_WriteToLog(text, item.text.size()); break;
        case SC_OutputTarget::OutputFile: SC_WriteToLog2(text, item.text.size()); break;
        case SC_OutputTarget::PrintConsole: AddPrintItem(text); break;
        case SC_OutputTarget::PrintStream: SC_AddPrintText(text, item.text.size()); break;
        case SC_OutputTarget::DisplayConsole: AddDisplayItem(text); break;
        case SC_OutputTarget::ClearPrint: ClearPrint(); break;
        case SC_OutputTarget::ClearDisplay: ClearDisplay(); break;
    }
}

}  // namespace

bool SC_QueueOffHostThread(SC_OutputTarget target, const char* text, size_t length) {
    if (SC_OnHostThread()) return false;
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> hold(queue.lock);
    queue.items.push_back({target, text ? std::string(text, length) : std::string()});
    gSC_ThreadOutputWaiting.store(true, std::memory_order_release);
    return true;
}

void SC_WriteQueuedOutputNow() {
    // Each write below passes here again; only the outermost round writes, so the order holds.
    static bool writing = false;
    if (writing || !SC_OnHostThread()) return;
    writing = true;
    for (;;) {
        std::vector<Waiting> taken;
        {
            Queue& queue = TheQueue();
            std::lock_guard<std::mutex> hold(queue.lock);
            taken.swap(queue.items);
            gSC_ThreadOutputWaiting.store(false, std::memory_order_release);
        }
        if (taken.empty()) break;
        for (const Waiting& item : taken) Write(item);
    }
    writing = false;
}
