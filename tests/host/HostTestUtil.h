// Helpers for the substitute host's tests: temporary folders, files, running simhost.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/simhost-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = made != nullptr ? made : "/nonexistent";
    }
    ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct RunResult {
    int status = -1;
    std::string out, err;
};

// Runs the simhost binary (env SIMHOST, else the one this build made) with args and an environment
// prefix such as "FIXTURE_START_RESULT=0".
inline RunResult RunSimhost(const std::vector<std::string>& args, const std::string& env = "") {
    const char* fromEnv = std::getenv("SIMHOST");
    std::string command = env + " " + Quote(fromEnv != nullptr ? fromEnv : HOST_SIMHOST);
    for (const std::string& arg : args) command += " " + Quote(arg);
    TempDir io;
    command += " >" + io.path() + "/out 2>" + io.path() + "/err";
    RunResult result;
    int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(io.path() + "/out");
    result.err = ReadFile(io.path() + "/err");
    return result;
}

}  // namespace hosttest
