"""XPLMWeather: the weather at a place, airports' reports, and weather set and erased.

The weather structure is an XPLMWeatherInfo_t object with the structure's fields; what
XPLMGetWeatherAtLocation hands back can be changed and given to the setters. Its structSize chooses the
structure the simulator gets (548: today's, 424: the first weather SDK's). The setters and erasers work
between XPLMBeginWeatherUpdate and XPLMEndWeatherUpdate in one callback."""
from typing import Final

class XPLMWeatherInfoWinds_t:
    alt_msl: float
    speed: float
    direction: float
    gust_speed: float
    shear: float
    turbulence: float

class XPLMWeatherInfoClouds_t:
    cloud_type: float
    coverage: float
    alt_top: float
    alt_base: float

class XPLMWeatherInfo_t:
    """A new one sets nothing: temperatures at absolute zero, no pressure and undefined wind layers
    leave the weather as it is."""
    structSize: int
    temperature_alt: float
    dewpoint_alt: float
    pressure_alt: float
    precip_rate_alt: float
    wind_dir_alt: float
    wind_spd_alt: float
    turbulence_alt: float
    wave_height: float
    wave_length: float
    wave_dir: int
    wave_speed: float
    visibility: float
    precip_rate: float
    thermal_climb: float
    pressure_sl: float
    wind_layers: list[XPLMWeatherInfoWinds_t]  # 13
    cloud_layers: list[XPLMWeatherInfoClouds_t]  # 3
    temp_layers: list[float]  # 13
    dewp_layers: list[float]  # 13
    troposphere_alt: float
    troposphere_temp: float
    age: float
    radius_nm: float
    max_altitude_msl_ft: float

def XPLMGetMETARForAirport(airportId: str) -> str:
    """The airport's last downloaded report ("" when there is none)."""

def XPLMGetWeatherAtLocation(latitude: float, longitude: float, altitudeMeters: float,
                             outInfo: list[XPLMWeatherInfo_t] | None) -> int:
    """The weather at the place, as an XPLMWeatherInfo_t into the list. Returns 1 when detailed weather
    was found near the place, else 0."""

def XPLMBeginWeatherUpdate() -> int:
    """Begins a batch of weather changes. Returns 1."""

def XPLMEndWeatherUpdate(isIncremental: int, updateImmediately: int) -> int:
    """Ends the batch (not incremental: the script's earlier weather goes first). Returns 1."""

def XPLMSetWeatherAtLocation(latitude: float, longitude: float, groundAltitudeMSL: float,
                             info: XPLMWeatherInfo_t) -> int:
    """Sets the weather around the place. ValueError or TypeError for a field missing or of the wrong
    type, or a structSize beyond today's structure. Returns 1."""

def XPLMEraseWeatherAtLocation(latitude: float, longitude: float) -> int:
    """Erases the weather the script set at exactly that place. Returns 1."""

def XPLMSetWeatherAtAirport(airportId: str, info: XPLMWeatherInfo_t) -> int:
    """Sets the weather at the airport. Errors as XPLMSetWeatherAtLocation. Returns 1."""

def XPLMEraseWeatherAtAirport(airportId: str) -> int:
    """Erases the weather the script set at the airport. Returns 1."""

XPLM_NUM_WIND_LAYERS: Final = 13
XPLM_NUM_CLOUD_LAYERS: Final = 3
XPLM_NUM_TEMPERATURE_LAYERS: Final = 13
XPLM_WIND_UNDEFINED_LAYER: Final = -1
XPLM_DEFAULT_WXR_RADIUS_NM: Final = 30
XPLM_DEFAULT_WXR_LIMIT_MSL_FT: Final = 10000
