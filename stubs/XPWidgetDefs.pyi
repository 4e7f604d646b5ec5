"""XPWidgetDefs: the widget library's constants (properties, dispatch modes, messages) and three decoders
of the records a widget message's parameter points to."""
from typing import Final

def SC_GetMouseState(param1: int) -> tuple[int, int, int]:
    """Reads the mouse state that `param1` of a mouse message (xpMsg_MouseDown, ...Drag, ...Up) points to:
    returns (x, y, button)."""

def SC_GetKeyState(param1: int) -> tuple[int, int, int]:
    """Reads the key state that `param1` of xpMsg_KeyPress points to: returns (character, flags,
    virtualKey), character and virtual key as signed bytes (-128..127)."""

def SC_GetWidgetGeometryChange(param1: int) -> tuple[int, int, int, int]:
    """Reads the geometry change that `param1` of xpMsg_Reshape points to: returns (xShift, yShift,
    widthChange, heightChange)."""

xpProperty_Refcon: Final = 0
xpProperty_Dragging: Final = 1
xpProperty_DragXOff: Final = 2
xpProperty_DragYOff: Final = 3
xpProperty_Hilited: Final = 4
xpProperty_Object: Final = 5
xpProperty_Clip: Final = 6
xpProperty_Enabled: Final = 7
xpProperty_UserStart: Final = 10000

xpMode_Direct: Final = 0
xpMode_UpChain: Final = 1
xpMode_Recursive: Final = 2
xpMode_DirectAllCallbacks: Final = 3
xpMode_Once: Final = 4

xpWidgetClass_None: Final = 0

xpMsg_None: Final = 0
xpMsg_Create: Final = 1
xpMsg_Destroy: Final = 2
xpMsg_Paint: Final = 3
xpMsg_Draw: Final = 4
xpMsg_KeyPress: Final = 5
xpMsg_KeyTakeFocus: Final = 6
xpMsg_KeyLoseFocus: Final = 7
xpMsg_MouseDown: Final = 8
xpMsg_MouseDrag: Final = 9
xpMsg_MouseUp: Final = 10
xpMsg_Reshape: Final = 11
xpMsg_ExposedChanged: Final = 12
xpMsg_AcceptChild: Final = 13
xpMsg_LoseChild: Final = 14
xpMsg_AcceptParent: Final = 15
xpMsg_Shown: Final = 16
xpMsg_Hidden: Final = 17
xpMsg_DescriptorChanged: Final = 18
xpMsg_PropertyChanged: Final = 19
xpMsg_UserStart: Final = 10000
