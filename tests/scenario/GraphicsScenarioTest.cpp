// Scenarios of the XPLMGraphics module: drawing state and textures, world and local coordinates,
// drawing recorded by the substitute host, font dimensions, and arguments the host never sees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "HostSession.h"
#include "SimHostGraphics.h"
#include "SimHostWidgets.h"
#include "SimHost.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Most tests here pass a few Python lines to this helper, which runs them inside XPluginStart of a
// throwaway script and returns what they printed. The session is closed before the output is read,
// and the tests then compare that text and look at the state and drawing records the substitute
// host still holds. The last test needs frames to pass, so it writes its own script and keeps its
// session open while stepping.
std::string RunInStart(TempRoot& root, std::string body) {
    while (!body.empty() && body.back() == ' ') body.pop_back();  // the margin before the closing )"
    // The body is pasted between the def line and the return, so its statements need the same
    // eight-space indent; a different one would be a Python syntax error and the script would
    // print nothing.
    root.WriteScript("SC_graphics.py",
                     "from XPLMGraphics import *\n"
                     "class Scriptorion:\n"
                     "    def XPluginStart(self):\n" +
                         body + "        return 'g', 'g', 'g'\n");
    { HostSession session(root, PluginLibrary()); }
    return root.Output();
}

}  // namespace

// Each point goes to local coordinates and back, and the script prints all nine numbers with repr,
// which loses no digits of a double. Any difference seen here therefore comes from the conversions
// and not from the printing.
TEST(GraphicsScenario, WorldToLocalAndBackReturnsTheInput) {
    TempRoot root;
    std::string output = RunInStart(root, R"(
        |        points = [(47.4502, -122.3088, 0.0), (47.5, -122.0, 120.5), (-33.9, 151.2, 5000.0),
        |                  (0.0, 0.0, -400.0), (89.0, 179.9, 1.0e4)]
        |        for point in points:
        |            local = XPLMWorldToLocal(*point)
        |            world = XPLMLocalToWorld(*local)
        |            print(*[repr(v) for v in point + local + world])
        |        print(XPLMWorldToLocal(48.4502, -122.3088, 10.0))
    )");
    std::istringstream lines(output);
    std::string line;
    int points = 0;
    // The point lines start with a digit or a minus sign, while the last print shows a tuple. The
    // loop stops at its parenthesis and leaves that text in line for the final check.
    while (std::getline(lines, line) && line[0] != '(') {
        double in[3], local[3], out[3];
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %lf", &in[0], &in[1], &in[2], &local[0],
                              &local[1], &local[2], &out[0], &out[1], &out[2]),
                  9)
            << line;
        // The tolerance grows with the value: 1e-9 for an input of 0, about 5e-6 for the 5000 m
        // elevation.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], in[i], 1e-9 * (1.0 + std::fabs(in[i]))) << line;
        ++points;
    }
    // Without this count, a script that failed early would print no points and the loop would pass
    // without checking anything.
    EXPECT_EQ(points, 5) << output << root.Log();
    // One degree north of the reference point: 6378137 * pi / 180 metres towards -z, 10 m up.
    EXPECT_EQ(line, "(0.0, 10.0, -111319.49079327357)");
}

TEST(GraphicsScenario, StateTexturesAndDrawingReachTheHost) {
    TempRoot root;
    std::string output = RunInStart(root, R"(
        |        print(XPLMSetGraphicsState(0, 1, 0, 1, 1, 0, 0))
        |        print(XPLMGetTexture(xplm_Tex_GeneralInterface), XPLMBindTexture2d(XPLMGetTexture(xplm_Tex_AircraftPaint), 1))
        |        textures = [9]
        |        print(XPLMGenerateTextureNumbers(textures, 3), XPLMGenerateTextureNumbers(textures, 0), textures)
        |        print(XPLMDrawTranslucentDarkBox(10, 200, 110, 100))
        |        print(XPLMDrawString((1.0, 0.5, 0), 20, 150, 'caf\u00e9', 0, xplmFont_Basic),
        |              XPLMDrawString([0, 1, 0], 20, 130, b'wrapped', 200, xplmFont_Menus))
        |        print(XPLMDrawNumber((1, 1, 1), 30, 110, -3.14159, 3, 2, 1, xplmFont_Led))
    )");
    // New texture numbers are appended after the 9 already in the list, and asking for 0 of them
    // still returns 1 but adds none. The list is printed after both calls have run, so it shows
    // their combined effect.
    EXPECT_EQ(output, "0\n1 1\n1 1 [9, 100, 101, 102]\n1\n1 1\n1\n") << root.Log();
    EXPECT_EQ(simhost::GraphicsState(), (std::array<int, 7>{0, 1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(simhost::BoundTexture(1), simhost::kPaintTexture);
    std::vector<simhost::DrawRecord> drawn = simhost::DrawList();
    // One dark box, two strings and one number, in the order the script drew them; the indexes
    // below rely on that order.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, simhost::DrawRecord::DarkBox);
    EXPECT_EQ((std::array<int, 4>{drawn[0].left, drawn[0].top, drawn[0].right, drawn[0].bottom}),
              (std::array<int, 4>{10, 200, 110, 100}));
    // Python turns the escape into one character, which reaches the host as the two UTF-8 bytes C3
    // A9. The next string is passed as bytes and arrives unchanged.
    EXPECT_EQ(drawn[1].text, "caf\xC3\xA9");
    EXPECT_FALSE(drawn[1].wraps);  // width 0: the host got no wrap width
    EXPECT_EQ(drawn[1].colour, (std::array<float, 3>{1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(drawn[2].text, "wrapped");
    EXPECT_TRUE(drawn[2].wraps);
    EXPECT_EQ(drawn[2].wrapWidth, 200);
    EXPECT_EQ(drawn[2].font, 1);
    EXPECT_EQ(drawn[3].kind, simhost::DrawRecord::Number);
    EXPECT_EQ((std::array<int, 5>{drawn[3].x, drawn[3].y, drawn[3].digits, drawn[3].decimals, drawn[3].showSign}),
              (std::array<int, 5>{30, 110, 3, 2, 1}));
    EXPECT_EQ(drawn[3].value, -3.14159);
    EXPECT_EQ(drawn[3].font, 3);
}

TEST(GraphicsScenario, FontDimensionsFillOnlyTheListsGiven) {
    TempRoot root;
    std::string output = RunInStart(root, R"(
        |        width = []
        |        print(XPLMGetFontDimensions(xplmFont_Basic, width, None, None), width)
        |        width, height, digits = [0, 'kept'], [], [None]
        |        print(XPLMGetFontDimensions(xplmFont_Led, width, height, digits), width, height, digits)
        |        print(XPLMGetFontDimensions(99, width, height, digits), width, height, digits)
    )");
    simhost::FontMetrics basic = simhost::FontDimensions(0), led = simhost::FontDimensions(3);
    std::ostringstream expected;
    // A result replaces the first item of a list and leaves the rest, hence 'kept' survives; an
    // empty list gets the value appended. The unknown font 99 still returns 1 but writes zeros
    // over the earlier values.
    expected << "1 [" << basic.width << "]\n1 [" << led.width << ", 'kept'] [" << led.height << "] [1]\n"
             << "1 [0, 'kept'] [0] [0]\n";
    EXPECT_EQ(output, expected.str());
    EXPECT_EQ(basic.digitsOnly, 0);
}

TEST(GraphicsScenario, WrongArgumentsRaiseWithoutReachingTheHost) {
    TempRoot root;
    std::string output = RunInStart(root, R"(
        |        textures = [1]
        |        calls = [(XPLMGenerateTextureNumbers, (textures, -1)), (XPLMGenerateTextureNumbers, ((), 2)),
        |                 (XPLMGenerateTextureNumbers, (None, 2)), (XPLMBindTexture2d, (1.5, 0)),
        |                 (XPLMSetGraphicsState, (1, 1, 1, 1, 1, 1)), (XPLMWorldToLocal, ('47', 0, 0)),
        |                 (XPLMDrawString, ((1, 1), 0, 0, 'x', 0, 0)), (XPLMDrawString, ((1, 1, 'a'), 0, 0, 'x', 0, 0)),
        |                 (XPLMDrawString, ((1, 1, 1), 0, 0, None, 0, 0)), (XPLMDrawString, ((1, 1, 1), 0, 0, 'a\0', 0, 0)),
        |                 (XPLMDrawNumber, ((1, 1, 1), 0, 0, 'x', 1, 1, 0, 0)), (XPLMDrawTranslucentDarkBox, (0, 0, 1)),
        |                 (XPLMGetFontDimensions, (0, (), None, None)), (XPLMGetTexture, (2**40,))]
        |        for function, args in calls:
        |            try:
        |                function(*args)
        |                print('no error')
        |            except (TypeError, ValueError, OverflowError) as error:
        |                print(type(error).__name__)
        |        print(textures)
    )");
    // One line per call, in the order of the list. A wrong type, a short colour or a missing
    // argument gives TypeError, a negative count or a string with an embedded NUL gives
    // ValueError, and 2**40 does not fit the texture argument and gives OverflowError. The closing
    // [1] shows that the refused count of -1 left the caller's list alone.
    EXPECT_EQ(output,
              "ValueError\nTypeError\nTypeError\nTypeError\nTypeError\nTypeError\nTypeError\nTypeError\n"
              "TypeError\nValueError\nTypeError\nTypeError\nTypeError\nOverflowError\n[1]\n");
    EXPECT_TRUE(simhost::DrawList().empty());
    EXPECT_EQ(simhost::BoundTexture(0), 0);
    // The refused XPLMSetGraphicsState call passed six ones, so a zero state shows that none of
    // them got through.
    EXPECT_EQ(simhost::GraphicsState(), (std::array<int, 7>{}));
}

// A script drawing on every frame: the records are the current frame's, so a long run holds one frame's
// drawing, not every frame's since the start.
TEST(GraphicsScenario, DrawingRecordsHoldTheFrameNotTheWholeRun) {
    TempRoot root;
    root.WriteScript("SC_drawing.py", R"(from XPLMDisplay import *
from XPLMGraphics import *
from XPUIGraphics import *
class Scriptorion:
    def XPluginStart(self):
        XPLMRegisterDrawCallback(self, self.draw, xplm_Phase_Window, 0, 0)
        return 'd', 'd', 'd'
    def draw(self, phase, before, refCon):
        XPLMDrawTranslucentDarkBox(0, 20, 20, 0)
        XPLMDrawString((1, 1, 1), 5, 5, 'frame', 0, xplmFont_Basic)
        XPDrawElement(0, 0, 10, 10, xpElement_PushButton, 0)
        return 1
)");
    // The session must stay alive here, since the draw callback runs only while frames are
    // stepped.
    HostSession session(root, PluginLibrary());
    simhost::StepFrames(200);
    // The box and the string of one frame; if records piled up there would be 400 after 200
    // frames. The widget element is kept in a separate list, which holds one entry for the same
    // reason.
    EXPECT_EQ(simhost::DrawList().size(), 2u) << root.Log();
    EXPECT_EQ(simhost::UiDrawings().size(), 1u) << root.Log();
    simhost::StepFrames(1);
    // One more frame replaces the records instead of adding to them, and the string is again
    // second, after the box.
    ASSERT_EQ(simhost::DrawList().size(), 2u);
    EXPECT_EQ(simhost::DrawList()[1].text, "frame");
}
