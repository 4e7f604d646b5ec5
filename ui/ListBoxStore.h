// The list box's own store of rows and its view of them, and the ";"-list splitting shared by the list
// box and the popup. Pure logic: no host calls, so the rules can be checked on their own.
//
// A line wider than the list box becomes as many rows as it needs, broken at spaces where it can and
// counted in characters, never inside a UTF-8 sequence. The store keeps its latest lines up to a bound
// (and no more rows than another) and drops the oldest lines whole; once any were dropped, one row
// before the others says how many. The view is a terminal's: it follows the newest row while it shows
// the last ones, holds still while the user looks further up, and never passes the last row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ConsoleText.h"

// How a row follows the row before it: it starts a line, or goes on with the line after a space the
// break dropped, or right after the row before (a break inside a word).
enum class SC_RowJoin : unsigned char { StartsLine, AfterSpace, Continues };
struct SC_ListBoxRow {
    std::string text;
    SC_RowJoin join = SC_RowJoin::StartsLine;
    bool operator==(const SC_ListBoxRow& other) const { return text == other.text && join == other.join; }
};

// Rows kept at most, whatever the lines (a line is cut at kSC_OpenLineLimit bytes before it is wrapped).
constexpr size_t kSC_ListBoxRowBound = 100000;

struct SC_ListBoxData_t {
    std::deque<SC_ListBoxRow> rows;  // oldest first
    size_t lines = 0;                // rows that start a line
    uint64_t dropped = 0;            // lines (also those held before the list box existed) dropped so far
    uint64_t droppedRows = 0;        // rows dropped so far, which the view counts by
    std::string droppedWhere;      // what the dropped-count row adds, after the count
    size_t openRows = 0;           // the last rows show a line still being written
    size_t bound = kSC_ConsoleLineBound;  // lines kept at most
    size_t widthChars = 0;         // characters a row holds; 0: lines are not broken
    int visibleRows = 0;           // rows the list box shows at once
    int position = 0;              // 0 shows the last rows; SC_ListBoxMaximum shows the first
    int thumbHeld = 0;             // the scroll bar's thumb is being dragged
};

// The parts of a ";"-list: an empty text gives none, two ";" in a row an empty part between their
// neighbours, a trailing ";" adds nothing, and ";" alone one empty part.
std::vector<std::string> SC_SplitSemicolonList(const char* text);

// The rows a line takes at widthChars characters a row (one row, itself, when it fits or when
// widthChars is 0). A break falls at the last space that leaves the row no wider, which it drops; a
// row without such a space is cut at widthChars characters.
std::vector<SC_ListBoxRow> SC_WrapRows(const std::string& line, size_t widthChars);
std::vector<std::string> SC_WrapLine(const std::string& line, size_t widthChars);
// The lines the rows were wrapped from, whole again (a line still being written left out).
std::vector<std::string> SC_ListBoxWholeLines(const SC_ListBoxData_t& store);

// The lines the view runs over: the dropped-count row (while any were dropped), then the rows.
size_t SC_ListBoxLineCount(const SC_ListBoxData_t& store);
std::string SC_ListBoxLine(const SC_ListBoxData_t& store, size_t index);
// The highest scroll position: the lines beyond one screenful (0 when they all fit).
int SC_ListBoxMaximum(const SC_ListBoxData_t& store);
// Index of the line shown in the top row.
int SC_ListBoxFirstShown(const SC_ListBoxData_t& store);
// Sets the scroll position, kept between 0 and the maximum.
void SC_ListBoxScrollTo(SC_ListBoxData_t& store, int position);

// A whole line at the end (its rows replace those of a line still being written).
void SC_ListBoxAddLine(SC_ListBoxData_t& store, const std::string& line);
// The line still being written, shown as the last rows until it ends ("" shows none).
void SC_ListBoxShowOpenLine(SC_ListBoxData_t& store, const std::string& open);
// Lines dropped before they reached the store, counted in its dropped-count row.
void SC_ListBoxAddDropped(SC_ListBoxData_t& store, uint64_t dropped);
// Inserts a line of one row before the shown line index (appends when index names no row); deletes the
// row that is the shown line index (nothing when it names none).
void SC_ListBoxInsertItem(SC_ListBoxData_t& store, const std::string& text, int index);
void SC_ListBoxDeleteItem(SC_ListBoxData_t& store, int index);
void SC_ListBoxClear(SC_ListBoxData_t& store);
// Appends every ";"-separated part of text as a line.
void SC_ListBoxFillWithData(SC_ListBoxData_t& store, const char* text);

// The visible row under (x, y), x from the widget's left edge and y downwards from its top edge, in a
// text area widthPixels wide; -1 outside the rows.
int SC_ListBoxRowAt(const SC_ListBoxData_t& store, int x, int y, int widthPixels);
