// The release archive, made from this build by release/package.sh, unpacked into a fresh simulator tree
// as a user unpacks it: it starts as it is, and runs the examples' hello script once it is copied in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "TestSupport.h"

using namespace scriptorion_test;
namespace fs = std::filesystem;

namespace {

// The entries of a listing, one a line, without the final "/" of folders, sorted.
std::vector<std::string> Entries(const std::string& listing) {
    std::vector<std::string> entries;
    std::istringstream lines(listing);
    // Folders may be written as "Scriptorion/64/" in one listing and without the slash in the
    // other; both become "Scriptorion/64". A line with nothing left is dropped.
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && line.back() == '/') line.pop_back();
        if (!line.empty()) entries.push_back(line);
    }
    // The order lets two listings be compared whole however their archives were packed, and the
    // binary search below depends on it.
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(ArchiveScenario, UnpackedIntoAFreshSimulatorTreeItStartsAndRunsTheHelloExample) {
    // The archives are built in a folder of their own, so the simulator tree in root receives
    // nothing but what is unpacked into it.
    TempRoot scratch(false, "package");
    TempRoot root(false);
    const std::string dist = scratch.Path() + "dist";
    ChildResult made = RunChild(
        {"/bin/bash", SourceDir() + "/release/package.sh", "--from", BUILD_FOLDER, "--out", dist});
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    std::string tarball, zip;
    for (const auto& entry : fs::directory_iterator(dist)) {
        const std::string name = entry.path().filename().string();
        // The length check also keeps size() - 7 in the next line from wrapping below zero. The
        // last seven characters choose the string that takes the path: ".tar.gz" goes to tarball,
        // another ending to zip.
        if (name.rfind("Scriptorion-", 0) == 0 && name.size() > 24 && name.find("-linux-x86_64.") != std::string::npos)
            (name.substr(name.size() - 7) == ".tar.gz" ? tarball : zip) = entry.path().string();
    }
    // An empty path would make the listings below fail with a less telling message, so the test
    // stops here and shows what the script printed.
    ASSERT_FALSE(tarball.empty()) << made.out;
    ASSERT_FALSE(zip.empty()) << made.out;

    // Both archives hold the same tree.
    ChildResult tarList = RunChild({"/bin/tar", "-tzf", tarball});
    ChildResult zipList = RunChild({SystemPython(), "-c",
                                    "import sys, zipfile; print('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))", zip});
    ASSERT_EQ(tarList.exitCode, 0) << tarList.err;
    ASSERT_EQ(zipList.exitCode, 0) << zipList.err;
    const std::vector<std::string> entries = Entries(tarList.out);
    EXPECT_EQ(entries, Entries(zipList.out));
    for (const std::string expected :
         {"Scriptorion/64/lin.xpl", "Scriptorion/64/scriptorion-python" PYTHON_VERSION ".so", "Scriptorion/README.txt",
          "Scriptorion/stubs/XPLMUtilities.pyi", "Scriptorion/examples/SC_Hello.py", "PythonScripts"})
        EXPECT_TRUE(std::binary_search(entries.begin(), entries.end(), expected)) << expected << "\n" << tarList.out;
    // The archive is unpacked straight into the plugins folder, so an entry outside these names
    // would land among the user's other plugins. rfind with position 0 tests for a prefix.
    for (const std::string& entry : entries)
        EXPECT_TRUE(entry.rfind("Scriptorion", 0) == 0 || entry == "PythonScripts") << "stray entry " << entry;

    const std::string plugins = root.Path() + "Resources/plugins/";
    // tar's -C changes into the folder and does not create it.
    fs::create_directories(plugins);
    ChildResult unpacked = RunChild({"/bin/tar", "-xzf", tarball, "-C", plugins});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    // Unpacking must bring no script of its own; the first run below relies on starting with none.
    EXPECT_TRUE(fs::is_empty(root.ScriptFolder()));
    const std::string plugin = plugins + "Scriptorion/64/lin.xpl";

    // As unpacked: the plugin starts, with no script, and the examples do not load.
    ChildResult first = RunChild({SimhostPath(), "--root", root.Path(), "--plugin", plugin, "--frames", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_NE(root.HostLog().find("Scriptorion: runs core scriptorion-python" PYTHON_VERSION ".so"), std::string::npos)
        << root.HostLog();
    EXPECT_NE(root.HostLog().find("Loaded: " + plugin), std::string::npos) << root.HostLog();
    // The example is in the archive but not in the script folder, so neither its output nor a load
    // message may appear.
    EXPECT_EQ(root.Output().find("Hello"), std::string::npos) << root.Output();
    EXPECT_EQ(root.Log().find("successfully loaded"), std::string::npos) << root.Log();

    // Copying this one file is the only change between the two runs, so the greeting below comes
    // from it.
    fs::copy_file(plugins + "Scriptorion/examples/SC_Hello.py", root.ScriptFolder() + "SC_Hello.py");
    ChildResult second = RunChild({SimhostPath(), "--root", root.Path(), "--plugin", plugin, "--frames", "3",
                                   "--message", "102:0"});
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    // The whole output is compared, which fixes the order of the callbacks too: start, enable, the
    // message 102 given on the command line, disable, stop.
    EXPECT_EQ(root.Output(),
              "Hello from XPluginStart\nHello is enabled\nHello got message 102 from plugin 0\n"
              "Hello is disabled\nGoodbye from XPluginStop\n")
        << root.Log();
}

}  // namespace
