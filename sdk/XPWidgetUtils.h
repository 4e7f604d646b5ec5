// Our own declarations of the host's widget utilities: building widgets from a table, moving a widget,
// and the behaviours a widget function can hand messages to.
#pragma once

#include "XPWidgetDefs.h"

XPLM_BEGIN_DECLS

// Container indices of a creation row besides an earlier row's index.
#define NO_PARENT (-1)
#define PARAM_PARENT (-2)

// One row of XPUCreateWidgets (48 bytes on 64-bit).
typedef struct {
    int left;
    int top;
    int right;
    int bottom;
    int visible;
    const char* descriptor;
    int isRoot;
    int containerIndex;
    XPWidgetClass widgetClass;
} XPWidgetCreate_t;

#define WIDGET_COUNT(x) ((sizeof(x) / sizeof(XPWidgetCreate_t)))

// Creates inCount widgets in table order and writes each new id to ioWidgets[i].
WIDGET_API void XPUCreateWidgets(const XPWidgetCreate_t* inWidgetDefs, int inCount, XPWidgetID inParamParent,
                                 XPWidgetID* ioWidgets);
WIDGET_API void XPUMoveWidgetBy(XPWidgetID inWidget, int inDeltaX, int inDeltaY);

// Same shape as a widget function: may be added as a callback.
WIDGET_API int XPUFixedLayout(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                              intptr_t inParam2);
// Called first thing from a widget function; answer 1 at once when they do.
WIDGET_API int XPUSelectIfNeeded(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                                 intptr_t inParam2, int inEatClick);
WIDGET_API int XPUDefocusKeyboard(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                                  intptr_t inParam2, int inEatClick);
WIDGET_API int XPUDragWidget(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                             intptr_t inParam2, int inLeft, int inTop, int inRight, int inBottom);

XPLM_END_DECLS
