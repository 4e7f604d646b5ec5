// Accessor blocks across a stop and a start of the scripts: a registration a script left behind
// keeps its blocks (empty) for the host, which then reads nothing; one the script undid is freed.
#include <gtest/gtest.h>

#include "LinkedCore.h"
#include "DataAccessorFamilies.h"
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
    HostSession session(root, LinkedCore());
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
    session.Unload();  // the host drops what the plugin left registered
    EXPECT_FALSE(simhost::DataExists("test/left"));
}

TEST(DataAccessorLifetime, ADisabledScriptsReaderGivesZeroUntilItIsEnabledAgain) {
    TempRoot root;
    root.WriteScript("SC_pub.py", R"(
        |import XPLMDataAccess as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        D.XPLMRegisterDataAccessor(self, 'test/pub', D.xplmType_Int, 0, self.geti, *(None,) * 11, 0, 0)
        |        return 'a', 'b', 'c'
        |    def geti(self, refCon):
        |        return 42
    )");
    HostSession session(root, LinkedCore());
    int value = -1;
    ASSERT_TRUE(simhost::GetInt("test/pub", &value)) << root.Log();
    EXPECT_EQ(value, 42);
    PyObject* script = SCTestTable->GetScriptIdFromModuleName("SC_pub");
    ASSERT_NE(script, nullptr);
    SCTestTable->SetScriptEnabledStatus(script, 0);
    simhost::GetInt("test/pub", &value);
    EXPECT_EQ(value, 0);
    SCTestTable->SetScriptEnabledStatus(script, 1);
    simhost::GetInt("test/pub", &value);
    EXPECT_EQ(value, 42);
}
