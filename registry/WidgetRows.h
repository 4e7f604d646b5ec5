// The rows of the widgets a script attached a callable to, and of the objects it keeps against
// widget ids. The host hands widget callbacks no reference value, so the widget id is what leads a
// message back to the script and its callable.
#pragma once

#include "PyRef.h"

// A widget offers a message to its functions newest first until one handles it, and the host calls
// each with the message alone: so each of a script's callables on a widget is attached with a
// trampoline of its own, by its place (slot) in the widget's chain, and that trampoline leads back
// to exactly its row. Slot 0 is a custom widget's own callable (its class function); slots 1 to
// kSC_WidgetSlots - 1 the callables added to the widget, in the order they were added (of any script).
constexpr int kSC_WidgetSlots = 16;

struct _WidgetCallbackTable {
    void* widgetId = nullptr;
    SC_Ref callback;
    SC_Ref boxedWidget;  // widgetId as a Python int, boxed once when the row is recorded
    int slot = 0;        // its trampoline's place in the widget's chain
};

struct _WidgetObjectTableStruct {
    void* widgetId = nullptr;
    SC_Ref widgetObject;
};
