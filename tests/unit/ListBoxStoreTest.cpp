// The list box's rows and view: lines broken into rows, the bound with its dropped-count row, and a
// view that follows the newest rows like a terminal.
#include <gtest/gtest.h>

#include "ListBoxStore.h"
#include "ListBoxTrack.h"

namespace {

using Lines = std::vector<std::string>;

Lines Shown(const SC_ListBoxData_t& store) {
    Lines lines;
    for (int i = SC_ListBoxFirstShown(store), row = 0;
         i < static_cast<int>(SC_ListBoxLineCount(store)) && row < store.visibleRows; ++i, ++row)
        lines.push_back(SC_ListBoxLine(store, static_cast<size_t>(i)));
    return lines;
}

SC_ListBoxData_t Store(int visibleRows, size_t bound = 10000, size_t width = 0) {
    SC_ListBoxData_t store;
    store.visibleRows = visibleRows;
    store.bound = bound;
    store.widthChars = width;
    return store;
}

}  // namespace

TEST(ListBoxStore, SplitsSemicolonLists) {
    struct Case {
        const char* text;
        Lines parts;
    } cases[] = {
        {"", {}}, {";", {""}}, {"a;b;", {"a", "b"}}, {"a;;b", {"a", "", "b"}}, {"only", {"only"}}, {";;", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SC_SplitSemicolonList(c.text), c.parts) << '"' << c.text << '"';
    EXPECT_TRUE(SC_SplitSemicolonList(nullptr).empty());
}

TEST(ListBoxStore, WrapsLinesAtSpacesCountingCharactersNeverInsideOne) {
    const std::string e = "\xC3\xA9";  // one character, two bytes
    std::string e12;
    for (int i = 0; i < 12; ++i) e12 += e;
    struct Case {
        std::string line;
        size_t width;
        Lines rows;
    } cases[] = {
        {"fits in ten", 11, {"fits in ten"}},
        {"", 10, {""}},
        {"anything at all", 0, {"anything at all"}},
        {"the quick brown fox", 10, {"the quick", "brown fox"}},
        {"0123456789 next", 10, {"0123456789", "next"}},    // the space right after a full row
        {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {" abcdefghijklmn", 10, {" abcdefghi", "jklmn"}},  // a space that would leave an empty row: cut
        {"  File \"x.py\", line 3, in tick", 14, {"  File \"x.py\",", "line 3, in", "tick"}},
        {e12, 5, {e12.substr(0, 10), e12.substr(10, 10), e12.substr(20)}},
    };
    for (const Case& c : cases) EXPECT_EQ(SC_WrapLine(c.line, c.width), c.rows) << c.line;
}

// A line wrapped into rows is kept as one line: the bound counts it once and drops it whole, and its
// rows join back into exactly the line (the panel gives its lines back when it goes).
TEST(ListBoxStore, AWrappedLineIsOneLineForTheBoundAndJoinsBackWhole) {
    SC_ListBoxData_t store = Store(20, 2, 10);
    const std::string first = "one two three four five", second = "abcdefghijklmnopqrstuvwxyz", third = "short";
    for (const std::string& line : {first, second, third}) SC_ListBoxAddLine(store, line);
    EXPECT_EQ(SC_ListBoxLine(store, 0), "1 older lines dropped");
    EXPECT_EQ(SC_ListBoxLineCount(store), 1u + 3u + 1u);  // the count row, the alphabet's 3 rows, "short"
    EXPECT_EQ(SC_ListBoxWholeLines(store), (Lines{second, third}));
    SC_ListBoxData_t other = Store(20, 10, 10);
    SC_ListBoxAddLine(other, first);
    SC_ListBoxShowOpenLine(other, "still being written");
    EXPECT_EQ(SC_ListBoxWholeLines(other), Lines{first});
    EXPECT_EQ(SC_WrapRows("ab cdefghijklm", 4),
              (std::vector<SC_ListBoxRow>{{"ab", SC_RowJoin::StartsLine}, {"cdef", SC_RowJoin::AfterSpace},
                                          {"ghij", SC_RowJoin::Continues}, {"klm", SC_RowJoin::Continues}}));
}

TEST(ListBoxStore, KeepsTheLatestRowsUnderItsBoundWithOneRowCountingTheDropped) {
    SC_ListBoxData_t store = Store(3, 5);
    store.droppedWhere = " (all in the log files)";
    for (int i = 0; i < 8; ++i) SC_ListBoxAddLine(store, "r" + std::to_string(i));
    ASSERT_EQ(SC_ListBoxLineCount(store), 6u);
    EXPECT_EQ(SC_ListBoxLine(store, 0), "3 older lines dropped (all in the log files)");
    EXPECT_EQ(SC_ListBoxLine(store, 1), "r3");
    EXPECT_EQ(Shown(store), (Lines{"r5", "r6", "r7"}));
    SC_ListBoxAddDropped(store, 10);
    EXPECT_EQ(SC_ListBoxLine(store, 0), "13 older lines dropped (all in the log files)");
    SC_ListBoxClear(store);
    EXPECT_EQ(SC_ListBoxLineCount(store), 0u);
}

TEST(ListBoxStore, TheViewFollowsTheNewestRowsAndHoldsStillWhenScrolledUp) {
    SC_ListBoxData_t store = Store(3, 7);
    for (int i = 0; i < 5; ++i) SC_ListBoxAddLine(store, "l" + std::to_string(i));
    EXPECT_EQ(SC_ListBoxMaximum(store), 2);
    EXPECT_EQ(Shown(store), (Lines{"l2", "l3", "l4"}));  // the bottom: the newest
    SC_ListBoxAddLine(store, "l5");
    EXPECT_EQ(Shown(store), (Lines{"l3", "l4", "l5"}));
    // The position never passes either end.
    SC_ListBoxScrollTo(store, 99);
    EXPECT_EQ(store.position, SC_ListBoxMaximum(store));
    EXPECT_EQ(Shown(store), (Lines{"l0", "l1", "l2"}));
    SC_ListBoxScrollTo(store, -4);
    EXPECT_EQ(store.position, 0);
    // Scrolled up, new rows do not move the view, not even when the oldest are dropped.
    SC_ListBoxScrollTo(store, 2);
    EXPECT_EQ(Shown(store), (Lines{"l1", "l2", "l3"}));
    SC_ListBoxAddLine(store, "l6");
    SC_ListBoxAddLine(store, "l7");  // l0 dropped, the dropped-count row comes first
    EXPECT_EQ(SC_ListBoxLine(store, 0), "1 older lines dropped");
    EXPECT_EQ(Shown(store), (Lines{"l1", "l2", "l3"}));
    for (int i = 8; i < 14; ++i) SC_ListBoxAddLine(store, "l" + std::to_string(i));
    EXPECT_EQ(Shown(store), (Lines{"7 older lines dropped", "l7", "l8"}));  // its rows went: the top
    SC_ListBoxScrollTo(store, 0);
    SC_ListBoxAddLine(store, "l14");
    EXPECT_EQ(Shown(store), (Lines{"l12", "l13", "l14"}));
}

TEST(ListBoxStore, ALineStillBeingWrittenIsReplacedByItsWholeLine) {
    SC_ListBoxData_t store = Store(4, 100, 10);
    SC_ListBoxAddLine(store, "done");
    SC_ListBoxShowOpenLine(store, "partly written text");
    EXPECT_EQ(Shown(store), (Lines{"done", "partly", "written", "text"}));
    SC_ListBoxShowOpenLine(store, "partly written text and");
    SC_ListBoxAddLine(store, "partly written text and more");
    EXPECT_EQ(Shown(store), (Lines{"partly", "written", "text and", "more"}));
    EXPECT_EQ(SC_ListBoxLine(store, 0), "done");
    SC_ListBoxShowOpenLine(store, "x");
    SC_ListBoxShowOpenLine(store, "");
    EXPECT_EQ(SC_ListBoxLineCount(store), 5u);
}

TEST(ListBoxStore, InsertsAndDeletesAtAShownLineAndFindsTheRowUnderAPoint) {
    SC_ListBoxData_t store = Store(4);
    SC_ListBoxFillWithData(store, "one;two;");
    SC_ListBoxInsertItem(store, "zero", 0);
    SC_ListBoxInsertItem(store, "past the end", 17);
    SC_ListBoxInsertItem(store, "negative", -1);
    SC_ListBoxDeleteItem(store, 1);
    SC_ListBoxDeleteItem(store, 9);
    SC_ListBoxDeleteItem(store, -1);
    EXPECT_EQ(SC_ListBoxWholeLines(store), (Lines{"zero", "two", "past the end", "negative"}));
    struct Case {
        int x, y, row;
    } cases[] = {
        {0, 0, 0}, {289, 11, 0}, {290, 5, -1}, {10, 12, 1}, {10, 47, 3}, {10, 48, -1}, {10, -1, -1}, {-1, 5, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SC_ListBoxRowAt(store, c.x, c.y, 290), c.row) << c.x << "," << c.y;
}
TEST(ListBoxTrack, ZonesAreTestedInOrderWithInclusiveBounds) {
    // A track from y 100 to 300: buttons 20, down page 50, thumb 20, up page 90.
    SC_TrackMetrics m{1, 20, 50, 20, 90, 20};
    struct Case {
        int y;
        SC_TrackZone zone;
    } cases[] = {
        {100, SC_TrackZone::DownButton}, {119, SC_TrackZone::DownButton},
        {120, SC_TrackZone::DownPage},   {170, SC_TrackZone::DownPage},  // shares 170 with the thumb: page first
        {171, SC_TrackZone::Thumb},      {189, SC_TrackZone::Thumb},
        {190, SC_TrackZone::UpPage},     {280, SC_TrackZone::UpPage},    // shares 280 with the up button
        {281, SC_TrackZone::UpButton},   {300, SC_TrackZone::UpButton},
        {99, SC_TrackZone::None},        {301, SC_TrackZone::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SC_ListBoxTrackZone(m, 100, 300, c.y), c.zone) << c.y;
    SC_TrackMetrics horizontal = m;
    horizontal.isVertical = 0;
    EXPECT_EQ(SC_ListBoxTrackZone(horizontal, 100, 300, 150), SC_TrackZone::None);
}

// Arguments are zone, position, page step, minimum and maximum. Paging up from 25 gives 37, cut to
// 30; paging down from 5 gives -7, raised to 0. Buttons move by one, and the thumb zone leaves the
// position alone.
TEST(ListBoxTrack, StepsStayInsideTheRange) {
    EXPECT_EQ(SC_ListBoxStepPosition(SC_TrackZone::UpPage, 25, 12, 0, 30), 30);
    EXPECT_EQ(SC_ListBoxStepPosition(SC_TrackZone::UpPage, 5, 12, 0, 30), 17);
    EXPECT_EQ(SC_ListBoxStepPosition(SC_TrackZone::DownPage, 5, 12, 0, 30), 0);
    EXPECT_EQ(SC_ListBoxStepPosition(SC_TrackZone::UpButton, 30, 12, 0, 30), 30);
    EXPECT_EQ(SC_ListBoxStepPosition(SC_TrackZone::DownButton, 0, 12, 0, 30), 0);
    EXPECT_EQ(SC_ListBoxStepPosition(SC_TrackZone::DownButton, 7, 12, 0, 30), 6);
    EXPECT_EQ(SC_ListBoxStepPosition(SC_TrackZone::Thumb, 7, 12, 0, 30), 7);
}

TEST(ListBoxTrack, DraggedThumbMapsItsTravelOntoTheRange) {
    // Thumb travel from 100 + 20 + 10 = 130 up to 300 - 20 - 10 = 270.
    SC_TrackMetrics m{1, 20, 50, 20, 90, 20};
    int slop = SC_ListBoxThumbSlop(m, 100, 175);  // grabbed 5 below the thumb's centre (180)
    EXPECT_EQ(slop, 5);
    // The slop is added to y before mapping: 195 + 5 = 200 is 70 of the 140 pixels of travel, so
    // half of 40, which is 20. A y far outside the track ends at the nearer limit.
    struct Case {
        int y, position;
    } cases[] = {
        {125, 0}, {265, 40}, {195, 20}, {-100000, 0}, {100000, 40},
        {128, 1},  // 3/140 of the travel: 0.86 rounds to 1
    };
    for (const Case& c : cases) {
        // Starts outside the range 0 to 40, so an output left unwritten fails the comparison.
        int position = -1;
        ASSERT_TRUE(SC_ListBoxThumbPosition(m, 100, 300, c.y, slop, 0, 40, &position));
        EXPECT_EQ(position, c.position) << c.y;
    }
    // Exactly half a unit rounds away from zero: 7 / 140 * 10 = 0.5.
    int position = -1;
    ASSERT_TRUE(SC_ListBoxThumbPosition(m, 100, 300, 137, 0, 0, 10, &position));
    EXPECT_EQ(position, 1);
}

TEST(ListBoxTrack, ThumbWithNoTravelOrHorizontalTrackLeavesThePosition) {
    // Both calls below must answer false and leave this 7 as it is; a zero travel has no span to
    // divide by.
    int position = 7;
    SC_TrackMetrics full{1, 20, 0, 160, 0, 20};  // travel from 100 + 20 + 80 to 300 - 20 - 80: none
    EXPECT_FALSE(SC_ListBoxThumbPosition(full, 100, 300, 200, 0, 0, 40, &position));
    SC_TrackMetrics horizontal{0, 20, 50, 20, 90, 20};
    EXPECT_FALSE(SC_ListBoxThumbPosition(horizontal, 100, 300, 200, 0, 0, 40, &position));
    EXPECT_EQ(position, 7);
}
