// Console text: lines at newlines, a terminal's way with text written piece by piece, and the
// bounded pending lines that wait for the control panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleText.h"

namespace {

using Lines = std::vector<std::string>;

Lines Pending(SC_Console console = SC_Console::Print) {
    SC_PendingLines pending = SC_PeekPendingLines(console);
    return Lines(pending.lines.begin(), pending.lines.end());
}

// A stand-in for the control panel's two list boxes; `taking` false: the console has no list box.
struct FakeListBoxes {
    static Lines lines[2];
    static std::string open[2];
    static int clears[2];
    static bool taking;
    static void Reset() {
        for (int i = 0; i < 2; ++i) lines[i].clear(), open[i].clear(), clears[i] = 0;
        taking = true;
    }
};
Lines FakeListBoxes::lines[2];
std::string FakeListBoxes::open[2];
int FakeListBoxes::clears[2];
bool FakeListBoxes::taking = true;
const SC_ConsoleSink kFakeSink = {
    [](SC_Console c, const std::string& line) {
        if (FakeListBoxes::taking) FakeListBoxes::lines[static_cast<int>(c)].push_back(line);
        return FakeListBoxes::taking;
    },
    [](SC_Console c, const std::string& open) { FakeListBoxes::open[static_cast<int>(c)] = open; },
    [](SC_Console c) { ++FakeListBoxes::clears[static_cast<int>(c)]; },
};

void Write(const std::string& text) { SC_AddPrintText(text.data(), text.size()); }

}  // namespace

TEST(ConsoleText, AMessageBecomesOneLinePerLineOfItsText) {
    struct Case {
        const char* message;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},  // a final newline adds no empty line
        {"\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"dos\r\nline", {"dos", "line"}},
        {"a;b", {"a;b"}},  // ";" is an ordinary character, panel or not
        {"Traceback (most recent call last):\n  File \"x.py\", line 1\nNameError: name 'y' is not defined\n",
         {"Traceback (most recent call last):", "  File \"x.py\", line 1", "NameError: name 'y' is not defined"}},
    };
    for (const Case& c : cases) {
        SC_ResetConsoleText();
        AddPrintItem(c.message);
        EXPECT_EQ(Pending(), c.lines) << c.message;
    }
}

TEST(ConsoleText, WrittenTextIsCutIntoLinesAtItsNewlinesAsATerminalShowsIt) {
    SC_ResetConsoleText();
    for (const char* piece : {"a", " ", "1", "\n"}) Write(piece);  // print("a", 1)
    EXPECT_EQ(Pending(), Lines{"a 1"});
    Write("\n");  // print(): one empty line
    Write("tick 1\ntick 2\nhalf");
    EXPECT_EQ(Pending(), (Lines{"a 1", "", "tick 1", "tick 2"}));
    EXPECT_EQ(SC_OpenConsoleLine(SC_Console::Print), "half");
    // A message starts a line of its own: the half line is ended first.
    AddPrintItem("Stopping Python");
    EXPECT_EQ(Pending(), (Lines{"a 1", "", "tick 1", "tick 2", "half", "Stopping Python"}));
    EXPECT_EQ(SC_OpenConsoleLine(SC_Console::Print), "");
    // A line that never ends is ended at the limit, between characters.
    SC_ResetConsoleText();
    std::string e = "\xC3\xA9";
    std::string endless;
    while (endless.size() < kSC_OpenLineLimit + 1) endless += e;
    Write("x" + endless);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_LE(Pending()[0].size(), kSC_OpenLineLimit);
    EXPECT_EQ((Pending()[0] + SC_OpenConsoleLine(SC_Console::Print)).size(), endless.size() + 1);
    EXPECT_EQ(static_cast<unsigned char>(SC_OpenConsoleLine(SC_Console::Print)[0]), 0xC3u);
}

TEST(ConsoleText, PendingLinesKeepTheLatestAndCountWhatWasDropped) {
    SC_ResetConsoleText();
    for (int i = 0; i < static_cast<int>(kSC_ConsoleLineBound) + 50; ++i) AddPrintItem(("line " + std::to_string(i)).c_str());
    SC_PendingLines pending = SC_PeekPendingLines(SC_Console::Print);
    ASSERT_EQ(pending.lines.size(), kSC_ConsoleLineBound);
    EXPECT_EQ(pending.lines.front(), "line 50");
    EXPECT_EQ(pending.lines.back(), "line " + std::to_string(kSC_ConsoleLineBound + 49));
    EXPECT_EQ(pending.dropped, 50u);
    EXPECT_TRUE(Pending(SC_Console::Display).empty());
    // Long lines are bounded by their bytes as well, and one line by the open-line limit.
    SC_ResetConsoleText();
    const std::string kilo(1000, 'k');
    for (int i = 0; i < 5000; ++i) AddDisplayItem((std::to_string(i) + kilo).c_str());
    AddDisplayItem(std::string(kSC_OpenLineLimit + 10, 'h').c_str());
    pending = SC_PeekPendingLines(SC_Console::Display);
    size_t bytes = 0;
    for (const std::string& line : pending.lines) bytes += line.size();
    EXPECT_LE(bytes, kSC_PendingByteBound);
    EXPECT_GT(pending.dropped, 0u);
    EXPECT_EQ(pending.lines[pending.lines.size() - 2], "4999" + kilo);
    EXPECT_EQ(pending.lines.back(), std::string(kSC_OpenLineLimit, 'h'));
    EXPECT_EQ(pending.dropped + pending.lines.size(), 5001u);
    // Taking them empties them; lines given back come before those held since.
    SC_ResetConsoleText();
    AddPrintItem("first");
    SC_PendingLines taken = SC_TakePendingLines(SC_Console::Print);
    EXPECT_TRUE(Pending().empty());
    AddPrintItem("since");
    SC_ReturnPendingLines(SC_Console::Print, taken);
    EXPECT_EQ(Pending(), (Lines{"first", "since"}));
}

TEST(ConsoleText, AnInstalledSinkTakesTheLinesUnlessItsConsoleHasNoListBox) {
    SC_ResetConsoleText();
    FakeListBoxes::Reset();
    AddPrintItem("held before the panel");
    SC_SetConsoleSink(&kFakeSink);
    AddPrintItem("one\ntwo");
    Write("par");
    EXPECT_EQ(FakeListBoxes::open[0], "par");
    Write("tial\n");
    EXPECT_EQ(FakeListBoxes::lines[0], (Lines{"one", "two", "partial"}));
    EXPECT_EQ(FakeListBoxes::open[0], "");
    AddDisplayItem("shown");
    ClearPrint();
    ClearDisplay();
    EXPECT_EQ(FakeListBoxes::lines[1], Lines{"shown"});
    EXPECT_EQ(FakeListBoxes::clears[0], 1);
    EXPECT_EQ(FakeListBoxes::clears[1], 1);
    EXPECT_EQ(Pending(), Lines{"held before the panel"});  // the panel takes those itself when it is built
    FakeListBoxes::taking = false;
    AddPrintItem("no list box");
    EXPECT_EQ(Pending(), (Lines{"held before the panel", "no list box"}));

    SC_SetConsoleSink(nullptr);  // the panel is gone: pending lines again, clearing leaves them
    AddPrintItem("after the panel");
    ClearPrint();
    EXPECT_EQ(Pending(), (Lines{"held before the panel", "no list box", "after the panel"}));
    EXPECT_EQ(FakeListBoxes::clears[0], 1);
}
