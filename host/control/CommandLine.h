// The simhost command line, parsed into one struct (new options add a field and a table row).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace simhost {

struct CommandLineMessage {
    int message = 0;
    std::intptr_t param = 0;  // stuffed into the message's pointer parameter
};

struct CommandLineSetting {
    std::string name;
    std::string value;
};

struct CommandLine {
    bool help = false;
    std::string root;
    std::string plugin;  // "" = the plugin the build produced
    int frames = 1;
    double fps = 60.0;
    bool realTime = false;  // pace frames at fps on the wall clock
    std::vector<CommandLineMessage> messages;
    std::vector<CommandLineSetting> settings;  // --set NAME=VALUE, applied before the plugin starts
    std::vector<std::string> prints;           // --print NAME, after the last frame, before disable
    std::string events;  // "" = no events file
    std::string screenText;  // "" = none; else the file the last frame's texts go to
    std::string screenshot;  // "" = none; else the PNG the last frame's picture goes to
    int simVersion = 12;     // the simulator version the host stands in for: 11 or 12
    std::vector<std::string> dataTables;  // --datarefs FILE: tables of data items added to the host's own
    bool profile = false;  // print the plugin's frame cost table at the end
    bool strict = false;   // exit 1 when any script failed to load or any error was printed
    // --monitors WxH[,WxH...]: the desktop's monitors, the main one first (empty: one 1024 x 768)
    std::vector<std::pair<int, int>> monitors;
    std::string audio;     // "" = none; else the WAV file what was heard goes to
    std::vector<std::string> weather;  // --weather FILE: the region's weather and airports' reports
};

// Parses argv[1..argc-1]. Options take their value as the next argument or after "=". Returns false
// with a one-line *error for an unknown option, a missing value, a bad number or a missing --root.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error);

// The --help text.
std::string CommandLineUsage();

// The plugin simhost loads when no --plugin is given: the Scriptorion plugin this build produced.
std::string DefaultPluginPath();

}  // namespace simhost
