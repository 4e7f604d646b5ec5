// Internal to the substitute host: weather (XPLMWeather). The region's weather comes from the
// simulator's weather data items (the table's, --set's, a --weather file's); airports have the reports
// "downloaded" at the start (made from that weather, or given in the --weather file); plugins add
// records of their own (4.2), in batches, which replace the region's weather within their radius.
#pragma once

#include <string>

#include "XPLMDefs.h"
#include "XPLMWeather.h"

namespace simhost {

constexpr int kWeatherInfoSizeV1 = 424;
constexpr int kWeatherInfoSizeV2 = 548;
// How often the simulator works its weather out again: records ended without updateImmediately wait for it.
constexpr double kWeatherRecalculationSeconds = 60.0;

// The frame's weather stage: a batch left open by a callback that has returned is discarded; at a
// recalculation the waiting records apply; the weather data items at the aircraft follow the model.
void RunWeatherFrame(double now);

// Gives an airport the report it "downloaded" (at most 149 characters), instead of the one made from
// the region's weather at the start.
namespace sim {
void SetDownloadedMetar(const std::string& airport, const std::string& report);
// The airport's report, "" when it has none.
std::string MetarFor(const std::string& airport);
}  // namespace sim

void ForgetPluginWeather(XPLMPluginID plugin);
void ResetWeather();

// What the SDK functions do, for the calling plugin.
void GetMetar(const char* airport, XPLMFixedString150_t* out);
int GetWeatherAtLocation(double latitude, double longitude, double altitude, XPLMWeatherInfo_t* out);
void BeginWeatherUpdate();
void EndWeatherUpdate(int isIncremental, int updateImmediately);
void SetWeatherAtLocation(double latitude, double longitude, double groundAltitude, const XPLMWeatherInfo_t* info);
void EraseWeatherAtLocation(double latitude, double longitude);
void SetWeatherAtAirport(const char* airport, const XPLMWeatherInfo_t* info);
void EraseWeatherAtAirport(const char* airport);

}  // namespace simhost
