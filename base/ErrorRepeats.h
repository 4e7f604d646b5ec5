// Flood control for printed errors: the same error from the same callable is printed in full the
// first time; its repeats are counted and summarised at most once per second of simulated time
// ("... the same error 59 more times in the last 1 s"), and it is printed in full again once it has
// not happened for a while. A callback that raises every frame so costs one traceback and a line a
// second, not a traceback a frame.
#pragma once

#include <string>

// What makes two errors the same: who raised it (module; owner, kind, callable, compared by identity) and
// what and where (the exception type, the file and line of the innermost frame).
struct SC_ErrorKey {
    std::string module;  // the script's module (loads have no owner yet)
    const void* owner = nullptr;
    const char* what = nullptr;
    const void* callable = nullptr;
    const void* type = nullptr;
    std::string file;
    int line = 0;
};

// Seconds of simulated time without the error after which it is printed in full again.
constexpr double kSC_ErrorQuietSeconds = 5.0;

// True when the error is to be printed in full. Otherwise it is counted as a repeat, and when a
// second has passed since the last full print or summary, the summary line is written, headed by
// `naming` (the naming line without its colon).
bool SC_ErrorIsNew(const SC_ErrorKey& key, const std::string& naming);

// Writes the summary of every repeat not yet reported and forgets the errors seen (at every stop of
// the scripts, so that a reloaded script's first error is printed in full).
void SC_FlushErrorRepeats();
