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

class ListBoxWidget : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void SetUp() override {
        window = XPCreateWidget(100, 700, 500, 100, 1, "owner", 1, nullptr, xpWidgetClass_MainWindow);
    }
    void TearDown() override { XPDestroyWidget(window, 1); }

    XPWidgetID Make(const char* lines, int height = 150) {
        return SC_CreateListBox(120, 600, 430, 600 - height, 1, lines, window);
    }
    static intptr_t Get(XPWidgetID box, int property) { return XPGetWidgetProperty(box, property, nullptr); }
    static std::vector<std::string> Lines(XPWidgetID box) {
        return reinterpret_cast<SC_ListBoxData_t*>(Get(box, SC_ListBoxProp_Store))->lines;
    }
    static void Command(XPWidgetID box, int command, const char* descriptor = nullptr) {
        if (descriptor) XPSetWidgetDescriptor(box, descriptor);
        XPSetWidgetProperty(box, command, 1);
    }
    // (minimum, maximum, position)
    static std::vector<intptr_t> Scroll(XPWidgetID box) {
        return {Get(box, SC_ListBoxProp_ScrollMin), Get(box, SC_ListBoxProp_ScrollMax), Get(box, SC_ListBoxProp_ScrollPos)};
    }

    XPWidgetID window = nullptr;
};

}  // namespace

TEST_F(ListBoxWidget, CreateTakesTheDescriptorsLinesAndSizesItsRows) {
    XPWidgetID empty = Make("");
    EXPECT_TRUE(Lines(empty).empty());
    EXPECT_EQ(Scroll(empty), (std::vector<intptr_t>{0, 0, 0}));
    EXPECT_EQ(Get(empty, SC_ListBoxProp_Rows), 12);
    XPWidgetID tall = Make("a;b;c;", 230);
    EXPECT_EQ(Lines(tall), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Get(tall, SC_ListBoxProp_Rows), 19);
    EXPECT_EQ(Get(tall, SC_ListBoxProp_PageStep), 19);
    EXPECT_EQ(Scroll(tall), (std::vector<intptr_t>{0, 3, 3}));
    EXPECT_EQ(Get(tall, SC_ListBoxProp_Selection), 0);
}

TEST_F(ListBoxWidget, CommandsChangeTheLinesAndResetThemselves) {
    XPWidgetID box = Make("one;two");
    Command(box, SC_ListBoxProp_Append, "three;still three");
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"one", "two", "three;still three"}));
    EXPECT_EQ(Scroll(box), (std::vector<intptr_t>{0, 3, 3}));
    EXPECT_EQ(Get(box, SC_ListBoxProp_Append), 0);

    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, 1);
    Command(box, SC_ListBoxProp_Refill, "x;;y");
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(Get(box, SC_ListBoxProp_Selection), 1);  // refill keeps the selection

    // Insert and delete work at the selection and leave the scroll range as it was.
    XPSetWidgetProperty(box, SC_ListBoxProp_ScrollPos, 1);
    Command(box, SC_ListBoxProp_Insert, "new");
    Command(box, SC_ListBoxProp_Delete);
    Command(box, SC_ListBoxProp_Delete);
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Scroll(box), (std::vector<intptr_t>{0, 3, 1}));
    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, 7);
    Command(box, SC_ListBoxProp_Delete);
    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, -1);
    Command(box, SC_ListBoxProp_Delete);
    Command(box, SC_ListBoxProp_Insert, "appended");  // a selection outside the lines appends
    EXPECT_EQ(Lines(box), (std::vector<std::string>{"x", "y", "appended"}));

    Command(box, SC_ListBoxProp_Clear);
    EXPECT_TRUE(Lines(box).empty());
    EXPECT_EQ(Scroll(box), (std::vector<intptr_t>{0, 0, 0}));
    EXPECT_EQ(Get(box, SC_ListBoxProp_Selection), 0);
}

TEST_F(ListBoxWidget, DrawsTheLinesFromTheScrollPositionCutToTheTextArea) {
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
    simhost::StepFrame();
    ASSERT_EQ(shown().size(), 12u);
    EXPECT_EQ(shown().front(), "l0");
    XPSetWidgetProperty(box, SC_ListBoxProp_ScrollPos, 6);  // the view starts 10 lines on
    simhost::StepFrame();
    ASSERT_EQ(shown().size(), 6u);
    EXPECT_EQ(shown().front(), "l10");
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Basic, &charWidth, nullptr, nullptr);
    EXPECT_EQ(shown().back(), std::string(290 / charWidth, 'w'));
    EXPECT_EQ(Lines(box).back().size(), 100u);  // the stored line keeps its whole text
    XPSetWidgetProperty(box, SC_ListBoxProp_ScrollPos, 0);
    simhost::StepFrame();
    EXPECT_TRUE(shown().empty());
}

TEST_F(ListBoxWidget, ThumbReleasedOutsideTheTrackStaysHeld) {
    XPWidgetID box = Make("a;b;c;d");
    // The track runs from x 410 to 430, y 450 to 600; position 4 of 4 puts the thumb at the top.
    simhost::MouseDown(420, 570);
    EXPECT_EQ(Get(box, SC_ListBoxProp_ThumbHeld), 1);
    simhost::MouseUp(200, 570);
    EXPECT_EQ(Get(box, SC_ListBoxProp_ThumbHeld), 1);
    simhost::MouseDown(420, 470);  // the down page, in the track
    simhost::MouseUp(420, 470);
    EXPECT_EQ(Get(box, SC_ListBoxProp_ThumbHeld), 0);
}

TEST_F(ListBoxWidget, MouseUpOnALineSendsItsIndexUpTheChain) {
    static std::vector<intptr_t> heard;
    heard.clear();
    XPAddWidgetCallback(window, [](XPWidgetMessage message, XPWidgetID, intptr_t, intptr_t param2) {
        if (message != SC_ListBoxMsg_Chosen) return 0;
        heard.push_back(param2);
        return 1;
    });
    XPWidgetID box = Make("zero;one;two");
    simhost::MouseClick(200, 600 - 12 - 3);  // the second row
    EXPECT_EQ(heard, std::vector<intptr_t>{1});
    EXPECT_EQ(XPGetWidgetProperty(box, SC_ListBoxProp_Selection, nullptr), 1);
    char descriptor[16] = {};
    XPGetWidgetDescriptor(box, descriptor, sizeof(descriptor));
    EXPECT_STREQ(descriptor, "one");

    // An owner's -1 selects nothing: the descriptor becomes "" and -1 goes up.
    simhost::MouseDown(200, 520);  // below the lines: the selection stays
    XPSetWidgetProperty(box, SC_ListBoxProp_Selection, -1);
    simhost::MouseUp(200, 520);
    EXPECT_EQ(heard, (std::vector<intptr_t>{1, -1}));
    XPGetWidgetDescriptor(box, descriptor, sizeof(descriptor));
    EXPECT_STREQ(descriptor, "");

    XPSetWidgetProperty(box, SC_ListBoxProp_Clear, 1);
    simhost::MouseClick(200, 595);  // an empty list sends nothing
    EXPECT_EQ(heard.size(), 2u);
}
