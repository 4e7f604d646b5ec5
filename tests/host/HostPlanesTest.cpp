// Aircraft through the SDK functions: the fixture planes, one plugin at a time in control, drawing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Plugins.h"
#include "HostSession.h"
#include "SimHost.h"
#include "SimHostPlanes.h"
#include "XPLMPlanes.h"

namespace {

// Loads one stub plugin twice, as a and b, and makes SDK calls in the name of either to check who
// holds the aircraft, who waits for them and what a draw records. A simhost::PluginCall in scope
// decides which plugin is calling. When the planes come free, OnAvailable notes in gAvailable
// which plugin was told and with which refcon, and can acquire them on the spot. The callback is a
// plain function, so its state is global and SetUp resets it before each test.
struct Available {
    // A plain number carried in the pointer and never dereferenced; it tells which of a plugin's
    // requests was answered.
    std::intptr_t refcon;
    XPLMPluginID plugin;
};
std::vector<Available> gAvailable;
bool gAcquireWhenAvailable = false;

// Runs in the name of the plugin that waited, so the acquire made here counts as that plugin's
// own.
void OnAvailable(void* refcon) {
    gAvailable.push_back({reinterpret_cast<std::intptr_t>(refcon), simhost::CurrentPlugin()});
    if (gAcquireWhenAvailable) XPLMAcquirePlanes(nullptr, OnAvailable, refcon);
}

// Both copies report the same name and signature, so the tests tell them apart only by plugin id.
// Returning 1 reports a successful start.
int StubStart(char* name, char* signature, char* description) {
    std::snprintf(name, 256, "planes stub");
    std::snprintf(signature, 256, "test.planes");
    std::snprintf(description, 256, "wants the planes");
    return 1;
}
int StubEnable() { return 1; }
void StubStop() {}
void StubDisable() {}
void StubMessage(XPLMPluginID, int, void*) {}

class HostPlanes : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void SetUp() override {
        gAvailable.clear();
        gAcquireWhenAvailable = false;
        a_ = simhost::LoadPluginEntries(stub_, "a");
        b_ = simhost::LoadPluginEntries(stub_, "b");
    }
    // Runs before host_ is destroyed, so the plugins are unloaded while the session still exists.
    void TearDown() override { simhost::UnloadAllPlugins(); }

    // call must live until the acquire returns, as it sets the plugin that is asking. The list
    // should end with nullptr; {nullptr} names no models. Only the test of an unended list leaves
    // the null out.
    int AcquireAs(XPLMPluginID plugin, std::vector<const char*> list, std::intptr_t refcon) {
        simhost::PluginCall call(plugin);
        return XPLMAcquirePlanes(const_cast<char**>(list.data()), OnAvailable, reinterpret_cast<void*>(refcon));
    }
    void ReleaseAs(XPLMPluginID plugin) {
        simhost::PluginCall call(plugin);
        XPLMReleasePlanes();
    }

    // The order is start, stop, enable, disable, message. Stop and disable have the same
    // signature, so the compiler would not notice them swapped.
    simhost::PluginEntries stub_{StubStart, StubStop, StubEnable, StubDisable, StubMessage};
    XPLMPluginID a_ = XPLM_NO_PLUGIN_ID, b_ = XPLM_NO_PLUGIN_ID;
};

TEST_F(HostPlanes, FixtureAircraftAndTheirModels) {
    int total = 0, active = 0;
    XPLMPluginID controller = 0;
    XPLMCountAircraft(&total, &active, &controller);
    EXPECT_EQ(total, 20);
    EXPECT_EQ(active, 4);
    EXPECT_EQ(controller, XPLM_NO_PLUGIN_ID);
    // Each result is optional, so a call with no places at all must be accepted.
    XPLMCountAircraft(nullptr, nullptr, nullptr);

    char file[256], path[512];
    XPLMGetNthAircraftModel(XPLM_USER_AIRCRAFT, file, path);
    EXPECT_STREQ(file, "Cessna_172SP.acf");
    EXPECT_STREQ(path, "Aircraft/Laminar Research/Cessna 172SP/Cessna_172SP.acf");  // no root set here
    XPLMGetNthAircraftModel(3, file, path);
    EXPECT_STREQ(file, "C90B.acf");
    XPLMGetNthAircraftModel(4, file, path);
    EXPECT_STREQ(file, "");
    // Plane 4 exists but has no model, as only 0 to 3 are active; 20 is the first index past the
    // total. Both read as empty texts.
    XPLMGetNthAircraftModel(20, file, path);
    EXPECT_STREQ(path, "");

    // The user's aircraft: paths longer than the documented buffers are cut inside them.
    std::string longPath = "/" + std::string(600, 'p') + "/plane.acf";
    // The path has 1 + 600 + 10 = 611 characters and is cut to 511 plus the terminator. The file
    // name must come from the full path, because the cut one has lost its end.
    XPLMSetUsersAircraft(longPath.c_str());
    char wide[1024];
    std::memset(wide, 'X', sizeof(wide));
    XPLMGetNthAircraftModel(0, file, wide);
    EXPECT_STREQ(file, "plane.acf");
    EXPECT_EQ(std::strlen(wide), 511u);
    EXPECT_EQ(wide[512], 'X');

    XPLMPlaceUserAtAirport("KBFI");
    XPLMPlaceUserAtAirport("ZZZZ");
    EXPECT_EQ(simhost::UserAirport(), "KBFI");
    XPLMReinitUsersPlane();
    EXPECT_EQ(simhost::UserPlaneReinitCount(), 1);
    std::string log = simhost::ReadLog();
    EXPECT_NE(log.find("Planes: no airport ZZZZ"), std::string::npos) << log;
}

TEST_F(HostPlanes, OnePluginHoldsThePlanesAndAWaitingPluginIsCalledWhenReleased) {
    // The first list entry goes to plane 1, as plane 0 is the user's. The empty text leaves plane
    // 2 its model, and the null ends the list before plane 4.
    EXPECT_EQ(AcquireAs(a_, {"x/one.acf", "", "x/three.acf", nullptr, "x/never.acf"}, 1), 1);
    EXPECT_EQ(simhost::PlanesController(), a_);
    EXPECT_EQ(simhost::AircraftModelPath(1), "x/one.acf");
    EXPECT_EQ(simhost::AircraftModelPath(2), "Aircraft/Laminar Research/Cirrus Vision SF50/Cirrus_SF50.acf");
    EXPECT_EQ(simhost::AircraftModelPath(3), "x/three.acf");
    EXPECT_EQ(simhost::AircraftModelPath(4), "");

    EXPECT_EQ(AcquireAs(b_, {nullptr}, 22), 0);
    EXPECT_EQ(AcquireAs(b_, {nullptr}, 23), 0);  // still one wait, with the callback given last
    EXPECT_EQ(simhost::PlanesWaiting(), std::vector<XPLMPluginID>{b_});
    EXPECT_EQ(AcquireAs(a_, {nullptr}, 1), 1);  // the holder asking again keeps them

    {
        simhost::PluginCall call(b_);
        XPLMSetActiveAircraftCount(2);  // not the holder: ignored
        XPLMSetAircraftModel(1, "x/b.acf");
    }
    {
        simhost::PluginCall call(a_);
        // More than there are: the count is limited to the total of 20.
        XPLMSetActiveAircraftCount(99);
        XPLMSetAircraftModel(0, "x/user.acf");  // plane 0 is the user's: not through here
        XPLMSetAircraftModel(5, "x/five.acf");
        XPLMDisableAIForPlane(2);
    }
    EXPECT_EQ(simhost::ActiveAircraftCount(), 20);
    EXPECT_EQ(simhost::AircraftModelPath(1), "x/one.acf");
    EXPECT_EQ(simhost::AircraftModelPath(5), "x/five.acf");
    EXPECT_NE(simhost::AircraftModelPath(0), "x/user.acf");
    EXPECT_TRUE(simhost::AIDisabled(2));
    EXPECT_NE(simhost::ReadLog().find("XPLMSetActiveAircraftCount ignored"), std::string::npos);

    ReleaseAs(b_);  // not the holder: it only stops waiting
    EXPECT_TRUE(simhost::PlanesWaiting().empty());
    EXPECT_EQ(simhost::PlanesController(), a_);
    // b waits again with a new refcon, so the 24 seen below shows that neither 22 nor 23 survived.
    EXPECT_EQ(AcquireAs(b_, {nullptr}, 24), 0);

    // From here the callback acquires at once, so the planes have already changed hands when
    // ReleaseAs returns.
    gAcquireWhenAvailable = true;
    ReleaseAs(a_);
    ASSERT_EQ(gAvailable.size(), 1u);
    EXPECT_EQ(gAvailable[0].refcon, 24);
    EXPECT_EQ(gAvailable[0].plugin, b_);
    EXPECT_EQ(simhost::PlanesController(), b_);
    // The AI switched off by a is back on once a has given up the planes.
    EXPECT_FALSE(simhost::AIDisabled(2));

    // The holder unloaded: the planes go to the next waiting plugin.
    EXPECT_EQ(AcquireAs(a_, {nullptr}, 31), 0);
    // b is the holder here, so unloading it frees the planes. a is then called with 31 and takes
    // them inside the callback, as the flag is still set.
    simhost::UnloadPlugin(b_);
    ASSERT_EQ(gAvailable.size(), 2u);
    EXPECT_EQ(gAvailable[1].refcon, 31);
    EXPECT_EQ(simhost::PlanesController(), a_);
}

TEST_F(HostPlanes, AListWithoutItsNullEntryIsReadNoFurtherThanThePlanes) {
    std::vector<std::string> paths;
    std::vector<const char*> list;
    for (int i = 1; i <= 19; ++i) paths.push_back("x/" + std::to_string(i) + ".acf");
    // The pointers are taken only after paths is complete: while it grows, its strings move and
    // earlier pointers could dangle. The 19 entries match planes 1 to 19, so reading a twentieth
    // would run past the vector.
    for (const std::string& p : paths) list.push_back(p.c_str());  // 19 entries, no null after them
    EXPECT_EQ(AcquireAs(a_, list, 0), 1);
    EXPECT_EQ(simhost::AircraftModelPath(19), "x/19.acf");
    EXPECT_EQ(simhost::AcquirePlanesAs(b_, {}), 0);
}

TEST_F(HostPlanes, DrawsAreRecordedWithTheirState) {
    // The values are exact in binary, so they can be compared with ==. The size is one int and ten
    // floats, 4 + 40 = 44 bytes.
    XPLMPlaneDrawState_t state{static_cast<int>(sizeof(XPLMPlaneDrawState_t)), 1.0f, 0.5f, 0, 0, 0, 0, 0.75f, 0, 0, -0.25f};
    {
        simhost::PluginCall call(a_);
        // Position and angles are all different numbers, so a mixed-up argument would show; yaw is
        // the last, 6.
        XPLMDrawAircraft(2, 1, 2, 3, 4, 5, 6, 1, &state);
        XPLMDrawAircraft(3, 0, 0, 0, 0, 0, 0, 0, nullptr);
    }
    std::vector<simhost::AircraftDraw> draws = simhost::AircraftDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].plugin, a_);
    EXPECT_EQ(draws[0].plane, 2);
    EXPECT_EQ(draws[0].yaw, 6.0f);
    EXPECT_TRUE(draws[0].hasState);
    EXPECT_EQ(draws[0].state.structSize, 44);
    EXPECT_EQ(draws[0].state.yokeRoll, -0.25f);
    EXPECT_FALSE(draws[1].hasState);
    // A shorter record (an older SDK's) is read no further than its size; the rest reads 0.
    {
        const int size = static_cast<int>(offsetof(XPLMPlaneDrawState_t, flapRatio));
        // Exactly as long as its stated size, 8 bytes for the size and the gear position, so
        // reading a later field would leave the allocation.
        std::vector<char> record(static_cast<std::size_t>(size));
        const float gear = 0.5f;
        std::memcpy(record.data(), &size, sizeof size);
        std::memcpy(record.data() + offsetof(XPLMPlaneDrawState_t, gearPosition), &gear, sizeof gear);
        XPLMDrawAircraft(4, 0, 0, 0, 0, 0, 0, 1, reinterpret_cast<XPLMPlaneDrawState_t*>(record.data()));
        const simhost::AircraftDraw shorter = simhost::AircraftDraws().back();
        EXPECT_EQ(shorter.state.structSize, size);
        EXPECT_EQ(shorter.state.gearPosition, 0.5f);
        EXPECT_EQ(shorter.state.flapRatio, 0.0f);
        EXPECT_EQ(shorter.state.yokeRoll, 0.0f);
    }
    for (int i = 0; i < 300; ++i) XPLMDrawAircraft(1, 0, 0, 0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(simhost::AircraftDraws().size(), simhost::kAircraftDrawsKept);
    // Two draws, the short record and 300 more make 303. The count goes on although only the last
    // kAircraftDrawsKept records are held.
    EXPECT_EQ(simhost::AircraftDrawCount(), 303);
}

}  // namespace
