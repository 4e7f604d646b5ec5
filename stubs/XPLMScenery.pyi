"""XPLMScenery: terrain probes, magnetic variation and objects.

A probe is a handle (int). Probing asks for the terrain on the vertical through a point in local
coordinates (metres); the result is xplm_ProbeHitTerrain, xplm_ProbeMissed or xplm_ProbeError.

An object (int handle) is the script's that loaded it, once per load: what it has not unloaded when it
stops is unloaded then."""
from typing import Callable, Final, Sequence

def XPLMCreateProbe(type: int) -> int:
    """Makes a probe of `type` (xplm_ProbeY). Returns its handle."""

def XPLMDestroyProbe(probe: int) -> int:
    """Frees the probe. Returns 1."""

def XPLMProbeTerrainXYZ(probe: int, x: float, y: float, z: float, info: list[float] | None) -> int:
    """Probes the terrain under (x, y, z). `info`, when a list, afterwards holds exactly ten values:
    location x, y, z, normal x, y, z, velocity x, y, z, and 1 when the hit is water (0s on a miss).
    Returns the probe result."""

def XPLMGetMagneticVariation(latitude: float, longitude: float) -> float:
    """The magnetic variation at the place, degrees (east positive)."""

def XPLMDegTrueToDegMagnetic(degrees: float) -> float:
    """A true heading as a magnetic one, at the user aircraft's position."""

def XPLMDegMagneticToDegTrue(degrees: float) -> float:
    """A magnetic heading as a true one, at the user aircraft's position."""

def XPLMLoadObject(script: object, path: str) -> int:
    """Loads the object file (a path relative to the simulator's root). Returns its handle, or 0."""

def XPLMLoadObjectAsync(script: object, path: str, callback: Callable[[int, int], object], refCon: int) -> int:
    """Loads the object in the background; `callback(object, refCon)` is called once with its handle
    (0 when it could not be loaded), which is the script's from then on. Returns 1."""

def XPLMUnloadObject(script: object, object: int) -> int:
    """Gives one load of the object back. ValueError for an object this script did not load. Returns 1."""

def XPLMLookupObjects(script: object, path: str, latitude: float, longitude: float,
                      enumerator: Callable[[str, int], object], refCon: int) -> int:
    """Calls `enumerator(filePath, refCon)` for each file the library path stands for near the place,
    during the call. Returns their count."""

def XPLMDrawObjects(object: int, count: int, locations: Sequence[Sequence[float]], lighting: int,
                    earthRelative: int) -> int:
    """Draws the object at the first `count` locations, each (x, y, z, pitch, heading, roll), from a
    3-D drawing callback. Returns 1."""

xplm_ProbeY: Final = 0
xplm_ProbeHitTerrain: Final = 0
xplm_ProbeError: Final = 1
xplm_ProbeMissed: Final = 2
