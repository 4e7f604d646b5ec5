// Control API of the substitute host's weather (XPLMWeather).
//
// The region's weather is what the weather data items say (sim/weather/...: sea-level temperature,
// dewpoint and pressure, visibility, rain, three wind layers, three cloud layers with their coverage),
// read at every call: the table's values, --set's, a --weather file's. Temperatures fall 6.5 degrees a km
// up to 11 km, dewpoints 2 a km (never above the temperature), pressure follows the standard atmosphere;
// winds are interpolated between their layers (XPLMGetWeatherAtLocation gives the three layers and marks
// the other ten undefined, speed -1). Every airport of the navigation database has a report "downloaded"
// at the start, made from that weather ("KSEA 010000Z 20008KT 9999 FEW...") unless a weather file gives
// one; XPLMGetWeatherAtLocation answers 1 within 30 nm of an airport with a report or a plugin's airport
// record. The structure's size must be 424 or 548 (only the bytes it covers are written; other sizes are
// a plugin error and answer 0). Plugins' records (4.2): set and erase only between
// XPLMBeginWeatherUpdate and XPLMEndWeatherUpdate in the same callback (outside, a plugin error and
// ignored; a batch left open when its callback returns is discarded with a host-log line). The end
// applies the batch at once with updateImmediately, otherwise at the next recalculation (every 60 s of
// simulated time); not incremental first clears the plugin's earlier records. A record replaces the
// region's weather within its radius (30 nm unless given) up to its altitude limit (10000 ft unless
// given): the nearest covering record wins. The items of the weather at the aircraft
// (temperature_ambient_c, barometer_current_inhg, wind_now_x/y/z_msc) follow the model every frame.
//
// A weather file holds "NAME VALUE" lines for weather data items (names under sim/weather/, values as
// --set takes them) and "metar ICAO REPORT" lines (the report as downloaded, which itself begins with
// the station: "metar KSEA KSEA 011200Z 00000KT CAVOK 20/10 Q1020"); blank lines and lines starting with
// # are skipped.
#pragma once

#include <string>

namespace simhost {

// False with *error naming the line for a file that cannot be read or a line that does not parse.
bool LoadWeatherFile(const std::string& path, std::string* error = nullptr);
std::string MetarFor(const std::string& airport);

}  // namespace simhost
