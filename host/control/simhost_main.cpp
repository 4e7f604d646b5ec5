// simhost: runs one plugin in the substitute host for a number of frames.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "CommandLine.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostDesktop.h"
#include "SimHostPictures.h"
#include "SimHostPlugins.h"
#include "SimHostSound.h"
#include "SimHostVersion.h"
#include "SimHostWeather.h"
#include "SimHostWindows.h"
#include "XPLMPlugin.h"

namespace {

constexpr int kUsageError = 2;
// The item the plugin writes its frame cost table into at each stop of its interpreter.
constexpr const char* kProfileItem = "scriptorion/profile/table";
constexpr std::size_t kProfileSize = 1 << 16;
// The item the plugin writes each script's error count into (one line per script that had errors).
constexpr const char* kErrorSummaryItem = "scriptorion/errors/summary";
constexpr std::size_t kErrorSummarySize = 1 << 16;

int Fail(const std::string& message) {
    std::fprintf(stderr, "simhost: %s\n", message.c_str());
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    simhost::CommandLine options;
    std::string error;
    if (!simhost::ParseCommandLine(argc, argv, &options, &error)) return Fail(error);
    if (options.help) {
        std::fputs(simhost::CommandLineUsage().c_str(), stdout);
        return 0;
    }
    const std::string plugin = options.plugin.empty() ? simhost::DefaultPluginPath() : options.plugin;
    struct stat info;
    if (plugin.empty() || stat(plugin.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return Fail("no plugin file: " + plugin);

    // A malformed events file stops the run before anything starts.
    std::vector<simhost::InputEvent> events;
    if (!options.events.empty()) {
        // A folder opens and reads as empty; it is refused like a file that cannot be read.
        std::ifstream in(options.events, std::ios::binary);
        if (!in || (stat(options.events.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
            return Fail("cannot read events file " + options.events);
        std::stringstream text;
        text << in.rdbuf();
        if (!simhost::ParseEvents(text.str(), &events, &error)) return Fail("events file " + options.events + " " + error);
    }

    if (!simhost::SetRoot(options.root, &error)) return Fail(error);
    simhost::SetLogEcho(true);
    simhost::SetFramesPerSecond(options.fps);
    simhost::SetRealTime(options.realTime);
    simhost::SetSimVersion(options.simVersion);
    if (!options.monitors.empty() && !simhost::SetMonitors(options.monitors, &error)) return Fail("--monitors: " + error);
    for (const std::string& table : options.dataTables) {
        std::ifstream in(table, std::ios::binary);
        if (!in || (stat(table.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
            return Fail("cannot read data item table " + table);
        std::stringstream text;
        text << in.rdbuf();
        if (!simhost::LoadDataTable(text.str(), &error)) return Fail("data item table " + table + " " + error);
    }
    // The directory holds two record plugins beside the one loaded, as a simulator holds others.
    simhost::AddFixturePlugins();
    for (const std::string& weather : options.weather)
        if (!simhost::LoadWeatherFile(weather, &error)) return Fail(error);
    for (const simhost::CommandLineSetting& setting : options.settings)
        if (!simhost::SetFromText(setting.name, setting.value, &error)) return Fail(error);
    if (!options.audio.empty() && !simhost::SetAudioOutput(options.audio, &error)) return Fail(error);

    // A run that asks for pictures draws for real from the start (textures a script makes while it starts
    // exist when the picture is taken); without an EGL device it says so once and goes on.
    bool wantsPictures = !options.screenshot.empty();
    for (const simhost::InputEvent& event : events) wantsPictures = wantsPictures || event.verb == "screenshot";
    if (wantsPictures) simhost::StartPictures();
    if (options.profile) simhost::AddWritableBytesItem(kProfileItem, kProfileSize);
    simhost::AddWritableBytesItem(kErrorSummaryItem, kErrorSummarySize);

    const XPLMPluginID id = simhost::LoadPlugin(plugin, &error);
    if (id == XPLM_NO_PLUGIN_ID) return Fail(error);
    for (const simhost::CommandLineMessage& m : options.messages)
        simhost::SendMessage(id, XPLM_PLUGIN_XPLANE, m.message, reinterpret_cast<void*>(m.param));
    simhost::QueueEvents(events);
    const int lastEventFrame = simhost::LastQueuedEventFrame();
    const int frames = options.frames > lastEventFrame ? options.frames : lastEventFrame;
    simhost::StepFrames(frames - 1);
    if (!options.screenText.empty()) simhost::RequestScreenText(options.screenText);
    if (!options.screenshot.empty()) simhost::RequestScreenshot(options.screenshot);
    simhost::StepFrames(frames > 0 ? 1 : 0);
    int status = 0;
    for (const std::string& name : options.prints) {
        std::string line;
        if (simhost::FormatItem(name, &line)) {
            std::printf("%s\n", line.c_str());
        } else {
            std::fprintf(stderr, "simhost: no data item %s\n", name.c_str());
            status = 1;
        }
    }
    std::fflush(stdout);
    simhost::UnloadAllPlugins();
    simhost::FinishAudioOutput();
    if (options.profile) {
        std::string table;
        simhost::GetBytes(kProfileItem, &table);
        table.resize(std::strlen(table.c_str()));
        std::fputs(table.empty() ? "simhost: the plugin wrote no frame cost table\n" : table.c_str(), stdout);
    }
    // Each script that had errors gets one line on standard error; a strict run fails on any.
    std::string errors;
    simhost::GetBytes(kErrorSummaryItem, &errors);
    errors.resize(std::strlen(errors.c_str()));
    std::fputs(errors.c_str(), stderr);
    if (options.strict && !errors.empty()) status = 1;
    // An event that could not be carried out (its line is in the log) fails the run too.
    if (simhost::FailedEventCount() != 0) status = 1;
    return status;
}
