// The control API of SimHostWorld.h, SimHostMap.h, SimHostSound.h and SimHostWeather.h, over the world.
#include <fstream>
#include <sstream>

#include "Flights.h"
#include "Instances.h"
#include "Map.h"
#include "SimHostData.h"
#include "SimHostMap.h"
#include "SimHostSound.h"
#include "SimHostWeather.h"
#include "SimHostWorld.h"
#include "Sound.h"
#include "Weather.h"
#include "WorldText.h"
#include "WorldView.h"

namespace simhost {

// Forwards the world, map, sound and weather calls to sim, and parses weather files itself. The
// loader works line by line: reports go to the downloaded METARs, other lines are set as data
// items. Each line takes effect as soon as it is read, so a failure stops the load but keeps what
// earlier lines set.
static_assert(kAudioSampleRate == kAudioRate, "one rate");

std::vector<InstanceState> Instances() { return sim::Instances(); }
void RequestWorldText(const std::string& path, int line) { sim::RequestWorldText(path, line); }
std::vector<std::string> WorldTextLines() { return sim::WorldTextLines(); }
bool ProjectToScreen(double x, double y, double z, float* sx, float* sy) { return sim::ProjectToScreen(x, y, z, sx, sy); }
FlightState CurrentFlight() { return sim::CurrentFlight(); }

void OpenUserMap() { sim::OpenUserMap(); }
void CloseUserMap() { sim::CloseUserMap(); }
bool UserMapOpen() { return sim::UserMapOpen(); }
std::vector<MapIcon> MapIconsDrawn() { return sim::MapIconsDrawn(); }
std::vector<MapLabel> MapLabelsDrawn() { return sim::MapLabelsDrawn(); }
std::vector<MapCall> MapCalls() { return sim::MapCalls(); }
int MapLayerCount() { return sim::MapLayerCount(); }

std::vector<SoundState> Sounds() { return sim::Sounds(); }
bool SetAudioOutput(const std::string& path, std::string* error) { return sim::SetAudioOutput(path, error); }
void FinishAudioOutput() { sim::FinishAudioOutput(); }

std::string MetarFor(const std::string& airport) { return sim::MetarFor(airport); }

bool LoadWeatherFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error != nullptr) *error = "cannot read the weather file " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a CRLF file on the line, where it would end up in
        // the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first, rest;
        if (!(words >> first) || first[0] == '#') continue;
        std::getline(words >> std::ws, rest);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
        // Returns false in every case, so a caller can report and leave in one statement.
        auto fail = [&](const std::string& why) {
            if (error != nullptr) *error = path + " line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (first == "metar") {
            std::istringstream fields(rest);
            std::string airport, report;
            fields >> airport;
            // For "metar KSEA KSEA 011200Z" the first KSEA becomes the key and the report keeps
            // its own station, "KSEA 011200Z".
            std::getline(fields >> std::ws, report);
            if (airport.empty() || report.empty() || report.size() > 149)
                return fail("expected \"metar ICAO REPORT\", the report at most 149 characters");
            sim::SetDownloadedMetar(airport, report);
            continue;
        }
        // The prefix is 12 characters long; a shorter name compares unequal and is refused as
        // well.
        if (first.compare(0, 12, "sim/weather/") != 0) return fail(first + " is no weather data item (sim/weather/...)");
        std::string why;
        // A name without a value arrives here with rest empty, and SetFromText decides whether
        // that is accepted.
        if (!SetFromText(first, rest, &why)) return fail("cannot set " + first + " to " + rest + (why.empty() ? "" : ": " + why));
    }
    return true;
}

}  // namespace simhost
