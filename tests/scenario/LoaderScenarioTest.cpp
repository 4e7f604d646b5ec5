// lin.xpl runs the core for the Python the system has, the newest first; when no core can load it says
// in the simulator's log what is missing and refuses to start, and the host goes on.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "HostSession.h"
#include "SimHost.h"
#include "TestSupport.h"

using namespace scriptorion_test;
namespace fs = std::filesystem;

namespace {

// Each case copies lin.xpl and a chosen set of core libraries into a temporary root, loads the
// plugin into the simulated host within this process, and compares the host's log, the plugin's
// description and the script's output with what is expected. The cores are the one built for
// PYTHON_VERSION and fixtures that lack either their Python or another library. Two separate tests
// load the plugin twice in one process and read the libraries that the built files name as needed.
// The version text, in the form used in libpython file names, goes into paths and expected
// messages alike.
const std::string kPython = PYTHON_VERSION;
// Built from kPython, so it has to stay below it: objects at this level are initialised in the
// order they are written.
const std::string kCoreName = "scriptorion-python" + kPython + ".so";

std::string BuiltCore() { return (fs::path(PluginPath()).parent_path() / kCoreName).string(); }
// FixtureCore("absent-python", "3.99") gives absent-python/scriptorion-python3.99.so under
// FIXTURE_CORES. No separator is added after FIXTURE_CORES, so it has to end with one.
std::string FixtureCore(const std::string& folder, const std::string& python) {
    return std::string(FIXTURE_CORES) + folder + "/scriptorion-python" + python + ".so";
}

// The loader and the given cores, as an unpacked archive lays them out in ROOT; answers lin.xpl's path.
std::string InstallPlugin(const TempRoot& root, const std::vector<std::string>& cores) {
    fs::path folder = fs::path(root.Path()) / "Resources/plugins/Scriptorion/64";
    fs::create_directories(folder);
    fs::copy_file(PluginPath(), folder / "lin.xpl");
    // Cores lose their source folder here, and copy_file throws if the name is already taken. One
    // case therefore cannot hold two cores for the same version, such as BuiltCore() and the
    // absent-library fixture for kPython.
    for (const std::string& core : cores) fs::copy_file(core, folder / fs::path(core).filename());
    return (folder / "lin.xpl").string();
}

// The raw string keeps the bar and the spaces before it on each line, so the text is Python only
// once that margin is removed. The printed word is what the tests use to tell how often the script
// started.
const char kScript[] = R"(
    |class Scriptorion:
    |    def XPluginStart(self):
    |        print('started')
    |        return 'Probe', 'tests.probe', 'Says it started'
    |    def XPluginEnable(self): pass
    |    def XPluginDisable(self): pass
    |    def XPluginStop(self): pass
    |    def XPluginReceiveMessage(self, sender, message, param): pass
)";

struct LoaderCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // The order does not decide which is tried first: the case with the missing library lists
    // kPython before 3.99, yet its log has to name 3.99 first.
    std::vector<std::string> cores;
    std::vector<std::string> hostLog;  // in this order in Log.txt
    std::string refusal;               // the description of a refused start; empty: it starts
};

// googletest finds this by argument type; without it a failing case would be printed as raw bytes.
void PrintTo(const LoaderCase& c, std::ostream* out) { *out << c.name; }

class LoaderScenario : public ::testing::TestWithParam<LoaderCase> {};

// The cases rely on 3.99 being newer than kPython and not installed. They separate two reasons for
// refusal: an absent Python brings install commands, while a present one whose core does not load
// brings the name of the missing library, and advice to build a core if no Python is absent.
std::vector<LoaderCase> Cases() {
    const std::string absent = "Scriptorion: Python 3.99: the system has no libpython3.99.so.1.0\n";
    return {
        {"NewestPythonThePresentOneSkippingAnAbsentNewer",
         {FixtureCore("absent-python", "3.99"), BuiltCore()},
         {"Scriptorion: skipped Python 3.99: the system has no libpython3.99.so.1.0\n",
          "Scriptorion: runs core " + kCoreName + " for Python " + kPython + " (libpython" + kPython + ".so.1.0)\n"},
         ""},
        {"AbsentPythonNamesItsInstallCommands",
         {FixtureCore("absent-python", "3.99")},
         {"Scriptorion: cannot start: no Python it can run on; looked for Python 3.99 (the cores in ", absent,
          "Scriptorion: to install Python 3.99 on Debian or Ubuntu: sudo apt install libpython3.99\n",
          "Scriptorion: to install Python 3.99 on Fedora: sudo dnf install 'libpython3.99.so.1.0()(64bit)'\n",
          "Start refused: "},
         "Not started: needs Python 3.99 (see Log.txt)"},
        {"CoreOfThePresentPythonLackingALibraryNamesIt",
         {FixtureCore("absent-library", kPython), FixtureCore("absent-python", "3.99")},
         {"looked for Python 3.99, " + kPython + " (the cores in ", absent,
          "Scriptorion: Python " + kPython + ": " + kCoreName +
              " does not load here: libscriptorion-absent.so: cannot open shared object file",
          "Scriptorion: to install Python 3.99 on Debian or Ubuntu: sudo apt install libpython3.99\n"},
         "Not started: needs Python 3.99, " + kPython + " (see Log.txt)"},
        {"OnlyACoreThatCannotLoadSaysToBuildOne",
         {FixtureCore("absent-library", kPython)},
         {"does not load here: libscriptorion-absent.so",
          "every Python looked for is installed, but its core does not load: build a core on this system"},
         "Not started: needs Python " + kPython + " (see Log.txt)"},
        {"NoCoreAtAll",
         {},
         {"Scriptorion: no core beside the plugin in ", "unpack the whole archive again\n", "Start refused: "},
         "Not started: no Python core beside lin.xpl (see Log.txt)"},
    };
}

TEST_P(LoaderScenario, ChoosesOrRefusesAndTheHostGoesOn) {
    const LoaderCase& c = GetParam();
    TempRoot root;
    root.WriteScript("SC_probe.py", kScript);
    const std::string plugin = InstallPlugin(root, c.cores);
    // Started without a plugin, so that the test can load the installed copy itself and see the
    // outcome.
    HostSession host(root);
    std::string error;
    XPLMPluginID id = simhost::LoadPlugin(plugin, &error);
    // A refused start still yields a valid id; only `started` and the description tell it apart.
    // The check has to end the test on failure, as the lookup below is dereferenced.
    ASSERT_NE(id, XPLM_NO_PLUGIN_ID) << error;
    // Frames are run after a refusal too, which is how the case shows that the host goes on.
    simhost::StepFrames(3);
    // Copied before the unload, so the checks below do not depend on a record the host may drop.
    const simhost::PluginInfo info = *simhost::FindPlugin(id);
    simhost::UnloadPlugin(id);

    const std::string log = root.HostLog();
    size_t at = 0;
    for (const std::string& line : c.hostLog) {
        size_t found = log.find(line, at);
        EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        // The next line is searched for only after this one, which is what enforces the order.
        if (found != std::string::npos) at = found + line.size();
    }
    EXPECT_EQ(info.started, c.refusal.empty()) << log;
    if (c.refusal.empty()) {
        // Compared as a whole: the script started exactly once and nothing else was printed.
        EXPECT_EQ(root.Output(), "started\n");
    } else {
        EXPECT_EQ(info.description, c.refusal);
        EXPECT_EQ(info.name, "Scriptorion");
        EXPECT_FALSE(FileExists(root.ScriptFolder() + "ScriptorionLog.txt")) << "no core ran, yet it logged";
    }
}

INSTANTIATE_TEST_SUITE_P(Cores, LoaderScenario, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LoaderCase>& info) { return info.param.name; });

// The host's reload of all plugins unloads lin.xpl; the core and its interpreter stay, and the next
// load runs the same core again (a process holds one interpreter).
TEST(LoaderScenarioReload, TheCoreOutlivesTheLoaderAndIsKept) {
    TempRoot root;
    root.WriteScript("SC_probe.py", kScript);
    const std::string plugin = InstallPlugin(root, {FixtureCore("absent-python", "3.99"), BuiltCore()});
    // The installed copy, not the built file: this is the one the loader opens.
    const std::string core = fs::path(plugin).parent_path() / kCoreName;
    HostSession host(root);
    simhost::UnloadPlugin(simhost::LoadPlugin(plugin));
    // RTLD_NOLOAD never loads anything; it gives a handle only if the library is already in the
    // process, so a null result means the core went away.
    EXPECT_NE(dlopen(core.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the core was unloaded with lin.xpl";
    simhost::UnloadPlugin(simhost::LoadPlugin(plugin));
    EXPECT_EQ(root.Output(), "started\nstarted\n");
    const std::string log = root.HostLog();
    // The log covers both loads, so one "runs" and one "keeps" mean that the second load took up
    // the core of the first.
    EXPECT_EQ(CountOf(log, "Scriptorion: runs core " + kCoreName), 1) << log;
    EXPECT_EQ(CountOf(log, "Scriptorion: keeps core " + kCoreName + " for Python " + kPython), 1) << log;
}

// The loader links no Python, and the core links the one it was built for.
TEST(LoaderScenarioLinks, OnlyTheCoreNeedsLibpython) {
    ChildResult loader = RunChild({"/usr/bin/readelf", "-d", PluginPath()});
    ChildResult core = RunChild({"/usr/bin/readelf", "-d", BuiltCore()});
    ASSERT_EQ(loader.exitCode, 0) << loader.err;
    ASSERT_EQ(core.exitCode, 0) << core.err;
    // Makes sure the listing shows dependencies at all; otherwise the absence of libpython below
    // would prove nothing.
    EXPECT_NE(loader.out.find("(NEEDED)"), std::string::npos) << loader.out;
    EXPECT_EQ(loader.out.find("libpython"), std::string::npos) << loader.out;
    EXPECT_NE(core.out.find("Shared library: [libpython" + kPython + ".so.1.0]"), std::string::npos) << core.out;
}

}  // namespace
