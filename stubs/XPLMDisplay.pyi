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
