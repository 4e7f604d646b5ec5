#include "HostLog.h"

#include <cstdio>
#include <mutex>

#include "PluginRecords.h"

namespace simhost {
namespace {

struct LogState {
    std::mutex mutex;  // plugins may (wrongly) log from their own threads; keep each text whole
    std::string path;  // "" until a root is set
    std::string held;  // text logged before a root was set
    bool echo = false;
    // The log stays open from StartLogFile to ResetLog; every text is flushed as it is written, so the
    // file holds it at once (and if the process dies).
    std::FILE* file = nullptr;

    void Close() {
        if (file != nullptr) std::fclose(file);
        file = nullptr;
    }
};

LogState& State() {
    static LogState state;
    return state;
}

bool AppendToFile(LogState& state, const char* text, std::size_t length) {
    if (state.file == nullptr) state.file = std::fopen(state.path.c_str(), "ab");
    if (state.file == nullptr) return false;
    bool ok = std::fwrite(text, 1, length, state.file) == length;
    ok = (std::fflush(state.file) == 0) && ok;
    if (!ok) state.Close();  // opened afresh at the next text
    return ok;
}

}  // namespace

void AppendToLog(const char* text, std::size_t length) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.path.empty()) {
        state.held.append(text, length);
    } else if (!AppendToFile(state, text, length)) {
        std::fprintf(stderr, "simhost: cannot write the host log %s\n", state.path.c_str());
    }
    if (state.echo) {
        std::fwrite(text, 1, length, stdout);
        std::fflush(stdout);
    }
}

void StartLogFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.Close();
    state.path = path;
    state.file = std::fopen(path.c_str(), "wb");
    if (state.file != nullptr) {
        std::fwrite(state.held.data(), 1, state.held.size(), state.file);
        std::fflush(state.file);
    }
    state.held.clear();
}

void ResetLog() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.Close();
    state.path.clear();
    state.held.clear();
    state.echo = false;
}

std::string sim::LogPath() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.path;
}

std::string sim::ReadLog() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.path.empty()) return state.held;
    std::string text;
    std::FILE* file = std::fopen(state.path.c_str(), "rb");
    if (file == nullptr) return text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

void sim::HostLog(const std::string& text) {
    std::string line = text;
    if (line.empty() || line.back() != '\n') line += '\n';
    AppendToLog(line.data(), line.size());
}

void sim::SetLogEcho(bool echo) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.echo = echo;
}

}  // namespace simhost
