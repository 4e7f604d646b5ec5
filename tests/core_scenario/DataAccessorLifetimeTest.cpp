// Accessor blocks across a stop and a start of the scripts: a registration a script left behind
// keeps its blocks (empty) for the host, which then reads nothing; one the script undid is freed.
#include <gtest/gtest.h>

#include "DataAccessorFamilies.h"
#include "Scriptorion.h"
#include "SimHost.h"
#include "TestSupport.h"
#include "XPLMDataAccess.h"

using namespace scriptorion_test;

TEST(DataAccessorLifetime, BlocksLeftWithTheHostStayEmptyAndUndoneOnesAreFreed) {
    TempRoot root;
    root.WriteScript("SC_left.py", R"(
        |import XPLMDataAccess as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        none = (None,) * 10
        |        self.left = D.XPLMRegisterDataAccessor(self, 'test/left', D.xplmType_Int, 0, self.geti, None, *none, 1, 0)
        |        self.undone = D.XPLMRegisterDataAccessor(self, 'test/undone', D.xplmType_Int, 0, self.geti, None, *none, 2, 0)
        |        print('registered', self.left != 0, self.undone != 0)
        |        return 'a', 'b', 'c'
        |    def XPluginStop(self):
        |        D.XPLMUnregisterDataAccessor(self, self.undone)
        |    def geti(self, refCon):
        |        return 40 + refCon
    )");
    simhost::Reset();
    ASSERT_TRUE(simhost::SetRoot(root.Path()));
    simhost::PluginEntries entries{SC_XPluginStart, SC_XPluginStop, SC_XPluginEnable, SC_XPluginDisable,
                                   SC_XPluginReceiveMessage};
    XPLMPluginID id = simhost::LoadPluginEntries(entries, "core");
    ASSERT_NE(id, XPLM_NO_PLUGIN_ID);
    int value = 0;
    ASSERT_TRUE(simhost::GetInt("test/left", &value)) << root.Log();
    EXPECT_EQ(value, 41);
    EXPECT_EQ(SCTestTable->accessorBlocks.Size(), 2u);

    StopPython(1);
    EXPECT_EQ(SCTestTable->accessorBlocks.Size(), 1u);  // the undone registration's blocks are freed
    EXPECT_FALSE(simhost::DataExists("test/undone"));
    ASSERT_TRUE(simhost::GetInt("test/left", &value));  // still the host's; its block is empty
    EXPECT_EQ(value, 0);

    // The next start's script cannot take the name the old registration still holds.
    StartPython(1);
    ASSERT_TRUE(simhost::GetInt("test/left", &value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(root.Output(), "registered True True\nregistered False True\n");
    simhost::UnloadPlugin(id);
    EXPECT_FALSE(simhost::DataExists("test/left"));
}
