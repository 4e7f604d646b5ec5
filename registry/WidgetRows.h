// The rows of the widgets a script attached a callable to, and of the objects it keeps against
// widget ids. The host hands widget callbacks no reference value, so the widget id is what leads a
// message back to the script and its callable.
#pragma once

#include "PyRef.h"

struct _WidgetCallbackTable {
    void* widgetId = nullptr;
    SC_Ref callback;
    SC_Ref boxedWidget;  // widgetId as a Python int, boxed once when the row is recorded
};

struct _WidgetObjectTableStruct {
    void* widgetId = nullptr;
    SC_Ref widgetObject;
};
