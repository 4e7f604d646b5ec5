// Python inside the plugin behaves as it does standalone where it can: signals, the standard streams,
// exit handlers, numbers of other types than int and float, child processes.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "PluginSession.h"
#include "SimHost.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// The four calls a test's script does not care about.
const char kQuietCalls[] = R"(
    |    def XPluginStop(self):
    |        pass
    |    def XPluginEnable(self):
    |        pass
    |    def XPluginDisable(self):
    |        pass
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        pass
)";

// A script whose class begins with the given lines (with "|" margins) and ends with kQuietCalls.
void WriteScript(const TempRoot& root, const std::string& fileName, const std::string& text) {
    root.WriteScript(fileName, Dedent(text) + Dedent(kQuietCalls));
}

void (*HandlerOf(int signalNumber))(int) {
    struct sigaction now {};
    sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

void HostHandler(int) {}

}  // namespace

// The host's own handlers stay, and where it left a signal at its default the plugin ignores only
// SIGPIPE, and only while it runs.
TEST(StandalonePythonScenario, ABrokenPipeRaisesAndSigintStaysTheHosts) {
    for (bool hostHandles : {false, true}) {
        SCOPED_TRACE(hostHandles ? "the host handles both" : "the host left both at their defaults");
        signal(SIGPIPE, hostHandles ? HostHandler : SIG_DFL);
        signal(SIGINT, hostHandles ? HostHandler : SIG_DFL);
        TempRoot root;
        WriteScript(root, "SC_pipes.py", R"(
            |import asyncio, signal, socket
            |class Scriptorion:
            |    def XPluginStart(self):
            |        a, b = socket.socketpair()
            |        b.close()
            |        try:
            |            a.send(b'x')
            |            print('sent')
            |        except BrokenPipeError:
            |            print('broken pipe')
            |        print('SIGINT at its default:', signal.getsignal(signal.SIGINT) == signal.SIG_DFL)
            |        return 'Pipes', 'test.pipes', 'writes to a closed socket'
        )");
        {
            PluginSession session(root);
            EXPECT_EQ(HandlerOf(SIGPIPE), hostHandles ? HostHandler : SIG_IGN);
            EXPECT_EQ(HandlerOf(SIGINT), hostHandles ? HostHandler : SIG_DFL);
        }
        EXPECT_EQ(HandlerOf(SIGPIPE), hostHandles ? HostHandler : SIG_DFL);
        EXPECT_EQ(HandlerOf(SIGINT), hostHandles ? HostHandler : SIG_DFL);
        const std::string output = root.Output();
        EXPECT_NE(output.find("broken pipe\n"), std::string::npos) << output << root.Log();
        if (!hostHandles) {
            EXPECT_NE(output.find("SIGINT at its default: True\n"), std::string::npos) << output;
        }
    }
}

// The host ends its process while a script's thread is still printing: its late text is written or
// dropped, and nothing it touches is freed under it (the host exits cleanly, and under the sanitizers
// without a report).
TEST(StandalonePythonScenario, AThreadPrintingWhileTheHostExitsCorruptsNothing) {
    TempRoot root;
    WriteScript(root, "SC_chatter.py", R"(
        |import threading
        |def chatter():
        |    while True:
        |        print('tick')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        threading.Thread(target=chatter, daemon=True).start()
        |        return 'Chatter', 'test.chatter', 'prints until the end'
    )");
    // The race is won or lost at every exit: ten exits lost it at least once before the fix.
    for (int run = 0; run < 10; ++run) {
        const CommandResult result = RunCommand({SimhostPath(), "--root", root.Path(), "--frames", "3"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // What ASan, or the C library's heap checks, say when the heap is hurt.
        for (const char* report : {"AddressSanitizer", "corruption", "invalid pointer", "double free"})
            EXPECT_EQ(result.err.find(report), std::string::npos) << result.err;
    }
    EXPECT_NE(root.Output().find("tick\n"), std::string::npos);
}

// The plugin's stop is the interpreter's end: atexit handlers run there, after every XPluginStop,
// newest first, once each (an import of the next start registers them anew); one that raises is
// reported and the others still run.
TEST(StandalonePythonScenario, AtexitHandlersRunAtThePluginsStop) {
    TempRoot root;
    root.WriteScript("SC_leaving.py", R"(
        |import atexit
        |atexit.register(print, 'handler registered first')
        |@atexit.register
        |def failing():
        |    raise ValueError('handler fails')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Leaving', 'test.leaving', 'says goodbye'
        |    def XPluginStop(self):
        |        print('XPluginStop')
        |    def XPluginEnable(self):
        |        pass
        |    def XPluginDisable(self):
        |        pass
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        pass
    )");
    std::string expected;
    for (int start = 1; start <= 2; ++start) {
        { PluginSession session(root); }
        expected += "XPluginStop\nhandler registered first\n";
        EXPECT_EQ(root.Output(), expected);
        EXPECT_EQ(CountOf(root.Log(), "ValueError: handler fails"), start) << root.Log();
    }
}
