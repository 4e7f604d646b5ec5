#include <gtest/gtest.h>

#include <string>

#include "PopupLayout.h"

namespace {

constexpr int kCharWidth = 8;

SC_PopupMenu_t Layout(int px, int py, const std::string& text, int current) {
    SC_PopupMenu_t menu;
    SC_LayoutPopupMenu(&menu, px, py, text.c_str(), current, kCharWidth);
    return menu;
}

std::string Entries(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "entry" + std::to_string(i) + ";";
    return text;
}

}  // namespace

TEST(PopupLayout, SeparatorsAndDisabledEntriesHaveTheirHeightsAndCannotBeChosen) {
    SC_PopupMenu_t menu = Layout(300, 500, "Alpha;-;(Off;Beta", 0);
    // The "(" marks the entry as disabled and is dropped from the label.
    EXPECT_EQ(menu.labels, (std::vector<std::string>{"Alpha", "-", "Off", "Beta"}));
    EXPECT_EQ(menu.selectable, (std::vector<bool>{true, false, false, true}));
    // Entries are 12 high and a separator 2, so the tops run 0, -12, -14, -26.
    EXPECT_EQ(menu.cellTops, (std::vector<int>{0, -12, -14, -26}));
    EXPECT_EQ(menu.cellBottoms, (std::vector<int>{-12, -14, -26, -38}));
    const int width = kCharWidth * 5 + 35;  // the longest label, "Alpha"
    EXPECT_EQ(menu.cellRights, std::vector<int>(4, width));
    EXPECT_EQ(menu.menuLeft, 300);
    EXPECT_EQ(menu.menuTop, 500);
    EXPECT_EQ(menu.menuRight, 300 + width);
    EXPECT_EQ(menu.menuBottom, 500 - 38);
    EXPECT_TRUE(menu.columnStarts.empty());
}

TEST(PopupLayout, CurrentEntryLandsAtTheButton) {
    SC_PopupMenu_t menu = Layout(300, 500, "a;b;c;d;e", 2);
    EXPECT_EQ(menu.menuTop, 524);  // the third entry's top (-24) at y 500
    EXPECT_EQ(menu.menuLeft, 300);
    // y 499 is 25 below the top at 524, inside the third cell, which spans 24 to 36.
    EXPECT_EQ(XPItemForHeight(&menu, 301, 499), 2);
    // A negative index is the first entry; one past the entries puts the first entry at the point too.
    EXPECT_EQ(Layout(300, 500, "a;b;c", -4).menuTop, 500);
    EXPECT_EQ(Layout(300, 500, "a;b;c", 9).menuTop, 500);
}

// The current entry in the second column: the menu opens one column to the left of the button, so that
// the entry is at the button (the screen limits may still move it up or down).
TEST(PopupLayout, ACurrentEntryInTheSecondColumnLandsAtTheButtonToo) {
    const int width = kCharWidth * 7 + 35;  // "entryNN"
    SC_PopupMenu_t menu = Layout(600, 500, Entries(70), 63);
    EXPECT_EQ(menu.menuLeft, 600 - width);
    EXPECT_EQ(menu.menuRight, 600 + width);
    EXPECT_EQ(XPItemForHeight(&menu, 601, menu.menuTop - 3 * 12 - 1), 63);
}

TEST(PopupLayout, SixtyEntriesFillOneColumnAndTheSixtyFirstStartsAnother) {
    // Sixty rows of 12 take 720, so from y 730 the bottom lands exactly on 10 and the menu is not
    // moved.
    SC_PopupMenu_t sixty = Layout(300, 730, Entries(60), 0);
    EXPECT_TRUE(sixty.columnStarts.empty());
    const int width = kCharWidth * 7 + 35;
    EXPECT_EQ(sixty.menuRight - sixty.menuLeft, width);

    SC_PopupMenu_t sixtyOne = Layout(300, 730, Entries(61), 0);
    // The widest label has 7 characters, so a column is 7 * 8 + 35 = 91 wide and the second one
    // starts at offset 91.
    EXPECT_EQ(sixtyOne.columnStarts, std::vector<int>{width});
    EXPECT_EQ(sixtyOne.menuRight - sixtyOne.menuLeft, 2 * width);
    EXPECT_EQ(sixtyOne.cellLefts[60], width);
    EXPECT_EQ(sixtyOne.cellTops[60], 0);
    EXPECT_EQ(XPItemForHeight(&sixtyOne, sixtyOne.menuLeft + width + 1, sixtyOne.menuTop - 1), 60);
}

TEST(PopupLayout, MenuIsKeptOnTheScreen) {
    // The menu is 43 wide and 36 high. From x 1000 it would end at 1043, so its left moves to 971;
    // from y 20 it would end at -16, so its top rises to 46.
    struct Case {
        int px, py;
        int left, top;  // the menu's top-left corner after the limits
    } cases[] = {
        {1000, 500, 1014 - (kCharWidth + 35), 500},  // past x 1014: moved left
        {5, 500, 10, 500},                           // left edge at 9 or less: moved right
        {300, 760, 300, 738},                        // top past 738: moved down
        {300, 20, 300, 10 + 36},                     // bottom at 9 or less: moved up (three entries, 36 high)
        {9, 500, 10, 500},
        {10, 500, 10, 500},                          // exactly 10 stays
    };
    for (const Case& c : cases) {
        SC_PopupMenu_t menu = Layout(c.px, c.py, "a;b;c", 0);
        EXPECT_EQ(menu.menuLeft, c.left) << c.px << "," << c.py;
        EXPECT_EQ(menu.menuTop, c.top) << c.px << "," << c.py;
        // The limits shift the menu and never shrink it.
        EXPECT_EQ(menu.menuRight - menu.menuLeft, kCharWidth + 35);
        EXPECT_EQ(menu.menuTop - menu.menuBottom, 36);
    }
}

TEST(PopupLayout, HitTestFindsCellsAndNothingOutside) {
    SC_PopupMenu_t menu = Layout(300, 500, "a;-;b", 0);
    const int width = kCharWidth + 35;
    // A cell includes its bottom and left edges but not its top and right ones. The separator at y
    // 487 and 486 still answers index 1: the hit test does not look at whether an entry can be
    // chosen.
    struct Case {
        int x, y, index;
    } cases[] = {
        {300, 499, 0}, {300, 488, 0}, {300, 487, 1}, {300, 486, 1}, {300, 485, 2},
        {300, 474, 2}, {300, 473, -1}, {300, 500, -1},  // the top is exclusive
        {299, 495, -1}, {300 + width, 495, -1}, {300 + width - 1, 495, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(XPItemForHeight(&menu, c.x, c.y), c.index) << c.x << "," << c.y;
    EXPECT_EQ(XPItemForHeight(nullptr, 0, 0), -1);
}

TEST(PopupLayout, EmptyTextGivesNoEntriesAndNoColumns) {
    SC_PopupMenu_t menu = Layout(300, 500, "", 0);
    EXPECT_TRUE(menu.labels.empty());
    EXPECT_TRUE(menu.columnStarts.empty());
    // Without labels the width is 0, not the 35 that is otherwise added.
    EXPECT_EQ(menu.menuRight, menu.menuLeft);
    EXPECT_EQ(XPItemForHeight(&menu, 300, 499), -1);
}

TEST(PopupLayout, LocatesTheShownEntryOfAChoice) {
    // The start is an offset into the text: each "SC_A;" takes 5, so choice 2 starts at 10. A
    // choice past the entries gives the end of the text and length 0, and a negative one counts as
    // the first entry.
    struct Case {
        const char* text;
        int choice, start, length;
    } cases[] = {
        {"SC_A;SC_B;SC_C;", 0, 0, 4}, {"SC_A;SC_B;SC_C;", 2, 10, 4}, {"SC_A;SC_B;SC_C;", 3, 15, 0},
        {"SC_A;SC_B", 7, 9, 0},       {"one", 0, 0, 3},             {"", 0, 0, 0},
        {"a;b", -3, 0, 1},
    };
    for (const Case& c : cases) {
        // Both start at -1, which no case expects, so an output left unwritten is noticed.
        int start = -1, length = -1;
        SC_LocatePopupEntry(c.text, c.choice, &start, &length);
        EXPECT_EQ(start, c.start) << c.text << " " << c.choice;
        EXPECT_EQ(length, c.length) << c.text << " " << c.choice;
    }
}
