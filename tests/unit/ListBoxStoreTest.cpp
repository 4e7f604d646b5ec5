/*
 * Checks the list box's line store and the arithmetic of its scroll track directly, with no widget
 * or host. The store tests fill an SC_ListBoxData_t, change it through the list box calls, then
 * compare its parallel vectors or ask which row lies under a point. The track tests pass an
 * SC_TrackMetrics with the track's lower and upper ends and follow a mouse y to a zone, a stepped
 * position or a dragged one. Each test builds its own data, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "ListBoxStore.h"
#include "ListBoxTrack.h"

namespace {
std::vector<std::string> Split(const char* text) { return SC_SplitSemicolonList(text); }
}  // namespace

TEST(ListBoxStore, SplitsSemicolonListsAsTheConsolesStoreThem) {
    // A semicolon ends a part instead of separating two: "a;b;" gives two parts, not three, and
    // ";;" gives two empty ones. Text after the last semicolon counts only when there is some.
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"", {}},
        {";", {""}},
        {"a;b;", {"a", "b"}},
        {"a;;b", {"a", "", "b"}},
        {"only", {"only"}},
        {";;", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.parts) << '"' << c.text << '"';
    EXPECT_TRUE(Split(nullptr).empty());
}

TEST(ListBoxStore, KeepsThreeParallelListsThroughEveryOperation) {
    SC_ListBoxData_t store;
    SC_ListBoxFillWithData(&store, "one;two;", 290);
    SC_ListBoxAddItem(&store, "three", 100);
    SC_ListBoxInsertItem(&store, "zero", 290, 0);
    SC_ListBoxInsertItem(&store, "past the end", 290, 17);  // outside the lines: appended
    // A negative index also appends; it is not clamped to the front.
    SC_ListBoxInsertItem(&store, "negative", 290, -1);
    EXPECT_EQ(store.lines,
              (std::vector<std::string>{"zero", "one", "two", "three", "past the end", "negative"}));
    // The 100 given to "three" stays at its index 3 after "zero" pushes the line down, so an
    // insert must shift the rights together with the lines.
    EXPECT_EQ(store.lineRights, (std::vector<int>{290, 290, 290, 100, 290, 290}));
    EXPECT_EQ(store.lineLefts, std::vector<int>(6, 0));

    SC_ListBoxDeleteItem(&store, 1);
    SC_ListBoxDeleteItem(&store, 6);   // no such line
    SC_ListBoxDeleteItem(&store, -1);  // no such line
    EXPECT_EQ(store.lines, (std::vector<std::string>{"zero", "two", "three", "past the end", "negative"}));
    // Five lines remain, so all three vectors must have shrunk together; one left longer would
    // give later rows another line's bounds.
    EXPECT_EQ(store.lineRights.size(), 5u);
    EXPECT_EQ(store.lineLefts.size(), 5u);

    SC_ListBoxClear(&store);
    EXPECT_TRUE(store.lines.empty() && store.lineLefts.empty() && store.lineRights.empty());
}

TEST(ListBoxStore, HitTestAnswersTheRowUnderThePoint) {
    SC_ListBoxData_t store;
    SC_ListBoxFillWithData(&store, "a;b;c", 290);
    SC_ListBoxAddItem(&store, "narrow", 50);
    // Points are offsets from the top left and rows are 12 high, so y 35 is row 2 and y 36 is row
    // 3. Each row has its own right edge: x 50 misses "narrow", though it would hit the rows
    // above.
    struct Case {
        int x, y, row;
    } cases[] = {
        {0, 0, 0},     {289, 11, 0}, {290, 5, -1},  // the right edge is exclusive
        {10, 12, 1},   {10, 35, 2},  {49, 36, 3},  {50, 36, -1},
        {10, 48, -1},  // below the last line
        {10, -1, -1},  // above the top edge (compared unsigned)
        {-1, 5, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SC_ListBoxGetItemNumber(&store, c.x, c.y), c.row) << c.x << "," << c.y;
}

TEST(ListBoxTrack, ZonesAreTestedInOrderWithInclusiveBounds) {
    // A track from y 100 to 300: buttons 20, down page 50, thumb 20, up page 90.
    SC_TrackMetrics m{1, 20, 50, 20, 90, 20};
    // At the boundaries 120, 170, 190 and 280 the answer is the page, not the button or thumb
    // beside it.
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
