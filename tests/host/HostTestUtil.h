// What the substitute host's tests share besides the one way every test sets up (HostSession, TempRoot,
// RunChild, from tests/support/).
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

}  // namespace hosttest
