// The user's map, as a C plugin with two layers meets it: creation hooks, the callbacks' order, the
// projection's round trip, its icon in the picture and its label in the screen text, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostMap.h"
#include "SimHostPictures.h"
#include "SimHostWindows.h"

using namespace scriptorion_test;

namespace {

using Rgb = simhost::Picture::Rgb;

// Opens the user's map with a two-layer plugin loaded and checks what the host recorded: the order
// of map calls, the icons and labels drawn, the screen text and, where pictures are available,
// single pixels. The first test does this inside the test process, the second runs the simulator
// as a child with an events file. What the plugin saw comes back through the log, where Count
// finds how often a line occurs. Both need the icon sheet that SetUp writes under a temporary
// root, so it must exist before the plugin loads.
int Count(const std::string& text, const std::string& needle) {
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

// A sheet of two cells, 16 x 16 each: red, then blue.
void WriteSheet(const std::string& path) {
    simhost::Picture sheet;
    sheet.width = 32;
    sheet.height = 16;
    // Pixels are appended row by row, three bytes each, so y has to be the outer loop; 32 x 16
    // pixels give 1536 bytes.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool blue = x >= 16;
            sheet.rgb.insert(sheet.rgb.end(), {std::uint8_t(blue ? 0 : 255), 0, std::uint8_t(blue ? 255 : 0)});
        }
    ASSERT_TRUE(simhost::WritePng(path, sheet));
}

class HostMap : public ::testing::Test {
protected:
    HostSession host_;
    void SetUp() override {
        // The root comes first because the host looks for its files there. Path() is joined to
        // file names directly, so it already ends in a separator.
        ASSERT_TRUE(simhost::SetRoot(root_.Folder()));
        WriteSheet(root_.Path() + "icons.png");
    }
    TempRoot root_{TempRoot::kNothing};
};

TEST_F(HostMap, LayersAreCalledInTheSimulatorsOrderAndShowTheirIconAndLabel) {
    // The pixel checks at the end depend on this answer; everything else is tested without
    // pictures too.
    const bool pictures = simhost::StartPictures();
    ASSERT_NE(simhost::LoadPlugin(HOST_WORLD_MAP_PLUGIN), XPLM_NO_PLUGIN_ID);
    // A frame with the plugin loaded but the map closed shows that no layer is called before the
    // map opens.
    simhost::StepFrame();
    EXPECT_FALSE(simhost::UserMapOpen());
    EXPECT_TRUE(simhost::MapCalls().empty());
    simhost::OpenUserMap();
    simhost::StepFrames(2);

    using Call = simhost::MapCall;
    const std::vector<Call> frame = {{"fill", "draw"}, {"marks", "draw"}, {"fill", "icon"},
                                     {"marks", "icon"}, {"fill", "label"}, {"marks", "label"}};
    // Creation and the two prepares come once, then the six calls of a frame come twice for the
    // two frames: 15 calls in all. The creation hook belongs to no layer, so its name is empty.
    std::vector<Call> expected = {{"", "created XPLM_MAP_USER_INTERFACE"}, {"fill", "prepare"}, {"marks", "prepare"}};
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(simhost::MapCalls(), expected);

    const std::string log = simhost::ReadLog();
    // Lines starting "map:" report what the plugin got back, and "Plugin error:" lines are the
    // host's reasons for calls it refused. The bounds -512 384 512 -384 describe a map of 1024 x
    // 768 units around the origin, on which the screen positions below rest.
    for (const char* line : {"map: before the map opened 0 1", "map: created XPLM_MAP_USER_INTERFACE exists 1",
                             "map: wrong size refused 1", "map: layers made 1 1; ios map 0",
                             "map: fill prepare -512 384 512 -384",
                             "Plugin error: XPLMCreateMapLayer: structSize 40 is not 88",
                             "Plugin error: XPLMDrawMapLabel: only inside the layer's own label callback",
                             "map: kept projection answers 0 0",
                             "Plugin error: XPLMMapProject: no valid projection"})
        EXPECT_GE(Count(log, line), 1) << line << "\n" << log;
    EXPECT_EQ(Count(log, "map: round trip 0.0000 0.0000 scale 0.01 north 0"), 2) << log;

    // The map opened centred on the aircraft, which has flown on a little since.
    const std::vector<simhost::MapIcon> icons = simhost::MapIconsDrawn();
    ASSERT_EQ(icons.size(), 1u);
    const simhost::MapIcon& icon = icons[0];
    EXPECT_EQ(icon.sheet, "icons.png");
    // The sheet is divided 2 across and 1 down, and cell 1, 0 is its right half: the blue one.
    EXPECT_EQ(std::vector<int>({icon.s, icon.t, icon.ds, icon.dt}), std::vector<int>({1, 0, 2, 1}));
    EXPECT_LT(std::fabs(icon.mapX) + std::fabs(icon.mapY), 20.0f);
    EXPECT_EQ(icon.width, 40.0f);
    const std::vector<simhost::MapLabel> labels = simhost::MapLabelsDrawn();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "HERE");
    EXPECT_EQ(labels[0].mapY, icon.mapY - 30);
    // The map's origin lies at screen point 512, 384 and one map unit is one pixel, so an icon at
    // 3.4, -1.6 is looked for at 515, 382.
    const int sx = static_cast<int>(std::lround(icon.mapX)) + 512, sy = static_cast<int>(std::lround(icon.mapY)) + 384;
    bool labelled = false;
    for (const simhost::ScreenTextLine& line : simhost::ScreenText())
        labelled = labelled || (line.text == "HERE" && line.x == sx && line.y == sy - 30);
    EXPECT_TRUE(labelled);
    if (pictures) {
        // The icon is the sheet's blue cell, 40 map units (pixels) wide and as tall, on the map's ground.
        const simhost::Picture p = simhost::ScreenPicture();
        // Half of 40 is 20, so an offset of 17 must still be on the icon and 24 beside it. The
        // point to the left must not be red either, or the sheet's other cell would have been
        // drawn along with it.
        EXPECT_EQ(p.At(sx, sy), (Rgb{0, 0, 255}));
        EXPECT_EQ(p.At(sx - 17, sy + 17), (Rgb{0, 0, 255}));
        EXPECT_NE(p.At(sx - 24, sy), (Rgb{0, 0, 255}));
        EXPECT_NE(p.At(sx, sy + 24), (Rgb{0, 0, 255}));
        EXPECT_NE(p.At(sx - 24, sy), (Rgb{255, 0, 0}));
    }

    simhost::CloseUserMap();
    EXPECT_FALSE(simhost::UserMapOpen());
    EXPECT_EQ(simhost::MapLayerCount(), 0);
    const std::vector<Call> calls = simhost::MapCalls();
    ASSERT_GE(calls.size(), 2u);
    // Layers are deleted in the reverse of the order they are called in. The ASSERT above
    // guarantees that end() - 2 exists.
    EXPECT_EQ(std::vector<Call>(calls.end() - 2, calls.end()), (std::vector<Call>{{"marks", "deleted"}, {"fill", "deleted"}}));
    EXPECT_EQ(Count(simhost::ReadLog(), "map: marks deleted"), 1);
    simhost::StepFrame();
    EXPECT_TRUE(simhost::MapIconsDrawn().empty());
}

// The events verb shows and hides the map; a word other than open or close stops the run before it starts.
TEST_F(HostMap, TheMapVerbOpensAndClosesTheMap) {
    const std::string text = root_.Path() + "screen.txt";
    // The screen text is taken between opening and closing, while the label is showing. The map is
    // opened again and left open, hence two "opened" lines and one "closed" in the log.
    WriteFile(root_.Path() + "events.txt", "2 map open\n3 screen-text " + text + "\n4 map close\n5 map open\n");
    auto run = RunChild({SimhostPath(), "--root", root_.Folder(), "--plugin", HOST_WORLD_MAP_PLUGIN, "--events",
                         root_.Path() + "events.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(ReadFile(text).find(" HERE\n"), std::string::npos) << ReadFile(text);
    const std::string log = ReadFile(root_.Path() + "Log.txt");
    EXPECT_EQ(Count(log, "Map: XPLM_MAP_USER_INTERFACE opened"), 2);
    EXPECT_EQ(Count(log, "Map: XPLM_MAP_USER_INTERFACE closed"), 1);
    // The creation hook runs for each opening, so a plugin can make its layers anew after the map
    // was closed.
    EXPECT_EQ(Count(log, "map: created XPLM_MAP_USER_INTERFACE"), 2);
    WriteFile(root_.Path() + "bad.txt", "2 map shut\n");
    run = RunChild({SimhostPath(), "--root", root_.Folder(), "--plugin", HOST_WORLD_MAP_PLUGIN, "--events",
                    root_.Path() + "bad.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 1: map takes open|close"), std::string::npos) << run.err;
}

}  // namespace
