// The SDK functions a plugin of the 2.x era may call beyond the basic ones: objects, measuring text,
// removing menu items, telling a good data item handle, the error callback, situation files, the pause
// key and the names of virtual keys. The test plays the plugin itself (the simulator's id).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostMenus.h"
#include "SimHostObjects.h"
#include "XPLMDataAccess.h"
#include "XPLMGraphics.h"
#include "XPLMMenus.h"
#include "XPLMScenery.h"
#include "XPLMUtilities.h"

using namespace scriptorion_test;

namespace {

using hosttest::Lines;

// The callbacks below append to this in the order the host calls them, and the tests compare the
// whole list, so a missing, extra or reordered call fails. It is global because the callbacks are
// plain functions. SetUp empties it, and a test with a second phase clears it again in between.
std::vector<std::string> heard;

// The refcon must point to a NUL-terminated label. A failed load still calls back, with a null
// object, which is recorded as "failed".
void ObjectLoaded(XPLMObjectRef object, void* refcon) {
    heard.push_back(std::string(static_cast<const char*>(refcon)) + (object != nullptr ? " loaded" : " failed"));
}
void Enumerate(const char* path, void* refcon) {
    heard.push_back(std::string(static_cast<const char*>(refcon)) + " " + path);
}
void Error(const char* message) { heard.push_back(std::string("error ") + message); }
// The phase is recorded before the answer is given, so a handler that stops the command still
// shows which phases reached it. Answering 1 passes the command on, 0 ends it here.
int PauseHandler(XPLMCommandRef, XPLMCommandPhase phase, void* refcon) {
    heard.push_back("pause command " + std::to_string(phase));
    return refcon == nullptr ? 1 : 0;  // a refcon: the handler keeps the simulator from pausing
}

class HostSdkAdditions : public ::testing::Test {
protected:
    // Members are built in the order they are declared and destroyed in reverse, so the session
    // exists before root and outlives it.
    HostSession host_;
    void SetUp() override {
        // The root must be set before a test uses relative paths such as "tree.obj". If this
        // fails, gtest skips the test's body but still runs TearDown.
        ASSERT_TRUE(simhost::SetRoot(root.Folder()));
        heard.clear();
        // The first lines are the OBJ header. The second file exists but has no such header, so
        // refusing it is a different case from a missing file.
        scriptorion_test::WriteFile(root.Path() + "tree.obj", "I\n800\nOBJ\n\nTEXTURE tree.png\n");
        scriptorion_test::WriteFile(root.Path() + "notes.txt", "not an object\n");
    }
    void TearDown() override {
        // This runs even when an ASSERT ended the test early, so the Error callback does not stay
        // set for the next test.
        XPLMSetErrorCallback(nullptr);
    }
    // Returns only what was logged since the previous call. If the log had 120 characters last
    // time, the text from offset 120 on comes back and logSeen moves to the new end. The log may
    // only grow within a test, as substr throws when logSeen lies past the end.
    std::string NewLog() {
        const std::string log = simhost::ReadLog();
        std::string fresh = log.substr(logSeen);
        logSeen = log.size();
        return fresh;
    }
    TempRoot root{TempRoot::kNothing};
    std::size_t logSeen = 0;
};

// Writable arrays, because a refcon is a void* and a string literal would need a cast. They live
// as long as the program, so an asynchronous load can still use them a frame later.
char kAsync[] = "async", kMissing[] = "missing", kLookup[] = "lookup";

TEST_F(HostSdkAdditions, ObjectsLoadSharedByPathDrawAsRecordedAndGoWithTheirLastReference) {
    XPLMObjectRef tree = XPLMLoadObject("tree.obj");
    ASSERT_NE(tree, nullptr);
    // The second load gives back the same handle and adds a reference, so two unloads are needed
    // before the object goes.
    EXPECT_EQ(XPLMLoadObject("tree.obj"), tree);
    EXPECT_EQ(simhost::ObjectReferences(tree), 2);
    // The log must hold four lines afterwards: one for each of these three paths and one for the
    // null path, which reads the same as the empty one.
    for (const char* bad : {"notes.txt", "none.obj", ""}) {
        EXPECT_EQ(XPLMLoadObject(bad), nullptr) << bad;
    }
    EXPECT_EQ(XPLMLoadObject(nullptr), nullptr);
    EXPECT_EQ(Lines(NewLog()), (std::vector<std::string>{"Object not loaded: notes.txt: not an OBJ file",
                                                         "Object not loaded: none.obj: no such file",
                                                         "Object not loaded: no path given",
                                                         "Object not loaded: no path given"}));

    // After the structure's size come x, y, z, pitch, heading and roll. So the second location has
    // x 7 and the first has roll 6, the values checked below.
    XPLMDrawInfo_t where[2] = {{sizeof(XPLMDrawInfo_t), 1, 2, 3, 4, 5, 6}, {sizeof(XPLMDrawInfo_t), 7, 8, 9, 0, 0, 0}};
    XPLMDrawObjects(tree, 2, where, 1, 0);
    std::vector<simhost::DrawnObjects> drawn = simhost::ObjectsDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].path, "tree.obj");
    ASSERT_EQ(drawn[0].locations.size(), 2u);
    EXPECT_EQ(drawn[0].locations[1].x, 7.0f);
    EXPECT_EQ(drawn[0].locations[0].roll, 6.0f);
    EXPECT_EQ(drawn[0].lighting, 1);
    simhost::StepFrame();
    EXPECT_TRUE(simhost::ObjectsDrawn().empty());  // each frame draws anew

    XPLMUnloadObject(tree);
    EXPECT_EQ(simhost::ObjectReferences(tree), 1);
    XPLMUnloadObject(tree);
    EXPECT_EQ(simhost::LoadedObjectCount(), 0);
    // A handle that is no longer an object is the plugin's error, told to its error callback too.
    XPLMSetErrorCallback(Error);
    // The variable still holds the old, non-null pointer. Both calls must report it and return,
    // and the callback is set first so that it hears both.
    XPLMUnloadObject(tree);
    XPLMDrawObjects(tree, 1, where, 0, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"error XPLMUnloadObject: the handle is no object the plugin holds",
                                               "error XPLMDrawObjects: the handle is no object"}));
    EXPECT_EQ(Lines(NewLog()),
              (std::vector<std::string>{"Plugin error: XPLMUnloadObject: the handle is no object the plugin holds",
                                        "Plugin error: XPLMDrawObjects: the handle is no object"}));
}

TEST_F(HostSdkAdditions, AnAsynchronousLoadCallsBackOnTheNextFrameAndALookupFindsOnlyObjectFiles) {
    XPLMLoadObjectAsync("tree.obj", ObjectLoaded, kAsync);
    XPLMLoadObjectAsync("none.obj", ObjectLoaded, kMissing);
    // Nothing may call back from inside the load call, not even the load that is bound to fail.
    // Both answers come with the next frame, in the order asked.
    EXPECT_TRUE(heard.empty());
    simhost::StepFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"async loaded", "missing failed"}));
    EXPECT_EQ(simhost::LoadedObjectCount(), 1);

    heard.clear();
    // Enumerate runs during the call, once for each match, and the result is the number of
    // matches. The second path is not found, and the third exists but is no object, so only one
    // entry is heard.
    EXPECT_EQ(XPLMLookupObjects("tree.obj", 47.0f, -122.0f, Enumerate, kLookup), 1);
    EXPECT_EQ(XPLMLookupObjects("lib/g10/trees.obj", 47.0f, -122.0f, Enumerate, kLookup), 0);
    EXPECT_EQ(XPLMLookupObjects("notes.txt", 47.0f, -122.0f, Enumerate, kLookup), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"lookup tree.obj"}));
}

// What a script measures is what the host's font draws: the font's advance per character, the longest
// line of the text.
TEST_F(HostSdkAdditions, MeasuredTextIsTheFontsCharacterWidthPerCharacter) {
    struct Case {
        XPLMFontID font;
        const char* text;
        int bytes;
        int characters;
    };
    // The count is in bytes but the width is per character: "caf\xc3\xa9" has 5 bytes and 4
    // characters. Measuring stops at the terminating NUL ("ab" with 10 gives 2), and a negative
    // count gives 0. Lines of 3, 5 and 2 characters measure 5, and the stray byte 0x80 counts as
    // one character.
    const Case cases[] = {
        {xplmFont_Basic, "Hello", 5, 5},         {xplmFont_Basic, "Hello", 3, 3},
        {xplmFont_Led, "12:30", 5, 5},           {xplmFont_Proportional, "caf\xc3\xa9", 5, 4},
        {xplmFont_Basic, "ab", 10, 2},           {xplmFont_Basic, "ab", 0, 0},
        {xplmFont_Basic, "ab", -1, 0},           {xplmFont_Metal, "", 4, 0},
        {xplmFont_Basic, "one\nthree\nab", 12, 5}, {xplmFont_Basic, "x\x80y", 3, 3},
    };
    for (const Case& c : cases) {
        // Starting at -1 makes the expected width negative if the font call writes nothing, so the
        // comparison cannot pass by accident.
        int width = -1;
        XPLMGetFontDimensions(c.font, &width, nullptr, nullptr);
        EXPECT_EQ(XPLMMeasureString(c.font, c.text, c.bytes), static_cast<float>(width * c.characters))
            << c.font << " " << c.text << " " << c.bytes;
    }
    EXPECT_EQ(XPLMMeasureString(xplmFont_Basic, nullptr, 4), 0.0f);
    // A font id with no metrics draws with the basic font's advance, and measures so.
    int basic = 0;
    XPLMGetFontDimensions(xplmFont_Basic, &basic, nullptr, nullptr);
    EXPECT_EQ(XPLMMeasureString(999, "abc", 3), static_cast<float>(3 * basic));
}

TEST_F(HostSdkAdditions, RemovingAMenuItemMovesTheLaterOnesUp) {
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    const int first = XPLMAppendMenuItem(plugins, "One", nullptr, 0);
    XPLMAppendMenuItem(plugins, "Two", nullptr, 0);
    // This hangs a submenu under "Two", so the removal below must take away an item together with
    // its submenu.
    XPLMCreateMenu("Two", plugins, first + 1, nullptr, nullptr);
    XPLMAppendMenuItem(plugins, "Three", nullptr, 0);
    // "Three" moves from first + 2 to first + 1, so an index kept from before the removal is out
    // of date.
    XPLMRemoveMenuItem(plugins, first + 1);
    XPLMRemoveMenuItem(plugins, 7);    // no such item
    XPLMRemoveMenuItem(plugins, -1);
    XPLMRemoveMenuItem(nullptr, 0);
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n  One\n  Three\n");
    // The index that belonged to "Two" must now reach "Three", which shows that the items really
    // moved and not just the printed text.
    XPLMCheckMenuItem(plugins, first + 1, xplm_Menu_Checked);
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n  One\n  [x] Three\n");
}

TEST_F(HostSdkAdditions, AHandleIsGoodWhileItsItemLives) {
    XPLMDataRef builtIn = XPLMFindDataRef("sim/time/paused");
    EXPECT_EQ(XPLMIsDataRefGood(builtIn), 1);
    ASSERT_EQ(XPLMShareData("test/shared", xplmType_Int, nullptr, nullptr), 1);
    XPLMDataRef shared = XPLMFindDataRef("test/shared");
    EXPECT_EQ(XPLMIsDataRefGood(shared), 1);
    // The variable keeps its non-null value after the item is gone, so only asking the host tells
    // that it is no longer good.
    XPLMUnshareData("test/shared", xplmType_Int, nullptr, nullptr);
    EXPECT_EQ(XPLMIsDataRefGood(shared), 0);
    ASSERT_EQ(XPLMShareData("test/shared", xplmType_Int, nullptr, nullptr), 1);
    EXPECT_EQ(XPLMIsDataRefGood(shared), 1);  // the same handle works again
    EXPECT_EQ(XPLMIsDataRefGood(nullptr), 0);
    EXPECT_EQ(XPLMIsDataRefGood(reinterpret_cast<XPLMDataRef>(0x1234)), 0);
}

TEST_F(HostSdkAdditions, ASavedSituationLoadsBackAndOtherFilesAreRefused) {
    ASSERT_TRUE(simhost::SetDouble("sim/flightmodel/position/latitude", 47.61));
    ASSERT_TRUE(simhost::SetFloat("sim/flightmodel/position/psi", 90.5f));
    EXPECT_EQ(XPLMSaveDataFile(xplm_DataFile_Situation, "Nowhere/here.sit"), 0);  // no such folder
    EXPECT_EQ(XPLMSaveDataFile(xplm_DataFile_Situation, "here.sit"), 1);
    EXPECT_EQ(XPLMSaveDataFile(xplm_DataFile_ReplayMovie, "flight.smo"), 1);
    // Both values are overwritten so that the load has something to restore. The comparison below
    // is exact, and 47.61 has no exact binary form, so the file must keep the full precision of a
    // double.
    ASSERT_TRUE(simhost::SetDouble("sim/flightmodel/position/latitude", 10.0));
    ASSERT_TRUE(simhost::SetFloat("sim/flightmodel/position/psi", 0.0f));
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_Situation, "here.sit"), 1);
    double latitude = 0;
    float psi = 0;
    ASSERT_TRUE(simhost::GetDouble("sim/flightmodel/position/latitude", &latitude));
    ASSERT_TRUE(simhost::GetFloat("sim/flightmodel/position/psi", &psi));
    EXPECT_EQ(latitude, 47.61);
    EXPECT_EQ(psi, 90.5f);

    scriptorion_test::WriteFile(root.Path() + "bad.sit", "SIMHOST SITUATION 1\nsim/no/such/item 3\n");
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_ReplayMovie, "flight.smo"), 1);
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_ReplayMovie, nullptr), 1);  // clears the replay
    // From here on each load must answer 0: a replay file, an unknown item, an object file, a
    // missing file, a null path, and lastly a good situation file under an unknown file type.
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_Situation, "flight.smo"), 0);
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_Situation, "bad.sit"), 0);
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_Situation, "tree.obj"), 0);
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_Situation, "none.sit"), 0);
    EXPECT_EQ(XPLMLoadDataFile(xplm_DataFile_Situation, nullptr), 0);
    EXPECT_EQ(XPLMLoadDataFile(7, "here.sit"), 0);
    ASSERT_TRUE(simhost::GetDouble("sim/flightmodel/position/latitude", &latitude));
    EXPECT_EQ(latitude, 47.61);  // nothing of the refused files was applied
}

TEST_F(HostSdkAdditions, ThePauseKeyAndButtonTogglePauseAndUnnamedVirtualKeysReadUnknown) {
    int paused = -1;
    XPLMCommandKeyStroke(xplm_key_pause);
    ASSERT_TRUE(simhost::GetInt("sim/time/paused", &paused));
    EXPECT_EQ(paused, 1);
    // Press and release together toggle the pause once, from 1 back to 0.
    XPLMCommandButtonPress(xplm_joy_pause);
    XPLMCommandButtonRelease(xplm_joy_pause);
    simhost::GetInt("sim/time/paused", &paused);
    EXPECT_EQ(paused, 0);
    // Neither of these touches the pause; they are only logged, with their raw codes.
    XPLMCommandKeyStroke(xplm_key_gear);
    XPLMSimulateKeyPress(xplm_DownFlag, XPLM_VK_P);
    simhost::GetInt("sim/time/paused", &paused);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(Lines(NewLog()), (std::vector<std::string>{"Command key stroke: 0", "Command button press: 85",
                                                         "Command button release: 85", "Command key stroke: 5",
                                                         "Simulated key press: 8 80"}));
    // The key runs the simulator's pause command: its handlers hear it, and one before the simulator
    // that answers 0 keeps the pause from changing.
    XPLMCommandRef pause = XPLMFindCommand("sim/operation/pause_toggle");
    // The 1 asks to run before the simulator, and the non-null refcon makes PauseHandler answer 0.
    // The pause therefore stays 0, though the handler hears both the begin (0) and the end (2).
    XPLMRegisterCommandHandler(pause, PauseHandler, 1, kLookup);
    XPLMCommandKeyStroke(xplm_key_pause);
    simhost::GetInt("sim/time/paused", &paused);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause command 0", "pause command 2"}));
    XPLMUnregisterCommandHandler(pause, PauseHandler, 1, kLookup);
    EXPECT_STREQ(XPLMGetVirtualKeyDescription(XPLM_VK_F1), "F1");
    EXPECT_STREQ(XPLMGetVirtualKeyDescription(0x3A), "unknown");
    // Where char is signed this arrives as -1, and it must still read "unknown".
    EXPECT_STREQ(XPLMGetVirtualKeyDescription(static_cast<char>(0xFF)), "unknown");
}

}  // namespace
