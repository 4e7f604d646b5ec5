// XPWidgetUtils: building widgets from a table, moving a widget, and the behaviours.
#include <cstddef>

#include "HostSdk.h"
#include "Widgets.h"
#include "XPWidgetUtils.h"
#include "XPWidgets.h"

// Creates a table of widgets row by row through XPCreateWidget, and passes moves and widget
// messages on to the shared behaviours in simhost, whose answers go back unchanged. Plugins
// compile the table themselves, so its layout must match theirs: five 4-byte ints end at 20,
// padding brings the descriptor pointer to 24, and two more ints after it put widgetClass at 40.
static_assert(sizeof(XPWidgetCreate_t) == 48 && offsetof(XPWidgetCreate_t, descriptor) == 24 &&
                  offsetof(XPWidgetCreate_t, widgetClass) == 40,
              "widget creation row layout");

// ioWidgets needs room for inCount ids and is filled in row order, so a parent's row must come
// before its children's.
HOST_SDK_API void XPUCreateWidgets(const XPWidgetCreate_t* inWidgetDefs, int inCount, XPWidgetID inParamParent,
                                   XPWidgetID* ioWidgets) {
    HOST_ENTRY();
    if (!inWidgetDefs || !ioWidgets || inCount <= 0) return;
    for (int i = 0; i < inCount; ++i) {
        const XPWidgetCreate_t& row = inWidgetDefs[i];
        // An earlier row's widget, none, or the given parent; any other index names no widget yet.
        XPWidgetID container = nullptr;
        // PARAM_PARENT is tested first, as it is a marker and not a row number. In row 2, index 0
        // or 1 picks a widget already made; index 2 or 5 leaves the container null.
        if (row.containerIndex == PARAM_PARENT)
            container = inParamParent;
        else if (row.containerIndex >= 0 && row.containerIndex < i)
            container = ioWidgets[row.containerIndex];
        // The result is stored even when it is null, so later rows never read a stale id from the
        // caller's array.
        ioWidgets[i] = XPCreateWidget(row.left, row.top, row.right, row.bottom, row.visible, row.descriptor, row.isRoot,
                                      container, row.widgetClass);
    }
}

HOST_SDK_API void XPUMoveWidgetBy(XPWidgetID inWidget, int inDeltaX, int inDeltaY) {
    HOST_ENTRY();
    simhost::MoveWidgetBy(inWidget, inDeltaX, inDeltaY);
}

HOST_SDK_API int XPUFixedLayout(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    HOST_ENTRY();
    return simhost::FixedLayout(inMessage, inWidget, inParam1, inParam2);
}

HOST_SDK_API int XPUSelectIfNeeded(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2,
                                   int inEatClick) {
    HOST_ENTRY();
    return simhost::SelectIfNeeded(inMessage, inWidget, inParam1, inParam2, inEatClick);
}

HOST_SDK_API int XPUDefocusKeyboard(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                                    intptr_t inParam2, int inEatClick) {
    HOST_ENTRY();
    return simhost::DefocusKeyboard(inMessage, inWidget, inParam1, inParam2, inEatClick);
}

HOST_SDK_API int XPUDragWidget(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2,
                               int inLeft, int inTop, int inRight, int inBottom) {
    HOST_ENTRY();
    return simhost::DragWidget(inMessage, inWidget, inParam1, inParam2, inLeft, inTop, inRight, inBottom);
}
