"""XPLMMap: layers of the simulator's maps, with icons, labels and the map's projection.

A layer (int handle) is the script's: destroyed when the script stops. Its callables (each may be None)
get the layer first and the layer's refCon last:
  willBeDeleted(layer, refCon)
  prepCache(layer, (left, top, right, bottom), projection, refCon)
  draw / icon / label(layer, (left, top, right, bottom), zoomRatio, mapUnitsPerUserInterfaceUnit,
                      mapStyle, projection, refCon)
Icons and labels are drawn from the icon and label callables, projections used from any of them."""
from typing import Callable, Final

def XPLMCreateMapLayer(script: object, mapToCreateLayerIn: str, layerType: int,
                       willBeDeletedCallback: Callable[..., object] | None,
                       prepCacheCallback: Callable[..., object] | None, drawCallback: Callable[..., object] | None,
                       iconCallback: Callable[..., object] | None, labelCallback: Callable[..., object] | None,
                       showUiToggle: int, layerName: str, refCon: int) -> int:
    """Adds a layer to the map (XPLM_MAP_USER_INTERFACE) of the type (xplm_MapLayer_Fill or
    xplm_MapLayer_Markings). Returns its handle, or 0 when the map does not exist."""

def XPLMDestroyMapLayer(script: object, layer: int) -> int:
    """Destroys the script's layer (its willBeDeleted callable is called). Returns 1, or 0 for a layer
    that is not the script's or is gone."""

def XPLMRegisterMapCreationHook(script: object, callback: Callable[[str, int], object], refCon: int) -> int:
    """`callback(mapIdentifier, refCon)` is called whenever a map is made, until the script stops.
    Returns 1."""

def XPLMMapExists(mapIdentifier: str) -> int:
    """1 while the map exists."""

def XPLMDrawMapIconFromSheet(layer: int, pngPath: str, s: int, t: int, ds: int, dt: int, mapX: float, mapY: float,
                             orientation: int, rotationDegrees: float, mapWidth: float) -> int:
    """Draws cell (s, t) of a sheet of ds by dt cells centred on the map position. Returns 1."""

def XPLMDrawMapLabel(layer: int, text: str, mapX: float, mapY: float, orientation: int,
                     rotationDegrees: float) -> int:
    """Draws the text at the map position. Returns 1."""

def XPLMMapProject(projection: int, latitude: float, longitude: float, outX: list[float] | None,
                   outY: list[float] | None) -> int:
    """The map position of the place, into the two lists. Returns 1."""

def XPLMMapUnproject(projection: int, mapX: float, mapY: float, outLatitude: list[float] | None,
                     outLongitude: list[float] | None) -> int:
    """The place at the map position, into the two lists. Returns 1."""

def XPLMMapScaleMeter(projection: int, mapX: float, mapY: float) -> float:
    """Map units per metre at the map position."""

def XPLMMapGetNorthHeading(projection: int, mapX: float, mapY: float) -> float:
    """The heading of north at the map position, degrees clockwise from the map's up."""

XPLM_MAP_USER_INTERFACE: Final = "XPLM_MAP_USER_INTERFACE"
XPLM_MAP_IOS: Final = "XPLM_MAP_IOS"
xplm_MapStyle_VFR_Sectional: Final = 0
xplm_MapStyle_IFR_LowEnroute: Final = 1
xplm_MapStyle_IFR_HighEnroute: Final = 2
xplm_MapLayer_Fill: Final = 0
xplm_MapLayer_Markings: Final = 1
xplm_MapOrientation_Map: Final = 0
xplm_MapOrientation_UI: Final = 1
