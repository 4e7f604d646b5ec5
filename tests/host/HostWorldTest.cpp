// The world's instances and the user's aircraft: a C plugin's instance created, moved and destroyed as
// world-text and pictures show it; the 3-D phases' perspective; flights from JSON, placing and flying on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostObjects.h"
#include "SimHostPictures.h"
#include "SimHostVersion.h"
#include "SimHostWorld.h"
#include "XPLMDisplay.h"
#include "XPLMGraphics.h"
#include "XPLMPlanes.h"

using namespace scriptorion_test;

namespace {

using hosttest::Lines;

// Counts overlapping matches too, because each search resumes one character past the last hit:
// "aa" in "aaa" gives 2. The tests compare the result with 1, so a line logged twice fails as
// surely as one that never came.
int Count(const std::string& text, const std::string& needle) {
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

// Gives each test a host session and its own temporary root holding one object file and one
// aircraft. The members are built in the order they are declared, so host_ exists before root_ and
// is destroyed after it.
class HostWorld : public ::testing::Test {
protected:
    HostSession host_;
    void SetUp() override {
        // A fatal assertion here makes gtest skip the test body, so no test runs against a root
        // the host did not take.
        ASSERT_TRUE(simhost::SetRoot(root_.Folder()));
        // WriteFile below needs these folders in place, and mkdir -p makes the parents as well.
        // The quotes keep a root path with spaces in one piece. Red is the aircraft's one livery,
        // which lets a flight asking for Blue be refused for its livery alone.
        std::system(("mkdir -p '" + root_.Path() + "objects' '" + root_.Path() + "Aircraft/Cessna/liveries/Red'").c_str());
        WriteFile(root_.Path() + "objects/box.obj", "I\n800\nOBJ\n");
        WriteFile(root_.Path() + "Aircraft/Cessna/c172.acf", "I\n1100 Version\nACF\n");
    }
    // The environment belongs to the whole process, so a variable left set would reach the plugin
    // that the next test loads. gtest calls this after a failed assertion too.
    void TearDown() override {
        unsetenv("WORLD_DESTROY_FRAME");
        unsetenv("WORLD_PLACE");
        unsetenv("WORLD_FLIGHT");
    }
    // A position item's value, whether the item offers a double or only a float.
    double Item(const char* name) {
        // The double is tried first so that no precision is lost. A float widens to double
        // exactly, so values such as 47.5 or 900 can still be compared with EXPECT_EQ. If neither
        // kind is offered, the test fails with the item's name and goes on with 0.
        double value = 0;
        float single = 0;
        if (simhost::GetDouble(name, &value)) return value;
        EXPECT_TRUE(simhost::GetFloat(name, &single)) << name;
        return single;
    }
    TempRoot root_{TempRoot::kNothing};
};

TEST_F(HostWorld, AnInstanceIsCreatedMovedAndDestroyedWithItsOwnValues) {
    ASSERT_NE(simhost::LoadPlugin(HOST_WORLD_INSTANCE_PLUGIN), XPLM_NO_PLUGIN_ID);
    // Taken before any frame is stepped, so the lines counted below were written while the plugin
    // was loading.
    const std::string log = simhost::ReadLog();
    // Good calls and refused ones are both expected exactly once. The size in the third error
    // follows from the position structure: one int and six floats are 7 * 4 = 28 bytes, so 20 is
    // two floats short.
    for (const char* line : {"instance: object loaded 1", "instance: no list 1", "instance: no object 1", "instance: made 1",
                             "Plugin error: XPLMCreateInstance: no data item list",
                             "Plugin error: XPLMCreateInstance: the handle is no loaded object",
                             "Plugin error: XPLMInstanceSetPosition: structSize 20 is not 28",
                             "Plugin error: XPLMInstanceSetPosition: no position given",
                             "Plugin error: XPLMInstanceSetPosition: the handle is no instance the plugin made",
                             "Plugin error: XPLMDestroyInstance: the handle is no instance the plugin made"})
        EXPECT_EQ(Count(log, line), 1) << line << "\n" << log;
    // The plugin gave its own reference back: the instance's keeps the object.
    EXPECT_EQ(simhost::LoadedObjectCount(), 1);
    // An instance is listed as soon as it is made, but without coordinates or item values until it
    // gets its first position.
    EXPECT_EQ(simhost::WorldTextLines(), std::vector<std::string>{"objects/box.obj unplaced"});

    simhost::StepFrame();
    // The line holds the object's path, the position, three further placement numbers and then
    // each data item with the instance's own value.
    EXPECT_EQ(simhost::WorldTextLines(),
              std::vector<std::string>{"objects/box.obj 10 12 -150 0 90 0 fixture/door_ratio=0.25 fixture/light_on=1"});
    simhost::StepFrame();
    // The second frame changes the position and both items (0.25 to 0.75, 1 to 0), so text kept
    // from the first frame would fail here.
    EXPECT_EQ(simhost::WorldTextLines(),
              std::vector<std::string>{"objects/box.obj 20.5 10 -100 5 45 -3 fixture/door_ratio=0.75 fixture/light_on=0"});
    // Fatal on purpose: the next line reads element 0, which an empty list does not have.
    ASSERT_EQ(simhost::Instances().size(), 1u);
    EXPECT_TRUE(simhost::Instances()[0].autoShift);

    // These are frames three to six. The plugin destroys its instance somewhere among them, and
    // with it goes the last hold on the object, so the count falls from 1 to 0.
    simhost::StepFrames(4);
    EXPECT_EQ(Count(simhost::ReadLog(), "instance: destroyed"), 1);
    EXPECT_TRUE(simhost::Instances().empty());
    EXPECT_EQ(simhost::LoadedObjectCount(), 0);
}

TEST_F(HostWorld, APluginsInstancesGoWithItAndTheirObjectWithThem) {
    // Puts the plugin's own destroying far beyond the two frames stepped here, so the instance
    // still exists at the unload. It is set before loading, so the plugin finds it whenever it
    // reads it.
    setenv("WORLD_DESTROY_FRAME", "1000", 1);
    const XPLMPluginID id = simhost::LoadPlugin(HOST_WORLD_INSTANCE_PLUGIN);
    simhost::StepFrames(2);
    // Without this check the test could pass with nothing made, and the empty list after the
    // unload would prove nothing.
    ASSERT_EQ(simhost::Instances().size(), 1u);
    simhost::UnloadPlugin(id);
    EXPECT_TRUE(simhost::Instances().empty());
    EXPECT_EQ(simhost::LoadedObjectCount(), 0);
}

// The events verb writes the frame's world; the picture shows the instance where the camera sees it.
TEST_F(HostWorld, WorldTextAndTheScreenshotShowTheInstance) {
    const std::string before = root_.Path() + "before.txt", after = root_.Path() + "after.txt";
    const std::string picture = root_.Path() + "world.png";
    // Each line is a frame number, a verb and the file to write. Frame 2 is where the in-process
    // test above sees the position 20.5 10 -100, and frame 7 lies past the six frames after which
    // that test finds the instance destroyed.
    WriteFile(root_.Path() + "events.txt", "2 world-text " + before + "\n2 screenshot " + picture + "\n7 world-text " +
                                                after + "\n");
    auto run = RunChild({SimhostPath(), "--root", root_.Folder(), "--plugin", HOST_WORLD_INSTANCE_PLUGIN, "--events",
                         root_.Path() + "events.txt"});
    // The texts are checked before the picture because they need no graphics device, so they count
    // even where the test is skipped below.
    EXPECT_EQ(ReadFile(before), "objects/box.obj 20.5 10 -100 5 45 -3 fixture/door_ratio=0.75 fixture/light_on=0\n");
    EXPECT_EQ(ReadFile(after), "");
    // The child has already run by now. This asks whether the same machine can take pictures at
    // all, which tells a missing device (exit code 1 expected, test skipped) from a real failure
    // of the child.
    if (!simhost::StartPictures()) {
        EXPECT_EQ(run.exitCode, 1);  // the picture could not be taken
        GTEST_SKIP() << "no EGL device for the picture";
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    simhost::Picture read;
    ASSERT_TRUE(simhost::ReadPng(picture, &read));
    float x = 0, y = 0;
    // The point is projected in this process while the picture came from the child, so the check
    // holds only as long as both use the same camera and screen size.
    ASSERT_TRUE(simhost::ProjectToScreen(20.5, 10, -100, &x, &y));
    const auto marker = read.At(static_cast<int>(x), static_cast<int>(y));
    // Bounds rather than an exact colour: strong in red and weak in blue, with green left open.
    EXPECT_GT(marker.r, 200);
    EXPECT_LT(marker.b, 80);
    // A pixel 30 to the right must differ, or a picture filled with the marker's colour would pass
    // as well.
    EXPECT_NE(read.At(static_cast<int>(x) + 30, static_cast<int>(y)), marker);
}

// A quad drawn in the world lands where the camera's perspective puts it, in the 3-D phase each
// version calls; the 2-D projection would put it off the screen.
const float kQuadAt[3] = {30.0f, 14.0f, -200.0f};
// Draws a green square 6 units wide, centred on kQuadAt and at one depth, but only under a
// perspective. Under another projection it draws nothing, and the pixel check in the test below
// then fails.
int DrawQuad(XPLMDrawingPhase, int, void*) {
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // OpenGL stores matrices by column, so element 11 is the bottom row of the third column. A
    // perspective has -1 there, which makes w equal to -z; an orthographic projection has 0.
    if (projection[11] != -1.0) return 1;  // not a perspective
    glColor3f(0.0f, 1.0f, 0.0f);
    glBegin(GL_QUADS);
    glVertex3f(kQuadAt[0] - 3, kQuadAt[1] - 3, kQuadAt[2]);
    glVertex3f(kQuadAt[0] + 3, kQuadAt[1] - 3, kQuadAt[2]);
    glVertex3f(kQuadAt[0] + 3, kQuadAt[1] + 3, kQuadAt[2]);
    glVertex3f(kQuadAt[0] - 3, kQuadAt[1] + 3, kQuadAt[2]);
    glEnd();
    return 1;
}

TEST_F(HostWorld, TheThreeDPhasesDrawInTheCamerasPerspective) {
    if (!simhost::StartPictures()) GTEST_SKIP() << "no EGL device";
    // Both versions run in one test, and SCOPED_TRACE puts the version into any failure message.
    for (int version : {11, 12}) {
        SCOPED_TRACE(version);
        simhost::SetSimVersion(version);
        const XPLMDrawingPhase phase = version == 11 ? xplm_Phase_Objects : xplm_Phase_Modern3D;
        // The 0 asks for the call after the phase has been drawn. Were the registration refused,
        // no quad would appear, so the test stops here instead of failing later on a colour.
        ASSERT_EQ(XPLMRegisterDrawCallback(DrawQuad, phase, 0, nullptr), 1);
        simhost::StepFrame();
        // The arguments must match the registration for the callback to be found. It is removed
        // before the assertion below, which can leave the test early, and before the next version
        // registers its own.
        XPLMUnregisterDrawCallback(DrawQuad, phase, 0, nullptr);
        float x = 0, y = 0;
        ASSERT_TRUE(simhost::ProjectToScreen(kQuadAt[0], kQuadAt[1], kQuadAt[2], &x, &y));
        // The projected centre has 3 units of green on every side, so cutting the coordinates down
        // to whole pixels still lands inside the square.
        EXPECT_EQ(simhost::ScreenPicture().At(static_cast<int>(x), static_cast<int>(y)), (simhost::Picture::Rgb{0, 255, 0}));
    }
}

// A flight from JSON: each refusal with its code and its reason in the host log; nothing moves.
TEST_F(HostWorld, FlightsFromJsonAreRefusedWithTheirReason) {
    // These two fragments are valid parts of a flight. The texts below join them with a faulty
    // part, or leave one of them out, so that the refusal points at the part under test.
    const std::string aircraft = R"("aircraft": {"path": "Aircraft/Cessna/c172.acf"})";
    const std::string air = R"("lle_air_start": {"latitude": 47.5, "longitude": -122, "elevation_in_meters": 900})";
    // A null json means that the text stands at the same index in texts. The first case is the
    // exception, where null itself is passed.
    struct Case {
        const char* json;
        XPLMInitResult result;
        std::string reason;
    };
    const std::string noJson = "not JSON";
    // Paired with texts by index, 16 entries each. The loop is bounded by this array alone, so a
    // case added here needs an entry at the same place there.
    const Case cases[] = {
        {nullptr, xplm_Init_Invalid, "no JSON text given"},
        {"{\"aircraft\": ", xplm_Init_Invalid, "not JSON: the text ends where a value was expected"},
        {"[1, 2]", xplm_Init_Invalid, "the JSON text is not an object"},
        {"{\"a\": 1, \"a\": 2}", xplm_Init_Invalid, "a key written twice"},
        {nullptr, xplm_Init_Invalid, "a new flight needs \"aircraft\""},
        {nullptr, xplm_Init_Invalid, "\"aircraft\" needs \"path\""},
        {nullptr, xplm_Init_MissingAircraft, "no aircraft Aircraft/None.acf"},
        {nullptr, xplm_Init_MissingLivery, "no livery Blue of Aircraft/Cessna/c172.acf"},
        {nullptr, xplm_Init_Invalid, "no start"},
        {nullptr, xplm_Init_Invalid, "more than one start (lle_air_start, ramp_start)"},
        {nullptr, xplm_Init_MissingAirport, "no airport XXXX"},
        {nullptr, xplm_Init_MissingRunway, "no runway 40 at KSEA"},
        {nullptr, xplm_Init_MissingRamp, "no ramp named at KSEA"},
        {nullptr, xplm_Init_Invalid, "boat starts are not simulated"},
        {nullptr, xplm_Init_Invalid, "the latitude or longitude is outside the earth"},
        {nullptr, xplm_Init_Invalid, "\"elevation_in_meters\" is not a number"},
    };
    // The four empty entries fill the places of cases that do not read them. Some values cannot
    // exist anywhere: runway numbers end at 36, so 40 is never found, and latitude 95 lies beyond
    // the pole at 90.
    const std::string texts[] = {
        "", "", "", "",
        "{" + air + "}",
        R"({"aircraft": {}, )" + air + "}",
        R"({"aircraft": {"path": "Aircraft/None.acf"}, )" + air + "}",
        R"({"aircraft": {"path": "Aircraft/Cessna/c172.acf", "livery": "Blue"}, )" + air + "}",
        "{" + aircraft + "}",
        "{" + aircraft + ", " + air + R"(, "ramp_start": {"airport_id": "KSEA", "ramp": "A1"}})",
        "{" + aircraft + R"(, "runway_start": {"airport_id": "XXXX", "runway": "16L"}})",
        "{" + aircraft + R"(, "runway_start": {"airport_id": "KSEA", "runway": "40"}})",
        "{" + aircraft + R"(, "ramp_start": {"airport_id": "KSEA", "ramp": ""}})",
        "{" + aircraft + R"(, "boat_start": {}})",
        "{" + aircraft + R"(, "lle_ground_start": {"latitude": 95, "longitude": 0}})",
        "{" + aircraft + R"(, "lle_air_start": {"latitude": 47, "longitude": -122, "elevation_in_meters": "high"}})",
    };
    // Read before the refusals, to show afterwards that none of them moved the aircraft.
    const double latitude = Item("sim/flightmodel/position/latitude");
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const std::string json = cases[i].json != nullptr ? cases[i].json : texts[i];
        SCOPED_TRACE(json);
        // In the first round json is the empty text from texts[0], used for the trace only, and
        // the call itself gets the null pointer.
        EXPECT_EQ(XPLMInitFlight(i == 0 ? nullptr : json.c_str()), cases[i].result);
        // The last line of the log must hold both the refusal and its reason, so a reason left
        // over from an earlier case cannot satisfy the check.
        EXPECT_NE(Lines(simhost::ReadLog()).back().find("Plugin error: XPLMInitFlight refused"), std::string::npos);
        EXPECT_NE(Lines(simhost::ReadLog()).back().find(cases[i].reason), std::string::npos) << simhost::ReadLog();
    }
    EXPECT_EQ(simhost::CurrentFlight().flights, 0);
    EXPECT_EQ(Item("sim/flightmodel/position/latitude"), latitude);
    // An update takes what the host does not simulate (one line each) and refuses a new start or aircraft.
    EXPECT_EQ(XPLMUpdateFlight(R"({"weather": {}, "time": {}})"), xplm_Init_Success);
    EXPECT_EQ(Count(simhost::ReadLog(), "Flight: XPLMUpdateFlight: \"weather\" is not simulated by the substitute host; ignored"), 1);
    // The same aircraft part is accepted within a new flight. In an update it gives
    // xplm_Init_Invalid, not a missing aircraft, because the key itself is refused.
    EXPECT_EQ(XPLMUpdateFlight(("{" + aircraft + "}").c_str()), xplm_Init_Invalid);
    EXPECT_EQ(XPLMUpdateFlight("nope"), xplm_Init_Invalid);
}

// The plugin starts an air start heading east at 60 m/s: placed at once, then flying on its velocity.
TEST_F(HostWorld, AFlightStartsWhereItSaysAndTheAircraftFliesOn) {
    ASSERT_NE(simhost::LoadPlugin(HOST_WORLD_FLIGHT_PLUGIN), XPLM_NO_PLUGIN_ID);
    // The flight is expected to have begun by the end of this first frame, so the log is read
    // after it.
    simhost::StepFrame();
    const std::string log = simhost::ReadLog();
    EXPECT_EQ(Count(log, "flight: init 0"), 1) << log;
    EXPECT_EQ(Count(log, "Flight: a new flight with Aircraft/Cessna/c172.acf, in the air at 47.500000, -122.000000"), 1);
    EXPECT_EQ(simhost::CurrentFlight().aircraft, "Aircraft/Cessna/c172.acf");
    // The start's numbers, 47.5, -122, 900 and 90, are exact in a float as well as a double, so
    // they are compared without a tolerance.
    EXPECT_EQ(Item("sim/flightmodel/position/latitude"), 47.5);
    EXPECT_EQ(Item("sim/flightmodel/position/longitude"), -122.0);
    EXPECT_EQ(Item("sim/flightmodel/position/elevation"), 900.0);
    EXPECT_EQ(Item("sim/flightmodel/position/psi"), 90.0);
    // Local x points east and z south, so heading 90 at 60 m/s gives vx = 60 * sin 90 = 60 and vz
    // = -60 * cos 90 = 0. The tolerance takes up the rounding of the sine and cosine.
    EXPECT_NEAR(Item("sim/flightmodel/position/local_vx"), 60.0, 1e-4);
    EXPECT_NEAR(Item("sim/flightmodel/position/local_vz"), 0.0, 1e-4);
    simhost::StepFrame();  // the local position follows the placing, then the aircraft flies a frame
    const double x = Item("sim/flightmodel/position/local_x"), z = Item("sim/flightmodel/position/local_z");
    // Sixty frames are one second of flight: 60 frames * 1/60 s * 60 m/s = 60 m along x, measured
    // from the position read after the placing had settled.
    simhost::StepFrames(60);
    EXPECT_NEAR(Item("sim/flightmodel/position/local_x") - x, 60.0, 1e-3);
    EXPECT_NEAR(Item("sim/flightmodel/position/local_z"), z, 1e-6);
    EXPECT_NEAR(Item("sim/flightmodel/position/latitude"), 47.5, 1e-9);
    // East of -122 the longitude grows towards zero, so flying east must give a greater value.
    EXPECT_GT(Item("sim/flightmodel/position/longitude"), -122.0);
    EXPECT_NEAR(Item("sim/flightmodel/position/elevation"), 900.0, 1e-6);
    // A result of 0 is success. The plugin's attempt to change the start in an update gives a
    // nonzero code, in keeping with the refusals tested above.
    EXPECT_EQ(Count(simhost::ReadLog(), "flight: update 0"), 1);
    EXPECT_EQ(Count(simhost::ReadLog(), "flight: update the start 1"), 1);
    // Paused, it stays where it is.
    ASSERT_TRUE(simhost::SetInt("sim/time/paused", 1));
    const double paused = Item("sim/flightmodel/position/local_x");
    simhost::StepFrames(10);
    // Exact equality: ten paused frames may not add even a rounding error to the position.
    EXPECT_EQ(Item("sim/flightmodel/position/local_x"), paused);
}

// Placed below the ground, the aircraft stands on it; placed and stopped, it stays.
TEST_F(HostWorld, PlacingTheAircraftPutsItNoLowerThanTheGround) {
    // Latitude, longitude, elevation in metres, heading and speed, as the log line checked below
    // repeats them. The elevation of -50 is what calls for the correction to the ground.
    setenv("WORLD_PLACE", "47.4490 -122.3093 -50 180 0", 1);
    ASSERT_NE(simhost::LoadPlugin(HOST_WORLD_FLIGHT_PLUGIN), XPLM_NO_PLUGIN_ID);
    simhost::StepFrames(3);
    // The log gives the place as it was asked for, still with -50 m. The correction shows in the
    // position items alone.
    EXPECT_EQ(Count(simhost::ReadLog(), "Planes: the user is placed at 47.449000, -122.309300, -50 m, heading 180, 0 m/s"), 1);
    simhost::StepFrames(2);
    // 47.449 has no exact float, so this equality also needs the host to offer the latitude as a
    // double.
    EXPECT_EQ(Item("sim/flightmodel/position/latitude"), 47.449);
    // The height above ground may be a millimetre off, and the elevation check below shows that
    // -50 was not kept.
    EXPECT_NEAR(Item("sim/flightmodel/position/y_agl"), 0.0, 1e-3);
    EXPECT_GE(Item("sim/flightmodel/position/elevation"), 0.0);
    EXPECT_EQ(Item("sim/flightmodel/position/psi"), 180.0);
    // NaN compares false with every bound, so a plain range check can let it through. The call
    // must log its error and leave the latitude as it was.
    XPLMPlaceUserAtLocation(NAN, 0, 0, 0, 0);
    EXPECT_EQ(Count(simhost::ReadLog(), "Plugin error: XPLMPlaceUserAtLocation: the place, heading or speed"), 1);
    EXPECT_EQ(Item("sim/flightmodel/position/latitude"), 47.449);
}

}  // namespace
