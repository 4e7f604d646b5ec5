// The host is called on its own thread only: an SDK call from any other thread ends the run loudly,
// as the simulator does.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "HostSession.h"
#include "SimHost.h"
#include "XPLMDataAccess.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"

namespace {

// Fills the three buffers the host passes in; returning 1 reports a successful start.
int StubStart(char* name, char* signature, char* description) {
    std::strcpy(name, "Threads");
    std::strcpy(signature, "test.threads");
    std::strcpy(description, "calls from threads");
    return 1;
}
int StubEnable() { return 1; }
void StubStop() {}
void StubDisable() {}
void StubMessage(XPLMPluginID, int, void*) {}

// The entries go in as start, stop, enable, disable, message, which is not the order they are
// defined in above.
scriptorion_test::PluginToLoad Stub() {
    return scriptorion_test::LinkedEntries({StubStart, StubStop, StubEnable, StubDisable, StubMessage}, "threads");
}

template <class Call>
void CallFromAnotherThread(Call call) {
    // Joined before returning, because destroying a joinable std::thread would itself terminate
    // the process.
    std::thread other(call);
    other.join();
}

}  // namespace

TEST(HostThreadDeathTest, AnSdkCallFromAnotherThreadAbortsNamingTheFunction) {
    // This style re-executes the test binary for each death test instead of continuing in a bare
    // fork, which matters once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        void (*call)();
        const char* function;
    };
    const Case cases[] = {
        {[] { XPLMGetElapsedTime(); }, "XPLMGetElapsedTime"},
        {[] { XPLMFindDataRef("sim/time/paused"); }, "XPLMFindDataRef"},
        {[] { XPLMDebugString("from a thread\n"); }, "XPLMDebugString"},
    };
    for (const Case& c : cases) {
        // The statement runs in the child process, so the session is created there, and the
        // child's stderr must match the message naming c.function.
        EXPECT_DEATH(
            {
                scriptorion_test::HostSession host(Stub());
                CallFromAnotherThread(c.call);
            },
            std::string(c.function) + " called from a thread that is not the simulator's")
            << c.function;
    }
}

// The counterpart: two of the same calls, made on the thread that created the session, must return
// normally.
TEST(HostThread, TheSimulatorsOwnThreadCallsAsUsual) {
    scriptorion_test::HostSession host(Stub());
    EXPECT_NE(XPLMFindDataRef("sim/time/paused"), nullptr);
    XPLMDebugString("on the main thread\n");
}
