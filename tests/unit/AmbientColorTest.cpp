// The custom widgets' colours come from the host's interface colour items, one item per colour index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbientColor.h"
#include "HostSession.h"
#include "SimHost.h"
#include "SimHostData.h"

namespace {

const char* const kItems[12] = {
    "sim/graphics/colors/menu_dark_rgb",     "sim/graphics/colors/menu_bkgnd_rgb",
    "sim/graphics/colors/menu_hilite_rgb",   "sim/graphics/colors/menu_lite_rgb",
    "sim/graphics/colors/menu_text_rgb",     "sim/graphics/colors/menu_text_disabled_rgb",
    "sim/graphics/colors/subtitle_text_rgb", "sim/graphics/colors/tab_front_rgb",
    "sim/graphics/colors/tab_back_rgb",      "sim/graphics/colors/caption_text_rgb",
    "sim/graphics/colors/list_text_rgb",     "sim/graphics/colors/glass_text_rgb",
};

std::vector<float> Colour(int index) {
    float rgb[3] = {-1, -1, -1};
    SetupAmbientColor(index, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

}  // namespace

TEST(AmbientColor, EachIndexReadsItsOwnColourItemAtEveryRequest) {
    scriptorion_test::HostSession host;
    SC_ResetAmbientColors();
    // A colour of its own for every item, so that an index reading another item's colour shows.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(simhost::SetFloats(kItems[i], {i / 16.0f, 0.5f, 1.0f - i / 16.0f})) << kItems[i];
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Colour(i), (std::vector<float>{i / 16.0f, 0.5f, 1.0f - i / 16.0f})) << i;

    // Looked up once, read each time: a colour the host changes later is the next request's colour.
    ASSERT_TRUE(simhost::SetFloats(kItems[4], {0.25f, 0.75f, 0.125f}));
    EXPECT_EQ(Colour(4), (std::vector<float>{0.25f, 0.75f, 0.125f}));

    // An index outside the table leaves the out colour as it was.
    EXPECT_EQ(Colour(12), (std::vector<float>{-1, -1, -1}));
    EXPECT_EQ(Colour(-1), (std::vector<float>{-1, -1, -1}));
    SC_ResetAmbientColors();
}

// Where the host has no colour item, the backup colour is dimmed by the light level, each component by
// its own.
TEST(AmbientColor, BackupColoursAreScaledByTheLightLevelOfTheirComponent) {
    struct Case {
        int index;
        float light[3];
        std::vector<float> rgb;
    } cases[] = {
        {0, {1, 1, 1}, {33.0f / 256, 41.0f / 256, 44.0f / 256}},
        {0, {0.5f, 0.25f, 0}, {33.0f / 512, 41.0f / 1024, 0}},
        {4, {1, 0.5f, 0.25f}, {0.8f, 0.4f, 0.2f}},
        {5, {0, 0, 0}, {0, 0, 0}},
        {10, {1, 1, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        float rgb[3] = {-1, -1, -1};
        SC_BackupAmbientColor(c.index, c.light, rgb);
        EXPECT_EQ((std::vector<float>{rgb[0], rgb[1], rgb[2]}), c.rgb) << c.index;
    }
}
