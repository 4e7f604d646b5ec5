"""XPUIGraphics: drawing the simulator's interface elements (window backgrounds, buttons, icons, scroll
bars) and their default sizes. Call the drawing functions from draw, window and widget callbacks."""
from typing import Final

def XPDrawWindow(x1: int, y1: int, x2: int, y2: int, windowStyle: int) -> int:
    """Draws a window background of the style `windowStyle` (xpWindow_...) over the rectangle. Returns 1."""

def XPGetWindowDefaultDimensions(windowStyle: int, width: list[int] | None, height: list[int] | None) -> int:
    """Fills the out-lists with the style's default width and height. Returns 1."""

def XPDrawElement(x1: int, y1: int, x2: int, y2: int, elementStyle: int, lit: int) -> int:
    """Draws the element `elementStyle` (xpElement_...), lit when `lit` is 1. Returns 1."""

def XPGetElementDefaultDimensions(elementStyle: int, width: list[int] | None, height: list[int] | None,
                                  canBeLit: list[int] | None) -> int:
    """Fills the out-lists with the element's default width, height and whether it can be lit. Returns 1."""

def XPDrawTrack(x1: int, y1: int, x2: int, y2: int, minimum: int, maximum: int, value: int, trackStyle: int,
                lit: int) -> int:
    """Draws a scroll bar, slider or progress track (`trackStyle`: xpTrack_...) at `value` between
    `minimum` and `maximum`. Returns 1."""

def XPGetTrackDefaultDimensions(trackStyle: int) -> tuple[int, int]:
    """(default width, 1 when the track can be vertical)."""

def XPGetTrackMetrics(x1: int, y1: int, x2: int, y2: int, minimum: int, maximum: int, value: int,
                      trackStyle: int) -> tuple[int, int, int, int, int, int]:
    """Where the track's parts lie: (isVertical, downBtnSize, downPageSize, thumbSize, upPageSize,
    upBtnSize)."""

xpWindow_Help: Final = 0
xpWindow_MainWindow: Final = 1
xpWindow_SubWindow: Final = 2
xpWindow_Screen: Final = 4
xpWindow_ListView: Final = 5

xpElement_TextField: Final = 6
xpElement_CheckBox: Final = 9
xpElement_CheckBoxLit: Final = 10
xpElement_WindowCloseBox: Final = 14
xpElement_WindowCloseBoxPressed: Final = 15
xpElement_PushButton: Final = 16
xpElement_PushButtonLit: Final = 17
xpElement_OilPlatform: Final = 24
xpElement_Ship: Final = 26
xpElement_OilPlatformSmall: Final = 25
xpElement_ILSGlideScope: Final = 27
xpElement_MarkerLeft: Final = 28
xpElement_Airport: Final = 29
xpElement_Waypoint: Final = 30
xpElement_NDB: Final = 31
xpElement_VOR: Final = 32
xpElement_RadioTower: Final = 33
xpElement_AircraftCarrier: Final = 34
xpElement_Fire: Final = 35
xpElement_MarkerRight: Final = 36
xpElement_CustomObject: Final = 37
xpElement_CoolingTower: Final = 38
xpElement_SmokeStack: Final = 39
xpElement_Building: Final = 40
xpElement_PowerLine: Final = 41
xpElement_CopyButtons: Final = 45
xpElement_CopyButtonsWithEditingGrid: Final = 46
xpElement_EditingGrid: Final = 47
xpElement_ScrollBar: Final = 48
xpElement_VORWithCompassRose: Final = 49
xpElement_Zoomer: Final = 51
xpElement_TextFieldMiddle: Final = 52
xpElement_LittleDownArrow: Final = 53
xpElement_LittleUpArrow: Final = 54
xpElement_WindowDragBar: Final = 61
xpElement_WindowDragBarSmooth: Final = 62

xpTrack_ScrollBar: Final = 0
xpTrack_Slider: Final = 1
xpTrack_Progress: Final = 2
