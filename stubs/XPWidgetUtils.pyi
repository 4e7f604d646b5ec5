"""XPWidgetUtils: creating a set of widgets from a table in one call, moving a widget, and four standard
behaviours a widget callable can hand messages to (return their answer)."""
from typing import Final, Sequence

# One row of XPUCreateWidgets: [left, top, right, bottom, visible, descriptor, isRoot, containerIndex,
# widgetClass]; containerIndex is the index of an earlier row, NO_PARENT or PARAM_PARENT.
_WidgetRow = Sequence[int | str]

def XPUCreateWidgets(rows: Sequence[_WidgetRow], count: int, parent: int, widgets: list[int]) -> tuple[int]:
    """Creates the first `count` widgets of `rows` (rows whose container is PARAM_PARENT go into `parent`)
    and appends their ids to `widgets` in row order. Returns (1,)."""

def XPUMoveWidgetBy(widget: int, deltaX: int, deltaY: int) -> int:
    """Moves the widget and its children by (deltaX, deltaY). Returns 1."""

def XPUFixedLayout(message: int, widget: int, param1: int, param2: int) -> int:
    """Behaviour: keeps the widget's children where they are relative to it when it moves. Returns 1 when
    it handled the message."""

def XPUSelectIfNeeded(message: int, widget: int, param1: int, param2: int, eatClick: int) -> int:
    """Behaviour: brings the widget's window to the front on a click (swallowing the click when
    `eatClick` is 1). Returns 1 when it handled the message."""

def XPUDefocusKeyboard(message: int, widget: int, param1: int, param2: int, eatClick: int) -> int:
    """Behaviour: gives the keyboard focus back to the simulator on a click. Returns 1 when it handled the
    message."""

def XPUDragWidget(message: int, widget: int, param1: int, param2: int, left: int, top: int, right: int,
                  bottom: int) -> int:
    """Behaviour: drags the widget by the area (left, top, right, bottom). Returns 1 when it handled the
    message."""

NO_PARENT: Final = -1

PARAM_PARENT: Final = -2
