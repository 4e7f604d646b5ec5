// The host's data item tables and the simulator's own items they define: what a table line may say,
// one value behind an item's int, float and double, and positions whose world and local forms follow
// each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostScenery.h"
#include "XPLMDataAccess.h"
#include "XPLMGraphics.h"

namespace {

class HostDataTable : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
};

TEST_F(HostDataTable, TableLinesDefineItemsOrNameTheirFault) {
    struct Case {
        const char* text;
        const char* error;  // "" when the table loads
    };
    const Case cases[] = {
        {"t/a int yes count 3\n   # a comment\n\nt/b double+float no m -1.5\n", ""},
        {"t/c byte[8] no text hello world\n", ""},  // cut to the item's 8 bytes
        {"t/d{0..2} int[2] yes n 1,2\n", ""},
        {"t/e int yes\n", "line 1: expected NAME TYPES WRITABLE UNITS [VALUE]"},
        {"\nt/e int maybe n\n", "line 2: WRITABLE must be yes or no, not \"maybe\""},
        {"t/e int+int yes n\n", "line 1: bad type \"int\" (int, float, double, int[N], float[N], byte[N], joined by +)"},
        {"t/e float[0] yes n\n", "line 1: bad array length in \"float[0]\""},
        {"t/e float[4097] yes n\n", "line 1: bad array length in \"float[4097]\""},
        {"t/e int yes n\nt/e float yes n\n", "line 2: t/e is defined twice"},
        {"t/e{3..1} int yes n\n", "line 1: a name's range is written {A..B}, once, with 0 <= A <= B"},
        {"t/e{1..2}_{1..2} int yes n\n", "line 1: a name's range is written {A..B}, once, with 0 <= A <= B"},
        {"t/e} int yes n\n", "line 1: unmatched } in the name"},
        {"t/e int yes n twelve\n", "line 1: bad value for data item t/e: \"twelve\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(simhost::LoadDataTable(c.text, &error), c.error[0] == '\0');
        EXPECT_EQ(error, c.error);
    }
    std::string line;
    for (const char* expected : {"t/a = 3", "t/b = -1.5", "t/c = hello wo", "t/d0 = [1, 2]", "t/d2 = [1, 2]"}) {
        const std::string name = std::string(expected).substr(0, std::string(expected).find(' '));
        ASSERT_TRUE(simhost::FormatItem(name, &line)) << name;
        EXPECT_EQ(line, expected);
    }
    XPLMDataRef b = XPLMFindDataRef("t/b");
    EXPECT_EQ(XPLMGetDataRefTypes(b), xplmType_Double | xplmType_Float);
    EXPECT_EQ(XPLMCanWriteDataRef(b), 0);
    EXPECT_EQ(XPLMGetDatab(XPLMFindDataRef("t/c"), nullptr, 0, 0), 8);
    // A table line that does not parse defines nothing of its table.
    EXPECT_FALSE(simhost::LoadDataTable("t/new int yes n\nbroken\n", nullptr));
    EXPECT_FALSE(simhost::DataExists("t/new"));
}

TEST_F(HostDataTable, AnItemsIntFloatAndDoubleAreOneValue) {
    ASSERT_TRUE(simhost::LoadDataTable("t/n int+float+double yes n 2\n", nullptr));
    XPLMDataRef n = XPLMFindDataRef("t/n");
    struct Case {
        void (*write)(XPLMDataRef);
        int i;
        float f;
        double d;
    };
    const Case cases[] = {
        {[](XPLMDataRef r) { XPLMSetDatad(r, 47.4502123456789); }, 47, 47.4502123456789f, 47.4502123456789},
        {[](XPLMDataRef r) { XPLMSetDataf(r, -3.75f); }, -3, -3.75f, -3.75},
        {[](XPLMDataRef r) { XPLMSetDatai(r, 12); }, 12, 12.0f, 12.0},
        {[](XPLMDataRef r) { XPLMSetDatad(r, 1e300); }, 2147483647, INFINITY, 1e300},
        {[](XPLMDataRef r) { XPLMSetDatad(r, NAN); }, 0, NAN, NAN},
    };
    for (const Case& c : cases) {
        c.write(n);
        EXPECT_EQ(XPLMGetDatai(n), c.i);
        if (std::isnan(c.d)) {
            EXPECT_TRUE(std::isnan(XPLMGetDataf(n)) && std::isnan(XPLMGetDatad(n)));
        } else {
            EXPECT_EQ(XPLMGetDataf(n), c.f);
            EXPECT_EQ(XPLMGetDatad(n), c.d);
        }
    }
}

TEST_F(HostDataTable, WorldAndLocalPositionsFollowEachOther) {
    XPLMDataRef lat = XPLMFindDataRef("sim/flightmodel/position/latitude");
    XPLMDataRef lon = XPLMFindDataRef("sim/flightmodel/position/longitude");
    XPLMDataRef elevation = XPLMFindDataRef("sim/flightmodel/position/elevation");
    XPLMDataRef x = XPLMFindDataRef("sim/flightmodel/position/local_x");
    XPLMDataRef y = XPLMFindDataRef("sim/flightmodel/position/local_y");
    XPLMDataRef z = XPLMFindDataRef("sim/flightmodel/position/local_z");
    XPLMDataRef agl = XPLMFindDataRef("sim/flightmodel/position/y_agl");
    auto expectLocalOf = [&](double la, double lo, double el) {
        double ex = 0, ey = 0, ez = 0;
        XPLMWorldToLocal(la, lo, el, &ex, &ey, &ez);
        EXPECT_NEAR(XPLMGetDatad(x), ex, 1e-6);
        EXPECT_NEAR(XPLMGetDatad(y), ey, 1e-6);
        EXPECT_NEAR(XPLMGetDatad(z), ez, 1e-6);
    };
    // From the start: the table's world position, and the local position it stands for.
    EXPECT_EQ(XPLMGetDatad(lat), 47.4502);
    EXPECT_EQ(XPLMGetDataf(lat), 47.4502f);
    expectLocalOf(47.4502, -122.3088, 1524.0);
    // Above the terrain model's hill at the reference point.
    EXPECT_NEAR(XPLMGetDataf(agl), 1524.0 - simhost::TerrainHeight(0.0, 0.0), 1e-3);

    // A plugin moves the aircraft through its local position: the world position follows next frame
    // (the aircraft stands still here, so only the plugin's write moves it).
    for (const char* v : {"local_vx", "local_vy", "local_vz"})
        XPLMSetDataf(XPLMFindDataRef((std::string("sim/flightmodel/position/") + v).c_str()), 0.0f);
    XPLMSetDatad(x, 1000.0);
    XPLMSetDatad(z, -2000.0);
    XPLMSetDatad(y, 300.0);
    simhost::StepFrame();
    double la = 0, lo = 0, el = 0;
    XPLMLocalToWorld(1000.0, 300.0, -2000.0, &la, &lo, &el);
    EXPECT_NEAR(XPLMGetDatad(lat), la, 1e-9);
    EXPECT_NEAR(XPLMGetDatad(lon), lo, 1e-9);
    EXPECT_NEAR(XPLMGetDatad(elevation), el, 1e-9);
    EXPECT_GT(XPLMGetDatad(lat), 47.4502);  // north is -z
    EXPECT_NEAR(XPLMGetDataf(agl), 300.0 - std::max(0.0, simhost::TerrainHeight(1000.0, -2000.0)), 1e-3);

    // The simulator (here its control API) places the aircraft in the world: the local position follows.
    ASSERT_TRUE(simhost::SetDouble("sim/flightmodel/position/latitude", 47.5));
    simhost::StepFrame();
    expectLocalOf(47.5, lo, el);

    // A multiplayer plane is placed by its local position; its lat/lon/el follow.
    XPLMSetDatad(XPLMFindDataRef("sim/multiplayer/position/plane7_x"), -500.0);
    XPLMSetDatad(XPLMFindDataRef("sim/multiplayer/position/plane7_y"), 800.0);
    simhost::StepFrame();
    XPLMLocalToWorld(-500.0, 800.0, 0.0, &la, &lo, &el);
    EXPECT_NEAR(XPLMGetDatad(XPLMFindDataRef("sim/multiplayer/position/plane7_lon")), lo, 1e-9);
    EXPECT_NEAR(XPLMGetDatad(XPLMFindDataRef("sim/multiplayer/position/plane7_el")), el, 1e-9);
    EXPECT_EQ(XPLMCanWriteDataRef(XPLMFindDataRef("sim/multiplayer/position/plane7_lat")), 0);
}

// The frame finds the items it follows once; a Reset makes the store anew, and the frame follows the
// new items, not the ones it found before.
TEST_F(HostDataTable, TheFrameFollowsTheItemsOfAStoreMadeAnewByReset) {
    simhost::StepFrames(3);
    simhost::Reset();
    simhost::SetFramesPerSecond(10.0);
    XPLMSetDatad(XPLMFindDataRef("sim/multiplayer/position/plane3_x"), 250.0);
    simhost::StepFrames(2);
    EXPECT_NEAR(XPLMGetDataf(XPLMFindDataRef("sim/time/total_running_time_sec")), 0.2f, 1e-5);
    EXPECT_NEAR(XPLMGetDataf(XPLMFindDataRef("sim/operation/misc/frame_rate_period")), 0.1f, 1e-6);
    double la = 0, lo = 0, el = 0;
    XPLMLocalToWorld(250.0, 0.0, 0.0, &la, &lo, &el);
    EXPECT_NEAR(XPLMGetDatad(XPLMFindDataRef("sim/multiplayer/position/plane3_lon")), lo, 1e-9);
}

TEST_F(HostDataTable, TheFlightClocksStopWhileThePauseHoldsButTheRunningTimeGoesOn) {
    simhost::SetFramesPerSecond(10.0);
    XPLMDataRef flight = XPLMFindDataRef("sim/time/total_flight_time_sec");
    XPLMDataRef running = XPLMFindDataRef("sim/time/total_running_time_sec");
    XPLMDataRef zulu = XPLMFindDataRef("sim/time/zulu_time_sec");
    const float zuluAtStart = XPLMGetDataf(zulu);
    simhost::StepFrames(5);
    EXPECT_NEAR(XPLMGetDataf(flight), 0.5f, 1e-5);
    ASSERT_TRUE(simhost::SetInt("sim/time/paused", 1));
    simhost::StepFrames(5);
    EXPECT_NEAR(XPLMGetDataf(flight), 0.5f, 1e-5);
    EXPECT_NEAR(XPLMGetDataf(zulu), zuluAtStart + 0.5f, 1e-2);
    EXPECT_NEAR(XPLMGetDataf(running), 1.0f, 1e-5);
}

}  // namespace

// The clocks keep time over many frames though their items are floats, and one set by a plugin runs on
// from the value set.
TEST_F(HostDataTable, TheClocksKeepTimeOverManyFramesAndRunOnFromAValueSet) {
    simhost::SetFramesPerSecond(60.0);
    XPLMDataRef zulu = XPLMFindDataRef("sim/time/zulu_time_sec");
    XPLMDataRef flight = XPLMFindDataRef("sim/time/total_flight_time_sec");
    XPLMSetDataf(zulu, 61200.0f);
    simhost::StepFrames(600);
    EXPECT_NEAR(XPLMGetDataf(zulu), 61210.0f, 0.01f);
    EXPECT_NEAR(XPLMGetDataf(flight), 10.0f, 1e-3f);
    XPLMSetDataf(zulu, 3600.0f);
    simhost::StepFrames(60);
    EXPECT_NEAR(XPLMGetDataf(zulu), 3601.0f, 1e-3f);
}
