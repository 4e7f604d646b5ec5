"""MirrowbySRUtilities: the bridge to a separate camera plugin, through the shared data items
"mirrowby/skyrig/...". Each function reads or writes one item; what the camera plugin does with the
values is its own business."""

def SR_CameraPluginReady() -> int:
    """1 when the camera plugin is ready."""

def SR_AcquireCamera() -> int:
    """Asks the camera plugin to take the camera (writes 1). Returns 0."""

def SR_ReleaseCamera() -> int:
    """Asks the camera plugin to give the camera back (writes 1). Returns 0."""

def SR_SetCamera() -> int:
    """Asks the camera plugin to apply the camera settings (writes 1). Returns 0."""

def SR_GetCameraIndex() -> int:
    """The camera index."""

def SR_GetCameraTypeIndex() -> int:
    """The camera type index."""

def SR_GetXOffset() -> float:
    """The camera's x offset."""

def SR_GetYOffset() -> float:
    """The camera's y offset."""

def SR_GetZOffset() -> float:
    """The camera's z offset."""

def SR_GetHeadingOffset() -> float:
    """The camera's heading offset."""

def SR_GetPitchOffset() -> float:
    """The camera's pitch offset."""

def SR_GetRollOffset() -> float:
    """The camera's roll offset."""

def SR_GetZoomRatio() -> float:
    """The camera's zoom ratio."""

def SR_SetCameraIndex(index: int) -> int:
    """Sets the camera index. Returns 0."""

def SR_SetCameraTypeIndex(index: int) -> int:
    """Sets the camera type index. Returns 0."""

def SR_SetXOffset(offset: float) -> int:
    """Sets the camera's x offset. Returns 0."""

def SR_SetYOffset(offset: float) -> int:
    """Sets the camera's y offset. Returns 0."""

def SR_SetZOffset(offset: float) -> int:
    """Sets the camera's z offset. Returns 0."""

def SR_SetHeadingOffset(offset: float) -> int:
    """Sets the camera's heading offset. Returns 0."""

def SR_SetPitchOffset(offset: float) -> int:
    """Sets the camera's pitch offset. Returns 0."""

def SR_SetRollOffset(offset: float) -> int:
    """Sets the camera's roll offset. Returns 0."""

def SR_SetZoomRatio(ratio: float) -> int:
    """Sets the camera's zoom ratio. Returns 0."""

def SR_GetLookAtAircraft() -> int:
    """The index of the aircraft the camera looks at."""

def SR_SetLookAtAircraft(aircraftIndex: int) -> int:
    """Sets the aircraft the camera looks at. Returns 0."""
