// The data item store through the SDK functions: built-in items, types, handles, sharing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Plugins.h"
#include "HostSession.h"
#include "SimHost.h"
#include "XPLMPlugin.h"
#include "XPLMDataAccess.h"

namespace {

// Records every data-changed call with its refcon.
std::vector<std::string> gCalls;
// The refcon is read as a C string, so each sharing that uses RecordA or RecordB passes a
// null-terminated one. The letter and the refcon together show in gCalls which sharing was called.
void RecordA(void* refcon) { gCalls.push_back(std::string("A:") + static_cast<const char*>(refcon)); }
void RecordB(void* refcon) { gCalls.push_back(std::string("B:") + static_cast<const char*>(refcon)); }
// Arrays rather than literals, because the refcon parameter is a plain void* and a const string
// does not convert to it.
char kOne[] = "one";
char kTwo[] = "two";

class HostDataStore : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void SetUp() override {
        // gCalls is global and outlives the fixture, so calls recorded by an earlier test in the
        // same process are dropped here.
        gCalls.clear();
    }
};

TEST_F(HostDataStore, BuiltInItemsOfferOnlyTheirOwnTypeAndAreReadOnly) {
    XPLMDataRef paused = XPLMFindDataRef("sim/time/paused");
    XPLMDataRef time = XPLMFindDataRef("sim/time/total_running_time_sec");
    ASSERT_NE(paused, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(XPLMFindDataRef("sim/no/such/item"), nullptr);
    EXPECT_EQ(XPLMFindDataRef(""), nullptr);
    EXPECT_EQ(XPLMFindDataRef(nullptr), nullptr);

    // The simulator (control API) writes its own items; plugins cannot.
    ASSERT_TRUE(simhost::SetInt("sim/time/paused", 1));
    XPLMSetDatai(paused, 0);
    EXPECT_EQ(XPLMGetDatai(paused), 1);
    ASSERT_TRUE(simhost::SetFloat("sim/time/total_running_time_sec", 2.5f));
    XPLMSetDataf(time, 9.0f);
    EXPECT_EQ(XPLMGetDataf(time), 2.5f);

    // Reading a type the item does not offer gives 0, even though a value is stored.
    EXPECT_EQ(XPLMGetDataf(paused), 0.0f);
    EXPECT_EQ(XPLMGetDatai(time), 0);
    // Starts at -1 so that the 0 checked below proves the failed read itself sets the output.
    float f = -1;
    EXPECT_FALSE(simhost::GetFloat("sim/time/paused", &f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(simhost::SetInt("sim/time/total_running_time_sec", 3));
}

TEST_F(HostDataStore, HandlesAreAbove32BitsAndTruncatedHandlesAreUnknown) {
    ASSERT_EQ(XPLMShareData("test/a", xplmType_Int, nullptr, nullptr), 1);
    ASSERT_EQ(XPLMShareData("test/b", xplmType_Float, nullptr, nullptr), 1);
    std::vector<XPLMDataRef> handles = {XPLMFindDataRef("sim/time/paused"), XPLMFindDataRef("test/a"),
                                        XPLMFindDataRef("test/b")};
    // 1 << 32 is the smallest value that needs more than 32 bits. The shift is done on uintptr_t
    // because an int is too narrow for it.
    for (XPLMDataRef h : handles) EXPECT_GE(reinterpret_cast<std::uintptr_t>(h), std::uintptr_t(1) << 32);
    EXPECT_NE(handles[1], handles[2]);

    // Stored first, so a truncated handle that still reached the item would read 42 and not 0.
    XPLMSetDatai(handles[1], 42);
    ASSERT_EQ(XPLMGetDatai(handles[1]), 42);
    // Keeps the low 32 bits and fills the rest with zeros, as happens when a handle is stored in a
    // 32-bit integer: 0x100000005 would become 0x5.
    auto truncated = reinterpret_cast<XPLMDataRef>(
        static_cast<std::uintptr_t>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handles[1]))));
    EXPECT_EQ(XPLMGetDatai(truncated), 0);
    XPLMSetDatai(truncated, 7);  // must not land anywhere
    EXPECT_EQ(XPLMGetDatai(handles[1]), 42);
}

TEST_F(HostDataStore, ShareCreatesWritableItemAndRefusesAnotherType) {
    EXPECT_EQ(XPLMShareData("test/shared", xplmType_Float, RecordA, kOne), 1);
    XPLMDataRef ref = XPLMFindDataRef("test/shared");
    ASSERT_NE(ref, nullptr);
    XPLMSetDataf(ref, 1.5f);
    EXPECT_EQ(XPLMGetDataf(ref), 1.5f);
    EXPECT_EQ(XPLMGetDatai(ref), 0);

    // The refused share must not add a sharer: the count of 2 below is RecordA and the float
    // sharing of RecordB.
    EXPECT_EQ(XPLMShareData("test/shared", xplmType_Int, RecordB, kTwo), 0);
    EXPECT_EQ(XPLMShareData("test/shared", xplmType_Float, RecordB, kTwo), 1);
    EXPECT_EQ(simhost::ShareCount("test/shared"), 2);

    // Names the simulator defines cannot be taken over by sharing, and bad input is refused.
    EXPECT_EQ(XPLMShareData("sim/time/paused", xplmType_Int, RecordA, kOne), 0);
    EXPECT_EQ(XPLMShareData(nullptr, xplmType_Int, RecordA, kOne), 0);
    EXPECT_EQ(XPLMShareData("", xplmType_Int, RecordA, kOne), 0);
    EXPECT_EQ(XPLMShareData("test/untyped", xplmType_Unknown, RecordA, kOne), 0);
    EXPECT_EQ(XPLMShareData("test/badtype", 1 << 10, RecordA, kOne), 0);
    EXPECT_FALSE(simhost::DataExists("test/untyped"));
}

TEST_F(HostDataStore, EveryWriteNotifiesEverySharerWithItsRefcon) {
    ASSERT_EQ(XPLMShareData("test/n", xplmType_Int, RecordA, kOne), 1);
    ASSERT_EQ(XPLMShareData("test/n", xplmType_Int, nullptr, kTwo), 1);  // no callback: skipped
    ASSERT_EQ(XPLMShareData("test/n", xplmType_Int, RecordB, kTwo), 1);
    XPLMSetDatai(XPLMFindDataRef("test/n"), 5);
    // Callbacks run in the order of sharing. The sharing without a callback was accepted too but
    // leaves no entry.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:one", "B:two"}));

    gCalls.clear();
    ASSERT_TRUE(simhost::SetInt("test/n", 5));  // same value, still a write
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A:one", "B:two"}));
    int value = 0;
    ASSERT_TRUE(simhost::GetInt("test/n", &value));
    EXPECT_EQ(value, 5);

    gCalls.clear();
    XPLMSetDataf(XPLMFindDataRef("test/n"), 1.0f);  // wrong type: no write, no notification
    EXPECT_TRUE(gCalls.empty());
}

// Records the ID of the plugin the host treats as the caller while the callback runs, which must
// be the sharer and not the writer.
void RecordCaller(void*) { gCalls.push_back("plugin " + std::to_string(XPLMGetMyID())); }

TEST_F(HostDataStore, UnshareRemovesOnlyTheCallersOwnSharing) {
    // Both plugins share with the same name, type, callback and refcon, so the plugin ID is all
    // that tells the two sharings apart. The PluginCall object makes the plugin the caller until
    // its scope ends.
    for (XPLMPluginID plugin : {7, 8}) {
        simhost::PluginCall as(plugin);
        ASSERT_EQ(XPLMShareData("test/p", xplmType_Int, RecordCaller, nullptr), 1);
    }
    {
        simhost::PluginCall as(9);  // shares nothing, so has nothing to unshare
        EXPECT_EQ(XPLMUnshareData("test/p", xplmType_Int, RecordCaller, nullptr), 0);
    }
    {
        simhost::PluginCall as(8);
        EXPECT_EQ(XPLMUnshareData("test/p", xplmType_Int, RecordCaller, nullptr), 1);
    }
    gCalls.clear();
    // Written outside any PluginCall scope, so the 7 recorded comes from the sharing and not from
    // the caller.
    XPLMSetDatai(XPLMFindDataRef("test/p"), 1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"plugin 7"}));
}

TEST_F(HostDataStore, UnshareRemovesMatchingSharerThenTheItem) {
    ASSERT_EQ(XPLMShareData("test/u", xplmType_Int, RecordA, kOne), 1);
    ASSERT_EQ(XPLMShareData("test/u", xplmType_Int, RecordB, kTwo), 1);
    XPLMDataRef ref = XPLMFindDataRef("test/u");
    XPLMSetDatai(ref, 3);

    // Each of name, type, callback and refcon must match.
    EXPECT_EQ(XPLMUnshareData("test/other", xplmType_Int, RecordA, kOne), 0);
    EXPECT_EQ(XPLMUnshareData("test/u", xplmType_Float, RecordA, kOne), 0);
    // Callback and refcon are both in use here but belong to different sharings, so matching them
    // separately would wrongly remove one.
    EXPECT_EQ(XPLMUnshareData("test/u", xplmType_Int, RecordB, kOne), 0);
    EXPECT_EQ(XPLMUnshareData("test/u", xplmType_Int, RecordA, kTwo), 0);
    EXPECT_EQ(simhost::ShareCount("test/u"), 2);

    EXPECT_EQ(XPLMUnshareData("test/u", xplmType_Int, RecordA, kOne), 1);
    EXPECT_EQ(simhost::ShareCount("test/u"), 1);
    gCalls.clear();
    XPLMSetDatai(ref, 4);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"B:two"}));

    EXPECT_EQ(XPLMUnshareData("test/u", xplmType_Int, RecordB, kTwo), 1);
    EXPECT_FALSE(simhost::DataExists("test/u"));
    EXPECT_EQ(XPLMFindDataRef("test/u"), nullptr);
    EXPECT_EQ(XPLMGetDatai(ref), 0);  // a kept handle reads nothing while the item is gone
    EXPECT_EQ(XPLMUnshareData("test/u", xplmType_Int, RecordB, kTwo), 0);

    // Shared again, even with another type, the item starts fresh and the kept handle works again.
    ASSERT_EQ(XPLMShareData("test/u", xplmType_Float, RecordA, kOne), 1);
    // The handle belongs to the name and not to one life of the item, so it outlasts an unshare
    // and a new share.
    EXPECT_EQ(XPLMFindDataRef("test/u"), ref);
    XPLMSetDataf(ref, 0.5f);
    EXPECT_EQ(XPLMGetDataf(ref), 0.5f);
    EXPECT_EQ(XPLMGetDatai(ref), 0);
}

// A callback that unshares the other sharer while a write is being notified.
void UnshareB(void*) {
    gCalls.push_back("unshare B");
    XPLMUnshareData("test/r", xplmType_Int, RecordB, kTwo);
}
// A callback that writes its own item: the host must stop the recursion.
void WriteAgain(void*) {
    gCalls.push_back("again");
    XPLMSetDatai(XPLMFindDataRef("test/loop"), 1);
}

TEST_F(HostDataStore, CallbacksThatUnshareOrWriteDuringNotificationAreSafe) {
    // UnshareB is shared first so that it runs while RecordB is still waiting for the same write.
    // Removing a waiting sharer must keep it from being called, hence the single entry.
    ASSERT_EQ(XPLMShareData("test/r", xplmType_Int, UnshareB, nullptr), 1);
    ASSERT_EQ(XPLMShareData("test/r", xplmType_Int, RecordB, kTwo), 1);
    XPLMSetDatai(XPLMFindDataRef("test/r"), 1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"unshare B"}));

    gCalls.clear();
    ASSERT_EQ(XPLMShareData("test/loop", xplmType_Int, WriteAgain, nullptr), 1);
    XPLMSetDatai(XPLMFindDataRef("test/loop"), 1);
    // Each callback appends one entry and then writes again. The first call comes from the test's
    // write and 15 more from inside callbacks; the write made by the 16th notifies nobody.
    EXPECT_EQ(gCalls.size(), 16u);
    EXPECT_NE(simhost::ReadLog().find("test/loop"), std::string::npos);
}

TEST_F(HostDataStore, ResetDropsSharedItemsAndRestoresBuiltIns) {
    ASSERT_EQ(XPLMShareData("test/gone", xplmType_Int, RecordA, kOne), 1);
    ASSERT_TRUE(simhost::SetInt("sim/time/paused", 1));
    simhost::Reset();
    EXPECT_FALSE(simhost::DataExists("test/gone"));
    // Neither the 1 set before the reset nor the restored 0, so it shows that the value was really
    // read.
    int paused = -1;
    ASSERT_TRUE(simhost::GetInt("sim/time/paused", &paused));
    EXPECT_EQ(paused, 0);
}

}  // namespace
