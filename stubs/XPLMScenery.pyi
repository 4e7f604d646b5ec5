"""XPLMScenery: terrain probes and magnetic variation.

A probe is a handle (int). Probing asks for the terrain on the vertical through a point in local
coordinates (metres); the result is xplm_ProbeHitTerrain, xplm_ProbeMissed or xplm_ProbeError."""
from typing import Final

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

xplm_ProbeY: Final = 0
xplm_ProbeHitTerrain: Final = 0
xplm_ProbeError: Final = 1
xplm_ProbeMissed: Final = 2
