/*
 * Moves console text between the pending lines and two list boxes. Connecting records the widgets,
 * fills each box from its pending lines and then installs a sink that passes on new text.
 * Disconnecting, or the destruction of a box, returns the whole lines to pending. The shared
 * widget slots decide where text goes and which boxes still have lines to return.
 */
#include "ConsoleListBoxes.h"

#include <algorithm>

#include "ConsoleText.h"
#include "ListBoxStore.h"
#include "SC_ListBox.h"

namespace {

struct Consoles {
    XPWidgetID widgets[2] = {nullptr, nullptr};  // by SC_Console
};

Consoles& State() {
    static Consoles consoles;
    return consoles;
}

// Null while the console has no widget or the widget has no store, so callers must check.
SC_ListBoxData_t* StoreOf(SC_Console console) {
    XPWidgetID widget = State().widgets[static_cast<int>(console)];
    return widget ? SC_ListBoxStore(widget) : nullptr;
}

// The lines go straight into the list boxes' stores: no host call per line (the next frame draws them).
const SC_ConsoleSink kListBoxSink = {
    [](SC_Console console, const std::string& line) {
        SC_ListBoxData_t* store = StoreOf(console);
        if (store) SC_ListBoxAddLine(*store, line);
        return store != nullptr;
    },
    [](SC_Console console, const std::string& open) {
        if (SC_ListBoxData_t* store = StoreOf(console)) SC_ListBoxShowOpenLine(*store, open);
    },
    [](SC_Console console) {
        if (SC_ListBoxData_t* store = StoreOf(console)) SC_ListBoxClear(*store);
    },
};

// A console's lines (without the one still being written, which the console text keeps) become
// pending lines again.
void GiveBack(SC_Console console, SC_ListBoxData_t& store) {
    // The dropped count travels with the lines, so it survives a rebuilt panel. The lines are
    // taken out before the store is cleared.
    SC_PendingLines lines;
    lines.dropped = store.dropped;
    for (std::string& line : SC_ListBoxWholeLines(store)) lines.lines.push_back(std::move(line));
    SC_ListBoxClear(store);
    SC_ReturnPendingLines(console, std::move(lines));
}

void Farewell(XPWidgetID widget, SC_ListBoxData_t& store) {
    Consoles& state = State();
    for (int i = 0; i < 2; ++i) {
        // A list box that is not one of the consoles matches no slot and is left alone.
        if (state.widgets[i] != widget) continue;
        GiveBack(static_cast<SC_Console>(i), store);
        state.widgets[i] = nullptr;
    }
    // With one box left the sink stays, so the other console keeps receiving.
    if (!state.widgets[0] && !state.widgets[1]) SC_SetConsoleSink(nullptr);
}

void Take(SC_Console console, XPWidgetID widget, const char* droppedWhere) {
    SC_ListBoxData_t* store = SC_ListBoxStore(widget);
    if (!store) return;
    store->droppedWhere = droppedWhere;
    SC_PendingLines pending = SC_TakePendingLines(console);
    SC_ListBoxAddDropped(*store, pending.dropped);
    for (const std::string& line : pending.lines) SC_ListBoxAddLine(*store, line);
    // Shown last, because the unfinished line follows all whole ones.
    SC_ListBoxShowOpenLine(*store, SC_OpenConsoleLine(console));
}

}  // namespace

void SC_ConnectConsoles(XPWidgetID printConsole, XPWidgetID displayConsole) {
    Consoles& state = State();
    state.widgets[static_cast<int>(SC_Console::Print)] = printConsole;
    state.widgets[static_cast<int>(SC_Console::Display)] = displayConsole;
    SC_SetListBoxFarewell(Farewell);
    Take(SC_Console::Print, printConsole, " (all in the log files)");
    Take(SC_Console::Display, displayConsole, "");
    // Installed after both boxes are filled, so new lines cannot get ahead of the held ones.
    SC_SetConsoleSink(&kListBoxSink);
}

void SC_DisconnectConsoles() {
    // Removed first, so returned lines cannot be sent to the boxes being emptied.
    SC_SetConsoleSink(nullptr);
    Consoles& state = State();
    for (int i = 0; i < 2; ++i) {
        XPWidgetID widget = state.widgets[i];
        state.widgets[i] = nullptr;
        if (SC_ListBoxData_t* store = widget ? SC_ListBoxStore(widget) : nullptr)
            GiveBack(static_cast<SC_Console>(i), *store);
    }
}
