// The print and display consoles. Text becomes lines at its newlines. Until the control panel builds
// the consoles' list boxes, and again after they are gone, each console holds its latest lines pending
// (bounded; the oldest go first and are counted); while the list boxes exist the panel installs a sink
// and the lines go there instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

enum class SC_Console { Print = 0, Display = 1 };

// What a console keeps at most: this many lines, and before the panel also no more than this many bytes
// of text. A line longer than kSC_OpenLineLimit bytes shows only that much (the files hold it whole); a
// line still being written is ended there.
constexpr size_t kSC_ConsoleLineBound = 10000;
constexpr size_t kSC_PendingByteBound = 4 << 20;
constexpr size_t kSC_OpenLineLimit = 1 << 16;

struct SC_ConsoleSink {  // installed by the control panel while its list boxes exist
    // False when the console has no list box now: the line is then held pending.
    bool (*addLine)(SC_Console console, const std::string& line);
    // The line being written and not ended yet ("" when there is none), shown as the console's last line.
    void (*showOpenLine)(SC_Console console, const std::string& open);
    void (*clear)(SC_Console console);
};
void SC_SetConsoleSink(const SC_ConsoleSink* sink);  // null: back to the pending lines

// A message: each of its lines becomes a console line (a final newline adds no empty line; "" adds
// nothing). A line still being written on the console is ended first, so the message starts a line.
void AddPrintItem(const char* text);
void AddDisplayItem(const char* text);
// Text written to standard output or standard error: lines as it ends them, the rest waits for its
// newline (shown meanwhile as the console's last line), as a terminal shows it.
void SC_AddPrintText(const char* text, size_t length);
// Clearing empties a console's list box; before the panel exists it leaves the pending lines as they are.
void ClearPrint();
void ClearDisplay();

// The lines a console holds pending, and how many older ones were dropped to keep the bound.
struct SC_PendingLines {
    std::deque<std::string> lines;
    uint64_t dropped = 0;
};
// Hands the pending lines over (a list box that is built takes them) and empties them.
SC_PendingLines SC_TakePendingLines(SC_Console console);
// A copy, for a look without taking.
SC_PendingLines SC_PeekPendingLines(SC_Console console);
// A console's list box that goes gives its lines back, to be shown again when the panel is rebuilt;
// they come before the lines held since.
void SC_ReturnPendingLines(SC_Console console, SC_PendingLines lines);
// The line being written on a console, not ended yet.
const std::string& SC_OpenConsoleLine(SC_Console console);

// The lines of a message, as AddPrintItem takes them.
std::vector<std::string> SC_MessageLines(const char* text, size_t length);

// Empties both consoles' pending lines and open lines (the plugin's start sets its globals afresh).
void SC_ResetConsoleText();
