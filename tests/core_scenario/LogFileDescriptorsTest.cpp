// The two descriptors the plugin hands out for its log and output files keep their numbers for the
// whole process, and what is written to them with write(2) lands where the plugin's own texts land:
// across restarts of the scripts, a log file moved away, the output file switched off and on, and
// after the plugin's stop (then nowhere, and no file is held).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "LinkedCore.h"
#include "LogFiles.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

void Write(int fd, const std::string& text) {
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

const char kPrinter[] = R"(
    |class Scriptorion:
    |    def XPluginStart(self):
    |        print('started')
    |        return 'a', 'b', 'c'
    |    def XPluginEnable(self): return 1
    |    def XPluginDisable(self): pass
    |    def XPluginStop(self): pass
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        import sys
    |        sys.stdout.write('no newline')
    |        sys.stderr.write('half a log line')
)";

bool HeldByProcess(const std::string& folder) {
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(fd.path(), error).string().rfind(folder, 0) == 0) return true;
    }
    return false;
}

}  // namespace

TEST(LogFileDescriptors, BytesWrittenToThemLandInTheFilesThroughRestartsAndSwitches) {
    TempRoot root;
    root.WriteScript("SC_printer.py", kPrinter);
    HostSession session(root, LinkedCore());
    const int out = SC_OutputFileDescriptor();
    const int log = SC_LogFileDescriptor();
    ASSERT_GT(out, 2);
    ASSERT_GT(log, 2);
    ASSERT_NE(out, log);

    Write(out, "raw out 1\n");
    Write(log, "raw log 1\n");
    SC_WriteToLog2("plugin out\n");
    EXPECT_EQ(root.Output(), "started\nraw out 1\nplugin out\n");
    EXPECT_NE(root.Log().find("successfully loaded\nraw log 1\n"), std::string::npos) << root.Log();

    // Switched off, the output descriptor leads nowhere; switched on, back to the file.
    SC_SetOutputFileEnabled(0);
    Write(out, "while off\n");
    SC_SetOutputFileEnabled(1);
    Write(out, "raw out 2\n");
    EXPECT_EQ(root.Output(), "started\nraw out 1\nplugin out\nraw out 2\n");

    // A restart of the scripts: the same numbers; the log moved away meanwhile gets a new file.
    std::filesystem::rename(root.ScriptFolder() + "ScriptorionLog.txt", root.ScriptFolder() + "old-log.txt");
    PressReloadScripts();
    EXPECT_EQ(SC_OutputFileDescriptor(), out);
    EXPECT_EQ(SC_LogFileDescriptor(), log);
    Write(out, "raw out 3\n");
    Write(log, "raw log 3\n");
    EXPECT_EQ(root.Output(), "started\nraw out 1\nplugin out\nraw out 2\nstarted\nraw out 3\n");
    const std::string newLog = root.Log();
    EXPECT_EQ(newLog.rfind("+++ LOGGING STARTED +++\n", 0), 0u) << newLog;
    EXPECT_NE(newLog.find("successfully loaded\nraw log 3\n"), std::string::npos) << newLog;
    EXPECT_NE(ReadFile(root.ScriptFolder() + "old-log.txt").find("--- LOGGING STOPPED ---"), std::string::npos);

    // After the plugin's stop no file is held, and the descriptors still take bytes (to /dev/null).
    session.Unload();
    EXPECT_FALSE(HeldByProcess(root.ScriptFolder()));
    const std::string outBefore = root.Output(), logBefore = root.Log();
    Write(out, "after stop\n");
    Write(log, "after stop\n");
    EXPECT_EQ(root.Output(), outBefore);
    EXPECT_EQ(root.Log(), logBefore);

    // The next start points the same numbers at the files again.
    session.Load();
    Write(out, "raw out 4\n");
    EXPECT_EQ(SC_OutputFileDescriptor(), out);
    EXPECT_EQ(root.Output(), outBefore + "started\nraw out 4\n");
}

// The start of a line is in the file once control is back with the host, and before anything written
// to the descriptor asked for after it.
TEST(LogFileDescriptors, TheStartOfALineReachesTheFileWhenTheHostHasControlAgain) {
    TempRoot root;
    root.WriteScript("SC_printer.py", kPrinter);
    HostSession session(root, LinkedCore());
    simhost::SendMessage(session.Id(), XPLM_PLUGIN_XPLANE, 1, nullptr);
    EXPECT_EQ(root.Output(), "started\nno newline");
    EXPECT_EQ(root.Log().substr(root.Log().size() - 15), "half a log line");
    SC_WriteToLog2("more of it");
    Write(SC_OutputFileDescriptor(), "|raw");
    EXPECT_EQ(root.Output(), "started\nno newlinemore of it|raw");
}

// A start that finds no script folder has no file to open: the descriptors lead nowhere, and nothing
// is created.
TEST(LogFileDescriptors, WithoutAScriptFolderTheyTakeBytesAndNoFileAppears) {
    TempRoot root(false);
    HostSession session(root, LinkedCore());
    const int log = SC_LogFileDescriptor();
    const int out = SC_OutputFileDescriptor();
    ASSERT_GT(log, 2);
    Write(log, "nowhere\n");
    Write(out, "nowhere\n");
    EXPECT_FALSE(FileExists(root.ScriptFolder() + "ScriptorionLog.txt"));
    EXPECT_FALSE(FileExists(root.ScriptFolder() + "ScriptorionOutput.txt"));
}
