/*
 * Turns the program's arguments into a CommandLine, driven by a table that gives each option its
 * name, its value's placeholder and a function that checks and stores the value. ParseCommandLine
 * finds the row, obtains the value from the same or the next argument and runs that function on a
 * local result, which reaches the caller only when the whole line is valid. The small parsers
 * above the table do the range and format checks. The help text is written by hand, so a change to
 * the table needs a matching change there.
 */
#include "CommandLine.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace simhost {
namespace {

// Accepts a decimal integer only if it fills the whole text and lies within min and max, both
// included. A leading space or tab is refused here because strtoll would skip it. On failure *out
// keeps its old value.
bool ParseLong(const std::string& text, long long min, long long max, long long* out) {
    if (text.empty() || text[0] == ' ' || text[0] == '\t') return false;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // For "12x" the number ends at the x, so *end is not zero and the text is refused; for "abc"
    // end never moves from the start.
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < min || value > max) return false;
    *out = value;
    return true;
}

bool ParseFps(const std::string& text, double* out) {
    if (text.empty() || text[0] == ' ' || text[0] == '\t') return false;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan", which isfinite refuses. Zero and negative rates are
    // refused too, so a stored rate is a finite number above 0.
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(value) || value <= 0.0) return false;
    *out = value;
    return true;
}

// MSG or MSG:PARAM, both decimal integers.
bool ParseMessage(const std::string& text, CommandLineMessage* out) {
    // Without a colon, find gives npos and substr(0, npos) is the whole text: "5" becomes message
    // 5 with param 0. "5:" fails, because the empty part after the colon is not a number.
    std::size_t colon = text.find(':');
    long long message = 0, param = 0;
    if (!ParseLong(text.substr(0, colon), INT_MIN, INT_MAX, &message)) return false;
    if (colon != std::string::npos &&
        !ParseLong(text.substr(colon + 1), INTPTR_MIN, INTPTR_MAX, &param))
        return false;
    // The ranges given to ParseLong match the target types, so neither cast changes the number.
    // *out is written only after both parts have parsed.
    out->message = static_cast<int>(message);
    out->param = static_cast<std::intptr_t>(param);
    return true;
}

// WxH[,WxH...], each side a decimal from 1 to 16384.
bool ParseMonitors(const std::string& text, std::vector<std::pair<int, int>>* out) {
    std::vector<std::pair<int, int>> monitors;
    std::size_t at = 0;
    // Takes one monitor per pass. In "1024x768,800x600" the first comma is at 8, giving "1024x768"
    // with its x at 4, and the next pass starts at 9. A trailing comma leaves an empty last piece,
    // which has no x and fails. The loop therefore ends with at least one monitor or returns
    // false.
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string one = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const std::size_t x = one.find('x');
        long long width = 0, height = 0;
        if (x == std::string::npos || !ParseLong(one.substr(0, x), 1, 16384, &width) ||
            !ParseLong(one.substr(x + 1), 1, 16384, &height))
            return false;
        monitors.emplace_back(static_cast<int>(width), static_cast<int>(height));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    // The limit of 8 is checked once the whole list has been read, so a malformed ninth entry
    // fails on its form first. The caller's list is replaced only after this check.
    if (monitors.size() > 8) return false;
    *out = monitors;
    return true;
}

// One row of the option table. A row with a null valueName must have an apply that returns true,
// because the error message for a refused value appends valueName.
struct Option {
    const char* name;
    const char* valueName;  // nullptr: takes no value
    // Stores the value; false when it is not valid (the error names the option and the value).
    std::function<bool(CommandLine&, const std::string&)> apply;
};

// Built on the first call and unchanged afterwards, so ParseCommandLine can hold a pointer to a
// row while it works.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", nullptr, [](CommandLine& c, const std::string&) {
             c.help = true;
             return true;
         }},
        {"--root", "DIR", [](CommandLine& c, const std::string& v) { c.root = v; return !v.empty(); }},
        {"--plugin", "FILE", [](CommandLine& c, const std::string& v) { c.plugin = v; return !v.empty(); }},
        {"--frames", "N",
         [](CommandLine& c, const std::string& v) {
             long long n = 0;
             if (!ParseLong(v, 0, INT_MAX, &n)) return false;
             c.frames = static_cast<int>(n);
             return true;
         }},
        {"--fps", "F", [](CommandLine& c, const std::string& v) { return ParseFps(v, &c.fps); }},
        {"--realtime", nullptr, [](CommandLine& c, const std::string&) {
             c.realTime = true;
             return true;
         }},
        {"--message", "MSG[:PARAM]",
         [](CommandLine& c, const std::string& v) {
             CommandLineMessage m;
             if (!ParseMessage(v, &m)) return false;
             // Repeatable options append, so their values keep command line order; for the others
             // a later use overwrites the earlier one.
             c.messages.push_back(m);
             return true;
         }},
        {"--set", "NAME=VALUE",
         [](CommandLine& c, const std::string& v) {
             std::size_t equals = v.find('=');
             // The first "=" ends the name, so "a=b=c" sets a to "b=c". An empty name is refused,
             // but "a=" is accepted with an empty value.
             if (equals == 0 || equals == std::string::npos) return false;
             c.settings.push_back({v.substr(0, equals), v.substr(equals + 1)});
             return true;
         }},
        {"--print", "NAME", [](CommandLine& c, const std::string& v) {
             // An empty name is appended before it is refused, which does no harm as a failed
             // parse discards the whole result.
             c.prints.push_back(v);
             return !v.empty();
         }},
        {"--events", "FILE", [](CommandLine& c, const std::string& v) { c.events = v; return !v.empty(); }},
        {"--screen-text", "FILE", [](CommandLine& c, const std::string& v) { c.screenText = v; return !v.empty(); }},
        {"--screenshot", "FILE", [](CommandLine& c, const std::string& v) { c.screenshot = v; return !v.empty(); }},
        {"--sim-version", "11|12",
         [](CommandLine& c, const std::string& v) {
             long long n = 0;
             if (!ParseLong(v, 11, 12, &n)) return false;
             c.simVersion = static_cast<int>(n);
             return true;
         }},
        {"--datarefs", "FILE", [](CommandLine& c, const std::string& v) {
             c.dataTables.push_back(v);
             return !v.empty();
         }},
        {"--monitors", "WxH[,WxH...]",
         [](CommandLine& c, const std::string& v) { return ParseMonitors(v, &c.monitors); }},
        {"--profile", nullptr, [](CommandLine& c, const std::string&) {
             c.profile = true;
             return true;
         }},
        {"--strict", nullptr, [](CommandLine& c, const std::string&) {
             c.strict = true;
             return true;
         }},
        {"--audio", "FILE", [](CommandLine& c, const std::string& v) { c.audio = v; return !v.empty(); }},
        {"--weather", "FILE", [](CommandLine& c, const std::string& v) {
             c.weather.push_back(v);
             return !v.empty();
         }},
    };
    return options;
}

}  // namespace

// The path is fixed at build time through the macro; a build without it gets an empty string, and
// the help text then shows an empty default.
std::string DefaultPluginPath() {
#ifdef SCRIPTORION_DEFAULT_PLUGIN
    return SCRIPTORION_DEFAULT_PLUGIN;
#else
    return std::string();
#endif
}

std::string CommandLineUsage() {
    // The call to DefaultPluginPath splits the text into two runs of adjacent literals. The
    // std::string it returns is what makes the + operators work.
    return "usage: simhost --root DIR [--plugin FILE] [--frames N] [--fps F] [--message MSG[:PARAM]]...\n"
           "               [--realtime] [--set NAME=VALUE]... [--print NAME]... [--events FILE]\n"
           "               [--screen-text FILE] [--screenshot FILE] [--sim-version 11|12]\n"
           "               [--datarefs FILE]... [--monitors WxH[,WxH...]] [--profile] [--strict]\n"
           "               [--audio FILE.wav] [--weather FILE]...\n"
           "  --root DIR             simulator root folder (required); the host log is DIR/Log.txt\n"
           "  --plugin FILE          plugin library to load (default: " + DefaultPluginPath() + ")\n"
           "  --frames N             frames to step after the messages (default 1)\n"
           "  --fps F                frames per second of simulated time (default 60)\n"
           "  --realtime             run the frames at F per second of wall-clock time too (without it\n"
           "                         they run as fast as they can, and a script's own threads that sleep\n"
           "                         between steps get next to no time)\n"
           "  --message MSG[:PARAM]  send message MSG with integer PARAM (default 0) from the simulator\n"
           "                         after the plugin is enabled; may be repeated\n"
           "  --set NAME=VALUE       set a data item before the plugin starts (a number, a list\n"
           "                         \"1,2,3\" for arrays, text for byte data); may be repeated\n"
           "  --print NAME           after the last frame, before the plugin is disabled, print one\n"
           "                         line \"NAME = VALUE\"; may be repeated\n"
           "  --events FILE          input events to apply, one a line: FRAME VERB ARGS (see README);\n"
           "                         the run lasts at least until the last event's frame\n"
           "  --screen-text FILE     write every text drawn in the last frame to FILE, one line each:\n"
           "                         X Y TEXT\n"
           "  --screenshot FILE      write a PNG of the screen as the last frame drew it to FILE\n"
           "  --sim-version 11|12    the simulator version to stand in for (default 12): the versions\n"
           "                         XPLMGetVersions reports, the drawing phases called, the features\n"
           "  --datarefs FILE        add the data items of a table file (NAME TYPES WRITABLE UNITS VALUE,\n"
           "                         one a line; see README) before the plugin starts; may be repeated\n"
           "  --monitors WxH[,WxH...] the desktop's monitors in OS pixels, side by side from left to right\n"
           "                         (at most 8, sides 1 to 16384); the simulator is full screen on the\n"
           "                         first (default: one 1024x768)\n"
           "  --profile              at the end, print what each script cost: one row per script and\n"
           "                         kind of call (the table the plugin also writes to its log)\n"
           "  --strict               exit with status 1 when any script failed to load or any error was\n"
           "                         printed (every run ends with one line on standard error for each\n"
           "                         script that had errors)\n"
           "  --audio FILE.wav       write what was heard (the plugins' sounds, mixed) to a WAV file\n"
           "                         (48 kHz, 2 channels, 16 bits)\n"
           "  --weather FILE         the region's weather (lines NAME VALUE of sim/weather/ items) and\n"
           "                         airports' reports (lines metar ICAO REPORT); may be repeated\n"
           "  --help                 show this text\n";
}

// Returns false at the first problem, with the reason in error if that is not null, and leaves
// *out untouched.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error != nullptr) *error = message;
        return false;
    };
    CommandLine result;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] != nullptr ? argv[i] : "";
        const std::size_t equals = arg.find('=');
        // Only arguments that start with "--" are cut at "=": "--fps=30" gives the name "--fps",
        // while "-x=1" stays whole and is reported that way.
        const std::string name = arg.compare(0, 2, "--") == 0 ? arg.substr(0, equals) : arg;
        const Option* option = nullptr;
        // The loop runs on after a match, so if two rows shared a name the later one would win.
        for (const Option& candidate : Options())
            if (name == candidate.name) option = &candidate;
        if (option == nullptr) {
            if (arg.compare(0, 1, "-") == 0) return fail("unknown option " + name + " (see --help)");
            return fail("unexpected argument " + arg + " (see --help)");
        }
        std::string value;
        if (option->valueName == nullptr) {
            // A flag refuses even an empty value, so "--strict=" is an error.
            if (equals != std::string::npos) return fail("option " + name + " takes no value");
        } else if (equals != std::string::npos) {
            // "--root=" arrives here as an empty value and is left for the option's apply to
            // refuse.
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc && argv[i + 1] != nullptr) {
            // The next argument is taken whatever it starts with, which lets "--message -5" pass a
            // negative number. Advancing i keeps the value from being read as an option itself.
            value = argv[++i];
        } else {
            return fail("option " + name + " needs a value " + option->valueName);
        }
        if (!option->apply(result, value))
            return fail("bad value for " + name + ": \"" + value + "\" (expected " + option->valueName + ")");
    }
    // Checked after the loop because options may come in any order. Asking for help lifts the need
    // for a root, though the other arguments must still be valid.
    if (!result.help && result.root.empty()) return fail("--root DIR is required (see --help)");
    *out = result;
    return true;
}

}  // namespace simhost
