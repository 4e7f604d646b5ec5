// The simulator's common commands and what they do to the data items, commands listed in a data table,
// menu items that run a command, and the preferences folder a root comes with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostCommands.h"
#include "SimHostData.h"
#include "SimHostMenus.h"
#include "XPLMMenus.h"
#include "XPLMUtilities.h"

using namespace scriptorion_test;

namespace {

// Runs commands and reads back the data items they move, through both the XPLM calls and simhost's
// own. A table drives the flight, light, radio and view commands; further tests cover a handler
// that blocks a command, commands declared in a data table, and menu items that run a command in
// place of the menu's handler. The last test finds the preferences folder through the plugin
// interface and writes to it. Tests start from the state a HostSession gives them, and the
// expected values count from there.
class HostCockpitCommands : public ::testing::Test {
protected:
    HostSession host_;
};

// An item's value, whether it is a float or an int item.
float Value(const std::string& name) {
    // A value no case expects, so a missing item cannot pass for a real result.
    float value = -99;
    int whole = -99;
    if (simhost::GetFloat(name, &value)) return value;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return.
    EXPECT_TRUE(simhost::GetInt(name, &whole)) << name;
    return static_cast<float>(whole);
}

TEST_F(HostCockpitCommands, TheFlightCommandsMoveTheirDataItems) {
    struct Case {
        const char* command;
        int runs;        // times run once
        int heldFrames;  // 0: not held
        const char* item;
        float expected;
        const char* second;  // another item that follows, or null
    };
    // Flaps move by a third per run and stop at the ends: two runs give 2/3, five give 1, and one
    // run up from 0 stays 0. The radio flip has two rows because a row has a single expected
    // value, and the two frequencies end up different.
    const Case cases[] = {
        {"sim/flight_controls/flaps_down", 2, 0, "sim/flightmodel/controls/flaprqst", 2.0f / 3, "sim/cockpit2/controls/flap_ratio"},
        {"sim/flight_controls/flaps_down", 5, 0, "sim/flightmodel/controls/flaprqst", 1.0f, nullptr},
        {"sim/flight_controls/flaps_up", 1, 0, "sim/flightmodel/controls/flaprqst", 0.0f, nullptr},
        {"sim/flight_controls/landing_gear_toggle", 1, 0, "sim/cockpit/switches/gear_handle_status", 1, "sim/cockpit2/controls/gear_handle_down"},
        {"sim/flight_controls/landing_gear_toggle", 2, 0, "sim/cockpit/switches/gear_handle_status", 0, nullptr},
        {"sim/lights/landing_lights_toggle", 1, 0, "sim/cockpit/electrical/landing_lights_on", 1, "sim/cockpit2/switches/landing_lights_on"},
        {"sim/lights/beacon_lights_toggle", 1, 0, "sim/cockpit2/switches/beacon_on", 0, nullptr},
        // Held over N frames: the begin and a continue at each of them, 0.01 each.
        {"sim/flight_controls/pitch_trim_up", 0, 4, "sim/flightmodel/controls/elv_trim", 0.05f, "sim/cockpit2/controls/elevator_trim"},
        {"sim/flight_controls/rudder_trim_left", 0, 2, "sim/flightmodel/controls/rud_trim", -0.03f, nullptr},
        {"sim/operation/pause_toggle", 1, 0, "sim/time/paused", 1, nullptr},
        {"sim/operation/pause_off", 1, 0, "sim/time/paused", 0, nullptr},
        {"sim/radios/com1_standy_flip", 1, 0, "sim/cockpit/radios/com1_freq_hz", 12060, nullptr},
        {"sim/radios/com1_standy_flip", 1, 0, "sim/cockpit/radios/com1_stdby_freq_hz", 11930, nullptr},
        {"sim/view/chase", 1, 0, "sim/graphics/view/view_type", 1017, nullptr},
        {"sim/view/chase", 1, 0, "sim/graphics/view/view_is_external", 1, nullptr},
        {"sim/systems/avionics_off", 1, 0, "sim/cockpit2/switches/avionics_power_on", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.item);
        // A session for each row, so that results do not add up. The second gear row, for one,
        // toggles twice and ends at 0 only if it starts from 0.
        HostSession caseHost;
        for (int i = 0; i < c.runs; ++i) ASSERT_TRUE(simhost::RunCommandOnce(c.command));
        if (c.heldFrames) {
            // Begin counts as one step and each frame as another, so 4 frames make 5 steps of
            // 0.01, and 2 frames make 3. The end adds none.
            ASSERT_TRUE(simhost::BeginCommand(c.command));
            simhost::StepFrames(c.heldFrames);
            ASSERT_TRUE(simhost::EndCommand(c.command));
        }
        EXPECT_NEAR(Value(c.item), c.expected, 1e-5);
        if (c.second) {
            EXPECT_NEAR(Value(c.second), c.expected, 1e-5);
        }
    }
}

// Answering 0 stops the command from going any further.
int Refuse(XPLMCommandRef, XPLMCommandPhase, void*) { return 0; }

TEST_F(HostCockpitCommands, ABeforeHandlerThatStopsTheCommandStopsItsEffect) {
    XPLMCommandRef flaps = XPLMFindCommand("sim/flight_controls/flaps_down");
    ASSERT_NE(flaps, nullptr);
    // The 1 asks to run before the simulator, the one place from which its own effect can still be
    // stopped.
    XPLMRegisterCommandHandler(flaps, Refuse, 1, nullptr);
    XPLMCommandOnce(flaps);
    EXPECT_EQ(Value("sim/flightmodel/controls/flaprqst"), 0.0f);
    // The same function, phase and reference value as at registration, since together they
    // identify the handler.
    XPLMUnregisterCommandHandler(flaps, Refuse, 1, nullptr);
    XPLMCommandOnce(flaps);
    // One step of a third, so the refused run left nothing behind.
    EXPECT_NEAR(Value("sim/flightmodel/controls/flaprqst"), 1.0f / 3, 1e-6);
}

TEST_F(HostCockpitCommands, ADataTableListsCommandsBesideItemsAndABadCommandRowIsRefused) {
    simhost::CommandInfo info;
    ASSERT_TRUE(simhost::FindCommandInfo("sim/GPS/g430n1_direct", &info));
    EXPECT_EQ(info.description, "GPS 1 direct-to.");
    std::string error;
    // The description is the rest of the row after the name, without the blanks between them.
    // Command rows and item rows may be mixed.
    ASSERT_TRUE(simhost::LoadDataTable("command test/my/command   Does a thing.\n"
                                       "command sim/operation/pause_toggle Another description.\n"
                                       "test/my/item int yes count 3\n",
                                       &error))
        << error;
    ASSERT_TRUE(simhost::FindCommandInfo("test/my/command", &info));
    EXPECT_EQ(info.description, "Does a thing.");
    ASSERT_TRUE(simhost::FindCommandInfo("sim/operation/pause_toggle", &info));
    EXPECT_EQ(info.description, "Pause or unpause the simulator.");  // the simulator's own stays
    // A command known from a table alone can be run, although no handler is attached to it.
    EXPECT_TRUE(simhost::RunCommandOnce("test/my/command"));
    // The good first row makes sure that the message counts rows and names the second.
    EXPECT_FALSE(simhost::LoadDataTable("test/ok int yes count 1\ncommand\n", &error));
    EXPECT_EQ(error, "line 2: expected command NAME [DESCRIPTION]");
    EXPECT_FALSE(simhost::LoadDataTable("command test/a{1..2}\n", &error));
    // The items third-party plugins look up, and a command the tested panels use, exist from the start.
    simhost::Reset();
    // Looked up after the reset, so these come with the host and not from the tables loaded above.
    for (const char* name : {"sim/graphics/VR/enabled", "sim/graphics/view/view_is_external",
                             "sim/operation/override/override_planepath", "sim/flightmodel/forces/g_nrml",
                             "sim/graphics/view/pilots_head_x", "sim/cockpit2/radios/actuators/com1_standby_frequency_hz"})
        EXPECT_TRUE(simhost::DataExists(name)) << name;
    EXPECT_TRUE(simhost::FindCommandInfo("sim/general/zoom_in", nullptr));
}

int gHandlerCalls = 0;
void Handler(void*, void*) { ++gHandlerCalls; }

TEST_F(HostCockpitCommands, AMenuItemBoundToACommandRunsItInsteadOfTheHandler) {
    // The counter is global, so it starts again from 0 here.
    gHandlerCalls = 0;
    XPLMMenuID menu = XPLMCreateMenu("Panel", nullptr, 0, Handler, nullptr);
    EXPECT_EQ(XPLMAppendMenuItem(menu, "Plain", nullptr, 0), 0);
    // The result is the item's index, 1 for the second item; -1 below means that nothing was
    // added.
    EXPECT_EQ(XPLMAppendMenuItemWithCommand(menu, "Gear", XPLMFindCommand("sim/flight_controls/landing_gear_toggle")), 1);
    EXPECT_EQ(XPLMAppendMenuItemWithCommand(menu, "Bad", reinterpret_cast<XPLMCommandRef>(0x42)), -1);
    EXPECT_EQ(XPLMAppendMenuItemWithCommand(nullptr, "Nowhere", XPLMFindCommand("sim/view/chase")), -1);
    ASSERT_TRUE(simhost::PickMenuItem("Panel/Gear"));
    simhost::CommandInfo info;
    ASSERT_TRUE(simhost::FindCommandInfo("sim/flight_controls/landing_gear_toggle", &info));
    // One pick is one complete run, a begin and an end.
    EXPECT_EQ(info.simulatorRuns[xplm_CommandBegin], 1);
    EXPECT_EQ(info.simulatorRuns[xplm_CommandEnd], 1);
    EXPECT_EQ(gHandlerCalls, 0);
    EXPECT_EQ(Value("sim/cockpit/switches/gear_handle_status"), 1.0f);
    ASSERT_TRUE(simhost::PickMenuItem("Panel/Plain"));
    EXPECT_EQ(gHandlerCalls, 1);
    // Removed by index: 1 is "Gear", as returned when it was added.
    XPLMRemoveMenuItem(menu, 1);
    EXPECT_FALSE(simhost::PickMenuItem("Panel/Gear"));
    // The aircraft's menu is hidden while empty, and only the aircraft's plugins get it.
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\nPanel\n  Plain\n");
    EXPECT_EQ(XPLMFindAircraftMenu(), nullptr);
}

TEST_F(HostCockpitCommands, ARootComesWithItsPreferencesFolder) {
    TempRoot root{TempRoot::kNothing};
    ASSERT_TRUE(simhost::SetRoot(root.Folder()));
    // 512 bytes is the size the XPLM path calls expect of the caller's buffer.
    char path[512] = "";
    XPLMGetPrefsPath(path);
    std::string folder(path);
    // The call gives the path of a file inside the folder; cutting at the last slash leaves the
    // folder.
    folder.resize(folder.rfind('/'));
    struct stat info;
    ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // A file name with a space, written straight away, shows that the folder can be used without
    // creating it first.
    WriteFile(folder + "/my plugin.prf", "setting 1\n");
    EXPECT_EQ(ReadFile(folder + "/my plugin.prf"), "setting 1\n");
}

}  // namespace
