"""XPWidgets: widgets: creating and destroying them, their hierarchy, geometry, descriptors and
properties, keyboard focus, messages, and callables of a script's own.

Widgets are handles (ints); 0 names none. A widget callable gets (message, widget, param1, param2) and
answers 1 when it handled the message, 0 to pass it on. Out-lists: pass a list or None for each value;
an empty list gets the value appended, a non-empty one has item 0 replaced, None leaves it unasked."""
from typing import Any, Callable

# (message, widget, param1, param2) -> 1: handled, 0: not.
_WidgetCallback = Callable[[int, int, int, int], int]

def XPCreateWidget(left: int, top: int, right: int, bottom: int, visible: int, descriptor: str,
                   isRoot: int, container: int, widgetClass: int) -> int:
    """Creates a widget of a standard class (xpWidgetClass_... of XPStandardWidgets) inside `container`
    (a root widget takes container 0). Returns the new widget."""

def XPCreateCustomWidget(script: object, left: int, top: int, right: int, bottom: int, visible: int,
                         descriptor: str, isRoot: int, container: int, callback: _WidgetCallback) -> int:
    """Creates a widget whose behaviour is `callback`; it is sent xpMsg_Create (param1 1) once it exists.
    Returns the new widget."""

def XPDestroyWidget(script: object, widget: int, destroyChildren: int) -> int:
    """Destroys the widget, with its children when `destroyChildren` is 1. Returns 1."""

def XPSendMessageToWidget(widget: int, message: int, dispatchMode: int, param1: int, param2: int) -> int:
    """Sends `message` to the widget in the dispatch mode `dispatchMode` (xpMode_...). Returns 1 when a
    callback handled it."""

def XPPlaceWidgetWithin(widget: int, container: int) -> int:
    """Moves the widget into `container` (0: takes it out of its parent). Returns 1."""

def XPCountChildWidgets(widget: int) -> int:
    """The number of the widget's children."""

def XPGetNthChildWidget(widget: int, index: int) -> int:
    """The widget's child number `index`, or 0."""

def XPGetParentWidget(widget: int) -> int:
    """The widget's parent, or 0."""

def XPShowWidget(widget: int) -> int:
    """Makes the widget visible. Returns 1."""

def XPHideWidget(widget: int) -> int:
    """Hides the widget. Returns 1."""

def XPIsWidgetVisible(widget: int) -> int:
    """1 when the widget and all its parents are visible."""

def XPFindRootWidget(widget: int) -> int:
    """The root widget the widget belongs to, or 0."""

def XPBringRootWidgetToFront(widget: int) -> int:
    """Puts the widget's root in front of the other windows. Returns 1."""

def XPIsWidgetInFront(widget: int) -> int:
    """1 when the widget's root is the front-most window."""

def XPGetWidgetGeometry(widget: int, left: list[int] | None, top: list[int] | None, right: list[int] | None,
                        bottom: list[int] | None) -> int:
    """Fills the out-lists with the widget's four edges (screen coordinates). Returns 1."""

def XPSetWidgetGeometry(widget: int, left: int, top: int, right: int, bottom: int) -> int:
    """Moves and resizes the widget. Returns 1."""

def XPGetWidgetForLocation(container: int, x: int, y: int, recursive: int, visibleOnly: int) -> int:
    """The child of `container` at (x, y) (the deepest one when `recursive` is 1), or 0."""

def XPGetWidgetExposedGeometry(widget: int, left: list[int] | None, top: list[int] | None,
                               right: list[int] | None, bottom: list[int] | None) -> int:
    """Fills the out-lists with the edges of the widget's part that its parents do not clip. Returns 1."""

def XPSetWidgetDescriptor(widget: int, descriptor: str) -> int:
    """Sets the widget's text (a window's title, a button's label, a field's contents). Returns 1."""

def XPGetWidgetDescriptor(widget: int, descriptor: list[str] | None, maxLength: int) -> int:
    """Appends the widget's text, cut to `maxLength` bytes, to `descriptor` (always appended). Returns the
    whole text's length."""

def XPSetWidgetProperty(widget: int, property: int, value: int) -> int:
    """Sets the property `property` (xpProperty_...) of the widget. Returns 1."""

def XPGetWidgetProperty(widget: int, property: int, exists: int) -> int:
    """The property's value (0 when it was never set); `exists` is not filled."""

def XPSetKeyboardFocus(widget: int) -> int:
    """Gives the keyboard focus to the widget (0: back to the simulator). Returns the widget holding the
    focus afterwards."""

def XPLoseKeyboardFocus(widget: int) -> int:
    """Takes the keyboard focus from the widget. Returns 1."""

def XPGetWidgetWithFocus() -> int:
    """The widget holding the keyboard focus, or 0."""

def XPAddWidgetCallback(script: object, widget: int, callback: _WidgetCallback) -> int:
    """Adds `callback` in front of the widget's behaviour: it is asked first and answers 0 to let the
    widget's class handle the message. Returns 1."""

def XPGetWidgetClassFunc(widgetClass: int) -> int:
    """The address of a standard widget class's function (as an int)."""

def SetWidgetObject(script: object, widget: int, value: object) -> int:
    """Keeps `value` (any Python object) for the widget, to be found again by GetWidgetObject. Returns 1."""

def GetWidgetObject(script: object, widget: int) -> Any:
    """The object kept for the widget with SetWidgetObject, or None."""

def XPGetWidgetUnderlyingWindow(widget: int) -> int:
    """The window the root widget is drawn in, 0 for a widget the simulator does not know."""
