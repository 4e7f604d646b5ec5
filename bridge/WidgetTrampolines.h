// The two fixed widget callbacks. The host hands a widget callback no reference value, so the
// widget id is what leads to the owning script and its callable (the widget rows). Both behave
// alike; they differ only in how the host got them: SC_WidgetCallback is added to an existing
// widget (XPAddWidgetCallback), SC_CustomWidgetCallback is a custom widget's class function.
//
// The callable is called (message, widget, param1, param2), the widget id at full width, and its
// int answer goes to the host. A widget without a row, or whose script is disabled, answers 0
// without entering Python; a callable that raises, or whose result is not an int, answers 1 with
// the error printed.
#pragma once

#include <cstdint>

#include "WidgetRows.h"
#include "XPWidgetDefs.h"

// Each callable on a widget has a trampoline of its own, by its slot (WidgetRows.h): a custom widget's
// own callable SC_CustomWidgetCallback (slot 0), the first callable added to a widget
// SC_WidgetCallback (slot 1), later ones the trampolines of slots 2 and up.
int SC_WidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2);
int SC_CustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2);

// The next slot of an added callable on the widget, or 0 when its chain holds as many as it can.
int SC_TakeAddedWidgetSlot(XPWidgetID widget);
// The widget is gone: its slots are free for a later widget given the same id.
void SC_ForgetWidgetSlots(XPWidgetID widget);
// Adds the slot's trampoline to the widget's chain with the host; true when the host told it of the
// attachment at once (as it tells every function added to a widget that exists), false when not
// (no such widget: the host added nothing).
bool SC_AttachWidgetCallback(XPWidgetID widget, int slot);

int CallUserWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2);
int CallUserCustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                                 intptr_t inParam2);
