// The list box custom widget: rows in a store of its own, 12 pixels a row, a scroll bar 20 pixels
// wide along the right edge. Owners drive it by its descriptor and the command properties below, or
// (the consoles) through the functions at the end.
//
// What the list box keeps it keeps itself, found by its widget id: no property holds an address or a
// count it trusts, since any script may set any property of any widget. It reads the mouse record of
// a mouse message only while the host is delivering one (never one a script sent with made-up
// parameters).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "XPWidgetDefs.h"

struct SC_ListBoxData_t;

// Property numbers are part of the interface: owners set and read them directly.
enum {
    SC_ListBoxProp_Selection = 1900,  // selected line; -1 none (only an owner sets it)
    SC_ListBoxProp_Append = 1901,     // command: append the descriptor as one line
    SC_ListBoxProp_Refill = 1902,     // command: replace every line by the descriptor's ";"-list
    SC_ListBoxProp_Clear = 1903,      // command: remove every line
    SC_ListBoxProp_Insert = 1904,     // command: insert the descriptor before the selected line
    SC_ListBoxProp_Delete = 1905,     // command: delete the selected line
};

// Sent up the chain on a mouse-up in the line area: param1 the list box, param2 the selection.
enum { SC_ListBoxMsg_Chosen = 1900 };

// The descriptor is the first ";"-list of lines.
XPWidgetID SC_CreateListBox(int left, int top, int right, int bottom, int visible, const char* descriptor,
                            XPWidgetID container);
int SC_ListBoxProc(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2);

// The store of a live list box, or null (no such widget, or not a list box).
SC_ListBoxData_t* SC_ListBoxStore(XPWidgetID widget);
// Called with the store of a list box just before it is destroyed.
void SC_SetListBoxFarewell(void (*farewell)(XPWidgetID widget, SC_ListBoxData_t& store));

// The lines a list box shows now, top to bottom, and all it holds.
std::vector<std::string> SC_ListBoxShownLines(XPWidgetID widget);
std::vector<std::string> SC_ListBoxAllLines(XPWidgetID widget);

// Shared by every list box: thumb centre minus mouse y at the moment a thumb was grabbed.
extern int ScrollBarSlop;
