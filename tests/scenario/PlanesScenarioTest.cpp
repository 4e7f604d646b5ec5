// Scripts taking the planes through XPLMPlanes, with another plugin competing for them in the host.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostData.h"
#include "SimHostPlanes.h"
#include "TestMessages.h"
#include "TestSupport.h"
#include "TrafficPlugin.h"

using namespace scriptorion_test;

// The script makes its calls while the session starts. The session's block then closes, so
// Output() is complete when it is read, and the checks on simhost below rely on the host keeping
// its plane state after the plugin is unloaded.
TEST(PlanesScenario, AircraftModelsCountsAndUserPlane) {
    TempRoot root;
    root.WriteScript("SC_planes.py", R"(
        |from XPLMPlanes import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        print(XPLMGetNthAircraftModel(XPLM_USER_AIRCRAFT))
        |        print(XPLMGetNthAircraftModel(2)[0], XPLMGetNthAircraftModel(19), XPLMCountAircraft())
        |        print(XPLMSetUsersAircraft('/planes/caf\udce9.acf'), XPLMGetNthAircraftModel(0))
        |        print(XPLMPlaceUserAtAirport('KPAE'), XPLMReinitUsersPlane(), XPLMDisableAIForPlane(3))
        |        return 'planes', 'test.planes', 'aircraft'
    )");
    { HostSession session(root, PluginLibrary()); }
    // Slot 19 is the last of 20 and has no model, so it gives a pair of empty strings rather than
    // an error. The triple (20, 4, -1) is the total, the active count and the controlling plugin,
    // with -1 while nobody holds the planes.
    EXPECT_EQ(root.Output(),
              "('Cessna_172SP.acf', '" + root.Path() + "Aircraft/Laminar Research/Cessna 172SP/Cessna_172SP.acf')\n"
              "Cirrus_SF50.acf ('', '') (20, 4, -1)\n"
              "1 ('caf\\udce9.acf', '/planes/caf\\udce9.acf')\n"
              "1 1 1\n");
    EXPECT_EQ(simhost::AircraftModelPath(0), "/planes/caf\xE9.acf");  // the undecodable byte came back whole
    EXPECT_EQ(simhost::UserAirport(), "KPAE");
    // Both variables start at values the checks below would reject, so a getter that wrote nothing
    // could not pass for a plane standing still at KPAE.
    double latitude = 0;
    float speed = -1;
    ASSERT_TRUE(simhost::GetDouble("sim/flightmodel/position/latitude", &latitude));
    ASSERT_TRUE(simhost::GetFloat("sim/flightmodel/position/groundspeed", &speed));
    EXPECT_NEAR(latitude, 47.9063, 1e-4);
    EXPECT_EQ(speed, 0.0f);
    EXPECT_EQ(simhost::UserPlaneReinitCount(), 1);
    EXPECT_TRUE(simhost::AIDisabled(3));
}

// A script cannot tell from the return value whether it got the planes: XPLMAcquirePlanes gives 1
// even while another plugin holds them. It learns that they are free through its callable, which
// has to ask again, because being told does not hand them over.
TEST(PlanesScenario, RefusedAcquisitionStillAnswersOneAndTheCallableHearsWhenThePlanesAreFree) {
    TempRoot root;
    root.WriteScript("SC_wait.py", R"(
        |from XPLMPlanes import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'wait', 'test.wait', 'waits for the planes'
        |    def XPluginEnable(self):
        |        self.callback = self.available
        |        print('acquire', XPLMAcquirePlanes(self, ['/fleet/one.acf', ''], self.callback, 5))
        |        print('held by another plugin', XPLMCountAircraft()[2] not in (-1, 0))
        |        return 1
        |    def available(self, *args):
        |        print('available', args)
        |        XPLMAcquirePlanes(self, ['/fleet/one.acf', ''], self.callback, 5)
        |        print(XPLMSetActiveAircraftCount(2), XPLMSetAircraftModel(4, '/fleet/four.acf'))
    )");
    // The traffic plugin holds the planes before Scriptorion asks for them.
    HostSession host(root);
    std::string error;
    // The load order is what sets up the conflict. Scriptorion's script asks in XPluginEnable,
    // during LoadPlugin, so the traffic plugin must already be the controller by then.
    XPLMPluginID traffic = simhost::LoadPluginEntries(kTrafficPlugin, "traffic");
    ASSERT_EQ(simhost::AcquirePlanesAs(traffic, {}), 1);
    XPLMPluginID scriptorion = simhost::LoadPlugin(PluginPath(), &error);
    ASSERT_NE(scriptorion, XPLM_NO_PLUGIN_ID) << error;
    EXPECT_EQ(simhost::PlanesWaiting(), std::vector<XPLMPluginID>{scriptorion});
    // A waiting request changes no model: slot 1 keeps the host's own aircraft until the second
    // acquisition succeeds.
    EXPECT_EQ(simhost::AircraftModelPath(1), root.Path() + "Aircraft/Laminar Research/Boeing 737-800/b738.acf");

    simhost::ReleasePlanesAs(traffic);
    // No frame is stepped between the release and this check, so the callable has to run, and
    // acquire again, inside ReleasePlanesAs.
    EXPECT_EQ(simhost::PlanesController(), scriptorion);
    // The list (one path, then the empty string that ends it) reached the host as (path, null).
    EXPECT_EQ(simhost::AircraftModelPath(1), "/fleet/one.acf");
    EXPECT_EQ(simhost::AircraftModelPath(2), root.Path() + "Aircraft/Laminar Research/Cirrus Vision SF50/Cirrus_SF50.acf");
    EXPECT_EQ(simhost::AircraftModelPath(4), "/fleet/four.acf");
    EXPECT_EQ(simhost::ActiveAircraftCount(), 2);
    simhost::UnloadAllPlugins();
    // The callable gets the refcon 5 as its single argument. The script class has no
    // XPluginDisable or XPluginStop, and unloading it must still leave no traceback in the log.
    EXPECT_EQ(root.Output(), "acquire 1\nheld by another plugin True\navailable (5,)\n1 1\n");
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
}

// The host knows one controller, Scriptorion, while several scripts may share the planes through
// it. Control therefore has to outlast the first script's release and end with the second's.
TEST(PlanesScenario, PlanesGoBackToTheHostOnlyWhenTheLastScriptReleasesThem) {
    // Each script acquires when enabled and releases on the message carrying its number.
    const char* script = R"(
        |from XPLMPlanes import *
        |NUMBER = %d
        |def available(refCon):
        |    print('available', refCon)
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'user %d', 'test.user%d', 'uses the planes'
        |    def XPluginEnable(self):
        |        print(NUMBER, 'acquire', XPLMAcquirePlanes(self, [''], available, NUMBER))
        |        return 1
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == NUMBER:
        |            print(NUMBER, 'release', XPLMReleasePlanes(self))
    )";
    TempRoot root;
    for (int n : {1, 2}) {
        char text[1024];
        // The three arguments fill the three %d in the script, so any other percent sign added to
        // it would have to be doubled. Text beyond 1023 characters would be cut off without an
        // error.
        std::snprintf(text, sizeof(text), script, n, n, n);
        root.WriteScript("SC_user" + std::to_string(n) + ".py", text);
    }
    {
        HostSession session(root, PluginLibrary());
        EXPECT_EQ(simhost::PlanesController(), session.Id());
        // Both scripts hear each cue, but only the one whose NUMBER equals the message releases:
        // cue 1 is for SC_user1 and cue 2 for SC_user2.
        SendFromHost(session.Id(), kFirstCue);
        EXPECT_EQ(simhost::PlanesController(), session.Id());  // the second script still uses them
        SendFromHost(session.Id(), kSecondCue);
        EXPECT_EQ(simhost::PlanesController(), XPLM_NO_PLUGIN_ID);
    }
    // The scripts acquire in load order, which the folder listing decides; they release in message order.
    const bool oneFirst = LoadedScripts(root.Log()) == std::vector<std::string>{"SC_user1", "SC_user2"};
    // No 'available' line is expected from either script: the planes were free for the first, and
    // the second joined a plugin that already held them, so both acquired at once.
    EXPECT_EQ(root.Output(), std::string(oneFirst ? "1 acquire 1\n2 acquire 1\n" : "2 acquire 1\n1 acquire 1\n") +
                                 "1 release 1\n2 release 1\n") << root.Log();
}

// Ten malformed calls are followed by four good ones, all made in XPluginStart. The refused calls
// must leave no trace in the host, which the script checks through the controller and the test
// through the list of recorded draws.
TEST(PlanesScenario, AircraftListsAndDrawStatesAreCheckedBeforeTheHostIsCalled) {
    TempRoot root;
    root.WriteScript("SC_checks.py", R"(
        |from XPLMPlanes import *
        |def cb(refCon): pass
        |paths = ['/fleet/%d.acf' % i for i in range(1, 12)]
        |state = [44, 1, 0.5, 0, 0, 0, 0, 0.75, 0, 0, -0.25]
        |class Scriptorion:
        |    def XPluginStart(self):
        |        calls = [
        |            lambda: XPLMAcquirePlanes(self, paths, cb, 0),
        |            lambda: XPLMAcquirePlanes(self, paths + [''], cb, 0),
        |            lambda: XPLMAcquirePlanes(self, paths[:5] + [3], cb, 0),
        |            lambda: XPLMAcquirePlanes(self, '/fleet/1.acf', cb, 0),
        |            lambda: XPLMAcquirePlanes(self, paths[:2], cb, 1.5),
        |            lambda: XPLMDrawAircraft(1, 0, 0, 0, 0, 0, 0, 1, state[:10]),
        |            lambda: XPLMDrawAircraft(1, 0, 0, 0, 0, 0, 0, 1, state[:5] + ['x'] + state[6:]),
        |            lambda: XPLMDrawAircraft(1, 0, 0, 0, 0, 0, 0, 1, [44.0] + state[1:]),
        |            lambda: XPLMDrawAircraft(1, 0, 0, 0, 0, 0, 0, 1, None),
        |            lambda: XPLMDrawAircraft(1, 0, 0, 0, 0, 0, 0, 1.0, state),
        |        ]
        |        for call in calls:
        |            try:
        |                print('returned', call())
        |            except Exception as e:
        |                print(type(e).__name__, e if isinstance(e, ValueError) else '')
        |        print('planes held', XPLMCountAircraft()[2] != -1)
        |        print(XPLMDrawAircraft(2, 1, 2, 3, 4, 5, 6, 1, tuple(state) + ('ignored',)))
        |        print(XPLMDrawAircraft(3, 1, 2, 3, 4, 5, 6, 1, [4096] + state[1:]))
        |        print(XPLMAcquirePlanes(self, paths[:10], cb, 0), XPLMAcquirePlanes(self, paths[:10] + [''], cb, 0))
        |        return 'checks', 'test.checks', 'bad input'
    )");
    { HostSession session(root, PluginLibrary()); }
    // The lines follow the order of calls: 11 paths and 12 items are too many, then come a number
    // among the paths, a bare string as the list and a refcon of 1.5. The draw calls follow with
    // 10 numbers, a text item, a float as the size, None, and a float as the last integer
    // argument. The space after TypeError is print's separator before the empty text.
    EXPECT_EQ(root.Output(),
              "ValueError XPLMAcquirePlanes: the aircraft list has 11 items; it holds at most 10 paths, or 11 items "
              "when the last is the empty string that ends it\n"
              "ValueError XPLMAcquirePlanes: the aircraft list has 12 items; it holds at most 10 paths, or 11 items "
              "when the last is the empty string that ends it\n"
              "TypeError \nTypeError \nTypeError \n"
              "ValueError XPLMDrawAircraft: the draw state needs 11 numbers, got 10\n"
              "TypeError \nTypeError \nTypeError \nTypeError \n"
              "planes held False\n"
              "1\n1\n"
              "1 1\n");
    std::vector<simhost::AircraftDraw> draws = simhost::AircraftDraws();
    // Only the two well-formed draws arrive. The first passed a tuple of twelve items, whose
    // twelfth is ignored.
    ASSERT_EQ(draws.size(), 2u);
    // A record that claims to be larger than it is reaches the host with its real size.
    EXPECT_EQ(draws[1].state.structSize, 44);
    EXPECT_EQ(draws[0].plane, 2);
    EXPECT_EQ(draws[0].z, 3.0f);
    EXPECT_EQ(draws[0].yaw, 6.0f);
    EXPECT_EQ(draws[0].state.structSize, 44);
    // The state fields are filled by position: item 1 is the gear, item 7 the thrust and item 10,
    // the last one read, the roll. Distinct values such as 0.75 and -0.25 would show a shift by
    // one place.
    EXPECT_EQ(draws[0].state.gearPosition, 1.0f);
    EXPECT_EQ(draws[0].state.thrust, 0.75f);
    EXPECT_EQ(draws[0].state.yokeRoll, -0.25f);
    // Ten paths without their ending empty string still reached the host ended: plane 11 kept its model.
    EXPECT_EQ(simhost::AircraftModelPath(10), "/fleet/10.acf");
    EXPECT_EQ(simhost::AircraftModelPath(11), "");
}
