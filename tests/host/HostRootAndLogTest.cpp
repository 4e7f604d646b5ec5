// The simulator root as XPLMGetSystemPath reports it, and the host log kept verbatim.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "XPLMUtilities.h"

using namespace scriptorion_test;

namespace {


// Checks how the host turns a given folder into its root and how logged text reaches Log.txt below
// that root. SetRoot links the two: it fixes the path plugins read and the place of the log, and
// text logged earlier is carried into the new file. SystemPath() reads the root as a plugin would,
// from a buffer filled with 'x', so an unset root passes as empty only if the host writes the NUL.
// Root and log belong to the host, not to a test, so the tests expecting them empty need a host
// with neither set at their start.
std::string SystemPath() {
    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    XPLMGetSystemPath(buffer);
    return buffer;
}

TEST(HostRoot, RelativeRootIsMadeAbsoluteWithoutResolvingLinks) {
    TempRoot tmp{TempRoot::kNothing};
    ASSERT_EQ(mkdir((tmp.Path() + "real").c_str(), 0755), 0);
    ASSERT_EQ(symlink("real", (tmp.Path() + "link").c_str()), 0);
    // The relative cases below are resolved against the working directory, which this changes for
    // the whole process.
    ASSERT_EQ(chdir(tmp.Folder().c_str()), 0);

    struct Case {
        std::string given, expected;
    };
    // The link keeps its own name instead of becoming "real/", and an inner ".." stays as written.
    // Only a leading "./" and surplus end slashes go, so the result ends in exactly one slash and
    // "Log.txt" can be appended directly.
    const Case cases[] = {
        {"link", tmp.Path() + "link/"},
        {"./link/", tmp.Path() + "link/"},
        {"link//", tmp.Path() + "link/"},
        {"real/../link", tmp.Path() + "real/../link/"},
        {tmp.Path() + "link", tmp.Path() + "link/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        std::string error;
        ASSERT_TRUE(simhost::SetRoot(c.given, &error)) << error;
        EXPECT_EQ(simhost::Root(), c.expected);
        EXPECT_EQ(SystemPath(), c.expected);
        EXPECT_EQ(simhost::LogPath(), c.expected + "Log.txt");
    }
    EXPECT_STREQ(XPLMGetDirectorySeparator(), "/");
}

TEST(HostRoot, SetRootRefusesWhatIsNoFolder) {
    TempRoot tmp{TempRoot::kNothing};
    std::FILE* file = std::fopen((tmp.Path() + "file").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // A missing path, a regular file and an empty string; none may leave a root behind, which the
    // last check confirms.
    for (const std::string& bad : {tmp.Path() + "missing", tmp.Path() + "file", std::string()}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(simhost::SetRoot(bad, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(SystemPath(), "");  // never set
}

TEST(HostRoot, RootTooLongForTheCallersBufferIsRefused) {
    TempRoot tmp{TempRoot::kNothing};
    std::string deep = tmp.Folder();
    // Each pass adds 61 characters and creates the folder, so the final path exists and its length
    // is the only ground for refusal. It ends at 600 or more, past the 512 bytes SystemPath()
    // offers.
    while (deep.size() < 600) {
        deep += "/" + std::string(60, 'd');
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    std::string error;
    EXPECT_FALSE(simhost::SetRoot(deep, &error));
    EXPECT_NE(error.find("longer"), std::string::npos) << error;
}

TEST(HostLog, DebugStringIsAppendedVerbatimAndHostLinesGoToTheSameFile) {
    TempRoot tmp{TempRoot::kNothing};
    ASSERT_TRUE(simhost::SetRoot(tmp.Folder()));
    // The first two strings join on one line because no newline is added; the invalid UTF-8 byte
    // and the "\r\n" must also stay as they are.
    XPLMDebugString("no newline");
    XPLMDebugString(" then more\n");
    XPLMDebugString("caf\xc3\xa9 \xff raw bytes\r\n");
    XPLMDebugString("");
    XPLMDebugString(nullptr);
    // The file is complete after every call, not only at exit.
    EXPECT_EQ(ReadFile(tmp.Path() + "Log.txt"), "no newline then more\ncaf\xc3\xa9 \xff raw bytes\r\n");
    // Unlike XPLMDebugString, HostLog ends its line itself, so "tail" begins on a new one.
    simhost::HostLog("host line");
    XPLMDebugString("tail");
    EXPECT_EQ(simhost::ReadLog(), "no newline then more\ncaf\xc3\xa9 \xff raw bytes\r\nhost line\ntail");
    EXPECT_EQ(ReadFile(tmp.Path() + "Log.txt"), simhost::ReadLog());
}

TEST(HostLog, TextLoggedBeforeTheRootIsKeptAndANewRootStartsAFreshLog) {
    TempRoot tmp{TempRoot::kNothing};
    {
        // Leaves an old log in the folder; its text must be replaced, not appended to.
        std::FILE* old = std::fopen((tmp.Path() + "Log.txt").c_str(), "w");
        ASSERT_NE(old, nullptr);
        std::fputs("from an earlier run\n", old);
        std::fclose(old);
    }
    // No file exists for this text yet, so the host holds it until SetRoot and writes it ahead of
    // "late".
    XPLMDebugString("early ");
    EXPECT_EQ(simhost::ReadLog(), "early ");
    ASSERT_TRUE(simhost::SetRoot(tmp.Folder()));
    XPLMDebugString("late");
    EXPECT_EQ(ReadFile(tmp.Path() + "Log.txt"), "early late");
}

TEST(HostLog, ResetClearsRootAndLog) {
    TempRoot tmp{TempRoot::kNothing};
    ASSERT_TRUE(simhost::SetRoot(tmp.Folder()));
    XPLMDebugString("x");
    simhost::Reset();
    EXPECT_EQ(simhost::Root(), "");
    EXPECT_EQ(simhost::LogPath(), "");
    EXPECT_EQ(simhost::ReadLog(), "");
    EXPECT_EQ(SystemPath(), "");
}

}  // namespace
