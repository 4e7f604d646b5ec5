// The popup chooser: a button custom widget showing the chosen entry of the ";"-list in its
// descriptor, and XPPickPopup, which opens a menu of all entries over the whole screen.
#pragma once

#include "PopupLayout.h"
#include "XPWidgetDefs.h"

enum {
    SC_PopupProp_Choice = 1800,       // index of the chosen entry; 0 when never set
    SC_PopupProp_ShownStart = 1898,   // offset in the descriptor of the chosen entry's text
    SC_PopupProp_ShownLength = 1899,  // length of that text, up to the next ";" or the end
};

// Sent up the chain when the user chose an entry: param1 the button, param2 the index.
enum { SC_PopupMsg_Chosen = 1800 };

XPWidgetID SC_CreatePopup(int left, int top, int right, int bottom, int visible, const char* descriptor,
                          XPWidgetID container);
int SC_PopupButtonProc(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2);

// Opens the menu of the entries of text with the current entry's top-left corner at (px, py); the
// callback gets the index the user releases the mouse on, or -1, once, when the menu closes.
void XPPickPopup(int px, int py, const char* text, int current, SC_PopupPick_f callback, void* refcon);
void SC_PopupWidgetProc(int index, void* button);

// Closes every open menu without a choice (their buttons are about to go).
void SC_ClosePopupMenus();
