// The editor stubs in stubs/ must say what the live modules are: a script inside the substitute host
// compares every stub with its module (names, constant values, parameter counts) and writes what it found.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "TestSupport.h"

using namespace scriptorion_test;
namespace fs = std::filesystem;

namespace {

// Every module the plugin registers, read from its module table (one row `{"Name", ...}` a module): a
// module added there without a stub fails the check.
std::set<std::string> PluginModules() {
    std::set<std::string> names;
    const std::string table = ReadFile(SourceDir() + "/core/ModuleTable.cpp");
    // A row starting {"XPLMCamera", gives XPLMCamera through the capture group. The pattern needs
    // word characters, a quote, a comma and a space, so a row laid out differently adds nothing to
    // the set.
    const std::regex row(R"re(\{"(\w+)", )re");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// The script's report sorted by line prefix, with the whole text kept so that a failed check can
// print it.
struct StubReport {
    std::set<std::string> checked, notLive;
    std::vector<std::string> mismatches;
    std::string text;
};

// Runs the checking script in a fresh root against the stubs in `stubFolder`.
StubReport CheckStubs(const std::string& stubFolder) {
    TempRoot root;
    // The stub folder reaches the script as an assignment put in front of its source. It is a raw
    // string in single quotes, so the path must not contain a single quote.
    WriteFile(root.ScriptFolder() + "SC_StubCheck.py",
              "STUBS = r'" + stubFolder + "'\n" + ReadFile(SourceDir() + "/tests/scenario/fixtures/SC_StubCheck.py"));
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "1"});
    // EXPECT is used because gtest's fatal ASSERT macros need a function that returns void.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    StubReport report;
    report.text = ReadFile(root.ScriptFolder() + "StubCheck.txt");
    EXPECT_FALSE(report.text.empty()) << root.Log();
    std::istringstream lines(report.text);
    for (std::string line; std::getline(lines, line);) {
        // The offsets are the prefix lengths: "checked XPLMCamera" cut at 8 leaves XPLMCamera. A
        // line with neither prefix counts as a mismatch, so unexpected output is kept instead of
        // dropped.
        if (line.rfind("checked ", 0) == 0) report.checked.insert(line.substr(8));
        else if (line.rfind("not live ", 0) == 0) report.notLive.insert(line.substr(9));
        else report.mismatches.push_back(line);
    }
    return report;
}

}  // namespace

TEST(StubsScenario, EveryStubMatchesItsLiveModule) {
    StubReport report = CheckStubs(SourceDir() + "/stubs");
    EXPECT_TRUE(report.mismatches.empty()) << report.text;
    const std::set<std::string> modules = PluginModules();
    // Without this floor, an empty module set and a report with no checked lines would compare
    // equal below.
    ASSERT_GE(modules.size(), 20u) << "the module table was not read";
    EXPECT_EQ(report.checked, modules) << report.text;
    EXPECT_TRUE(report.notLive.empty()) << report.text;
}

TEST(StubsScenario, ADoctoredStubIsCaught) {
    TempRoot copy(false, "stubs");
    // Without the recursive option this copies the files directly in the folder, not those in
    // subfolders. Working on a copy keeps the edits below out of the source tree.
    fs::copy(SourceDir() + "/stubs", copy.Path() + "stubs");
    std::string camera = copy.Path() + "stubs/XPLMCamera.pyi";
    std::string text = ReadFile(camera);
    // Replaces the first match. A failed ASSERT leaves just the lambda, so the test would go on
    // with the text as it was.
    auto replace = [&text](const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("xplm_ControlCameraForever: Final = 2", "xplm_ControlCameraForever: Final = 3");
    replace("def XPLMDontControlCamera(script: object)", "def XPLMDontControlCamera(script: object, extra: int)");
    // A rename is reported twice, as a live function missing from the stub and as a stub function
    // that is not live. That is why five edits give six mismatches.
    replace("def XPLMIsCameraBeingControlled", "def XPLMIsCameraBeingWatched");
    text += "xplm_ControlCameraSometimes: Final = 4\n";
    WriteFile(camera, text);
    fs::remove(copy.Path() + "stubs/MirrowbyUtilities.pyi");

    StubReport report = CheckStubs(copy.Path() + "stubs");
    std::string all;
    for (const std::string& line : report.mismatches) all += line + "\n";
    for (const char* expected :
         {"MISMATCH XPLMCamera: constant xplm_ControlCameraForever is 3 in the stub, 2 live",
          "MISMATCH XPLMCamera: XPLMDontControlCamera has 2 parameters in the stub, its parse takes 1",
          "MISMATCH XPLMCamera: function XPLMIsCameraBeingControlled is live but not in the stub",
          "MISMATCH XPLMCamera: function XPLMIsCameraBeingWatched is in the stub but not live",
          "MISMATCH XPLMCamera: constant xplm_ControlCameraSometimes is in the stub but not live",
          "MISMATCH MirrowbyUtilities: a live module without a stub"})
        EXPECT_NE(all.find(std::string(expected) + "\n"), std::string::npos) << expected << "\n" << all;
    EXPECT_EQ(report.mismatches.size(), 6u) << all;
}
