// The simhost command line: a full run with the fixture plugin, and every way a run is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "HostTestUtil.h"

using namespace scriptorion_test;

namespace {

using hosttest::Lines;

// simhost runs as a child process, and the log the fixture writes gives the order of events. Both
// ways of giving an option are used: a separate value and one after "=".
TEST(HostSimhost, RunsTheLifecycleSendsMessagesBeforeFramesAndEchoesTheLog) {
    TempRoot root{TempRoot::kNothing};
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--frames", "5",
                         "--fps", "50", "--message", "102", "--message=104:-12"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string log = ReadFile(root.Path() + "Log.txt");
    EXPECT_EQ(run.out, log);  // the echo is the log
    std::vector<std::string> lines = Lines(log);
    // This is an ASSERT because the lines are read by index below. A shorter log would otherwise
    // be read past its end.
    ASSERT_EQ(lines.size(), 8u) << log;
    EXPECT_EQ(lines[0], "fixture: start root=" + root.Path() + " sep=/");
    EXPECT_EQ(lines[2], "fixture: enable");
    // A message given without ":param" arrives with param 0, and the sender 0 is the simulator
    // itself.
    EXPECT_EQ(lines[3], "fixture: message from=0 msg=102 param=0");
    EXPECT_EQ(lines[4], "fixture: message from=0 msg=104 param=-12");
    // Five frames at 50 per second are 5 / 50 = 0.1 simulated seconds, and the plugin is disabled
    // only after the last of them.
    EXPECT_EQ(lines[5], "fixture: disable time=0.1000");
    EXPECT_EQ(lines[6], "fixture: stop");
}

TEST(HostSimhost, RefusedStartIsLoggedAndTheRunStillEnds) {
    TempRoot root{TempRoot::kNothing};
    // The variable makes the fixture refuse to start. The message is given so that the test can
    // show it is not delivered to a plugin that did not start.
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--message", "102"},
                        ChildOptions().With("FIXTURE_START_RESULT=0"));
    // A refused start is not a failed run: the exit code stays 0 and only the log tells of it.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string log = ReadFile(root.Path() + "Log.txt");
    EXPECT_NE(log.find("Start refused: "), std::string::npos) << log;
    for (const char* never : {"fixture: enable", "fixture: message", "fixture: disable", "fixture: stop"})
        EXPECT_EQ(log.find(never), std::string::npos) << never;
}

TEST(HostSimhost, BadCommandLinesExitTwoWithOneLine) {
    TempRoot root{TempRoot::kNothing};
    const std::string plugin = HOST_FIXTURE_PLUGIN;
    struct Case {
        std::vector<std::string> args;
        const char* expected;  // part of the one stderr line
    };
    // Each case has one thing wrong, so the text looked for can come only from that. 99999999999
    // and 3000000000 do not fit a 32-bit int, "inf" reads as a number but is not finite, "102:"
    // has an empty param, and "1x" has text after its number.
    const std::vector<Case> cases = {
        {{"--plugin", plugin}, "--root"},
        {{"--root", root.Path() + "missing", "--plugin", plugin}, "not a folder"},
        {{"--root", root.Folder(), "--plugin", root.Path() + "none.xpl"}, "no plugin file"},
        {{"--root", root.Folder(), "--plugin", HOST_FIXTURE_PLUGIN_NO_MESSAGE}, "XPluginReceiveMessage"},
        {{"--root", root.Folder(), "--plugin", plugin, "--bogus"}, "unknown option --bogus"},
        {{"--root", root.Folder(), "--plugin", plugin, "stray"}, "unexpected argument stray"},
        {{"--root", root.Folder(), "--plugin", plugin, "--frames"}, "needs a value"},
        {{"--root", root.Folder(), "--plugin", plugin, "--frames", "x3"}, "--frames"},
        {{"--root", root.Folder(), "--plugin", plugin, "--frames", "-1"}, "--frames"},
        {{"--root", root.Folder(), "--plugin", plugin, "--frames", "99999999999"}, "--frames"},
        {{"--root", root.Folder(), "--plugin", plugin, "--fps", "0"}, "--fps"},
        {{"--root", root.Folder(), "--plugin", plugin, "--fps", "inf"}, "--fps"},
        {{"--root", root.Folder(), "--plugin", plugin, "--message", "102:"}, "--message"},
        {{"--root", root.Folder(), "--plugin", plugin, "--message", "1x"}, "--message"},
        {{"--root", root.Folder(), "--plugin", plugin, "--message", "3000000000"}, "--message"},
        {{"--root", root.Folder(), "--plugin", plugin, "--help=yes"}, "takes no value"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        // A failure then names the command line it belongs to, as all cases share the same checks.
        SCOPED_TRACE(shown);
        std::vector<std::string> argv = {SimhostPath()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto run = RunChild(argv);
        EXPECT_EQ(run.exitCode, 2);
        std::vector<std::string> lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        // rfind from position 0 can match only at the start, so this checks the prefix.
        EXPECT_EQ(lines[0].rfind("simhost: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
    }
}

// Help needs no --root and goes to stdout, unlike the refusals above, which go to stderr.
TEST(HostSimhost, HelpPrintsUsageAndExitsZero) {
    auto run = RunChild({SimhostPath(), "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("usage: simhost --root DIR", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

// Calls the parser directly, without a child process, so the parsed values themselves can be
// checked.
TEST(HostCommandLine, DefaultsAndRepeatedMessages) {
    simhost::CommandLine parsed;
    std::string error;
    const char* minimal[] = {"simhost", "--root", "r"};
    ASSERT_TRUE(simhost::ParseCommandLine(3, minimal, &parsed, &error)) << error;
    EXPECT_EQ(parsed.frames, 1);
    EXPECT_EQ(parsed.fps, 60.0);
    EXPECT_EQ(parsed.plugin, "");
    EXPECT_TRUE(parsed.messages.empty());

    // The 11 passed below must equal the number of entries here, program name included. "-3"
    // follows --message and so is taken as its value, not as an option.
    const char* full[] = {"simhost", "--root=a", "--root", "b", "--frames=0", "--fps", "12.5",
                          "--message", "7:9223372036854775807", "--message", "-3"};
    ASSERT_TRUE(simhost::ParseCommandLine(11, full, &parsed, &error)) << error;
    EXPECT_EQ(parsed.root, "b");  // the last one given wins
    // Zero frames is accepted, while -1 is refused above.
    EXPECT_EQ(parsed.frames, 0);
    EXPECT_EQ(parsed.fps, 12.5);
    ASSERT_EQ(parsed.messages.size(), 2u);
    EXPECT_EQ(parsed.messages[0].message, 7);
    // The largest param must survive whole. The number in the text equals INTPTR_MAX only where
    // pointers have 64 bits.
    EXPECT_EQ(parsed.messages[0].param, INTPTR_MAX);
    EXPECT_EQ(parsed.messages[1].message, -3);
    EXPECT_EQ(parsed.messages[1].param, 0);
}

}  // namespace
