"""XPLMPlanes: the user's aircraft, the other aircraft and their models, taking control of the other
aircraft, and drawing an aircraft."""
from typing import Callable, Final, Sequence

# (refCon) -> ignored: the planes this script asked for have been released by the plugin that held them.
_PlanesAvailableCallback = Callable[[int], object]

def XPLMSetUsersAircraft(aircraftPath: str) -> int:
    """Loads the aircraft file `aircraftPath` as the user's aircraft. Returns 1."""

def XPLMPlaceUserAtAirport(airportCode: str) -> int:
    """Places the user's aircraft at the airport `airportCode` (for example "KSEA"). Returns 1."""

def XPLMCountAircraft() -> tuple[int, int, int]:
    """(number of aircraft slots, active aircraft, id of the plugin that controls them)."""

def XPLMGetNthAircraftModel(index: int) -> tuple[str, str]:
    """The model of aircraft `index` (0: the user's, XPLM_USER_AIRCRAFT): (file name, full path)."""

def XPLMAcquirePlanes(script: object, aircraftPaths: Sequence[str], callback: _PlanesAvailableCallback,
                      refCon: int) -> int:
    """Asks for exclusive control of the other aircraft, optionally loading the models `aircraftPaths`
    (end the list with an empty string). When another plugin holds them, `callback` is called with
    `refCon` once they are released. Returns 1 whether or not the planes were granted."""

def XPLMReleasePlanes(script: object) -> int:
    """Gives the other aircraft back (once no script holds them). Returns 1."""

def XPLMSetActiveAircraftCount(count: int) -> int:
    """Sets how many aircraft are active. Returns 1."""

def XPLMSetAircraftModel(index: int, aircraftPath: str) -> int:
    """Loads the model `aircraftPath` into aircraft slot `index`. Returns 1."""

def XPLMDisableAIForPlane(index: int) -> int:
    """Stops the simulator flying aircraft `index`. Returns 1."""

def XPLMDrawAircraft(index: int, x: float, y: float, z: float, pitch: float, roll: float, yaw: float,
                     fullDraw: int, drawState: Sequence[float]) -> int:
    """Draws aircraft `index` at local position (x, y, z) with the attitude in degrees. `drawState` holds
    11 numbers: the structure size (an int) then gear, flaps, spoilers, speed brakes, slats, wing sweep,
    throttle, yoke pitch, yoke heading and yoke roll. Returns 1."""

def XPLMReinitUsersPlane() -> int:
    """Re-initialises the user's aircraft. Returns 1."""

def XPLMPlaceUserAtLocation(latitudeDegrees: float, longitudeDegrees: float, elevationMetersMSL: float,
                            headingDegreesTrue: float, speedMetersPerSecond: float) -> int:
    """Puts the user's aircraft at the place (never below the ground there), flying along the heading at
    the speed. Returns 1."""

def XPLMInitFlight(jsonData: str) -> int:
    """Ends the flight and starts the one the JSON text describes. Returns xplm_Init_Success or the
    reason it could not (xplm_Init_Invalid, xplm_Init_Missing...)."""

def XPLMUpdateFlight(jsonData: str) -> int:
    """Changes what the JSON text names of the current flight. Returns as XPLMInitFlight does."""

XPLM_USER_AIRCRAFT: Final = 0
xplm_Init_Success: Final = 0
xplm_Init_Invalid: Final = 1
xplm_Init_MissingAircraft: Final = 2
xplm_Init_MissingLivery: Final = 3
xplm_Init_MissingAirport: Final = 4
xplm_Init_MissingRamp: Final = 5
xplm_Init_MissingRunway: Final = 6
