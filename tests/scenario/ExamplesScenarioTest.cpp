// The bundled examples are what a newcomer runs first (./run demo): they must keep working.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"

using namespace scriptorion_test;

// Runs the example scripts end to end in a child simhost process and judges them only by what they
// leave behind. The examples are copied into a temporary root, and five frames are run with one
// message and a file of input events. The checks then follow the evidence: exit code and printed
// value first, then the scripts' output, the screen text and the log.
TEST(ExamplesScenario, DemoRootRunsWithOneIntendedTraceback) {
    TempRoot root;
    // Working on a copy keeps the run's files out of the source tree. Without overwrite_existing,
    // the copy would throw on any file the root already holds.
    std::filesystem::copy(SourceDir() + "/examples/Resources", root.Path() + "Resources",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "5", "--message", "102:0",
                                "--events", SourceDir() + "/examples/demo-events.txt", "--print",
                                "examples/panel/clicks", "--screen-text", root.Path() + "screen.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("examples/panel/clicks = 2\n"), std::string::npos) << run.out;
    std::string output = root.Output();
    for (const char* line : {"Hello from XPluginStart\n", "Hello got message 102 from plugin 0\n",
                             "Clock tick 2 at frame 4", "Panel clicked at 160 310", "Form button pressed\n",
                             "Form check box on\n", "Form text 'Seattle'\n", "Goodbye from XPluginStop\n",
                             "Command examples/modern/hello began\n", "Terrain under the aircraft: "})
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    // The demo ends with the control panel open (100 pixels up), its consoles cleared and the first
    // script described.
    const std::string screen = ReadFile(root.Path() + "screen.txt");
    for (const char* line : {"570 530 Script Information\n", "570 506 Name :- Form\n",
                             "570 494 Signature :- examples.form\n",
                             "570 482 Description :- A window of standard widgets\n"})
        EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
    std::string log = root.Log();
    // Exactly one traceback is allowed, the KeyError checked next, so a second failing example
    // breaks the count even if the run exits with 0.
    EXPECT_EQ(CountOf(log, "Traceback"), 1) << log;
    EXPECT_NE(log.find("KeyError: 'altitude'"), std::string::npos);
    EXPECT_EQ(log.find("Cannot find method"), std::string::npos) << log;
}
