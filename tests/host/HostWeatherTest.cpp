// Weather as a C plugin reads and sets it: a point and an airport, either structure size, records set
// and erased in batches, a batch left open, one waiting for the recalculation, the items at the
// aircraft agreeing with the model, and a weather file of the user's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostWeather.h"
#include "XPLMWeather.h"

using namespace scriptorion_test;

namespace {


int Count(const std::string& text, const std::string& needle) {
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

// The standard atmosphere from the table's sea level (29.92 inHg).
double Pressure(double altitude) { return 29.92 * 3386.389 * std::pow(1.0 - 2.25577e-5 * altitude, 5.25588); }

class HostWeather : public ::testing::Test {
protected:
    HostSession host_;
    void SetUp() override {
        ASSERT_TRUE(simhost::SetRoot(root_.Folder()));
    }
    TempRoot root_{TempRoot::kNothing};
};

TEST_F(HostWeather, ReadAtAPointAndAnAirportSetAndErasedInBatches) {
    ASSERT_NE(simhost::LoadPlugin(HOST_WORLD_WEATHER_PLUGIN), XPLM_NO_PLUGIN_ID);
    simhost::StepFrames(5);
    const std::string log = simhost::ReadLog();
    char v1[160];
    std::snprintf(v1, sizeof v1, "weather: v1 at KSEA detailed 1 temperature %.2f pressure %.0f tail intact 1",
                  15 - 0.0065 * 131, Pressure(131));
    for (const std::string& line : {
             std::string("weather: metar KSEA [KSEA 010000Z 20008KT 9999 SCT035 14/08 Q1013]"),
             std::string("weather: metar EGLL []"), std::string(v1), std::string("weather: size 100 answers 0"),
             std::string("Plugin error: XPLMGetWeatherAtLocation: structSize 100 is not 424 or 548"),
             std::string("weather: pacific detailed 0 temperature 8.50 wind 4.7 from 205"),
             std::string("Plugin error: XPLMSetWeatherAtLocation: outside XPLMBeginWeatherUpdate and XPLMEndWeatherUpdate; ignored"),
             std::string("Plugin error: XPLMEndWeatherUpdate: outside XPLMBeginWeatherUpdate"),
             // Frame 1: the place's record (30 degrees at sea level, its own wind) and the airport's.
             std::string("weather: set place detailed 0 temperature 26.75 wind 20.0 from 90"),
             std::string("weather: set airport detailed 1 temperature 25.00 wind 20.0 from 90"),
             // Frame 2: the place erased, the airport kept (the batch was incremental).
             std::string("weather: erased place detailed 0 temperature 11.75 wind 4.1 from 200"),
             std::string("weather: kept airport detailed 1 temperature 25.00"),
             // Frame 3's batch was never ended: discarded when its callback returned.
             std::string("Weather: plugin 1 began a weather update and did not end it in the same callback; its 1 "
                         "changes are discarded"),
             std::string("weather: unended batch detailed 0 temperature 11.75"),
             // Frame 4: a record for the next recalculation.
             std::string("weather: waiting detailed 0 temperature 11.75")})
        EXPECT_EQ(Count(log, line), 1) << line << "\n" << log;

    // The waiting record applies at the recalculation of the first whole minute.
    XPLMWeatherInfo_t info;
    std::memset(&info, 0, sizeof info);
    info.structSize = sizeof info;
    while (simhost::ElapsedSeconds() < 59.9) simhost::StepFrame();
    XPLMGetWeatherAtLocation(46.5, -123.5, 500, &info);
    EXPECT_NEAR(info.temperature_alt, 11.75, 1e-4);
    simhost::StepFrames(10);
    XPLMGetWeatherAtLocation(46.5, -123.5, 500, &info);
    EXPECT_NEAR(info.temperature_alt, 40 - 3.25, 1e-4);
    EXPECT_EQ(info.radius_nm, 20.0f);
    EXPECT_EQ(info.max_altitude_msl_ft, 10000.0f);
    EXPECT_EQ(info.wind_layers[1].speed, XPLM_WIND_UNDEFINED_LAYER);

    // The weather items at the aircraft agree with the model there.
    double latitude = 0, longitude = 0, elevation = 0;
    float ambient = 0, barometer = 0;
    simhost::StepFrame();
    ASSERT_TRUE(simhost::GetDouble("sim/flightmodel/position/latitude", &latitude));
    ASSERT_TRUE(simhost::GetDouble("sim/flightmodel/position/longitude", &longitude));
    ASSERT_TRUE(simhost::GetDouble("sim/flightmodel/position/elevation", &elevation));
    ASSERT_TRUE(simhost::GetFloat("sim/weather/temperature_ambient_c", &ambient));
    ASSERT_TRUE(simhost::GetFloat("sim/weather/barometer_current_inhg", &barometer));
    XPLMGetWeatherAtLocation(latitude, longitude, elevation, &info);
    EXPECT_NEAR(ambient, info.temperature_alt, 0.05);
    EXPECT_NEAR(barometer * 3386.389, info.pressure_alt, 5.0);
}

// The region's weather follows its items, so --set and a weather file change what plugins read.
TEST_F(HostWeather, AWeatherFileGivesTheRegionsWeatherAndAirportsReports) {
    WriteFile(root_.Path() + "weather.txt",
              "# a warm day\nsim/weather/temperature_sealevel_c 20\nmetar KSEA KSEA 011200Z 00000KT CAVOK 20/10 Q1020\n");
    auto run = RunChild({SimhostPath(), "--root", root_.Folder(), "--plugin", HOST_WORLD_WEATHER_PLUGIN, "--weather",
                         root_.Path() + "weather.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string log = ReadFile(root_.Path() + "Log.txt");
    EXPECT_EQ(Count(log, "weather: metar KSEA [KSEA 011200Z 00000KT CAVOK 20/10 Q1020]"), 1) << log;
    EXPECT_EQ(Count(log, "weather: pacific detailed 0 temperature 13.50"), 1) << log;
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"sim/weather/temperature_sealevel_c warm\n", "weather.txt line 1: cannot set"},
                          Case{"\nsim/flightmodel/position/psi 3\n", "weather.txt line 2: sim/flightmodel/position/psi is no weather"},
                          Case{"metar\n", "weather.txt line 1: expected \"metar ICAO REPORT\""}}) {
        WriteFile(root_.Path() + "weather.txt", c.text);
        run = RunChild({SimhostPath(), "--root", root_.Folder(), "--plugin", HOST_WORLD_WEATHER_PLUGIN, "--weather",
                        root_.Path() + "weather.txt"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

}  // namespace
