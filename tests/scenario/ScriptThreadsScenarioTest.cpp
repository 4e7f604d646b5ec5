// A script's own threads: they run while the host has control, the SDK refuses them, and what they
// print reaches the files and consoles whole and in order, written by the host's thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "HostSession.h"
#include "SimHost.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Steps frames until the output file holds the text, or gives up after many.
bool FramesUntilOutputHas(const TempRoot& root, const std::string& text) {
    // 400 rounds with a 5 ms sleep give the threads at least two seconds before the test gives up.
    for (int frame = 0; frame < 400; ++frame) {
        if (root.Output().find(text) != std::string::npos) return true;
        // The threads get time to run while the host is outside the plugin; the frame that follows
        // gives their text a chance to be written.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        simhost::StepFrame();
    }
    // Catches text written during the 400th frame, which the loop no longer looks at.
    return root.Output().find(text) != std::string::npos;
}

}  // namespace

TEST(ScriptThreadsScenario, AThreadRunsWhileTheHostHasControlAndIsRefusedEverySdkCall) {
    TempRoot root;
    // work stores each outcome and sets done last; loop, called by the host, prints them once done
    // is set. The list is therefore complete when it is read, and this output does not depend on
    // printing from a thread. A call that went through would be stored as 'allowed' plus its name.
    root.WriteScript("SC_worker.py", R"(
        |import threading
        |import XPLMDataAccess, XPLMProcessing, XPLMUtilities, PythonScriptMessaging
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.done = threading.Event()
        |        self.refusals = []
        |        self.thread = threading.Thread(target=self.work, daemon=True)
        |        self.thread.start()
        |        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        return 'Worker', 'test.worker', 'a thread of its own'
        |    def work(self):
        |        calls = [(XPLMDataAccess.XPLMFindDataRef, ('sim/time/paused',)),
        |                 (XPLMProcessing.XPLMGetElapsedTime, ()),
        |                 (XPLMUtilities.XPLMDebugString, ('from a thread\n',)),
        |                 (PythonScriptMessaging.SC_CountScripts, ())]
        |        for function, args in calls:
        |            try:
        |                function(*args)
        |                self.refusals.append('allowed ' + function.__name__)
        |            except RuntimeError as error:
        |                self.refusals.append(str(error))
        |        self.done.set()
        |    def loop(self, sinceCall, sinceLoop, counter, refCon):
        |        if self.done.is_set():
        |            for refusal in self.refusals:
        |                print(refusal)
        |            print('refusals done')
        |            return 0
        |        return -1
        |    def XPluginStop(self):
        |        pass
        |    def XPluginEnable(self):
        |        pass
        |    def XPluginDisable(self):
        |        pass
        |    def XPluginReceiveMessage(self, *args):
        |        pass
    )");
    HostSession session(root, PluginLibrary());
    // The host makes no call for a while: the thread can only finish if the plugin gave the lock back.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // One frame is enough, because the loop was registered with -1.0. If the thread were not done
    // by now, loop would print nothing and the assertion below would fail.
    simhost::StepFrame();
    std::string output = root.Output();
    ASSERT_NE(output.find("refusals done"), std::string::npos) << output;
    for (const char* function : {"XPLMFindDataRef", "XPLMGetElapsedTime", "XPLMDebugString", "SC_CountScripts"})
        EXPECT_NE(output.find(std::string(function) +
                              "() called from a script's own thread: the simulator may only be called on its main "
                              "thread"),
                  std::string::npos)
            << function << "\n" << output;
    EXPECT_EQ(output.find("allowed"), std::string::npos) << output;
    // The refusal has to come before the host is reached, or the text would be in its log despite
    // the error.
    EXPECT_EQ(root.HostLog().find("from a thread"), std::string::npos);
}

TEST(ScriptThreadsScenario, WhatThreadsPrintIsWrittenWholeAndInOrderByTheHostsThread) {
    TempRoot root;
    // Three threads write 300 numbered lines each to stdout and to stderr, and a fourth raises.
    // last joins all four before it prints, so 'all printed' tells the test when to look. Its own
    // thread is kept out of self.threads, because a thread that joins itself gets a RuntimeError.
    root.WriteScript("SC_printer.py", R"(
        |import sys, threading
        |import XPLMProcessing
        |def chatter(name, count):
        |    for i in range(count):
        |        print('%s %d\n' % (name, i), end='')  # one write: other threads' writes fall between writes
        |        sys.stderr.write('%s err %d\n' % (name, i))
        |def boom():
        |    raise ValueError('thread boom')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.threads = [threading.Thread(target=chatter, args=('t%d' % n, 300)) for n in range(3)]
        |        self.threads.append(threading.Thread(target=boom))
        |        for thread in self.threads:
        |            thread.start()
        |        threading.Thread(target=self.last).start()
        |        # The host's calls into the plugin are when the threads' text gets written.
        |        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        return 'Printer', 'test.printer', 'prints from threads'
        |    def last(self):
        |        for thread in self.threads:
        |            thread.join()
        |        print('all printed')
        |    def loop(self, *args):
        |        return -1
        |    def XPluginStop(self):
        |        pass
        |    def XPluginEnable(self):
        |        pass
        |    def XPluginDisable(self):
        |        pass
        |    def XPluginReceiveMessage(self, *args):
        |        pass
    )");
    HostSession session(root, PluginLibrary());
    // Without the marker the files may still be incomplete, so the checks below would mean
    // nothing.
    ASSERT_TRUE(FramesUntilOutputHas(root, "all printed\n"));
    const std::string output = root.Output(), log = root.Log();
    for (const std::string name : {"t0", "t1", "t2"}) {
        // Lines of different threads may mix, so each thread is searched from the start of both
        // files and only its own order is checked.
        size_t outAt = 0, errAt = 0;
        for (int i = 0; i < 300; ++i) {
            // The newline belongs to the search text: 't0 1' alone would also match the start of
            // 't0 10'.
            const std::string line = name + " " + std::to_string(i) + "\n";
            const std::string errLine = name + " err " + std::to_string(i) + "\n";
            size_t nextOut = output.find(line, outAt), nextErr = log.find(errLine, errAt);
            ASSERT_NE(nextOut, std::string::npos) << line;
            ASSERT_NE(nextErr, std::string::npos) << errLine;
            // Searching on from behind the match forces line i + 1 to come later in the file than
            // line i.
            outAt = nextOut + line.size();
            errAt = nextErr + errLine.size();
        }
        // The loop shows that each line is there; the count rules out duplicates.
        EXPECT_EQ(CountOf(output, name + " "), 300) << name;
    }
    // An uncaught error of a thread is printed like any other.
    EXPECT_NE(log.find("Exception in thread"), std::string::npos) << log;
    EXPECT_NE(log.find("ValueError: thread boom"), std::string::npos) << log;
}

TEST(ScriptThreadsScenario, ACrashInsideAScriptLeavesItsPythonTracebackInTheLog) {
    TempRoot root;
    // faulthandler._sigsegv() causes a real segmentation fault and not a Python exception. It is
    // called through a helper method so that the traceback has a frame of the script to name.
    root.WriteScript("SC_crasher.py", R"(
        |import faulthandler
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Crasher', 'test.crasher', 'crashes in its flight loop'
        |    def XPluginEnable(self):
        |        self.deep_inside_the_script()
        |    def deep_inside_the_script(self):
        |        faulthandler._sigsegv()
        |    def XPluginStop(self):
        |        pass
        |    def XPluginDisable(self):
        |        pass
        |    def XPluginReceiveMessage(self, *args):
        |        pass
    )");
    // The crash ends the process that runs the script, so it happens in a child. The child uses
    // the same root, which lets the test read its log afterwards.
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "1"});
    EXPECT_NE(run.exitCode, 0);
    const std::string log = root.Log();
    EXPECT_NE(log.find("Fatal Python error: Segmentation fault"), std::string::npos) << log;
    EXPECT_NE(log.find("SC_crasher.py\", line 8 in deep_inside_the_script"), std::string::npos) << log;
}

// With --realtime the frames take the wall-clock time they stand for, so a thread that sleeps between
// its steps gets through them while the frames run (without it 10 frames pass in a few milliseconds).
TEST(ScriptThreadsScenario, RealTimeFramesGiveASleepingThreadWallClockTime) {
    TempRoot root;
    // XPluginStop clears running and then joins, so the count is final when it is printed. The
    // wait is short, as the thread checks running after each 10 ms sleep.
    root.WriteScript("SC_sleeper.py", R"(
        |import threading, time
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.steps = 0
        |        self.running = True
        |        self.thread = threading.Thread(target=self.work, daemon=True)
        |        self.thread.start()
        |        return 'Sleeper', 'test.sleeper', 'sleeps between steps'
        |    def work(self):
        |        while self.running:
        |            time.sleep(0.01)
        |            self.steps += 1
        |    def XPluginStop(self):
        |        self.running = False
        |        self.thread.join()
        |        print('steps', self.steps)
        |    def XPluginEnable(self): pass
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param): pass
    )");
    // The span includes the child's start and exit, so only a lower bound can be checked.
    // steady_clock is not affected by changes of the system time.
    const auto start = std::chrono::steady_clock::now();
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "10", "--fps", "20", "--realtime"});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(seconds, 0.45);  // 9 intervals of 1/20 s between the 10 frames
    const std::string output = root.Output();
    // rfind at position 0 tests for a prefix: the count must be the first thing in the output.
    ASSERT_EQ(output.rfind("steps ", 0), 0u) << output;
    // substr(6) skips 'steps ' and std::stoi stops at the newline. About 45 sleeps of 10 ms fit
    // into 0.45 s, so asking for 10 leaves room for a busy machine.
    EXPECT_GE(std::stoi(output.substr(6)), 10) << output;
}
