// The popup menu's record and its layout: entries in columns, anchored so the current entry lies at
// the popup button, kept on the screen; the hit test; and locating a button's shown entry. Pure logic.
#pragma once

#include <string>
#include <vector>

#include "XPLMDisplay.h"

typedef void (*SC_PopupPick_f)(int index, void* refcon);

struct SC_PopupMenu_t {
    XPLMWindowID menuWindow = nullptr;
    std::vector<std::string> labels;  // entry texts, "(" removed
    std::vector<bool> selectable;     // true for normal entries
    // Each cell's extent relative to (menuLeft, menuTop); right and top exclusive, tops zero or negative.
    std::vector<int> cellLefts, cellRights, cellBottoms, cellTops;
    std::vector<int> columnStarts;  // where each column after the first begins, relative to menuLeft
    int menuLeft = 0, menuTop = 0, menuRight = 0, menuBottom = 0;
    SC_PopupPick_f pickCallback = nullptr;
    void* pickRefcon = nullptr;
};

// The screen the menu is kept on.
constexpr int kPopupScreenWidth = 1024;
constexpr int kPopupScreenHeight = 768;

// Fills labels, selectable, the cells, the columns and the rectangle for the ";"-list text, with the
// current entry's top-left corner at (px, py) unless the screen limits move it. charWidth: the menu
// font's character width.
void SC_LayoutPopupMenu(SC_PopupMenu_t* menu, int px, int py, const char* text, int current, int charWidth);

// The entry at screen point (x, y), or -1.
int XPItemForHeight(const SC_PopupMenu_t* menu, int x, int y);

// The offset and length in the descriptor of the entry with index choice (from the start of the
// text when the choice is negative; an empty entry at the end when it is past the last one).
void SC_LocatePopupEntry(const char* descriptor, int choice, int* start, int* length);
