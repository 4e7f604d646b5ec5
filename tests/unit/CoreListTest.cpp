// The loader tries the cores beside it newest Python first, by the number in the name (3.13 before 3.9),
// and takes nothing for a core that is not named as one.
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreChoice.h"
#include "TestSupport.h"

using namespace scriptorion_test;

TEST(CoreList, NewestPythonFirstAndOnlyCoreNames) {
    TempRoot folder(false, "cores");
    for (const char* name : {"scriptorion-python3.9.so", "scriptorion-python3.13.so", "lin.xpl",
                             "scriptorion-python3.11.so", "scriptorion-python3.so", "scriptorion-python3.12.so.bak",
                             "scriptorion-python3.1x.so", "scriptorion-python3.-1.so", "scriptorion-python2.7.so",
                             "scriptorion-python3.10000.so"})
        WriteFile(folder.Path() + name, "");
    std::vector<int> minors;
    for (const SC_CoreFile& core : SC_ListCores(folder.Path())) {
        minors.push_back(core.minor);
        EXPECT_EQ(core.path, folder.Path() + "scriptorion-python3." + std::to_string(core.minor) + ".so");
    }
    EXPECT_EQ(minors, (std::vector<int>{13, 11, 9}));
    // Without its final "/" the folder names the same files.
    std::string bare = folder.Path();
    bare.pop_back();
    ASSERT_EQ(SC_ListCores(bare).size(), 3u);
    EXPECT_EQ(SC_ListCores(bare)[0].path, folder.Path() + "scriptorion-python3.13.so");
}
