// The popup's menu window and button in the substitute host: what the menu draws, where, and what a
// release on it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SC_Popups.h"
#include "SimHost.h"
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "XPStandardWidgets.h"
#include "XPLMGraphics.h"
#include "XPWidgets.h"

namespace {

struct Pick {
    int calls = 0;
    int index = -2;
};
void Record(int index, void* refcon) {
    auto* pick = static_cast<Pick*>(refcon);
    ++pick->calls;
    pick->index = index;
}

// Texts drawn in the last frame, as "X Y TEXT".
std::vector<std::string> Drawn() {
    std::vector<std::string> texts;
    for (const simhost::ScreenTextLine& t : simhost::ScreenText())
        texts.push_back(std::to_string(t.x) + " " + std::to_string(t.y) + " " + t.text);
    return texts;
}

class PopupMenu : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void TearDown() override { SC_ClosePopupMenus(); }
    // Opens the menu, draws a frame and answers what it drew.
    std::vector<std::string> Open(int px, int py, const std::string& text, int current) {
        XPPickPopup(px, py, text.c_str(), current, Record, &pick);
        simhost::StepFrame();
        return Drawn();
    }
    Pick pick;
};

}  // namespace

TEST_F(PopupMenu, DrawsLabelsAndReportsOnlySelectableEntries) {
    // Cells from y 500 down: Alpha 12, the separator 2, Off 12, Beta 12; labels at (left + 18, bottom + 2).
    EXPECT_EQ(Open(300, 500, "Alpha;-;(Off;Beta", 0),
              (std::vector<std::string>{"318 490 Alpha", "318 476 Off", "318 464 Beta"}));
    SC_ClosePopupMenus();
    simhost::StepFrame();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(pick.calls, 0);  // closed by the plugin, not by a choice
    struct Release {
        int x, y, index;
    } releases[] = {{305, 487, -1}, {305, 480, -1}, {305, 470, 3}, {305, 495, 0}, {100, 100, -1}};
    for (const Release& r : releases) {
        pick = Pick();
        Open(300, 500, "Alpha;-;(Off;Beta", 0);
        simhost::MouseDown(r.x, r.y);  // a press does nothing; the release chooses and closes
        EXPECT_EQ(pick.calls, 0);
        simhost::MouseUp(r.x, r.y);
        EXPECT_EQ(pick.calls, 1) << r.x << "," << r.y;
        EXPECT_EQ(pick.index, r.index) << r.x << "," << r.y;
        simhost::StepFrame();
        EXPECT_TRUE(Drawn().empty());  // the menu is gone
    }
}

TEST_F(PopupMenu, SixtyFirstEntryOpensASecondColumn) {
    std::string text;
    for (int i = 0; i < 61; ++i) text += "e" + std::to_string(i % 10) + ";";
    std::vector<std::string> drawn = Open(300, 730, text, 0);
    ASSERT_EQ(drawn.size(), 61u);
    // Column width: 2 characters of the menu font and 35 pixels; the second column starts at the top.
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Menus, &charWidth, nullptr, nullptr);
    EXPECT_EQ(drawn[60], std::to_string(318 + 2 * charWidth + 35) + " 720 e0");
    EXPECT_EQ(drawn[59].substr(0, 4), "318 ");

    SC_ClosePopupMenus();
    text.resize(text.size() - 3);  // 60 entries: one column
    for (const std::string& line : Open(300, 730, text, 0)) EXPECT_EQ(line.substr(0, 4), "318 ");
}

TEST_F(PopupMenu, StaysOnTheScreen) {
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Menus, &charWidth, nullptr, nullptr);
    const int width = charWidth + 35;
    // Past the right edge and the top: moved left to x 1014 and down to y 738.
    const std::string x = std::to_string(1014 - width + 18);
    EXPECT_EQ(Open(1000, 760, "a;b", 1), (std::vector<std::string>{x + " 728 a", x + " 716 b"}));
    SC_ClosePopupMenus();
    // At the left and bottom edges: moved right to x 10 and up to y 10.
    EXPECT_EQ(Open(5, 20, "a;b;c", 0), (std::vector<std::string>{"28 36 a", "28 24 b", "28 12 c"}));
}

TEST_F(PopupMenu, EmptyTextOpensNoEntriesAndReportsNothingChosen) {
    EXPECT_TRUE(Open(300, 500, "", 0).empty());
    simhost::MouseClick(300, 495);
    EXPECT_EQ(pick.calls, 1);
    EXPECT_EQ(pick.index, -1);
}

TEST_F(PopupMenu, ButtonShowsItsChoiceAndSendsTheChosenIndexUp) {
    XPWidgetID window = XPCreateWidget(100, 600, 500, 300, 1, "owner", 1, nullptr, xpWidgetClass_MainWindow);
    static std::vector<std::pair<int, intptr_t>> heard;
    heard.clear();
    XPAddWidgetCallback(window, [](XPWidgetMessage message, XPWidgetID, intptr_t, intptr_t param2) {
        if (message == SC_PopupMsg_Chosen) heard.emplace_back(message, param2);
        return message == SC_PopupMsg_Chosen ? 1 : 0;
    });
    XPWidgetID button = SC_CreatePopup(150, 500, 350, 478, 1, "first;(second;third", window);
    simhost::StepFrame();
    auto shows = [](const std::string& text) {
        for (const simhost::ScreenTextLine& t : simhost::ScreenText())
            if (t.x == 154 && t.text == text) return true;
        return false;
    };
    EXPECT_TRUE(shows("first"));

    simhost::MouseClick(200, 490);  // opens the menu with "first" at the button's top-left corner
    simhost::MouseClick(160, 475);  // the third entry, 24 pixels below the top
    simhost::StepFrame();
    EXPECT_EQ(XPGetWidgetProperty(button, SC_PopupProp_Choice, nullptr), 2);
    EXPECT_EQ(heard, (std::vector<std::pair<int, intptr_t>>{{SC_PopupMsg_Chosen, 2}}));
    EXPECT_TRUE(shows("third"));

    // A disabled entry is shown without its "(" once chosen by the owner; the text is cut to fit.
    XPSetWidgetProperty(button, SC_PopupProp_Choice, 1);
    simhost::StepFrame();
    EXPECT_TRUE(shows("second"));
    XPSetWidgetDescriptor(button, ("x;(" + std::string(100, 'y')).c_str());
    simhost::StepFrame();
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Basic, &charWidth, nullptr, nullptr);
    EXPECT_TRUE(shows(std::string((200 - 24) / charWidth - 1, 'y')));

    // A disabled button opens nothing; recomputing the shown entry enables it again.
    XPSetWidgetProperty(button, xpProperty_Enabled, 0);
    simhost::MouseClick(200, 490);
    simhost::StepFrame();
    EXPECT_EQ(simhost::ScreenText().size(), 2u);  // the window's title and the button's text
    XPSetWidgetProperty(button, SC_PopupProp_Choice, 0);
    EXPECT_EQ(XPGetWidgetProperty(button, xpProperty_Enabled, nullptr), 1);
    XPDestroyWidget(window, 1);
}
