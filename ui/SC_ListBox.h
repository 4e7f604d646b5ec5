// The list box custom widget: lines in a store of its own, 12 pixels a line, a scroll bar 20 pixels
// wide along the right edge. Owners drive it by its descriptor and the command properties below.
#pragma once

#include "XPWidgetDefs.h"

// Property numbers are part of the interface: owners set and read them directly.
enum {
    SC_ListBoxProp_Selection = 1900,  // selected line; -1 none (only an owner sets it)
    SC_ListBoxProp_Append = 1901,     // command: append the descriptor as one line
    SC_ListBoxProp_Refill = 1902,     // command: replace every line by the descriptor's ";"-list
    SC_ListBoxProp_Clear = 1903,      // command: remove every line
    SC_ListBoxProp_Insert = 1904,     // command: insert the descriptor before the selected line
    SC_ListBoxProp_Delete = 1905,     // command: delete the selected line
    SC_ListBoxProp_Store = 1906,      // the widget's SC_ListBoxData_t
    SC_ListBoxProp_Rows = 1907,
    SC_ListBoxProp_ThumbHeld = 1908,
    SC_ListBoxProp_ScrollMin = 1909,
    SC_ListBoxProp_ScrollMax = 1910,
    SC_ListBoxProp_ScrollPos = 1911,
    SC_ListBoxProp_PageStep = 1912,
};

// Sent up the chain on a mouse-up in the line area: param1 the list box, param2 the selection.
enum { SC_ListBoxMsg_Chosen = 1900 };

// The descriptor is the first ";"-list of lines.
XPWidgetID SC_CreateListBox(int left, int top, int right, int bottom, int visible, const char* descriptor,
                            XPWidgetID container);
int SC_ListBoxProc(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2);

// Shared by every list box: thumb centre minus mouse y at the moment a thumb was grabbed.
extern int ScrollBarSlop;
