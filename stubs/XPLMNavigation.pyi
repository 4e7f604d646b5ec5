"""XPLMNavigation: the navigation database (navaids, airports, fixes), the FMS entries and the GPS
destination.

Navaid references are ints; XPLM_NAV_NOT_FOUND (-1) means none. Out-lists: pass a list or None for each
value; an empty list gets the value appended, a non-empty one has item 0 replaced, None leaves it unasked."""
from typing import Final

def XPLMGetFirstNavAid() -> int:
    """The first navaid of the database."""

def XPLMGetNextNavAid(navRef: int) -> int:
    """The navaid after `navRef`, or XPLM_NAV_NOT_FOUND after the last."""

def XPLMFindFirstNavAidOfType(navType: int) -> int:
    """The first navaid of the type `navType` (one xplm_Nav_... value)."""

def XPLMFindLastNavAidOfType(navType: int) -> int:
    """The last navaid of the type `navType`."""

def XPLMFindNavAid(nameFragment: str | None, idFragment: str | None, latitude: float | None,
                   longitude: float | None, frequency: int | None, navTypes: int) -> int:
    """Searches the navaids of the types `navTypes` (xplm_Nav_... bits or'ed): by name and id fragments
    (case-sensitive), by frequency, or the nearest to a position; None leaves a criterion out. Returns the
    navaid found, or XPLM_NAV_NOT_FOUND."""

def XPLMGetNavAidInfo(navRef: int, navType: list[int] | None, latitude: list[float] | None,
                      longitude: list[float] | None, height: list[float] | None,
                      frequency: list[int] | None, heading: list[float] | None, id: list[str] | None,
                      name: list[str] | None, region: list[int] | None) -> tuple[int]:
    """Fills the out-lists with the navaid's type, position, height, frequency, heading, id, name and
    region flag (a negative frequency or heading reads as 0). Returns (1,)."""

def XPLMCountFMSEntries() -> int:
    """The number of entries of the FMS."""

def XPLMGetDisplayedFMSEntry() -> int:
    """The index of the FMS entry shown on the display."""

def XPLMGetDestinationFMSEntry() -> int:
    """The index of the FMS entry flown to."""

def XPLMSetDisplayedFMSEntry(index: int) -> int:
    """Shows FMS entry `index`. Returns 1."""

def XPLMSetDestinationFMSEntry(index: int) -> int:
    """Flies to FMS entry `index`. Returns 1."""

def XPLMGetFMSEntryInfo(index: int, navType: list[int] | None, id: list[str] | None,
                        navRef: list[int] | None, altitude: list[int] | None, latitude: list[float] | None,
                        longitude: list[float] | None) -> tuple[int]:
    """Fills the out-lists with FMS entry `index`'s type, id, navaid, altitude (feet) and position.
    Returns (1,)."""

def XPLMSetFMSEntryInfo(index: int, navRef: int, altitude: int) -> int:
    """Makes FMS entry `index` the navaid `navRef` at `altitude` feet. Returns 1."""

def XPLMSetFMSEntryLatLon(index: int, latitude: float, longitude: float, altitude: int) -> int:
    """Makes FMS entry `index` a position at `altitude` feet. Returns 1."""

def XPLMClearFMSEntry(index: int) -> int:
    """Empties FMS entry `index`. Returns 1."""

def XPLMGetGPSDestinationType() -> int:
    """The type (xplm_Nav_...) of the GPS destination."""

def XPLMGetGPSDestination() -> int:
    """The navaid the GPS flies to."""

xplm_Nav_Unknown: Final = 0
xplm_Nav_Airport: Final = 1
xplm_Nav_NDB: Final = 2
xplm_Nav_VOR: Final = 4
xplm_Nav_ILS: Final = 8
xplm_Nav_Localizer: Final = 16
xplm_Nav_GlideSlope: Final = 32
xplm_Nav_OuterMarker: Final = 64
xplm_Nav_MiddleMarker: Final = 128
xplm_Nav_InnerMarker: Final = 256
xplm_Nav_Fix: Final = 512
xplm_Nav_DME: Final = 1024
xplm_Nav_LatLon: Final = 2048

XPLM_NAV_NOT_FOUND: Final = -1

# ---- flight plans: `plan` is xplm_Fpl_...; entries 0..99 ----------------------------------------------

def XPLMCountFMSFlightPlanEntries(plan: int) -> int:
    """The number of entries in the plan (its last entry in use plus one)."""

def XPLMGetDisplayedFMSFlightPlanEntry(plan: int) -> int:
    """The entry the device shows."""

def XPLMGetDestinationFMSFlightPlanEntry(plan: int) -> int:
    """The entry the aircraft flies to."""

def XPLMSetDisplayedFMSFlightPlanEntry(plan: int, index: int) -> int:
    """Shows the entry. Returns 1."""

def XPLMSetDestinationFMSFlightPlanEntry(plan: int, index: int) -> int:
    """Flies to the entry along the leg from the one before it. Returns 1."""

def XPLMSetDirectToFMSFlightPlanEntry(plan: int, index: int) -> int:
    """Flies to the entry straight from where the aircraft is. Returns 1."""

def XPLMGetFMSFlightPlanEntryInfo(plan: int, index: int, navType: list[int] | None, id: list[str] | None,
                                  navRef: list[int] | None, altitude: list[int] | None,
                                  latitude: list[float] | None, longitude: list[float] | None) -> tuple[int]:
    """Fills the out-lists with the entry's type, id, navaid, altitude (feet) and position. Returns (1,)."""

def XPLMSetFMSFlightPlanEntryInfo(plan: int, index: int, navRef: int, altitude: int) -> int:
    """Makes the entry a navaid (airport, fix, VOR, NDB) at `altitude` feet. Returns 1."""

def XPLMSetFMSFlightPlanEntryLatLon(plan: int, index: int, latitude: float, longitude: float,
                                    altitude: int) -> int:
    """Makes the entry a position. Returns 1."""

def XPLMSetFMSFlightPlanEntryLatLonWithId(plan: int, index: int, latitude: float, longitude: float, altitude: int,
                                          id: str) -> int:
    """Makes the entry a position shown with the id. Returns 1."""

def XPLMClearFMSFlightPlanEntry(plan: int, index: int) -> int:
    """Empties the entry. Returns 1."""

def XPLMLoadFMSFlightPlan(device: int, text: str) -> int:
    """Replaces the primary plan of the device (0 pilot, 1 co-pilot) with a flight-plan file's text.
    Returns 1."""

def XPLMSaveFMSFlightPlan(device: int) -> str:
    """The device's primary plan as a flight-plan file's text."""

xplm_Fpl_Pilot_Primary: Final = 0
xplm_Fpl_CoPilot_Primary: Final = 1
xplm_Fpl_Pilot_Approach: Final = 2
xplm_Fpl_CoPilot_Approach: Final = 3
xplm_Fpl_Pilot_Temporary: Final = 4
xplm_Fpl_CoPilot_Temporary: Final = 5
