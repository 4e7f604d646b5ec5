"""XPLMCamera: taking control of the simulator's camera and reading its position."""
from typing import Callable, Final

# (position, isLosingControl, refCon) -> 1 to keep the camera, 0 to give it up. `position` is a list of
# seven floats [x, y, z, pitch, heading, roll, zoom] that the callback may change in place, or 0 when
# the simulator passes no position (while the camera is being taken away).
_CameraControlCallback = Callable[[list[float] | int, int, int], int]

def XPLMControlCamera(script: object, howLong: int, callback: _CameraControlCallback, refCon: int) -> int:
    """Takes control of the camera for `script` until the view changes or forever (`howLong`: one of
    xplm_ControlCameraUntilViewChanges, xplm_ControlCameraForever); `callback` is then asked every frame.
    Returns 1."""

def XPLMDontControlCamera(script: object) -> int:
    """Gives the camera back (once no script controls it any more). Returns 1."""

def XPLMIsCameraBeingControlled() -> int:
    """0 while nobody controls the camera, else how long it is controlled for (1 or 2, the constants)."""

def XPLMReadCameraPosition(position: list[float]) -> tuple[int]:
    """Appends the camera's seven values to `position` (x, y, z, pitch, heading, roll, zoom; what the list
    held stays in front). Returns (1,)."""

xplm_ControlCameraUntilViewChanges: Final = 1
xplm_ControlCameraForever: Final = 2
