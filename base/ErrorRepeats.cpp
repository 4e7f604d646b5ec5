#include "ErrorRepeats.h"

#include <cstdio>
#include <map>
#include <tuple>

#include "ConsoleText.h"
#include "LogFiles.h"
#include "XPLMProcessing.h"

namespace {

struct Repeats {
    std::string naming;
    double windowStart = 0;  // the last full print or summary
    double lastSeen = 0;
    long count = 0;          // repeats since windowStart
};

using Key = std::tuple<std::string, const void*, const char*, const void*, const void*, std::string, int>;

std::map<Key, Repeats>& Seen() {
    static std::map<Key, Repeats> seen;
    return seen;
}

// "1", "2.5": seconds to a tenth, without a useless ".0".
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds < 0 ? 0.0 : seconds);
    std::string result = text;
    if (result.size() > 2 && result.compare(result.size() - 2, 2, ".0") == 0) result.resize(result.size() - 2);
    return result;
}

// The plugin's own line, not a script's output: straight to the log and the print console.
void WriteSummary(Repeats& repeats, double now) {
    if (repeats.count == 0) return;
    const std::string line = repeats.naming + ": ... the same error " + std::to_string(repeats.count) +
                             (repeats.count == 1 ? " more time" : " more times") + " in the last " +
                             Seconds(now - repeats.windowStart) + " s\n";
    SC_WriteToLog(line.c_str(), line.size());
    AddPrintItem(line.c_str());
    repeats.count = 0;
    repeats.windowStart = now;
}

}  // namespace

bool SC_ErrorIsNew(const SC_ErrorKey& key, const std::string& naming) {
    const double now = XPLMGetElapsedTime();
    auto [it, added] =
        Seen().try_emplace(Key{key.module, key.owner, key.what, key.callable, key.type, key.file, key.line});
    Repeats& repeats = it->second;
    // New, quiet for a while, or simulated time went back (a new session): printed in full.
    if (added || now - repeats.lastSeen > kSC_ErrorQuietSeconds || now < repeats.windowStart) {
        if (!added) WriteSummary(repeats, repeats.lastSeen);
        repeats = Repeats{naming, now, now, 0};
        return true;
    }
    ++repeats.count;
    repeats.lastSeen = now;
    if (now - repeats.windowStart >= 1.0) WriteSummary(repeats, now);
    return false;
}

void SC_FlushErrorRepeats() {
    for (auto& [key, repeats] : Seen()) WriteSummary(repeats, repeats.lastSeen);
    Seen().clear();
}
