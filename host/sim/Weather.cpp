// The weather model: one weather for the region (the weather data items), replaced within their radius
// by the records plugins set. Temperatures fall 6.5 degrees per km up to the troposphere at 11 km and
// stay there; dewpoints fall 2 degrees per km and never pass the temperature; pressure follows the
// standard atmosphere from the sea-level pressure; winds are interpolated between their layers.
#include "Weather.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "DataStore.h"
#include "HostLog.h"
#include "Navigation.h"
#include "PluginErrors.h"
#include "Plugins.h"

namespace simhost {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPascalPerInHg = 3386.389;
constexpr double kKnot = 0.514444;
constexpr double kMetresPerNm = 1852.0;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kTroposphere = 11000.0;
// Absolute zero stands for a temperature that was not given: FromInfo takes only values above it.
constexpr float kNoTemperature = -273.15f;
constexpr double kDetailRadiusNm = 30.0;  // an airport's report counts within this distance
constexpr int kLayers = 13;
// The altitudes of the temperature layers (sim/weather/region/atmosphere_alt_levels_m).
constexpr float kLevels[kLayers] = {0, 500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 15000};

// Altitudes are in metres and speeds in metres per second. The direction is the one the wind blows
// from, in degrees.
struct Wind {
    float alt = 0, speed = 0, direction = 0, gust = 0, shear = 0, turbulence = 0;
};

struct Model {
    float seaTemperature = 15, seaDewpoint = 8, seaPressure = 101325;
    float visibility = 16000, precipitation = 0, thermal = 0;
    float waveHeight = 0.5f, waveLength = 10;
    int waveDirection = -1;  // -1: from the lowest wind
    // In order of altitude, lowest first. WindAt and the wave direction in Fill rely on it, so
    // whatever fills this must sort it.
    std::vector<Wind> winds;
    XPLMWeatherInfoClouds_t clouds[XPLM_NUM_CLOUD_LAYERS]{};
    // When set, the two arrays below replace the fall from the sea-level values.
    bool hasLevels = false;
    float levelTemperatures[kLayers]{}, levelDewpoints[kLayers]{};
    float troposphereAlt = kTroposphere;
    float age = 0;
    double radiusNm = XPLM_DEFAULT_WXR_RADIUS_NM;
    double maxAltitudeFt = XPLM_DEFAULT_WXR_LIMIT_MSL_FT;
};

struct Record {
    double latitude = 0, longitude = 0;
    // False for an airport the database does not know. Its coordinates then mean nothing, and
    // ModelAt and Detailed pass it over.
    bool located = false;
    Model model;
};

// One plugin's records: by their exact coordinates and by airport.
struct PluginRecords {
    // The coordinates are compared exactly, so an erase must give the same doubles as the set it
    // undoes.
    std::map<std::pair<double, double>, Record> places;
    std::map<std::string, Record> airports;
};

enum class OpKind { SetPlace, ErasePlace, SetAirport, EraseAirport, Clear };
struct Op {
    OpKind kind = OpKind::Clear;
    double latitude = 0, longitude = 0;
    std::string airport;
    Record record;
};

// The changes a plugin has asked for since it began an update. Nothing reads them as weather until
// EndWeatherUpdate hands them to Apply or to the waiting list.
struct Batch {
    bool open = false;
    std::uint64_t call = 0;  // the plugin call it was begun in
    std::vector<Op> ops;
};

struct WeatherState {
    std::map<XPLMPluginID, PluginRecords> records;
    std::map<XPLMPluginID, Batch> batches;
    std::vector<std::pair<XPLMPluginID, std::vector<Op>>> waiting;  // for the next recalculation
    // These win over madeMetars for the same airport. Both are keyed by the identifier in
    // capitals.
    std::map<std::string, std::string> metars;                      // given by a weather file
    std::map<std::string, std::string> madeMetars;                  // made at the start
    bool metarsMade = false;
    double lastStage = 0;
};

WeatherState& State() {
    static WeatherState state;
    return state;
}

float Item(const char* name, float fallback) {
    const DataItem* item = FindItem(name);
    return item != nullptr ? ReadFloat(*item) : fallback;
}

float ItemAt(const char* name, int index, float fallback) {
    const DataItem* item = FindItem(name);
    float value = fallback;
    // A read that did not deliver its one value may have touched the variable, so the fallback is
    // put back.
    if (item != nullptr && ReadFloats(*item, &value, index, 1) != 1) value = fallback;
    return value;
}

void WriteItem(const char* name, float value) {
    if (DataItem* item = FindItem(name)) WriteFloat(*item, value);
}

// The region's weather, from the weather data items as they are now.
Model Region() {
    Model m;
    m.seaTemperature = Item("sim/weather/temperature_sealevel_c", 15);
    m.seaDewpoint = Item("sim/weather/dewpoi_sealevel_c", 8);
    // 29.92 inches come to about 101321 Pa.
    m.seaPressure = static_cast<float>(Item("sim/weather/barometer_sealevel_inhg", 29.92f) * kPascalPerInHg);
    m.visibility = Item("sim/weather/visibility_reported_m", 16000);
    m.precipitation = Item("sim/weather/rain_percent", 0);
    // Read anew at each call, so a change to the data items shows in the next answer wherever no
    // record applies.
    for (int i = 0; i < 3; ++i) {
        Wind w;
        w.alt = ItemAt("sim/weather/wind_altitude_msl_m", i, 0);
        w.speed = static_cast<float>(ItemAt("sim/weather/wind_speed_kt", i, 0) * kKnot);
        w.direction = ItemAt("sim/weather/wind_direction_degt", i, 0);
        // The region gives no gusts of its own, so the gust equals the steady wind.
        w.gust = w.speed;
        m.winds.push_back(w);
        XPLMWeatherInfoClouds_t& c = m.clouds[i];
        c.cloud_type = ItemAt("sim/weather/cloud_type", i, 0);
        c.coverage = ItemAt("sim/weather/region/cloud_coverage_percent", i, 0);
        c.alt_base = ItemAt("sim/weather/cloud_base_msl_m", i, 0);
        c.alt_top = ItemAt("sim/weather/cloud_tops_msl_m", i, 0);
    }
    // The items may list the layers in any order.
    std::sort(m.winds.begin(), m.winds.end(), [](const Wind& a, const Wind& b) { return a.alt < b.alt; });
    return m;
}

float Temperature(const Model& m, double alt) {
    if (m.hasLevels) {
        if (alt <= kLevels[0]) return m.levelTemperatures[0];
        for (int i = 1; i < kLayers; ++i)
            if (alt <= kLevels[i]) {
                // Between two levels the temperature is mixed in proportion: 750 m lies halfway
                // between 500 and 1000, so f is 0.5. Below the first level and above the last, the
                // end value holds.
                const double f = (alt - kLevels[i - 1]) / (kLevels[i] - kLevels[i - 1]);
                return static_cast<float>(m.levelTemperatures[i - 1] + f * (m.levelTemperatures[i] - m.levelTemperatures[i - 1]));
            }
        return m.levelTemperatures[kLayers - 1];
    }
    // From 15 degrees at sea level this gives 15 - 0.0065 * 11000 = -56.5 at 11 km and above.
    // Below sea level the sea-level value holds.
    return static_cast<float>(m.seaTemperature - 0.0065 * std::min(std::max(alt, 0.0), static_cast<double>(m.troposphereAlt)));
}

float Dewpoint(const Model& m, double alt) {
    float d;
    if (m.hasLevels) {
        // Dewpoints given by level are not mixed as temperatures are: the first level at or above
        // the altitude applies, so 750 m takes the value of 1000 m. Above the last level the last
        // value stays.
        d = m.levelDewpoints[kLayers - 1];
        for (int i = 0; i < kLayers; ++i)
            if (alt <= kLevels[i]) {
                d = m.levelDewpoints[i];
                break;
            }
    } else {
        d = static_cast<float>(m.seaDewpoint - 0.002 * std::max(alt, 0.0));
    }
    // Air cannot hold a dewpoint above its temperature, so the lower of the two is the answer.
    return std::min(d, Temperature(m, alt));
}

float Pressure(const Model& m, double alt) {
    // The formula holds for the air below 11 km, so greater heights take the value there: about
    // 22632 Pa for 101325 at sea level.
    const double h = std::min(std::max(alt, 0.0), kTroposphere);
    return static_cast<float>(m.seaPressure * std::pow(1.0 - 2.25577e-5 * h, 5.25588));
}

// The wind at an altitude: between two layers, the mix of their vectors; outside them, the nearest layer.
Wind WindAt(const Model& m, double alt) {
    if (m.winds.empty()) return Wind();
    if (alt <= m.winds.front().alt) return m.winds.front();
    if (alt >= m.winds.back().alt) return m.winds.back();
    for (std::size_t i = 1; i < m.winds.size(); ++i) {
        const Wind& a = m.winds[i - 1];
        const Wind& b = m.winds[i];
        if (alt > b.alt) continue;
        const double f = b.alt > a.alt ? (alt - a.alt) / (b.alt - a.alt) : 0.0;
        // Directions are mixed as vectors because plain averages fail across north: 350 and 10
        // degrees would give 180. As vectors, 10 m/s from each gives 0 degrees and 9.85 m/s
        // halfway, a little less since the two partly cancel.
        const double ax = a.speed * std::sin(a.direction * kPi / 180), ay = a.speed * std::cos(a.direction * kPi / 180);
        const double bx = b.speed * std::sin(b.direction * kPi / 180), by = b.speed * std::cos(b.direction * kPi / 180);
        const double x = ax + f * (bx - ax), y = ay + f * (by - ay);
        Wind w;
        w.alt = static_cast<float>(alt);
        w.speed = static_cast<float>(std::hypot(x, y));
        // atan2 is given east before north, so the angle runs clockwise from north. It is negative
        // for western directions: -90 becomes 270.
        w.direction = static_cast<float>(std::fmod(std::atan2(x, y) * 180 / kPi + 360.0, 360.0));
        w.gust = static_cast<float>(a.gust + f * (b.gust - a.gust));
        w.turbulence = static_cast<float>(a.turbulence + f * (b.turbulence - a.turbulence));
        return w;
    }
    return m.winds.back();
}

// The haversine distance on a sphere of 6371 km: one degree of latitude is about 60.04 nautical
// miles. The min keeps rounding from handing asin a value above 1, which would give NaN.
double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = lat1 * kPi / 180, p2 = lat2 * kPi / 180;
    const double dp = p2 - p1, dl = (lon2 - lon1) * kPi / 180;
    const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * 6371000.0 * std::asin(std::min(1.0, std::sqrt(a))) / kMetresPerNm;
}

bool AirportPosition(const std::string& id, double* latitude, double* longitude) {
    const XPLMNavRef ref = sim::FindNavAidById(id, xplm_Nav_Airport);
    if (ref == XPLM_NAV_NOT_FOUND) return false;
    // A reference that was found is also the index of the airport in the list.
    const NavAid airport = sim::NavAids()[static_cast<std::size_t>(ref)];
    *latitude = airport.latitude;
    *longitude = airport.longitude;
    return true;
}

// The weather that applies at a point: the nearest record covering it, else the region's.
Model ModelAt(double latitude, double longitude, double alt) {
    const Record* best = nullptr;
    double bestDistance = 0;
    auto consider = [&](const Record& record) {
        // The altitude asked about is in metres and a record's ceiling in feet: a ceiling of 10000
        // ft ends the record at 3048 m.
        if (!record.located || alt > record.model.maxAltitudeFt * kMetresPerFoot) return;
        const double d = DistanceNm(latitude, longitude, record.latitude, record.longitude);
        // At equal distance the record seen first stays: plugins go by rising ID, and a plugin's
        // places come before its airports.
        if (d > record.model.radiusNm || (best != nullptr && d >= bestDistance)) return;
        best = &record;
        bestDistance = d;
    };
    for (const auto& plugin : State().records) {
        for (const auto& entry : plugin.second.places) consider(entry.second);
        for (const auto& entry : plugin.second.airports) consider(entry.second);
    }
    // The record's weather is taken whole. There is no blending with the region's toward the edge
    // of its radius.
    return best != nullptr ? best->model : Region();
}

// 1 when an airport with a report, or with a plugin's record, lies near the point.
int Detailed(double latitude, double longitude) {
    for (const NavAid& navAid : sim::NavAids()) {
        // A report that was given as empty text counts as no report.
        if (navAid.type != xplm_Nav_Airport || sim::MetarFor(navAid.id).empty()) continue;
        if (DistanceNm(latitude, longitude, navAid.latitude, navAid.longitude) <= kDetailRadiusNm) return 1;
    }
    for (const auto& plugin : State().records)
        for (const auto& entry : plugin.second.airports)
            if (entry.second.located &&
                DistanceNm(latitude, longitude, entry.second.latitude, entry.second.longitude) <= kDetailRadiusNm)
                return 1;
    return 0;
}

void Fill(const Model& m, double alt, XPLMWeatherInfo_t* out) {
    const int size = out->structSize;
    // Clears what follows structSize, the first member, and no more than the caller's stated size.
    // The size must have passed SizeOk, because a plugin built for the smaller structure owns no
    // memory beyond it.
    std::memset(reinterpret_cast<char*>(out) + sizeof(int), 0, static_cast<std::size_t>(size) - sizeof(int));
    const Wind wind = WindAt(m, alt);
    out->temperature_alt = Temperature(m, alt);
    out->dewpoint_alt = Dewpoint(m, alt);
    out->pressure_alt = Pressure(m, alt);
    out->precip_rate_alt = m.precipitation;
    out->wind_dir_alt = wind.direction;
    out->wind_spd_alt = wind.speed;
    out->turbulence_alt = wind.turbulence;
    out->wave_height = m.waveHeight;
    out->wave_length = m.waveLength;
    // The remainder is needed because 359.6 rounds to 360, which should read as 0.
    out->wave_dir = m.waveDirection >= 0 ? m.waveDirection
                                         : static_cast<int>(std::lround(m.winds.empty() ? 0 : m.winds.front().direction)) % 360;
    // The speed of waves in deep water, the root of g * length / (2 * pi): a length of 10 m gives
    // about 3.95 m/s.
    out->wave_speed = static_cast<float>(std::sqrt(9.81 * m.waveLength / (2 * kPi)));
    out->visibility = m.visibility;
    out->precip_rate = m.precipitation;
    out->thermal_climb = m.thermal;
    out->pressure_sl = m.seaPressure;
    for (int i = 0; i < XPLM_NUM_WIND_LAYERS; ++i) {
        XPLMWeatherInfoWinds_t& layer = out->wind_layers[i];
        if (i >= static_cast<int>(m.winds.size())) {
            // Layers the model does not have are marked as undefined, since the zeros from the
            // clearing above would read as calm air.
            layer.speed = XPLM_WIND_UNDEFINED_LAYER;
            continue;
        }
        const Wind& w = m.winds[static_cast<std::size_t>(i)];
        layer = {w.alt, w.speed, w.direction, w.gust, w.shear, w.turbulence};
    }
    for (int i = 0; i < XPLM_NUM_CLOUD_LAYERS; ++i) out->cloud_layers[i] = m.clouds[i];
    // The members below exist only in the larger structure. Writing them for a caller with the
    // smaller one would run past its end.
    if (size < kWeatherInfoSizeV2) return;
    for (int i = 0; i < kLayers; ++i) {
        out->temp_layers[i] = Temperature(m, kLevels[i]);
        out->dewp_layers[i] = Dewpoint(m, kLevels[i]);
    }
    out->troposphere_alt = m.troposphereAlt;
    out->troposphere_temp = Temperature(m, m.troposphereAlt);
    out->age = m.age;
    out->radius_nm = static_cast<float>(m.radiusNm);
    out->max_altitude_msl_ft = static_cast<float>(m.maxAltitudeFt);
}

bool SizeOk(const XPLMWeatherInfo_t* info, const char* function) {
    if (info == nullptr) {
        ReportPluginError(std::string(function) + ": no weather structure given");
        return false;
    }
    // Just these two sizes pass, because Fill and FromInfo decide by structSize which members they
    // may touch.
    if (info->structSize != kWeatherInfoSizeV1 && info->structSize != kWeatherInfoSizeV2) {
        ReportPluginError(std::string(function) + ": structSize " + std::to_string(info->structSize) + " is not " +
                          std::to_string(kWeatherInfoSizeV1) + " or " + std::to_string(kWeatherInfoSizeV2));
        return false;
    }
    return true;
}

// What a record given to a set call says, over the region's weather where it says nothing.
Model FromInfo(const XPLMWeatherInfo_t& info, double groundAltitude) {
    // The region's weather is copied at the time of the set call, so later changes to the data
    // items do not reach a record already made.
    Model m = Region();
    // The model keeps sea-level values, so the ground value is carried down at the rate
    // Temperature uses: 12 degrees at 200 m becomes 13.3, and Temperature at 200 m gives 12 again.
    // The dewpoint below is treated alike, with its own rate.
    if (info.temperature_alt > kNoTemperature) m.seaTemperature = static_cast<float>(info.temperature_alt + 0.0065 * groundAltitude);
    if (info.dewpoint_alt > kNoTemperature) m.seaDewpoint = static_cast<float>(info.dewpoint_alt + 0.002 * groundAltitude);
    if (info.pressure_alt > 0)
        m.seaPressure = info.pressure_alt;
    else if (info.pressure_sl > 0)
        m.seaPressure = info.pressure_sl;
    std::vector<Wind> winds;
    // A negative speed marks an undefined layer. If no layer is left, the region's winds stay.
    for (const XPLMWeatherInfoWinds_t& w : info.wind_layers)
        if (w.speed >= 0) winds.push_back({w.alt_msl, w.speed, w.direction, w.gust_speed, w.shear, w.turbulence});
    if (!winds.empty()) {
        std::sort(winds.begin(), winds.end(), [](const Wind& a, const Wind& b) { return a.alt < b.alt; });
        m.winds = winds;
    }
    // Clouds are taken as given, with no test for missing ones, so a record with empty layers
    // means a clear sky.
    for (int i = 0; i < XPLM_NUM_CLOUD_LAYERS; ++i) m.clouds[i] = info.cloud_layers[i];
    if (info.visibility > 0) m.visibility = info.visibility;
    // No rain is a valid statement, so 0 counts as given here, while a visibility of 0 leaves the
    // region's in place.
    if (info.precip_rate >= 0) m.precipitation = info.precip_rate;
    m.waveHeight = std::max(0.0f, info.wave_height);
    // The remainder of a negative number is negative in C++: -90 becomes 270. The result is never
    // -1, so a record's waves do not follow the wind.
    m.waveDirection = ((info.wave_dir % 360) + 360) % 360;
    m.thermal = info.thermal_climb;
    if (info.structSize >= kWeatherInfoSizeV2) {
        bool any = false;
        // One given temperature is enough to switch the record to levels. If there is none, the
        // fall from the sea-level values stays in use.
        for (int i = 0; i < kLayers; ++i) any = any || info.temp_layers[i] > kNoTemperature;
        if (any) {
            // Layers not given keep what the rest of the record makes of them.
            for (int i = 0; i < kLayers; ++i) {
                m.levelTemperatures[i] = info.temp_layers[i] > kNoTemperature ? info.temp_layers[i] : Temperature(m, kLevels[i]);
                m.levelDewpoints[i] = info.dewp_layers[i] > kNoTemperature ? info.dewp_layers[i] : Dewpoint(m, kLevels[i]);
            }
            // Must come after the loop. While this is false, Temperature and Dewpoint work from
            // the sea-level values, which is what fills the gaps. Set earlier, they would read the
            // half-filled arrays.
            m.hasLevels = true;
        }
        if (info.troposphere_alt > 0) m.troposphereAlt = std::min(std::max(info.troposphere_alt, 5000.0f), 20000.0f);
        m.age = std::max(0.0f, info.age);
        if (info.radius_nm > 0) m.radiusNm = info.radius_nm;
        if (info.max_altitude_msl_ft > 0) m.maxAltitudeFt = info.max_altitude_msl_ft;
    }
    return m;
}

// Carries out the changes in the order they were asked for, so the last one for a place or an
// airport decides: a set followed by an erase leaves nothing.
void Apply(XPLMPluginID plugin, const std::vector<Op>& ops) {
    PluginRecords& records = State().records[plugin];
    for (const Op& op : ops) {
        switch (op.kind) {
            case OpKind::Clear: records = PluginRecords(); break;
            case OpKind::SetPlace: records.places[{op.latitude, op.longitude}] = op.record; break;
            case OpKind::ErasePlace: records.places.erase({op.latitude, op.longitude}); break;
            case OpKind::SetAirport: records.airports[op.airport] = op.record; break;
            case OpKind::EraseAirport: records.airports.erase(op.airport); break;
        }
    }
}

// A batch whose callback has returned without ending it is discarded, as the simulator discards it.
void DropStaleBatches() {
    for (auto& entry : State().batches) {
        Batch& batch = entry.second;
        // A batch belongs to the callback it was begun in. It stays open while that call is
        // running, even if other plugins are called meanwhile.
        if (!batch.open || PluginCallRunning(batch.call)) continue;
        sim::HostLog("Weather: plugin " + std::to_string(entry.first) + " began a weather update and did not end it in "
                "the same callback; its " + std::to_string(batch.ops.size()) + " changes are discarded");
        batch = Batch();
    }
}

// The calling plugin's open batch, or null after reporting the error.
Batch* OpenBatch(const char* function) {
    // Stale batches go first, or changes from a new callback would join a batch an earlier
    // callback left open.
    DropStaleBatches();
    // The lookup makes an entry for a plugin that has none. It starts closed, so it leads to the
    // error below.
    Batch& batch = State().batches[CurrentPlugin()];
    if (batch.open) return &batch;
    ReportPluginError(std::string(function) + ": outside XPLMBeginWeatherUpdate and XPLMEndWeatherUpdate; ignored");
    return nullptr;
}

std::string Upper(std::string text) {
    // toupper is defined only for unsigned char values and EOF, so a negative char must be
    // converted first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A report of the region's weather at each of the database's airports, as downloaded at the start.
void MakeMetars() {
    WeatherState& state = State();
    // Made once until the next reset. The reports keep the weather of that moment even when the
    // data items change later.
    if (state.metarsMade) return;
    state.metarsMade = true;
    const Model m = Region();
    for (const NavAid& airport : sim::NavAids()) {
        if (airport.type != xplm_Nav_Airport) continue;
        const Wind wind = WindAt(m, airport.height);
        char text[150];
        const int t = static_cast<int>(std::lround(Temperature(m, airport.height)));
        const int d = static_cast<int>(std::lround(Dewpoint(m, airport.height)));
        // Two digits with M for minus, as METARs write it: -5 becomes M05 and 7 becomes 07.
        auto degrees = [](int v) { return (v < 0 ? "M" : "") + std::string(std::to_string(std::abs(v)).insert(0, std::abs(v) < 10 ? "0" : "")); };
        std::string clouds;
        for (const XPLMWeatherInfoClouds_t& c : m.clouds) {
            if (c.cloud_type <= 0 || c.coverage <= 0) continue;
            // The usual cover groups in eighths of the sky: below 2 eighths FEW, below 4 SCT,
            // below 7 BKN, otherwise OVC.
            const char* cover = c.coverage < 0.25f ? "FEW" : c.coverage < 0.5f ? "SCT" : c.coverage < 0.875f ? "BKN" : "OVC";
            // Cloud bases are reported above the airport in hundreds of feet. A base at 1000 m
            // over an airport at 85 m is 915 m or about 3002 ft, written 030.
            const int hundreds = static_cast<int>(std::lround((c.alt_base - airport.height) / kMetresPerFoot / 100.0));
            char layer[16];
            // Held to three digits. A base below the airport is written as 000.
            std::snprintf(layer, sizeof layer, " %s%03d", cover, std::max(0, std::min(999, hundreds)));
            clouds += layer;
        }
        if (clouds.empty()) clouds = " CLR";
        // The wind direction is rounded to tens and brought below 360, so 356 is written 000.
        // Speed goes back from metres per second to knots, and pressure from pascals to
        // hectopascals.
        std::snprintf(text, sizeof text, "%s 010000Z %03d%02dKT %04d%s %s/%s Q%04d", airport.id.c_str(),
                      static_cast<int>(std::lround(wind.direction / 10.0)) * 10 % 360,
                      static_cast<int>(std::lround(wind.speed / kKnot)), std::min(9999, static_cast<int>(m.visibility)),
                      clouds.c_str(), degrees(t).c_str(), degrees(d).c_str(),
                      static_cast<int>(std::lround(m.seaPressure / 100.0)));
        state.madeMetars[airport.id] = text;
    }
}

}  // namespace

void RunWeatherFrame(double now) {
    WeatherState& state = State();
    MakeMetars();
    DropStaleBatches();
    // True when the time has passed a multiple of the interval since the last stage. However many
    // multiples were passed, the waiting changes are applied once.
    if (std::floor(now / kWeatherRecalculationSeconds) > std::floor(state.lastStage / kWeatherRecalculationSeconds)) {
        // The list is taken over and cleared before it is used, since a vector that was moved from
        // is not promised to be empty.
        const auto waiting = std::move(state.waiting);
        state.waiting.clear();
        // In the order the updates were ended, so a later one replaces what an earlier one set.
        for (const auto& entry : waiting) Apply(entry.first, entry.second);
    }
    state.lastStage = now;
    // The items of the weather at the aircraft agree with the model.
    const DataItem* latitude = FindItem("sim/flightmodel/position/latitude");
    const DataItem* longitude = FindItem("sim/flightmodel/position/longitude");
    const DataItem* elevation = FindItem("sim/flightmodel/position/elevation");
    // Without the aircraft's position there is no place to work out, so the ambient items keep
    // their values.
    if (latitude == nullptr || longitude == nullptr || elevation == nullptr) return;
    const double alt = ReadDouble(*elevation);
    const Model m = ModelAt(ReadDouble(*latitude), ReadDouble(*longitude), alt);
    const Wind wind = WindAt(m, alt);
    WriteItem("sim/weather/temperature_ambient_c", Temperature(m, alt));
    WriteItem("sim/weather/barometer_current_inhg", static_cast<float>(Pressure(m, alt) / kPascalPerInHg));
    // The wind blows from its direction: the air moves the other way (x east, z south).
    const double toward = (wind.direction + 180.0) * kPi / 180.0;
    WriteItem("sim/weather/wind_now_x_msc", static_cast<float>(wind.speed * std::sin(toward)));
    WriteItem("sim/weather/wind_now_y_msc", 0.0f);
    WriteItem("sim/weather/wind_now_z_msc", static_cast<float>(-wind.speed * std::cos(toward)));
}

void sim::SetDownloadedMetar(const std::string& airport, const std::string& report) {
    // The plugin's buffer holds 150 characters, and the last is needed for the terminating zero.
    State().metars[Upper(airport)] = report.substr(0, 149);
}

std::string sim::MetarFor(const std::string& airport) {
    // This may be asked before the first weather stage, so the reports are made here if they are
    // not there yet.
    MakeMetars();
    const WeatherState& state = State();
    const std::string id = Upper(airport);
    auto given = state.metars.find(id);
    if (given != state.metars.end()) return given->second;
    auto made = state.madeMetars.find(id);
    return made != state.madeMetars.end() ? made->second : std::string();
}

void ForgetPluginWeather(XPLMPluginID plugin) {
    WeatherState& state = State();
    state.records.erase(plugin);
    state.batches.erase(plugin);
    auto& waiting = state.waiting;
    // Updates still waiting must go too, or the next recalculation would bring back the records of
    // an unloaded plugin.
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), [plugin](const auto& e) { return e.first == plugin; }),
                  waiting.end());
}

void ResetWeather() { State() = WeatherState(); }

// ---- what the SDK functions do (host/sdk/SdkWeather.cpp holds their entries) -------------------

void GetMetar(const char* airport, XPLMFixedString150_t* out) {
    if (out == nullptr) {
        ReportPluginError("XPLMGetMETARForAirport: no buffer given");
        return;
    }
    const std::string text = airport != nullptr ? sim::MetarFor(airport) : std::string();
    std::memset(out->buffer, 0, sizeof out->buffer);
    // One byte is kept back from the copy. With the clearing above it, the text always ends in a
    // zero, and an unknown airport gives an empty string.
    std::memcpy(out->buffer, text.data(), std::min(text.size(), sizeof out->buffer - 1));
}

int GetWeatherAtLocation(double latitude, double longitude, double altitude, XPLMWeatherInfo_t* out) {
    if (!SizeOk(out, "XPLMGetWeatherAtLocation")) return 0;
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(altitude)) {
        ReportPluginError("XPLMGetWeatherAtLocation: the place is not a number");
        return 0;
    }
    Fill(ModelAt(latitude, longitude, altitude), altitude, out);
    return Detailed(latitude, longitude);
}

void BeginWeatherUpdate() {
    DropStaleBatches();
    Batch& batch = State().batches[CurrentPlugin()];
    // The update already open keeps its changes, and this second begin adds nothing to it.
    if (batch.open) {
        ReportPluginError("XPLMBeginWeatherUpdate: a weather update is already begun; ignored");
        return;
    }
    batch = Batch();
    batch.open = true;
    // Remembered so that DropStaleBatches can tell when the callback has returned.
    batch.call = CurrentPluginCall();
}

void EndWeatherUpdate(int isIncremental, int updateImmediately) {
    Batch* batch = OpenBatch("XPLMEndWeatherUpdate");
    if (batch == nullptr) return;
    std::vector<Op> ops;
    // The clearing travels with the batch and is not done here. The plugin's earlier records
    // therefore stay in force until the batch is applied, with no gap between old and new weather.
    if (!isIncremental) ops.push_back(Op());  // OpKind::Clear: the plugin's earlier records go first
    ops.insert(ops.end(), batch->ops.begin(), batch->ops.end());
    *batch = Batch();
    // Immediate changes are visible to the next query. The others wait until RunWeatherFrame
    // crosses the next recalculation.
    if (updateImmediately)
        Apply(CurrentPlugin(), ops);
    else
        State().waiting.emplace_back(CurrentPlugin(), ops);
}

void SetWeatherAtLocation(double latitude, double longitude, double groundAltitude, const XPLMWeatherInfo_t* info) {
    Batch* batch = OpenBatch("XPLMSetWeatherAtLocation");
    if (batch == nullptr || !SizeOk(info, "XPLMSetWeatherAtLocation")) return;
    Op op;
    op.kind = OpKind::SetPlace;
    op.latitude = latitude, op.longitude = longitude;
    op.record.latitude = latitude, op.record.longitude = longitude, op.record.located = true;
    // The record is worked out now, so the plugin may reuse its structure after the call. A ground
    // altitude that is not a finite number is taken as sea level.
    op.record.model = FromInfo(*info, std::isfinite(groundAltitude) ? groundAltitude : 0.0);
    batch->ops.push_back(op);
}

void EraseWeatherAtLocation(double latitude, double longitude) {
    Batch* batch = OpenBatch("XPLMEraseWeatherAtLocation");
    if (batch == nullptr) return;
    Op op;
    op.kind = OpKind::ErasePlace;
    // Erasing a place that has no record is harmless: the map's erase then does nothing.
    op.latitude = latitude, op.longitude = longitude;
    batch->ops.push_back(op);
}

// An airport the database does not know keeps its record, which then applies nowhere.
void SetWeatherAtAirport(const char* airport, const XPLMWeatherInfo_t* info) {
    Batch* batch = OpenBatch("XPLMSetWeatherAtAirport");
    if (batch == nullptr || !SizeOk(info, "XPLMSetWeatherAtAirport")) return;
    if (airport == nullptr || airport[0] == '\0') {
        ReportPluginError("XPLMSetWeatherAtAirport: no airport given");
        return;
    }
    Op op;
    op.kind = OpKind::SetAirport;
    // Capitals make the set and the erase of an airport meet at the same key, however the plugin
    // wrote it.
    op.airport = Upper(airport);
    double elevation = 0;
    const XPLMNavRef ref = sim::FindNavAidById(op.airport, xplm_Nav_Airport);
    // The airport's height serves as the ground altitude when FromInfo brings the temperatures
    // down to sea level. It stays 0 for an unknown airport.
    if (ref != XPLM_NAV_NOT_FOUND) elevation = sim::NavAids()[static_cast<std::size_t>(ref)].height;
    op.record.located = AirportPosition(op.airport, &op.record.latitude, &op.record.longitude);
    op.record.model = FromInfo(*info, elevation);
    batch->ops.push_back(op);
}

void EraseWeatherAtAirport(const char* airport) {
    Batch* batch = OpenBatch("XPLMEraseWeatherAtAirport");
    if (batch == nullptr) return;
    if (airport == nullptr || airport[0] == '\0') {
        ReportPluginError("XPLMEraseWeatherAtAirport: no airport given");
        return;
    }
    Op op;
    op.kind = OpKind::EraseAirport;
    op.airport = Upper(airport);
    batch->ops.push_back(op);
}

}  // namespace simhost
