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
