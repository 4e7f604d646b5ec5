"""XPLMDisplay: drawing callbacks for the drawing phases, key sniffers, windows, hot keys, and the screen
size and mouse position.

Windows and hot keys are handles (ints). Out-lists: pass a list or None for each value; an empty list
gets the value appended, a non-empty one has item 0 replaced, None leaves the value unasked."""
from typing import Callable, Final

# (phase, isBefore, refCon) -> 1 to let the simulator draw the phase, 0 to skip its drawing (before).
_DrawCallback = Callable[[int, int, int], int]
# (character, flags, virtualKey, refCon) -> 1 to pass the key on, 0 to consume it. The virtual key is
# 0..255, the flags xplm_ShiftFlag etc. of XPLMDefs.
_KeySnifferCallback = Callable[[int, int, int, int], int]
# (window, refCon) -> ignored: draws the window's contents.
_WindowDrawCallback = Callable[[int, int], object]
# (window, character, flags, virtualKey, refCon, losingFocus) -> ignored. Character and virtual key
# arrive as signed bytes (-128..127); losingFocus is 1 when the window loses the keyboard focus.
_WindowKeyCallback = Callable[[int, int, int, int, int, int], object]
# (window, x, y, status, refCon) -> 1 to take the click, 0 to let it through. status is xplm_MouseDown,
# xplm_MouseDrag or xplm_MouseUp.
_WindowMouseCallback = Callable[[int, int, int, int, int], int]
# (refCon) -> ignored: the hot key was pressed.
_HotKeyCallback = Callable[[int], object]

def XPLMRegisterDrawCallback(script: object, callback: _DrawCallback, phase: int, wantsBefore: int,
                             refCon: int) -> int:
    """Calls `callback` in the drawing phase `phase` (xplm_Phase_...), before the simulator draws it when
    `wantsBefore` is 1, after it when 0. Returns 1."""

def XPLMUnregisterDrawCallback(script: object, callback: _DrawCallback, phase: int, wantsBefore: int,
                               refCon: int) -> int:
    """Removes a draw callback registered with the same phase and flag (`refCon` is not used). Returns 1
    when the simulator found it."""

def XPLMRegisterKeySniffer(script: object, callback: _KeySnifferCallback, beforeWindows: int,
                           refCon: int) -> int:
    """Shows every key to `callback`, before the windows get it when `beforeWindows` is 1. Returns 1."""

def XPLMUnregisterKeySniffer(script: object, callback: _KeySnifferCallback, beforeWindows: int,
                             refCon: int) -> int:
    """Removes a key sniffer (`refCon` is not used). Returns 1 when the simulator found it."""

def XPLMGetScreenSize(width: list[int] | None, height: list[int] | None) -> int:
    """Fills the out-lists with the screen's width and height in pixels. Returns 1."""

def XPLMGetMouseLocation(x: list[int] | None, y: list[int] | None) -> int:
    """Fills the out-lists with the mouse position ((0, 0) is the bottom left). Returns 1."""

def XPLMCreateWindow(script: object, left: int, top: int, right: int, bottom: int, visible: int,
                     draw: _WindowDrawCallback, key: _WindowKeyCallback, mouse: _WindowMouseCallback,
                     refCon: int) -> int:
    """Opens a window in front of the others with the given screen edges; `draw`, `key` and `mouse` serve
    it (give each window its own draw callable). `refCon` is not used: the window's own reference value
    starts at 0 (see XPLMSetWindowRefCon). Returns the window's handle."""

def XPLMDestroyWindow(script: object, window: int) -> int:
    """Closes the window. Returns 1."""

def XPLMGetWindowGeometry(window: int, left: list[int] | None, top: list[int] | None,
                          right: list[int] | None, bottom: list[int] | None) -> int:
    """Fills the out-lists with the window's four edges. Returns 1."""

def XPLMSetWindowGeometry(window: int, left: int, top: int, right: int, bottom: int) -> int:
    """Moves and resizes the window. Returns 1."""

def XPLMGetWindowIsVisible(window: int) -> int:
    """1 when the window is visible."""

def XPLMSetWindowIsVisible(window: int, visible: int) -> int:
    """Shows (1) or hides (0) the window. Returns 1."""

def XPLMGetWindowRefCon(window: int) -> int:
    """The window's reference value, the `refCon` its callbacks get (0 until set)."""

def XPLMSetWindowRefCon(window: int, refCon: int) -> int:
    """Sets the window's reference value. Returns 1."""

def XPLMTakeKeyboardFocus(window: int) -> int:
    """Gives the keyboard focus to the window (0: back to the simulator). Returns 1."""

def XPLMBringWindowToFront(window: int) -> int:
    """Puts the window in front of the others. Returns 1."""

def XPLMIsWindowInFront(window: int) -> int:
    """1 when the window is the front-most one."""

def XPLMRegisterHotKey(script: object, virtualKey: int, flags: int, description: str,
                       callback: _HotKeyCallback, refCon: int) -> int:
    """Registers a hot key on the virtual key `virtualKey` (0..255) with the key flags `flags`
    (xplm_ShiftFlag, xplm_DownFlag, ...); `callback` is called with `refCon` when it fires. Returns the hot
    key's handle."""

def XPLMUnregisterHotKey(script: object, hotKey: int) -> int:
    """Removes the hot key. Returns 1."""

def XPLMCountHotKeys() -> int:
    """The number of hot keys all plugins registered."""

def XPLMGetNthHotKey(index: int) -> int:
    """The handle of hot key number `index` (0 to XPLMCountHotKeys() - 1)."""

def XPLMGetHotKeyInfo(hotKey: int, virtualKey: list[int] | None, flags: list[int] | None,
                      description: list[str] | None, plugin: list[int] | None) -> int:
    """Fills the out-lists with the hot key's virtual key (as a signed byte, -128..127), flags,
    description and the id of the plugin that registered it. Returns 1."""

def XPLMSetHotKeyCombination(hotKey: int, virtualKey: int, flags: int) -> int:
    """Moves the hot key to another virtual key (0..255) and flags. Returns 1."""

xplm_Phase_FirstScene: Final = 0
xplm_Phase_Terrain: Final = 5
xplm_Phase_Airports: Final = 10
xplm_Phase_Vectors: Final = 15
xplm_Phase_Objects: Final = 20
xplm_Phase_Airplanes: Final = 25
xplm_Phase_LastScene: Final = 30
xplm_Phase_FirstCockpit: Final = 35
xplm_Phase_Panel: Final = 40
xplm_Phase_Gauges: Final = 45
xplm_Phase_Window: Final = 50
xplm_Phase_LastCockpit: Final = 55

xplm_MouseDown: Final = 1
xplm_MouseDrag: Final = 2
xplm_MouseUp: Final = 3

# ---- modern windows -----------------------------------------------------------------------------------
# Modern windows live in layers (xplm_WindowLayer...), may be decorated (xplm_WindowDecoration...) and
# are placed on the global desktop in boxels. Destroy them with XPLMDestroyWindow; visibility, front and
# keyboard focus work as for the other windows. Their reference value is the refCon given here.
# (window, x, y, refCon) -> a cursor status (xplm_Cursor...): xplm_CursorDefault lets lower windows decide.
_WindowCursorCallback = Callable[[int, int, int, int], int]
# (window, x, y, wheel, clicks, refCon) -> 1 to take the turn, 0 to pass it on. wheel 0 is vertical.
_WindowWheelCallback = Callable[[int, int, int, int, int, int], int]

def XPLMCreateWindowEx(script: object, left: int, top: int, right: int, bottom: int, visible: int,
                       draw: _WindowDrawCallback, click: _WindowMouseCallback, key: _WindowKeyCallback,
                       cursor: _WindowCursorCallback | None, wheel: _WindowWheelCallback | None, refCon: int,
                       decoration: int, layer: int, rightClick: _WindowMouseCallback | None) -> int:
    """Opens a modern window in front of the others of its layer. `draw`, `click` and `key` serve it;
    `cursor`, `wheel` and `rightClick` may be None (the default cursor, the wheel and right clicks not
    taken). Every callable gets `refCon` last. Returns the window's handle."""

def XPLMSetWindowPositioningMode(window: int, mode: int, monitor: int) -> int:
    """Places the window by `mode` (xplm_WindowPositionFree, xplm_WindowCenterOnMonitor, ...) on
    `monitor` (negative: the main monitor). Returns 1."""

def XPLMSetWindowGravity(window: int, left: float, top: float, right: float, bottom: float) -> int:
    """How each edge follows a resize of the simulator's window (0: the left/bottom edge, 1: the
    right/top edge). Returns 1."""

def XPLMSetWindowResizingLimits(window: int, minWidth: int, minHeight: int, maxWidth: int, maxHeight: int) -> int:
    """Limits the sizes the user can resize the window to. Returns 1."""

def XPLMSetWindowTitle(window: int, title: str) -> int:
    """The title a round-rectangle window shows. Returns 1."""

def XPLMWindowIsPoppedOut(window: int) -> int:
    """1 when the window is popped out into a window of its own."""

def XPLMGetScreenBoundsGlobal(left: list[int] | None, top: list[int] | None, right: list[int] | None,
                              bottom: list[int] | None) -> int:
    """Fills the out-lists with the edges of the global desktop, in boxels. Returns 1."""

def XPLMGetMouseLocationGlobal(x: list[int] | None, y: list[int] | None) -> int:
    """Fills the out-lists with the mouse position on the global desktop. Returns 1."""

xplm_CursorDefault: Final = 0
xplm_CursorHidden: Final = 1
xplm_CursorArrow: Final = 2
xplm_CursorCustom: Final = 3
xplm_WindowLayerFlightOverlay: Final = 0
xplm_WindowLayerFloatingWindows: Final = 1
xplm_WindowLayerModal: Final = 2
xplm_WindowLayerGrowlNotifications: Final = 3
xplm_WindowDecorationNone: Final = 0
xplm_WindowDecorationRoundRectangle: Final = 1
xplm_WindowDecorationSelfDecorated: Final = 2
xplm_WindowDecorationSelfDecoratedResizable: Final = 3
xplm_WindowPositionFree: Final = 0
xplm_WindowCenterOnMonitor: Final = 1
xplm_WindowFullScreenOnMonitor: Final = 2
xplm_WindowFullScreenOnAllMonitors: Final = 3
xplm_WindowPopOut: Final = 4
xplm_WindowVR: Final = 5
