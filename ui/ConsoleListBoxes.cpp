#include "ConsoleListBoxes.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ConsoleText.h"
#include "SC_ListBox.h"
#include "XPWidgets.h"

namespace {

enum class Console { Print, Display };

// A line, or a clear (clear set, no text), that arrived on another thread and waits for the host's.
struct Waiting {
    Console console;
    bool clear;
    std::string text;
};

struct Consoles {
    XPWidgetID print = nullptr;
    XPWidgetID display = nullptr;
    std::thread::id hostThread;
    std::mutex waitingLock;
    std::vector<Waiting> waiting;
};

Consoles& State() {
    static Consoles consoles;
    return consoles;
}

XPWidgetID Widget(Console console) { return console == Console::Print ? State().print : State().display; }

void Carry(Console console, bool clear, const char* text) {
    XPWidgetID widget = Widget(console);
    if (!widget) return;
    if (clear) {
        XPSetWidgetProperty(widget, SC_ListBoxProp_Clear, 1);
    } else {
        XPSetWidgetDescriptor(widget, text);
        XPSetWidgetProperty(widget, SC_ListBoxProp_Append, 1);
    }
}

// Lines keep their order: what waits goes first.
void Arrive(Console console, bool clear, const char* text) {
    Consoles& state = State();
    if (std::this_thread::get_id() != state.hostThread) {
        std::lock_guard<std::mutex> hold(state.waitingLock);
        state.waiting.push_back({console, clear, clear ? std::string() : std::string(text ? text : "")});
        return;
    }
    SC_DeliverConsoleLines();
    Carry(console, clear, text);
}

const SC_ConsoleSink kListBoxSink = {
    [](const char* line) { Arrive(Console::Print, false, line); },
    [](const char* line) { Arrive(Console::Display, false, line); },
    [] { Arrive(Console::Print, true, nullptr); },
    [] { Arrive(Console::Display, true, nullptr); },
};

}  // namespace

void SC_ConnectConsoles(XPWidgetID printConsole, XPWidgetID displayConsole) {
    Consoles& state = State();
    state.print = printConsole;
    state.display = displayConsole;
    state.hostThread = std::this_thread::get_id();
    SC_SetConsoleSink(&kListBoxSink);
}

void SC_DisconnectConsoles() {
    SC_SetConsoleSink(nullptr);
    Consoles& state = State();
    std::vector<Waiting> waiting;
    {
        std::lock_guard<std::mutex> hold(state.waitingLock);
        waiting.swap(state.waiting);
    }
    state.print = state.display = nullptr;
    // What still waits goes to the pending buffers, like every line from now on.
    for (const Waiting& w : waiting) {
        if (w.clear) continue;
        if (w.console == Console::Print) AddPrintItem(w.text.c_str());
        else AddDisplayItem(w.text.c_str());
    }
}

void SC_DeliverConsoleLines() {
    Consoles& state = State();
    std::vector<Waiting> waiting;
    {
        std::lock_guard<std::mutex> hold(state.waitingLock);
        if (state.waiting.empty()) return;
        waiting.swap(state.waiting);
    }
    for (const Waiting& w : waiting) Carry(w.console, w.clear, w.text.c_str());
}
