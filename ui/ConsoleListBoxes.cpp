/*
 * Shows the print and display consoles in two list box widgets. Connecting stores the widget
 * handles in one static state and installs a sink, whose callbacks all end in Carry, which adds a
 * line or clears the list.
 */
#include "ConsoleListBoxes.h"

#include "ConsoleText.h"
#include "SC_ListBox.h"
#include "XPWidgets.h"

namespace {

enum class Console { Print, Display };

struct Consoles {
    XPWidgetID print = nullptr;
    XPWidgetID display = nullptr;
};

Consoles& State() {
    static Consoles consoles;
    return consoles;
}

XPWidgetID Widget(Console console) { return console == Console::Print ? State().print : State().display; }

void Carry(Console console, bool clear, const char* text) {
    XPWidgetID widget = Widget(console);
    // Without a widget for this console the line or the clearing is dropped.
    if (!widget) return;
    if (clear) {
        XPSetWidgetProperty(widget, SC_ListBoxProp_Clear, 1);
    } else {
        // The descriptor must be set first: the append property carries only a 1, not the text.
        XPSetWidgetDescriptor(widget, text);
        XPSetWidgetProperty(widget, SC_ListBoxProp_Append, 1);
    }
}

// Lines from scripts' own threads arrive here on the host's thread, in order (ThreadOutput.h).
void Arrive(Console console, bool clear, const char* text) { Carry(console, clear, text); }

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
    SC_SetConsoleSink(&kListBoxSink);
}

void SC_DisconnectConsoles() {
    // The sink goes before the handles are cleared, the reverse of connecting.
    SC_SetConsoleSink(nullptr);
    Consoles& state = State();
    state.print = state.display = nullptr;
}
