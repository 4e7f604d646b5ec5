// The child runner every test that runs a program relies on: what the child is given and how it ended.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

#include "ChildProcess.h"
#include "TestSupport.h"

using namespace scriptorion_test;

TEST(ChildRunner, GivesTheChildItsEnvironmentAndFolderAndReportsHowItEnded) {
    TempRoot folder(TempRoot::kNothing);
    // Set in the parent first, so the "replaced" expected below shows that With() overrides an
    // inherited variable.
    setenv("SCRIPTORION_CHILD_PROBE", "inherited", 1);
    const char* script = "echo \"$SCRIPTORION_CHILD_PROBE $SCRIPTORION_OWN\"; pwd; echo err >&2; exit 3";
    ChildResult run = RunChild({"/bin/sh", "-c", script}, ChildOptions()
                                                              .With("SCRIPTORION_CHILD_PROBE=replaced")
                                                              .With("SCRIPTORION_OWN=own")
                                                              .In(folder.Path()));
    unsetenv("SCRIPTORION_CHILD_PROBE");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, "replaced own\n" + folder.Folder() + "\n");
    EXPECT_EQ(run.err, "err\n");

    // The shell kills itself with SIGKILL: a death by signal n is reported as 128 + n, here 137.
    EXPECT_EQ(RunChild({"/bin/sh", "-c", "kill -9 $$"}).exitCode, 128 + 9);
    EXPECT_EQ(RunChild({"/no/such/program"}).exitCode, 127);
}

TEST(ChildRunner, AChildPastItsTimeoutIsKilledAndTheTestFails) {
    ChildResult run;
    auto started = std::chrono::steady_clock::now();
    // RunChild itself records the failure, and the macro absorbs it, provided its text contains
    // "was killed". Through exec, sleep takes over the shell's process, so killing that one
    // process ends the sleep too.
    EXPECT_NONFATAL_FAILURE(
        run = RunChild({"/bin/sh", "-c", "echo begun; exec sleep 60"}, ChildOptions().TimeoutSeconds(1)), "was killed");
    // Well above the 1 second timeout, for slow machines, yet below the 60 second sleep.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(run.timedOut);
    // Output from before the kill is kept.
    EXPECT_EQ(run.out, "begun\n");
}
