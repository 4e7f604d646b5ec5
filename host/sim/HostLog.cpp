#include "HostLog.h"

#include <cstdio>
#include <mutex>

#include "SimHost.h"

namespace simhost {
namespace {

struct LogState {
    std::mutex mutex;  // plugins may (wrongly) log from their own threads; keep each text whole
    std::string path;  // "" until a root is set
    std::string held;  // text logged before a root was set
    bool echo = false;
};

LogState& State() {
    static LogState state;
    return state;
}

bool AppendToFile(const std::string& path, const char* text, std::size_t length) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return false;
    bool ok = std::fwrite(text, 1, length, file) == length;
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}

}  // namespace

void AppendToLog(const char* text, std::size_t length) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.path.empty()) {
        state.held.append(text, length);
    } else if (!AppendToFile(state.path, text, length)) {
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
    state.path = path;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(state.held.data(), 1, state.held.size(), file);
        std::fclose(file);
    }
    state.held.clear();
}

void ResetLog() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.path.clear();
    state.held.clear();
    state.echo = false;
}

std::string LogPath() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.path;
}

std::string ReadLog() {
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

void HostLog(const std::string& text) {
    std::string line = text;
    if (line.empty() || line.back() != '\n') line += '\n';
    AppendToLog(line.data(), line.size());
}

void SetLogEcho(bool echo) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.echo = echo;
}

}  // namespace simhost
