/*
 * Keeps one tally per module in a process-wide list. SC_TallyError finds the module by a linear
 * search and raises its count, or appends a new entry, so SC_ErrorSummary lists modules by first
 * error without sorting.
 */
#include "ErrorTally.h"

#include <vector>

#include "TextBuffers.h"

namespace {

struct Tally {
    std::string module;
    long errors = 0;
    std::string first;
};

std::vector<Tally>& Tallies() {
    static std::vector<Tally> tallies;
    return tallies;
}

// A summary line stays one line and of a readable length, cut at a character boundary.
std::string OneLine(const std::string& text) {
    constexpr size_t kMax = 300;
    // Without a line break find gives npos, and substr then takes the whole text.
    std::string line = text.substr(0, text.find('\n'));
    if (line.size() > kMax) line.resize(SC_Utf8CutLength(line.data(), line.size(), kMax));
    return line;
}

}  // namespace

void SC_TallyError(const std::string& module, const std::string& first) {
    for (Tally& tally : Tallies())
        if (tally.module == module) {
            ++tally.errors;
            return;
        }
    Tallies().push_back({module, 1, OneLine(first)});
}

std::string SC_ErrorSummary() {
    std::string summary;
    for (const Tally& tally : Tallies())
        summary += tally.module + ": " + std::to_string(tally.errors) + (tally.errors == 1 ? " error" : " errors") +
                   ", first: " + tally.first + "\n";
    return summary;
}
