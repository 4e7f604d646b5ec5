// The list box's own store of lines, and the ";"-list splitting shared by the list box and the popup.
// Pure logic: no host calls, so the rules can be checked on their own.
#pragma once

#include <string>
#include <vector>

// One entry per line, in display order. A line's hit area runs from lineLefts (always 0) to lineRights
// (exclusive): the text width at the time the line was added.
struct SC_ListBoxData_t {
    std::vector<std::string> lines;
    std::vector<int> lineLefts;
    std::vector<int> lineRights;
};

// The parts of a ";"-list: an empty text gives none, two ";" in a row an empty part between their
// neighbours, a trailing ";" adds nothing, and ";" alone one empty part.
std::vector<std::string> SC_SplitSemicolonList(const char* text);

void SC_ListBoxAddItem(SC_ListBoxData_t* store, const char* text, int width);
// Inserts before position index; an index outside the lines (negative or past the end) appends.
void SC_ListBoxInsertItem(SC_ListBoxData_t* store, const char* text, int width, int index);
// Removes the entry at index; an index outside the lines changes nothing.
void SC_ListBoxDeleteItem(SC_ListBoxData_t* store, int index);
void SC_ListBoxClear(SC_ListBoxData_t* store);
// Appends every ";"-separated part of text.
void SC_ListBoxFillWithData(SC_ListBoxData_t* store, const char* text, int width);
// The row under (x, y), x from the widget's left edge and y downwards from its top edge, or -1.
int SC_ListBoxGetItemNumber(const SC_ListBoxData_t* store, int x, int y);
