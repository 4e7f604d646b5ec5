#include <gtest/gtest.h>

#include <cstring>

#include "ConsoleText.h"

namespace {
std::vector<std::string> Lines(const std::string& message) { return SC_BreakConsoleMessage(message); }
}  // namespace

TEST(ConsoleText, BreaksMessagesByTheFortyFiveCharacterRule) {
    std::string space20 = std::string(20, 'a') + " " + std::string(25, 'b');  // 46 characters, space at 20
    std::string noSpace100(100, 'x');
    std::string space45 = std::string(45, 'c') + " tail";
    struct Case {
        std::string message;
        std::vector<std::string> lines;
    } cases[] = {
        {std::string(45, 'a'), {std::string(45, 'a')}},
        {space20, {std::string(20, 'a'), std::string(25, 'b')}},
        {noSpace100, {std::string(45, 'x'), std::string(45, 'x'), std::string(10, 'x')}},
        {space45, {std::string(45, 'c'), " tail"}},
        {"", {}},
        // A space at position 0 only does not count: hard break.
        {" " + std::string(60, 'd'), {" " + std::string(44, 'd'), std::string(16, 'd')}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.message), c.lines) << c.message;
}

TEST(ConsoleText, CountsCharactersAndNeverCutsInsideUtf8) {
    std::string e = "\xC3\xA9";  // é, two bytes
    std::string message;
    for (int i = 0; i < 50; ++i) message += e;
    std::vector<std::string> lines = Lines(message);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 90u);  // 45 characters of two bytes
    EXPECT_EQ(lines[1].size(), 10u);
}

TEST(ConsoleText, ThirdPieceIsNotBrokenFurtherButStaysInItsBuffer) {
    std::vector<std::string> lines = Lines(std::string(2000, 'z'));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 45u);
    EXPECT_EQ(lines[1].size(), 45u);
    EXPECT_EQ(lines[2].size(), 255u);  // cut to its 256-byte buffer
}

TEST(ConsoleText, PendingBufferHoldsLinesAsSemicolonList) {
    SC_ResetConsoleText();
    AddPrintItem("first;second");
    AddPrintItem("");
    AddDisplayItem("shown");
    EXPECT_STREQ(szPrintConsoleText, "first;second;");
    EXPECT_STREQ(szDisplayConsoleText, "shown;");
    ClearPrint();  // no console yet: nothing to clear, pending text stays
    EXPECT_STREQ(szPrintConsoleText, "first;second;");
}

TEST(ConsoleText, PendingBufferStopsTakingMessagesPast7999AndNeverOverflows) {
    SC_ResetConsoleText();
    std::string line(44, 'p');
    while (std::strlen(szPrintConsoleText) <= 7999) AddPrintItem(line.c_str());
    std::string before = szPrintConsoleText;
    AddPrintItem("lost message");
    EXPECT_EQ(std::string(szPrintConsoleText), before);
    EXPECT_LT(std::strlen(szPrintConsoleText), sizeof(szPrintConsoleText));
    // A long message right under the limit is cut at the buffer's end, never written past it.
    SC_ResetConsoleText();
    std::string big(7990, 'q');
    std::memset(szPrintConsoleText, 'r', 7999);
    AddPrintItem(big.c_str());
    EXPECT_LT(std::strlen(szPrintConsoleText), sizeof(szPrintConsoleText));
}

namespace {
// A stand-in for the control panel's two list boxes.
struct FakeListBoxes {
    static std::vector<std::string> print, display;
    static int printClears, displayClears;
    static void Reset() {
        print.clear();
        display.clear();
        printClears = displayClears = 0;
    }
};
std::vector<std::string> FakeListBoxes::print, FakeListBoxes::display;
int FakeListBoxes::printClears = 0, FakeListBoxes::displayClears = 0;
const SC_ConsoleSink kFakeSink = {
    [](const char* text) { FakeListBoxes::print.push_back(text); },
    [](const char* text) { FakeListBoxes::display.push_back(text); },
    [] { ++FakeListBoxes::printClears; },
    [] { ++FakeListBoxes::displayClears; },
};
}  // namespace

TEST(ConsoleText, InstalledSinkTakesLinesWholeAndEmptiesPendingText) {
    SC_ResetConsoleText();
    FakeListBoxes::Reset();
    AddPrintItem("held before the panel");
    AddDisplayItem("display held");

    SC_SetConsoleSink(&kFakeSink);
    std::string twoLines = std::string(20, 'a') + " " + std::string(25, 'b');
    AddPrintItem(twoLines.c_str());
    AddPrintItem("one;line");
    AddPrintItem("");
    ClearPrint();
    ClearDisplay();
    EXPECT_EQ(FakeListBoxes::print, (std::vector<std::string>{std::string(20, 'a'), std::string(25, 'b'), "one;line"}));
    EXPECT_TRUE(FakeListBoxes::display.empty());
    EXPECT_EQ(szPrintConsoleText[0], '\0');  // zeroed by the first line the sink took
    EXPECT_STREQ(szDisplayConsoleText, "display held;");  // untouched until its own console gets a line
    EXPECT_EQ(FakeListBoxes::printClears, 1);
    EXPECT_EQ(FakeListBoxes::displayClears, 1);

    SC_SetConsoleSink(nullptr);  // the panel is gone: pending text again, clearing does nothing
    AddPrintItem("after the panel");
    ClearPrint();
    EXPECT_STREQ(szPrintConsoleText, "after the panel;");
    EXPECT_EQ(FakeListBoxes::print.size(), 3u);
    EXPECT_EQ(FakeListBoxes::printClears, 1);
}
