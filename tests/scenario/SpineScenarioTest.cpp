// Scenarios of the plugin's start and stop: loading scripts from the script folder, the lifecycle
// calls, the log and output files, and scripts that misbehave.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <sstream>

#include "HostSession.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// A script that prints a line in each of its lifecycle calls.
const char kChattyScript[] = R"(
    |class Scriptorion:
    |    def XPluginStart(self):
    |        print('start')
    |        return 'Chatty', 'test.chatty', 'prints in every call'
    |    def XPluginStop(self):
    |        print('stop')
    |    def XPluginEnable(self):
    |        print('enable')
    |    def XPluginDisable(self):
    |        print('disable')
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        print('message', sender, message, param)
)";

}  // namespace

// The inner block ends the session before the log is read, so the lines written at the plugin's
// stop are already in the file. The other tests that read files after a block rely on the same
// order.
TEST(SpineScenario, EmptyFolderStartsWithBannerAndNoScripts) {
    TempRoot root;
    {
        HostSession session(root, PluginLibrary());
        const simhost::PluginInfo* info = simhost::FindPlugin(session.Id());
        // A null here has to end the test at once, because the next lines read through the
        // pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->enabled);
        EXPECT_EQ(info->name, "Scriptorion");
        EXPECT_EQ(info->signature, "mirrowby.projects.scriptorion");
        EXPECT_EQ(info->description, "Scriptorion Plugin");
    }
    std::string log = root.Log();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the log begins with this banner. What follows the version number is left open.
    EXPECT_EQ(log.rfind("+++ LOGGING STARTED +++\nScriptorion v1.92 ", 0), 0u) << log;
    EXPECT_NE(log.find("Before Py_Initialize()\nAfter Py_Initialize()\nBefore Modules Init\n"), std::string::npos);
    // ScriptFolder() ends in a slash, while the log names the folder without one, so the last
    // character is cut: "/a/b/" becomes "/a/b".
    EXPECT_NE(log.find("Using path below for script path\n" + root.ScriptFolder().substr(0, root.ScriptFolder().size() - 1) + "\n"),
              std::string::npos);
    EXPECT_EQ(log.find("successfully loaded"), std::string::npos);
    // The closing line is 23 characters plus two newlines, hence 25. Comparing the tail, not
    // searching for it, also proves that nothing is written after it.
    EXPECT_EQ(log.substr(log.size() - 25), "--- LOGGING STOPPED ---\n\n");
}

TEST(SpineScenario, LifecycleReachesScriptsInOrderAndOutputFileHoldsExactlyWhatTheyPrinted) {
    TempRoot root;
    root.WriteScript("SC_chatty.py", kChattyScript);
    {
        HostSession session(root, PluginLibrary());
        // The script gets the pointer's value as a plain number and nothing reads through it, so 7
        // need not be a real address. The message falls between the enable and the disable that
        // the session's end brings.
        SendFromHost(session.Id(), XPLM_MSG_PLANE_LOADED, reinterpret_cast<void*>(7));
    }
    // The whole file is compared, so a call made twice, in another order or with changed arguments
    // fails too. 0 is the sender seen for a host message and 102 the value of
    // XPLM_MSG_PLANE_LOADED.
    EXPECT_EQ(root.Output(), "start\nenable\nmessage 0 102 7\ndisable\nstop\n");
    EXPECT_NE(root.Log().find("'SC_chatty' successfully loaded\n"), std::string::npos);
}

TEST(SpineScenario, FailingScriptsAreLoggedAndTheOthersStillLoad) {
    TempRoot root;
    root.WriteScript("SC_good.py", kChattyScript);
    // This one imports without error and fails only when the class is looked up, unlike the syntax
    // error below, which stops the import itself.
    root.WriteScript("SC_noclass.py", "x = 1\n");
    root.WriteScript("SC_ctor.py", "class Scriptorion:\n    def __init__(self):\n        raise RuntimeError('ctor boom')\n");
    root.WriteScript("SC_syntax.py", "def broken(:\n");
    // In a Python module name a dot parts a package from its submodule, so this stem cannot be
    // imported as one plain module.
    root.WriteScript("SC_e.f.py", "class Scriptorion: pass\n");
    root.WriteScript("SC_bare.py", "class Scriptorion:\n    pass\n");
    root.WriteScript("SC_badstart.py", "class Scriptorion:\n    def XPluginStart(self):\n        return 42\n");
    // A name as long as a file name may be, and a name that is not UTF-8 (a Latin-1 e-acute).
    std::string longName = "SC_" + std::string(240, 'l');
    // The name is 3 + 240 + 3 = 246 bytes. The syntax error makes the log carry the stem, and the
    // check expects it whole, so a shortened name would not match.
    root.WriteScript(longName + ".py", "def broken(:\n");
    // The script writes its own module name, so the odd byte must survive twice: in the plugin's
    // load line and in text that went through Python. Both have to come out as the single byte E9.
    root.WriteScript("SC_caf\xE9.py", "import sys\nclass Scriptorion:\n    def XPluginStart(self):\n"
                                        "        sys.stderr.write(__name__ + ' started\\n')\n        return 'a', 'b', 'c'\n");
    { HostSession session(root, PluginLibrary()); }
    std::string log = root.Log();
    EXPECT_NE(log.find("'" + longName + "' failed to load\n"), std::string::npos) << log;
    EXPECT_NE(log.find("'SC_caf\xE9' successfully loaded\n"), std::string::npos) << log;
    EXPECT_NE(log.find("SC_caf\xE9 started\n"), std::string::npos) << log;
    EXPECT_NE(log.find("'SC_good' successfully loaded\n"), std::string::npos);
    EXPECT_NE(log.find("AttributeError: module 'SC_noclass' has no attribute 'Scriptorion'"), std::string::npos) << log;
    EXPECT_NE(log.find("Scriptorion Class Missing\n"), std::string::npos);
    // The two lines must be adjacent: the exception's text comes first and the plugin's own
    // summary follows it directly.
    EXPECT_NE(log.find("RuntimeError: ctor boom\nScriptorion Call failed\n"), std::string::npos) << log;
    EXPECT_NE(log.find("SyntaxError"), std::string::npos);
    EXPECT_NE(log.find("'SC_syntax' failed to load\n"), std::string::npos);
    EXPECT_NE(log.find("'SC_e.f' failed to load\n"), std::string::npos);
    // A script without the lifecycle methods is still loaded; each missing method is logged.
    EXPECT_NE(log.find("'SC_bare' successfully loaded\n"), std::string::npos);
    // XPluginReceiveMessage is not in the list, since this test sends no message.
    for (const char* method : {"XPluginStart", "XPluginEnable", "XPluginDisable", "XPluginStop"})
        EXPECT_NE(log.find(std::string("Cannot find method ") + method + "\n"), std::string::npos) << method;
    EXPECT_NE(log.find("XPluginStart must return a tuple of three texts"), std::string::npos);
    // These four lines come from SC_good alone. SC_caf writes to stderr, which goes to the log,
    // and the failing scripts add nothing here.
    EXPECT_EQ(root.Output(), "start\nenable\ndisable\nstop\n");
}

TEST(SpineScenario, CompiledOnlyScriptsLoadAfterSources) {
    TempRoot root;
    root.WriteScript("SC_src.py", "class Scriptorion:\n    def XPluginStart(self):\n        print('src')\n        return 'a','b','c'\n");
    // The source stays outside the script folder, so the compiled file is the only form of this
    // script the plugin can find.
    std::string source = root.Path() + "compiled_source.py";
    WriteFile(source, "class Scriptorion:\n    def XPluginStart(self):\n        print('compiled')\n        return 'a','b','c'\n");
    // With doraise a compile error becomes an exception and a non-zero exit code. Bytecode is tied
    // to the Python version that wrote it, so SystemPython() must match the plugin's interpreter
    // or the script won't load.
    ChildResult compiled = RunChild({SystemPython(), "-c",
                                     "import py_compile,sys; py_compile.compile(sys.argv[1], cfile=sys.argv[2], doraise=True)",
                                     source, root.ScriptFolder() + "sc_zcompiled.pyc"});
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
    { HostSession session(root, PluginLibrary()); }
    EXPECT_EQ(root.Output(), "src\ncompiled\n");
    EXPECT_NE(root.Log().find("'sc_zcompiled' successfully loaded\n"), std::string::npos);
}

TEST(SpineScenario, MissingFolderIsReportedInTheHostLogAndNoLogFileIsMade) {
    // Passing false leaves the script folder uncreated.
    TempRoot root(false);
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "2"});
    // A missing folder must not stop the host: it runs its two frames and exits normally.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("ScriptDirectoryInvalid = 1\n"), std::string::npos) << run.out;
    // Here the path keeps its trailing slash, unlike the search path line in the plugin's own log.
    std::string expected = "\n*** SCRIPTORION ERROR ***\nPath :- " + root.ScriptFolder() +
                           " does not exist.\nYou will need to create a folder called PythonScripts under the plugins folder\n"
                           "*** SCRIPTORION ERROR ***\n\n";
    EXPECT_NE(root.HostLog().find(expected), std::string::npos) << root.HostLog();
    EXPECT_FALSE(FileExists(root.ScriptFolder() + "ScriptorionLog.txt"));
}

TEST(SpineScenario, PresentFolderPrintsValidLineOnStdout) {
    TempRoot root;
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("ScriptDirectoryInvalid = 0\n"), std::string::npos) << run.out;
}

TEST(SpineScenario, SecondLoadInOneProcessLeavesTwoBannersAndRunsEditedScript) {
    TempRoot root;
    root.WriteScript("SC_v.py", "class Scriptorion:\n    def XPluginStart(self):\n        print('v1')\n        return 'a','b','c'\n");
    { HostSession first(root, PluginLibrary()); }
    // The new text has the same length as the old and may be written within the same second.
    // Python's usual bytecode cache compares just size and whole-second time, so it could take old
    // code for current; the second start must run the new source regardless.
    root.WriteScript("SC_v.py", "class Scriptorion:\n    def XPluginStart(self):\n        print('v2')\n        return 'a','b','c'\n");
    { HostSession second(root, PluginLibrary()); }
    // Two banners mean that the second start appends to the log and does not empty it.
    EXPECT_EQ(CountOf(root.Log(), "+++ LOGGING STARTED +++\n"), 2);
    EXPECT_EQ(CountOf(root.Log(), "--- LOGGING STOPPED ---\n\n"), 2);
    EXPECT_EQ(root.Output(), "v1\nv2\n");
}

TEST(SpineScenario, StderrGoesToTheLogAndStdoutToTheOutputFileWhole) {
    TempRoot root;
    // The raw string hands the backslash escapes to Python unchanged, so it is Python that builds
    // the lone surrogates.
    root.WriteScript("SC_streams.py", R"(
        |import sys
        |class Scriptorion:
        |    def XPluginStart(self):
        |        sys.stderr.write('to the log\n')
        |        sys.stderr.write('lone \ud800 surrogate\n')
        |        print('x' * 1000)
        |        print('lone \ud800')
        |        print('caf\u00e9', 'bad\udcff', flush=True)
        |        n = sys.stdout.write('len')
        |        print()
        |        print(n, sys.stdout.encoding, sys.stdout.isatty())
        |        return 'a', 'b', 'c'
    )");
    { HostSession session(root, PluginLibrary()); }
    EXPECT_NE(root.Log().find("to the log\nlone \\ud800 surrogate\n"), std::string::npos) << root.Log();
    EXPECT_EQ(root.Output(), std::string(1000, 'x') + "\nlone \\ud800\ncaf\xC3\xA9 bad\xFF\nlen\n3 utf-8 False\n");
}

TEST(SpineScenario, ScriptFolderNameWithQuoteLoadsAndRunsNothingFromTheName) {
    // Were the folder name run as code, this would create the file "quote-marker" in the working
    // folder, which is made the root, so no leftover of another run and no unwritable folder counts.
    const std::string marker = "quote-marker";
    // The name is valid Python once quoted (a backslash before "q" is no escape), so running it
    // would really make the file. The backslash is an ordinary character of a folder name here: the
    // search path must keep it.
    TempRoot root(true, "q'); open('" + marker + "', 'w'); ('\\q");
    // The marker is a relative name, so looking for it under the root proves something only if
    // this change of folder succeeded.
    ASSERT_EQ(chdir(root.Path().c_str()), 0);
    root.WriteScript("SC_quoted.py", "class Scriptorion:\n    def XPluginStart(self):\n        print('loaded')\n        return 'a','b','c'\n");
    { HostSession session(root, PluginLibrary()); }
    EXPECT_EQ(root.Output(), "loaded\n");
    EXPECT_FALSE(FileExists(root.Path() + marker));
    std::string folder = root.ScriptFolder();
    // The folder name holds one backslash, and the log must show it neither doubled nor dropped.
    EXPECT_NE(root.Log().find("Using path below for script path\n" + folder.substr(0, folder.size() - 1) + "\n"),
              std::string::npos) << root.Log();
}

TEST(SpineScenario, StandardLibraryExtensionModulesWork) {
    TempRoot root;
    // The imports stand at module level, so a library that cannot be loaded keeps the whole script
    // from loading and leaves the output empty.
    root.WriteScript("SC_stdlib.py", R"(
        |import ctypes, sqlite3, logging, json, decimal, sys
        |logging.basicConfig(level=logging.INFO)
        |class Scriptorion:
        |    def XPluginStart(self):
        |        db = sqlite3.connect(':memory:')
        |        db.execute('create table t (v)')
        |        db.execute('insert into t values (41)')
        |        print(db.execute('select v + 1 from t').fetchone()[0])
        |        print(ctypes.sizeof(ctypes.c_void_p), json.dumps({'a': 1}), decimal.Decimal('1.10') + 1)
        |        logging.info('logged line')
        |        print(sys.executable)
        |        return 'a', 'b', 'c'
    )");
    { HostSession session(root, PluginLibrary()); }
    // 41 + 1 gives 42, 8 is the pointer size of a 64-bit process, and the decimal sum keeps its
    // two places. sys.executable must name the Python program, not the host that embeds it.
    EXPECT_EQ(root.Output(), "42\n8 {\"a\": 1} 2.10\n" + SystemPython() + "\n");
    // basicConfig() logs to stderr by default, which is why the line lands in the plugin's log.
    EXPECT_NE(root.Log().find("INFO:root:logged line\n"), std::string::npos) << root.Log();
}

TEST(SpineScenario, SysExitInScriptCallsLeavesTheHostRunning) {
    TempRoot root;
    // sys.exit() raises SystemExit, and Python's standard PyErr_Print() ends the process on it.
    // The session runs inside the test process, so a plugin that reported it that way would take
    // the test down.
    root.WriteScript("SC_exit_ctor.py", "import sys\nclass Scriptorion:\n    def __init__(self):\n        sys.exit(3)\n");
    root.WriteScript("SC_exit_start.py", "import sys\nclass Scriptorion:\n    def XPluginStart(self):\n        sys.exit('from start')\n");
    // The start returns a valid tuple, so the script is loaded when its enable raises; its
    // XPluginStop must still be called.
    root.WriteScript("SC_exit_enable.py",
                     "import sys\nclass Scriptorion:\n    def XPluginStart(self):\n        return 'a','b','c'\n"
                     "    def XPluginEnable(self):\n        raise SystemExit(5)\n    def XPluginStop(self):\n        print('stopped')\n");
    {
        HostSession session(root, PluginLibrary());
        simhost::StepFrames(3);
    }
    std::string log = root.Log();
    EXPECT_NE(log.find("SystemExit: 3\nScriptorion Call failed\n"), std::string::npos) << log;
    EXPECT_NE(log.find("SystemExit: from start\n"), std::string::npos);
    EXPECT_NE(log.find("SystemExit: 5\n"), std::string::npos);
    EXPECT_NE(log.find("Traceback (most recent call last):"), std::string::npos);
    EXPECT_EQ(root.Output(), "stopped\n");
}

TEST(SpineScenario, InputRaisesEOFErrorInsteadOfBlocking) {
    TempRoot root;
    root.WriteScript("SC_input.py", R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        try:
        |            input('name? ')
        |        except EOFError:
        |            print('eof')
        |        return 'a', 'b', 'c'
    )");
    // The process's own stdin holds a line: a script reading the real stdin would get it, whatever
    // stdin the test runner happens to give (often an empty one that ends at once).
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The 6 bytes fit in the pipe's buffer, so the write returns though nobody is reading yet.
    ASSERT_EQ(write(pipeEnds[1], "typed\n", 6), 6);
    // With the write end closed, a reader that goes past the line gets end of file and does not
    // hang.
    close(pipeEnds[1]);
    int savedStdin = dup(0);
    ASSERT_GE(dup2(pipeEnds[0], 0), 0);
    close(pipeEnds[0]);
    { HostSession session(root, PluginLibrary()); }
    // The runner's stdin is put back before the check, so later tests have it whatever the result.
    dup2(savedStdin, 0);
    close(savedStdin);
    // The prompt has no newline, so "eof" follows on the same line. Had input() read the typed
    // line, "eof" would be missing.
    EXPECT_EQ(root.Output(), "name? eof\n");
}

TEST(SpineScenario, ModulesHaveBuiltinSpecsAndOnlyFunctionsInTheirNamespace) {
    TempRoot root;
    // find_spec() raises ValueError for an imported module whose __spec__ is None, so that line
    // also proves a spec is set. The last line counts how often the final search path entry
    // occurs; 1 means it was not added twice.
    root.WriteScript("SC_inspect.py", R"(
        |import sys, importlib.util, MirrowbyUtilities as m
        |class Scriptorion:
        |    def XPluginStart(self):
        |        print(m.__spec__.origin, importlib.util.find_spec('MirrowbyUtilities').name)
        |        print(sorted(k for k in vars(m) if not k.startswith('__')))
        |        print(m.MirrowbyPrint('hello'), m.MirrowbyClearPrint(), m.PrintStdout.__doc__)
        |        print(sys.path.count(sys.path[-1]))
        |        return 'a', 'b', 'c'
    )");
    { HostSession session(root, PluginLibrary()); }
    EXPECT_EQ(root.Output(),
              "built-in MirrowbyUtilities\n"
              "['MirrowbyClearDisplay', 'MirrowbyClearPrint', 'MirrowbyDisplay', 'MirrowbyPrint', 'PrintStderr', 'PrintStdout']\n"
              "0 0 Prints to stdout\n1\n");
}

TEST(SpineScenario, PluginExportsExactlyTheFiveEntryPoints) {
    // --defined-only drops the symbols the plugin imports. Those have no address, which would
    // shift the three fields read below.
    ChildResult nm = RunChild({"/usr/bin/nm", "-D", "--defined-only", PluginPath()});
    ASSERT_EQ(nm.exitCode, 0) << nm.err;
    std::vector<std::string> functions;
    std::istringstream lines(nm.out);
    for (std::string address, kind, name; lines >> address >> kind >> name;)
        if (kind == "T" || kind == "t" || kind == "W") functions.push_back(name);
    std::sort(functions.begin(), functions.end());
    // An extra exported function fails this as surely as a missing one. Symbols of other kinds,
    // such as data, were passed over above.
    EXPECT_EQ(functions, (std::vector<std::string>{"XPluginDisable", "XPluginEnable", "XPluginReceiveMessage",
                                                    "XPluginStart", "XPluginStop"}));
}

// The log files stay open while the plugin runs, yet every text is in the file the moment it is
// written: a later script's start reads what was written before it. The plugin's stop lets both go.
TEST(SpineScenario, TextsReachTheLogFilesAsWrittenAndThePluginsStopLetsThemGo) {
    TempRoot root;
    root.WriteScript("SC_a.py", R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        print('a started')
        |        return 'A', 'test.a', 'prints'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): return 1
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param): pass
    )");
    // This relies on SC_a starting first. SC_b finds its own load line as well, so that line is
    // written before XPluginStart is called. Its print comes after both reads, so the output still
    // holds just SC_a's text.
    root.WriteScript("SC_b.py", R"(
        |import os
        |class Scriptorion:
        |    def XPluginStart(self):
        |        folder = os.path.dirname(os.path.abspath(__file__))
        |        log = open(os.path.join(folder, 'ScriptorionLog.txt')).read()
        |        out = open(os.path.join(folder, 'ScriptorionOutput.txt')).read()
        |        print('b sees', "'SC_a' successfully loaded" in log, "'SC_b' successfully loaded" in log, out == 'a started\n')
        |        return 'B', 'test.b', 'reads'
        |    def XPluginStop(self): pass
        |    def XPluginEnable(self): return 1
        |    def XPluginDisable(self): pass
        |    def XPluginReceiveMessage(self, sender, message, param): pass
    )");
    // Lists the files under the script folder that this process holds open, by following the links
    // in /proc/self/fd. A file open through two descriptors appears twice and would fail the
    // comparison.
    auto held = [&] {
        std::vector<std::string> files;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            // A descriptor may be gone by the time its link is read. The error code form then
            // gives an empty path, which the prefix test skips, where the other form would throw.
            std::string target = std::filesystem::read_symlink(fd.path(), error).string();
            if (target.rfind(root.ScriptFolder(), 0) == 0) files.push_back(target);
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    std::vector<std::string> heldWhileRunning;
    {
        HostSession session(root, PluginLibrary());
        // This has to be taken while the session lives; after the block the same call must find
        // nothing.
        heldWhileRunning = held();
    }
    EXPECT_EQ(root.Output(), "a started\nb sees True True True\n");
    EXPECT_EQ(heldWhileRunning, (std::vector<std::string>{root.ScriptFolder() + "ScriptorionLog.txt",
                                                          root.ScriptFolder() + "ScriptorionOutput.txt"}));
    EXPECT_EQ(held(), std::vector<std::string>{});
    EXPECT_EQ(root.Log().substr(root.Log().size() - 25), "--- LOGGING STOPPED ---\n\n");
}
