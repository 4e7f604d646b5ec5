// Pictures drawn in the test's own process: the offscreen context, the bitmap font's metrics, the GL
// state the graphics functions set, and the texts of the screen text found in the picture. The test plays
// a plugin itself, drawing from a window's draw callback.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostPictures.h"
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "XPLMDisplay.h"
#include "XPLMGraphics.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

namespace {

using Rgb = simhost::Picture::Rgb;

void (*drawing)() = nullptr;
void DrawWindow(XPLMWindowID, void*) {
    if (drawing) drawing();
}
void Key(XPLMWindowID, char, XPLMKeyFlags, char, void*, int) {}
int Mouse(XPLMWindowID, int, int, XPLMMouseStatus, void*) { return 1; }

class HostPictures : public ::testing::Test {
protected:
    HostSession host_;
    void SetUp() override {
        drawing = nullptr;
        std::string error;
        if (!simhost::StartPictures(&error)) GTEST_SKIP() << "no EGL device: " << error;
    }
    // One frame with a full-screen window whose draw callback runs draw.
    simhost::Picture Frame(void (*draw)()) {
        drawing = draw;
        XPLMCreateWindow(0, 768, 1024, 0, 1, DrawWindow, Key, Mouse, nullptr);
        simhost::StepFrame();
        return simhost::ScreenPicture();
    }
};

const char kSample[] = "Wg|@_Mj";
constexpr int kSampleLength = sizeof kSample - 1;
int FontRowBaseline(int font) { return 20 + 22 * font; }

TEST(HostPng, WritesAndReadsBackTheSamePixelsAndRefusesWhatIsNoPng) {
    TempRoot dir{TempRoot::kNothing};
    simhost::Picture picture;
    picture.width = 3;
    picture.height = 2;
    picture.rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 40, 50, 60, 255, 255, 255};
    std::string error;
    ASSERT_TRUE(simhost::WritePng(dir.Path() + "p.png", picture, &error)) << error;
    simhost::Picture read;
    ASSERT_TRUE(simhost::ReadPng(dir.Path() + "p.png", &read, &error)) << error;
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgb, picture.rgb);
    EXPECT_EQ(read.At(0, 1), (Rgb{255, 0, 0}));  // the top row first
    std::ofstream(dir.Path() + "not.png") << "plain text";
    error.clear();
    EXPECT_FALSE(simhost::ReadPng(dir.Path() + "not.png", &read, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(simhost::WritePng(dir.Path() + "no/such/folder/p.png", picture, &error));
}

// Every font draws each character inside its cell of the width and height XPGetFontDimensions reports,
// from the baseline's descent up, and the last character lands in the last cell.
TEST_F(HostPictures, EveryFontKeepsToTheMetricsItReports) {
    const simhost::Picture p = Frame([] {
        float white[3] = {1, 1, 1};
        for (int font = xplmFont_Basic; font <= xplmFont_Menus_Localized; ++font)
            XPLMDrawString(white, 100, FontRowBaseline(font), const_cast<char*>(kSample), nullptr, font);
    });
    ASSERT_EQ(p.width, 1024);
    const Rgb background = p.At(1000, 5);
    for (int font = xplmFont_Basic; font <= xplmFont_Menus_Localized; ++font) {
        int width = 0, height = 0;
        XPLMGetFontDimensions(font, &width, &height, nullptr);
        const int y = FontRowBaseline(font);
        int lit = 0, outside = 0, rightmost = -1;
        for (int py = y - 6; py < y + 18; ++py)
            for (int px = 90; px < 100 + kSampleLength * width + 10; ++px) {
                if (p.At(px, py) == background) continue;
                ++lit;
                rightmost = std::max(rightmost, px);
                const bool inCell = px >= 100 && px < 100 + kSampleLength * width && py >= y - 2 && py < y - 2 + height;
                outside += !inCell;
            }
        EXPECT_GT(lit, 40) << "font " << font;
        EXPECT_EQ(outside, 0) << "font " << font;
        EXPECT_GE(rightmost, 100 + (kSampleLength - 1) * width) << "font " << font;
    }
}

// With a word-wrap width the text breaks at the last space that keeps a line within it, each next line
// one font height (10 for the basic font) lower; without one it stays on one line.
TEST_F(HostPictures, WrappedTextBreaksAtSpacesIntoLinesOneFontHeightApart) {
    const simhost::Picture p = Frame([] {
        float white[3] = {1, 1, 1};
        int wrap = 50;  // eight characters of 6 pixels
        XPLMDrawString(white, 100, 300, const_cast<char*>("HHHH HHH HHHHH"), &wrap, xplmFont_Basic);
        XPLMDrawString(white, 100, 200, const_cast<char*>("HHHH HHH HHHHH"), nullptr, xplmFont_Basic);
    });
    const Rgb white{255, 255, 255};
    // "H" has its left column lit from the baseline up: the starts of "HHHH HHH" and of "HHHHH" below it.
    EXPECT_EQ(p.At(100, 300), white);
    EXPECT_EQ(p.At(100 + 5 * 6, 300), white);   // "HHH" stays on the first line
    EXPECT_NE(p.At(100 + 9 * 6, 300), white);   // "HHHHH" does not fit there
    EXPECT_EQ(p.At(100, 290), white);           // ... and starts the second line
    EXPECT_EQ(p.At(100 + 9 * 6, 200), white);   // unwrapped, it stays on its line
    EXPECT_NE(p.At(100, 190), white);
}

TEST_F(HostPictures, GraphicsStateBindingsAndTextureNumbersActOnOpenGl) {
    XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    XPLMSetGraphicsState(0, 0, 0, 0, 0, 1, 1);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    int numbers[3] = {0, 0, 0};
    XPLMGenerateTextureNumbers(numbers, 3);
    std::vector<int> all(numbers, numbers + 3);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    const int interface = XPLMGetTexture(xplm_Tex_GeneralInterface);
    for (int n : numbers) {
        EXPECT_GT(n, 0);
        EXPECT_NE(n, interface);
        EXPECT_NE(n, XPLMGetTexture(xplm_Tex_AircraftPaint));
    }
    XPLMBindTexture2d(numbers[1], 0);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, numbers[1]);
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(interface)));  // the simulator's own texture exists
}

// The texts the host's widgets show in the screen text are the texts the picture shows: each one's cells
// hold pixels of its colour (the menu text grey; the disabled grey for the disabled button).
TEST_F(HostPictures, ScreenTextsOfWidgetsAreDrawnWhereTheyAreListed) {
    XPWidgetID window = XPCreateWidget(100, 600, 500, 300, 1, "Window title", 1, nullptr, xpWidgetClass_MainWindow);
    XPCreateWidget(120, 560, 220, 540, 1, "Push", 0, window, xpWidgetClass_Button);
    XPWidgetID off = XPCreateWidget(240, 560, 340, 540, 1, "Off", 0, window, xpWidgetClass_Button);
    XPSetWidgetProperty(off, xpProperty_Enabled, 0);
    XPCreateWidget(120, 520, 300, 500, 1, "A caption", 0, window, xpWidgetClass_Caption);
    XPCreateWidget(120, 480, 300, 460, 1, "typed text", 0, window, xpWidgetClass_TextField);
    simhost::StepFrame();
    const simhost::Picture p = simhost::ScreenPicture();
    const std::vector<simhost::ScreenTextLine> texts = simhost::ScreenText();
    ASSERT_EQ(texts.size(), 5u);
    for (const simhost::ScreenTextLine& t : texts) {
        const Rgb colour = t.text == "Off" ? Rgb{102, 102, 102} : Rgb{204, 204, 204};
        int found = 0;
        for (int y = t.y - 2; y < t.y + 8; ++y)
            for (int x = t.x; x < t.x + 6 * static_cast<int>(t.text.size()); ++x) found += p.At(x, y) == colour;
        EXPECT_GT(found, 4 * static_cast<int>(t.text.size())) << t.text;
    }
}

}  // namespace
