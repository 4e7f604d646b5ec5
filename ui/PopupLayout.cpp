/*
 * Computes where each entry of a popup menu goes and answers which entry lies under a point.
 * Entries run downwards from 0 into negative y and wrap into equally wide columns. The rectangle
 * is then placed on the screen; cells stay relative to its top left corner, so shifting the menu
 * leaves them untouched. The vectors are appended to, so the layout needs a fresh record.
 */
#include "PopupLayout.h"

#include <algorithm>
#include <cstring>

#include "ListBoxStore.h"
#include "TextBuffers.h"

namespace {
constexpr int kEntryHeight = 12;
constexpr int kSeparatorHeight = 2;
constexpr int kColumnPadding = 35;
// This is -718, so a column of 12 pixel entries breaks after the 60th, at -720.
constexpr int kColumnFloor = 50 - kPopupScreenHeight;  // a column ends once it reaches below this
constexpr int kMarginRight = 10, kMarginLeft = 10, kMarginBottom = 10, kMarginTop = 30;
}  // namespace

void SC_LayoutPopupMenu(SC_PopupMenu_t* menu, int px, int py, const char* text, int current, int charWidth) {
    if (current < 0) current = 0;
    std::vector<int> heights;
    size_t longest = 0;
    for (const std::string& entry : SC_SplitSemicolonList(text)) {
        bool separator = entry == "-";
        bool disabled = !entry.empty() && entry[0] == '(';
        menu->labels.push_back(disabled ? entry.substr(1) : entry);
        menu->selectable.push_back(!separator && !disabled);
        heights.push_back(separator ? kSeparatorHeight : kEntryHeight);
        // Characters are counted, not bytes, and only after the "(" is gone, so the width fits
        // what is drawn.
        longest = std::max(longest, SC_Utf8CharCount(menu->labels.back()));
    }
    const int columnWidth = charWidth * static_cast<int>(longest) + kColumnPadding;

    int x = 0, y = 0, columns = 1, inColumn = 0, lowest = 0, anchorX = 0, anchorY = 0;
    for (size_t j = 0; j < heights.size(); ++j) {
        ++inColumn;
        menu->cellLefts.push_back(x);
        menu->cellRights.push_back(x + columnWidth);
        menu->cellBottoms.push_back(y - heights[j]);
        menu->cellTops.push_back(y);
        // A current index past the last entry never matches, and the anchor stays at the first
        // entry's corner.
        if (static_cast<int>(j) == current) {
            anchorX = x;
            anchorY = y;
        }
        y -= heights[j];
        lowest = std::min(lowest, y);
        if (y < kColumnFloor) {
            x += columnWidth;
            y = 0;
            ++columns;
            inColumn = 0;
            menu->columnStarts.push_back(x);
        }
    }
    // Either the last entry ended its column or there were no entries: the column opened for a
    // next entry is empty and must not widen the menu.
    if (inColumn == 0) {
        --columns;
        if (!menu->columnStarts.empty()) menu->columnStarts.pop_back();
    }

    // With current 2 and two plain entries above it, anchorY is -24 and the menu's top lies 24
    // above py.
    menu->menuLeft = px - anchorX;
    menu->menuTop = py - anchorY;
    menu->menuRight = px + columns * columnWidth - anchorX;
    menu->menuBottom = lowest + py - anchorY;

    auto shiftX = [menu](int dx) { menu->menuLeft += dx, menu->menuRight += dx; };
    auto shiftY = [menu](int dy) { menu->menuTop += dy, menu->menuBottom += dy; };
    // The later shift wins when the menu is too large: the left edge then stays at 10 and the top
    // at 738, while the right or bottom runs over.
    if (menu->menuRight > kPopupScreenWidth - kMarginRight) shiftX(kPopupScreenWidth - kMarginRight - menu->menuRight);
    if (menu->menuLeft <= kMarginLeft - 1) shiftX(kMarginLeft - menu->menuLeft);
    if (menu->menuBottom <= kMarginBottom - 1) shiftY(kMarginBottom - menu->menuBottom);
    if (menu->menuTop > kPopupScreenHeight - kMarginTop) shiftY(kPopupScreenHeight - kMarginTop - menu->menuTop);
}

int XPItemForHeight(const SC_PopupMenu_t* menu, int x, int y) {
    if (!menu) return -1;
    int rx = x - menu->menuLeft, ry = y - menu->menuTop;
    for (size_t i = 0; i < menu->labels.size(); ++i)
        if (menu->cellLefts[i] <= rx && rx < menu->cellRights[i] && menu->cellBottoms[i] <= ry && ry < menu->cellTops[i])
            return static_cast<int>(i);
    return -1;
}

void SC_LocatePopupEntry(const char* descriptor, int choice, int* start, int* length) {
    const char* text = descriptor ? descriptor : "";
    const char* at = text;
    // In "a;bb;c" choice 1 skips one semicolon and gives start 2, length 2, both in bytes.
    for (int passed = 0; passed < choice && *at; ++passed) {
        const char* end = std::strchr(at, ';');
        at = end ? end + 1 : at + std::strlen(at);
    }
    const char* end = std::strchr(at, ';');
    *start = static_cast<int>(at - text);
    *length = static_cast<int>(end ? end - at : std::strlen(at));
}
