// Running a program in a child process, as a user runs it from a shell (no shell in between): simhost
// with the plugin, this build's tools, the system's Python. What it wrote and how it ended come back.
#pragma once

#include <string>
#include <vector>

namespace scriptorion_test {

// How a child runs besides its arguments.
class ChildOptions {
public:
    // "NAME=value", added to this process's environment for the child (a name it has already is replaced).
    ChildOptions& With(const std::string& assignment) {
        environment.push_back(assignment);
        return *this;
    }
    // Relative paths the program writes land in this folder ("" keeps this process's).
    ChildOptions& In(const std::string& folder) {
        workingFolder = folder;
        return *this;
    }
    // A child still running after this long is killed: the test fails with what it wrote so far instead
    // of hanging until the suite's own limit ends the whole test binary.
    ChildOptions& TimeoutSeconds(int seconds) {
        timeoutSeconds = seconds;
        return *this;
    }

    std::vector<std::string> environment;
    std::string workingFolder;
    int timeoutSeconds = 240;
};

struct ChildResult {
    int exitCode = -1;  // the exit status; 128 + the signal's number when a signal ended it
    bool timedOut = false;
    std::string out;
    std::string err;
};

// argv[0] is the program's path.
ChildResult RunChild(const std::vector<std::string>& argv, const ChildOptions& options = ChildOptions());

}  // namespace scriptorion_test
