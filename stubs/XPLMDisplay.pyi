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

def XPLMHasKeyboardFocus(window: int) -> int:
    """1 when the window has the keyboard focus (0 for the simulator itself)."""

# ---- monitors, popped-out and VR windows ----------------------------------------------------------

# (monitorIndex, left, top, right, bottom, refCon) -> ignored: one monitor's bounds.
_MonitorBoundsCallback = Callable[[int, int, int, int, int, object], object]

def XPLMGetAllMonitorBoundsGlobal(callback: _MonitorBoundsCallback, refCon: object) -> int:
    """Calls `callback` at once for every monitor the simulator is full screen on, with its bounds in
    global boxels. Returns 1."""

def XPLMGetAllMonitorBoundsOS(callback: _MonitorBoundsCallback, refCon: object) -> int:
    """Calls `callback` at once for every monitor of the desktop, with its bounds in OS pixels. Returns 1."""

def XPLMGetWindowGeometryOS(window: int, left: list[int] | None, top: list[int] | None, right: list[int] | None,
                            bottom: list[int] | None) -> int:
    """Fills the out-lists with a popped-out window's edges in OS pixels. Returns 1."""

def XPLMSetWindowGeometryOS(window: int, left: int, top: int, right: int, bottom: int) -> int:
    """Moves a popped-out window, in OS pixels. Returns 1."""

def XPLMGetWindowGeometryVR(window: int, width: list[int] | None, height: list[int] | None) -> int:
    """Fills the out-lists with a VR window's size in boxels. Returns 1."""

def XPLMSetWindowGeometryVR(window: int, width: int, height: int) -> int:
    """Sets a VR window's size in boxels. Returns 1."""

def XPLMWindowIsInVR(window: int) -> int:
    """1 when the window is in VR."""

# ---- avionics -------------------------------------------------------------------------------------
# Every callable below gets the registration's refCon; coordinates are texels of the device, from the
# lower left of its screen or bezel. Each may be None.

# (deviceId, isBefore, refCon) -> before: 0 suppresses the simulator's drawing of the screen.
_AvionicsDrawCallback = Callable[[int, int, int], int]
# (x, y, status, refCon) -> 1 to take the click or touch, 0 to leave it to the simulator.
_AvionicsMouseCallback = Callable[[int, int, int, int], int]
# (x, y, wheel, clicks, refCon) -> 1 to take the turn.
_AvionicsWheelCallback = Callable[[int, int, int, int, int], int]
# (x, y, refCon) -> a cursor status (xplm_Cursor...).
_AvionicsCursorCallback = Callable[[int, int, int], int]
# (key, flags, virtualKey, refCon, losingFocus) -> 1 to take the key.
_AvionicsKeyboardCallback = Callable[[int, int, int, int, int], int]
# (refCon) -> ignored: draws a created device's screen into its texture.
_AvionicsScreenCallback = Callable[[int], object]
# (ambientRed, ambientGreen, ambientBlue, refCon) -> ignored: draws the popup's bezel.
_AvionicsBezelCallback = Callable[[float, float, float, int], object]
# (rheostat, ambientBrightness, busVoltsRatio, refCon) -> the share of full brightness (without an
# answer: the rheostat's value).
_AvionicsBrightnessCallback = Callable[[float, float, float, int], float]

def XPLMRegisterAvionicsCallbacksEx(script: object, deviceId: int, before: _AvionicsDrawCallback | None,
                                    after: _AvionicsDrawCallback | None, bezelClick: _AvionicsMouseCallback | None,
                                    bezelRightClick: _AvionicsMouseCallback | None,
                                    bezelScroll: _AvionicsWheelCallback | None,
                                    bezelCursor: _AvionicsCursorCallback | None,
                                    screenTouch: _AvionicsMouseCallback | None,
                                    screenRightTouch: _AvionicsMouseCallback | None,
                                    screenScroll: _AvionicsWheelCallback | None,
                                    screenCursor: _AvionicsCursorCallback | None,
                                    keyboard: _AvionicsKeyboardCallback | None, refCon: int) -> int:
    """Hooks the callables into the built-in device `deviceId` (xplm_device_...). Returns the
    registration's handle, 0 when refused. Released at the script's stop if it did not unregister."""

def XPLMGetAvionicsHandle(deviceId: int) -> int:
    """The handle of a built-in device, for the functions below."""

def XPLMUnregisterAvionicsCallbacks(script: object, handle: int) -> int:
    """Removes the script's registration; ValueError for a handle that is none of the script's. Returns 1."""

def XPLMCreateAvionicsEx(script: object, screenWidth: int, screenHeight: int, bezelWidth: int, bezelHeight: int,
                         screenOffsetX: int, screenOffsetY: int, drawOnDemand: int,
                         bezelDraw: _AvionicsBezelCallback | None, draw: _AvionicsScreenCallback | None,
                         bezelClick: _AvionicsMouseCallback | None, bezelRightClick: _AvionicsMouseCallback | None,
                         bezelScroll: _AvionicsWheelCallback | None, bezelCursor: _AvionicsCursorCallback | None,
                         screenTouch: _AvionicsMouseCallback | None,
                         screenRightTouch: _AvionicsMouseCallback | None,
                         screenScroll: _AvionicsWheelCallback | None,
                         screenCursor: _AvionicsCursorCallback | None, keyboard: _AvionicsKeyboardCallback | None,
                         brightness: _AvionicsBrightnessCallback | None, deviceId: str, deviceName: str,
                         refCon: int) -> int:
    """Creates a device with a screen (texels) inside its bezel. Returns its handle, 0 when refused.
    Destroyed at the script's stop if it did not destroy it."""

def XPLMDestroyAvionics(script: object, handle: int) -> int:
    """Destroys a device the script created; ValueError for any other handle. Returns 1."""

def XPLMIsAvionicsBound(handle: int) -> int:
    """1 when the user's aircraft uses the device."""

def XPLMSetAvionicsBrightnessRheo(handle: int, brightness: float) -> int:
    """Sets the device's brightness rheostat (0..1). Returns 1."""

def XPLMGetAvionicsBrightnessRheo(handle: int) -> float:
    """The device's brightness rheostat."""

def XPLMGetAvionicsBusVoltsRatio(handle: int) -> float:
    """The device's bus voltage as a share of the nominal one; -1 when unpowered or unused."""

def XPLMIsCursorOverAvionics(handle: int, x: list[int] | None, y: list[int] | None) -> int:
    """1 when the mouse is over the device's screen, its position (texels) in the out-lists."""

def XPLMAvionicsNeedsDrawing(handle: int) -> int:
    """Asks for one more drawing of an on-demand device. Returns 1."""

def XPLMSetAvionicsPopupVisible(handle: int, visible: int) -> int:
    """Shows or hides the device's popup. Returns 1."""

def XPLMIsAvionicsPopupVisible(handle: int) -> int:
    """1 when the device's popup is shown."""

def XPLMPopOutAvionics(handle: int) -> int:
    """Pops the device's popup out into a window of its own. Returns 1."""

def XPLMIsAvionicsPoppedOut(handle: int) -> int:
    """1 when the device's popup is popped out."""

def XPLMTakeAvionicsKeyboardFocus(handle: int) -> int:
    """Gives the keyboard to the device's popup. Returns 1."""

def XPLMHasAvionicsKeyboardFocus(handle: int) -> int:
    """1 when the device's popup has the keyboard."""

def XPLMGetAvionicsGeometry(handle: int, left: list[int] | None, top: list[int] | None, right: list[int] | None,
                            bottom: list[int] | None) -> int:
    """Fills the out-lists with the popup's edges in global boxels. Returns 1."""

def XPLMSetAvionicsGeometry(handle: int, left: int, top: int, right: int, bottom: int) -> int:
    """Moves the popup, in global boxels. Returns 1."""

def XPLMGetAvionicsGeometryOS(handle: int, left: list[int] | None, top: list[int] | None,
                              right: list[int] | None, bottom: list[int] | None) -> int:
    """Fills the out-lists with the popped-out popup's edges in OS pixels. Returns 1."""

def XPLMSetAvionicsGeometryOS(handle: int, left: int, top: int, right: int, bottom: int) -> int:
    """Moves the popped-out popup, in OS pixels. Returns 1."""

xplm_device_GNS430_1: Final = 0
xplm_device_GNS430_2: Final = 1
xplm_device_GNS530_1: Final = 2
xplm_device_GNS530_2: Final = 3
xplm_device_CDU739_1: Final = 4
xplm_device_CDU739_2: Final = 5
xplm_device_G1000_PFD_1: Final = 6
xplm_device_G1000_MFD: Final = 7
xplm_device_G1000_PFD_2: Final = 8
xplm_device_CDU815_1: Final = 9
xplm_device_CDU815_2: Final = 10
xplm_device_Primus_PFD_1: Final = 11
xplm_device_Primus_PFD_2: Final = 12
xplm_device_Primus_MFD_1: Final = 13
xplm_device_Primus_MFD_2: Final = 14
xplm_device_Primus_MFD_3: Final = 15
xplm_device_Primus_RMU_1: Final = 16
xplm_device_Primus_RMU_2: Final = 17
xplm_device_MCDU_1: Final = 18
xplm_device_MCDU_2: Final = 19
xplm_device_MCDU_3: Final = 24
