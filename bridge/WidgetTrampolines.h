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

#include "XPWidgetDefs.h"

int SC_WidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2);
int SC_CustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2);

int CallUserWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2);
int CallUserCustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                                 intptr_t inParam2);
