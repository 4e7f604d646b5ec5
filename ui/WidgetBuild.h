// Building the control windows from standard widgets: one call per kind of widget, with the
// settings every control window gives that kind.
#pragma once

#include "XPWidgetDefs.h"

// A root main window with close boxes.
XPWidgetID SC_MakeMainWindow(int left, int top, int right, int bottom, const char* title);
XPWidgetID SC_MakeSubWindow(int left, int top, int right, int bottom, XPWidgetID parent, int style);
XPWidgetID SC_MakePushButton(int left, int top, int right, int bottom, const char* label, XPWidgetID parent,
                             int visible = 1);
// A check box (a radio-button look with check-box behaviour), ticked.
XPWidgetID SC_MakeCheckBox(int left, int top, int right, int bottom, XPWidgetID parent);
XPWidgetID SC_MakeCaption(int left, int top, int right, int bottom, const char* text, XPWidgetID parent, int lit);
// A text entry field, disabled: it only shows its text.
XPWidgetID SC_MakeShowField(int left, int top, int right, int bottom, XPWidgetID parent);

void SC_SetEnabled(XPWidgetID widget, int enabled);
// Destroys the widget with its children and forgets its handle.
void SC_DestroyWindow(XPWidgetID* widget);
