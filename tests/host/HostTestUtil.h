// Helpers for the substitute host's tests. They set up the host with HostSession, make folders with
// TempRoot and run simhost with RunChild, as the other tests do.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "HostSession.h"
#include "TestSupport.h"

namespace hosttest {

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The old names of TempRoot, ReadFile, WriteFile and RunChild for simhost (other branches still use them).
using scriptorion_test::ReadFile;
using scriptorion_test::WriteFile;
struct TempDir : scriptorion_test::TempRoot {  // old name
    TempDir() : TempRoot(kNothing, "simhost-test") {}
    std::string path() const { return Folder(); }
};
struct RunResult {  // old name
    int status = -1;
    std::string out, err;
};
inline RunResult RunSimhost(const std::vector<std::string>& args, const std::string& env = "") {  // old name
    scriptorion_test::ChildOptions options;
    std::istringstream assignments(env);
    for (std::string assignment; assignments >> assignment;) options.With(assignment);
    std::vector<std::string> argv = {scriptorion_test::SimhostPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    scriptorion_test::ChildResult run = scriptorion_test::RunChild(argv, options);
    return {run.exitCode, run.out, run.err};
}

}  // namespace hosttest
