// The list box widget in the substitute host: its commands, its scroll values and its drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "ListBoxStore.h"
#include "SC_ListBox.h"
#include "SimHost.h"
#include "SimHostWindows.h"
#include "XPStandardWidgets.h"
#include "XPLMGraphics.h"
#include "XPWidgets.h"

namespace {

// Drives a list box through property writes, simulated mouse events and drawn frames, then checks
// the stored lines, the scroll values, the screen text and the messages sent to the parent. The
// fixture opens a main window for the test, and Make puts a box inside it. Commands go in as
// widget properties, while results are read from the widget's properties or directly from its
// store. Drawing is visible only after a frame has been stepped, so tests that read screen text
// call StepFrame first.
class ListBoxWidget : public ::testing::Test {
protected:
    // Being a member, the session exists before SetUp creates the window and outlives TearDown,
    // which still makes widget calls.
    scriptorion_test::HostSession host_;
    void SetUp() override {
        window = XPCreateWidget(100, 700, 500, 100, 1, "owner", 1, nullptr, xpWidgetClass_MainWindow);
    }
    // The 1 destroys child widgets too, so boxes from Make need no cleanup of their own.
    void TearDown() override { XPDestroyWidget(window, 1); }

    // The top stays at y 600 and only the bottom moves with height. At 12 pixels a row, 150 gives
    // 12 rows and 230 gives 19; the remainder is dropped.
    XPWidgetID Make(const char* lines, int height = 150) {
        return SC_CreateListBox(120, 600, 430, 600 - height, 1, lines, window);
    }
    static intptr_t Get(XPWidgetID box, int property) { return XPGetWidgetProperty(box, property, nullptr); }
    static std::vector<std::string> Lines(XPWidgetID box) { return SC_ListBoxAllLines(box); }
    // Needs a live box: the lookup returns null once the widget is destroyed, and this
    // dereferences it.
    static SC_ListBoxData_t& Store(XPWidgetID box) { return *SC_ListBoxStore(box); }
    // The descriptor is the command's argument, so it must be set before the property write that
    // runs the command.
    static void Command(XPWidgetID box, int command, const char* descriptor = nullptr) {
        if (descriptor) XPSetWidgetDescriptor(box, descriptor);
        XPSetWidgetProperty(box, command, 1);
    }
    // (maximum, position)
    static std::vector<int> Scroll(XPWidgetID box) { return {SC_ListBoxMaximum(Store(box)), Store(box).position}; }

    XPWidgetID window = nullptr;
};

}  // namespace

TEST_F(ListBoxWidget, CreateTakesTheDescriptorsLinesAndSizesItsRows) {
    XPWidgetID empty = Make("");
    EXPECT_TRUE(Lines(empty).empty());
    EXPECT_EQ(Scroll(empty), (std::vector<int>{0, 0}));
    EXPECT_EQ(Store(empty).visibleRows, 12);
    XPWidgetID tall = Make("a;b;c;", 230);
    EXPECT_EQ(Lines(tall), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Store(tall).visibleRows, 19);
    EXPECT_EQ(Get(tall, SC_ListBoxProp_Selection), 0);
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Basic, &charWidth, nullptr, nullptr);
    // The box is 310 wide, and the scroll track takes the right 20, leaving 290 for text.
    EXPECT_EQ(Store(tall).widthChars, static_cast<size_t>(290 / charWidth));
    XPDestroyWidget(tall, 0);
    EXPECT_EQ(SC_ListBoxStore(tall), nullptr);
}

TEST_F(ListBoxWidget, CommandsChangeTheLinesAndResetThemselves) {
    XPWidgetID box = Make("one;two");
    // Append takes the descriptor as one line, semicolon included, whereas Refill below splits at
    // semicolons and keeps the empty middle entry.
    Command(box, SC_ListBoxProp_Append, "three;still three");
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"one", "two", "three;still three"}));
    EXPECT_EQ(Get(box, SC_ListBoxProp_Append), 0);

    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, 1);
    Command(box, SC_ListBoxProp_Refill, "x;;y");
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(Get(box, SC_ListBoxProp_Selection), 1);  // refill keeps the selection

    // Insert and delete work at the selection.
    Command(box, SC_ListBoxProp_Insert, "new");
    // With selection 1, the insert gave x, new, "", y; the two deletes remove "new" and then the
    // empty line.
    Command(box, SC_ListBoxProp_Delete);
    Command(box, SC_ListBoxProp_Delete);
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"x", "y"}));
    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, 7);
    // Neither 7 nor -1 names a line, so both deletes leave x and y alone.
    Command(box, SC_ListBoxProp_Delete);
    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, -1);
    Command(box, SC_ListBoxProp_Delete);
    Command(box, SC_ListBoxProp_Insert, "appended");  // a selection outside the lines appends
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"x", "y", "appended"}));

    Command(box, SC_ListBoxProp_Clear);
    EXPECT_TRUE(Lines(box).empty());
    EXPECT_EQ(Scroll(box), (std::vector<int>{0, 0}));
    EXPECT_EQ(Get(box, SC_ListBoxProp_Selection), 0);
}

TEST_F(ListBoxWidget, DrawsTheNewestLinesAndWrapsWideOnesIntoRows) {
    std::string lines;
    for (int i = 0; i < 15; ++i) lines += "l" + std::to_string(i) + ";";
    lines += std::string(100, 'w') + ";";
    XPWidgetID box = Make(lines.c_str());
    auto shown = [] {
        std::vector<std::string> texts;
        for (const simhost::ScreenTextLine& t : simhost::ScreenText())
            if (t.x == 120) texts.push_back(t.text);
        return texts;
    };
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Basic, &charWidth, nullptr, nullptr);
    const size_t fits = static_cast<size_t>(290 / charWidth);
    ASSERT_LT(fits, 100u);
    simhost::StepFrame();
    ASSERT_EQ(shown().size(), 12u);
    // The wide line is the last rows, each as wide as the text area; the view shows them.
    std::string joined;
    // The division rounds up: if 48 characters fit, 100 need 3 rows, so joining starts at row 9.
    for (size_t i = 12 - (100 + fits - 1) / fits; i < 12; ++i) joined += shown()[i];
    EXPECT_EQ(joined, std::string(100, 'w'));
    EXPECT_EQ(shown()[0].size() <= fits, true);
    // Position counts back from the newest lines, so the maximum brings the oldest, "l0", to the
    // top.
    SC_ListBoxScrollTo(Store(box), SC_ListBoxMaximum(Store(box)));
    simhost::StepFrame();
    EXPECT_EQ(shown().front(), "l0");
    EXPECT_EQ(shown().size(), 12u);
}

TEST_F(ListBoxWidget, ThumbReleasedOutsideTheTrackStaysHeld) {
    // Sixteen lines exceed the 12 visible rows, so there is something to scroll.
    XPWidgetID box = Make("a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p");
    // The track runs from x 410 to 430, y 450 to 600; the highest position puts the thumb at the top.
    SC_ListBoxScrollTo(Store(box), SC_ListBoxMaximum(Store(box)));
    simhost::MouseDown(420, 570);
    EXPECT_EQ(Store(box).thumbHeld, 1);
    simhost::MouseUp(200, 570);
    EXPECT_EQ(Store(box).thumbHeld, 1);
    simhost::MouseDown(420, 470);  // the down page, in the track
    simhost::MouseUp(420, 470);
    EXPECT_EQ(Store(box).thumbHeld, 0);
}

TEST_F(ListBoxWidget, MouseUpOnALineSendsItsIndexUpTheChain) {
    // Static so that the captureless callback can reach it; it therefore outlives the test and is
    // cleared before use.
    static std::vector<intptr_t> heard;
    heard.clear();
    XPAddWidgetCallback(window, [](XPWidgetMessage message, XPWidgetID, intptr_t, intptr_t param2) {
        if (message != SC_ListBoxMsg_Chosen) return 0;
        heard.push_back(param2);
        return 1;
    });
    XPWidgetID box = Make("zero;one;two");
    // y 585 is 15 below the top, past the first row's 12 pixels, hence index 1.
    simhost::MouseClick(200, 600 - 12 - 3);  // the second row
    EXPECT_EQ(heard, std::vector<intptr_t>{1});
    EXPECT_EQ(XPGetWidgetProperty(box, SC_ListBoxProp_Selection, nullptr), 1);
    char descriptor[16] = {};
    XPGetWidgetDescriptor(box, descriptor, sizeof(descriptor));
    EXPECT_STREQ(descriptor, "one");

    // An owner's -1 selects nothing: the descriptor becomes "" and -1 goes up.
    simhost::MouseDown(200, 520);  // below the lines: the selection stays
    // Set between press and release, because the release is what reports the selection.
    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, -1);
    simhost::MouseUp(200, 520);
    EXPECT_EQ(heard, (std::vector<intptr_t>{1, -1}));
    XPGetWidgetDescriptor(box, descriptor, sizeof(descriptor));
    EXPECT_STREQ(descriptor, "");

    XPSetWidgetProperty(box, SC_ListBoxProp_Clear, 1);
    simhost::MouseClick(200, 595);  // an empty list sends nothing
    EXPECT_EQ(heard.size(), 2u);
}
