// Our own declarations of the host SDK's weather: reading the simulated weather at a place and an
// airport's last report, and (4.2) giving the simulator weather records of the plugin's own.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

#if defined(XPLM400)
#define XPLM_NUM_WIND_LAYERS 13
#define XPLM_NUM_CLOUD_LAYERS 3
#if defined(XPLM420)
#define XPLM_NUM_TEMPERATURE_LAYERS 13
// A wind layer's speed when setting: the layer is not given.
#define XPLM_WIND_UNDEFINED_LAYER -1
#define XPLM_DEFAULT_WXR_RADIUS_NM 30
#define XPLM_DEFAULT_WXR_LIMIT_MSL_FT 10000
#endif

// Altitudes in metres above sea level, speeds in m/s, directions in degrees true.
typedef struct {
    float alt_msl;
    float speed;
    float direction;
    float gust_speed;
    float shear;
    float turbulence;
} XPLMWeatherInfoWinds_t;

typedef struct {
    float cloud_type;
    float coverage;
    float alt_top;
    float alt_base;
} XPLMWeatherInfoClouds_t;

// structSize (set by the caller, for reading and for setting) says which of the fields are there: the
// 4.2 fields follow the cloud layers.
typedef struct {
    int structSize;
    float temperature_alt;
    float dewpoint_alt;
    float pressure_alt;
    float precip_rate_alt;
    float wind_dir_alt;
    float wind_spd_alt;
    float turbulence_alt;
    float wave_height;
    float wave_length;
    int wave_dir;
    float wave_speed;
    float visibility;
    float precip_rate;
    float thermal_climb;
    float pressure_sl;
    XPLMWeatherInfoWinds_t wind_layers[XPLM_NUM_WIND_LAYERS];
    XPLMWeatherInfoClouds_t cloud_layers[XPLM_NUM_CLOUD_LAYERS];
#if defined(XPLM420)
    float temp_layers[XPLM_NUM_TEMPERATURE_LAYERS];
    float dewp_layers[XPLM_NUM_TEMPERATURE_LAYERS];
    float troposphere_alt;
    float troposphere_temp;
    float age;
    float radius_nm;
    float max_altitude_msl_ft;
#endif
} XPLMWeatherInfo_t;

// The airport's last downloaded report (empty when there is none).
XPLM_API void XPLMGetMETARForAirport(const char* airport_id, XPLMFixedString150_t* outMETAR);
// 1 when an airport's report shaped the answer, 0 when it is the region's weather alone.
XPLM_API int XPLMGetWeatherAtLocation(double latitude, double longitude, double altitude_m,
                                      XPLMWeatherInfo_t* out_info);

#if defined(XPLM420)
// A batch of sets and erases, begun and ended in the same callback.
XPLM_API void XPLMBeginWeatherUpdate(void);
XPLM_API void XPLMEndWeatherUpdate(int isIncremental, int updateImmediately);
XPLM_API void XPLMSetWeatherAtLocation(double latitude, double longitude, double ground_altitude_msl,
                                       XPLMWeatherInfo_t* in_info);
XPLM_API void XPLMEraseWeatherAtLocation(double latitude, double longitude);
XPLM_API void XPLMSetWeatherAtAirport(const char* airport_id, XPLMWeatherInfo_t* in_info);
XPLM_API void XPLMEraseWeatherAtAirport(const char* airport_id);
#endif
#endif

XPLM_END_DECLS
