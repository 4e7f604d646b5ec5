/*
 * Edits and searches a list of text lines kept as three parallel vectors. Each edit changes all
 * three at the same index, because the hit test reads them with one row number and would pair a
 * line with another's width if they drifted apart. Filling splits the text and adds the parts one
 * by one behind whatever is already there.
 */
#include "ListBoxStore.h"

#include <cstring>

namespace {
constexpr int kLineHeight = 12;
}

std::vector<std::string> SC_SplitSemicolonList(const char* text) {
    std::vector<std::string> parts;
    if (!text) return parts;
    const char* rest = text;
    while (*rest) {
        const char* end = std::strchr(rest, ';');
        if (!end) {
            parts.emplace_back(rest);
            break;
        }
        parts.emplace_back(rest, end);
        // After a trailing semicolon this lands on the terminator and the loop ends, so "a;;b;"
        // gives a, an empty part and b.
        rest = end + 1;
    }
    return parts;
}

void SC_ListBoxAddItem(SC_ListBoxData_t* store, const char* text, int width) {
    if (!store) return;
    store->lines.emplace_back(text ? text : "");
    store->lineLefts.push_back(0);
    store->lineRights.push_back(width);
}

void SC_ListBoxInsertItem(SC_ListBoxData_t* store, const char* text, int width, int index) {
    if (!store) return;
    // The negative test comes first, so the cast only sees values it cannot turn into a huge
    // index.
    if (index < 0 || static_cast<size_t>(index) >= store->lines.size()) {
        SC_ListBoxAddItem(store, text, width);
        return;
    }
    store->lines.insert(store->lines.begin() + index, text ? text : "");
    store->lineLefts.insert(store->lineLefts.begin() + index, 0);
    store->lineRights.insert(store->lineRights.begin() + index, width);
}

void SC_ListBoxDeleteItem(SC_ListBoxData_t* store, int index) {
    if (!store || index < 0 || static_cast<size_t>(index) >= store->lines.size()) return;
    store->lines.erase(store->lines.begin() + index);
    store->lineLefts.erase(store->lineLefts.begin() + index);
    store->lineRights.erase(store->lineRights.begin() + index);
}

void SC_ListBoxClear(SC_ListBoxData_t* store) {
    if (!store) return;
    store->lines.clear();
    store->lineLefts.clear();
    store->lineRights.clear();
}

void SC_ListBoxFillWithData(SC_ListBoxData_t* store, const char* text, int width) {
    for (const std::string& part : SC_SplitSemicolonList(text)) SC_ListBoxAddItem(store, part.c_str(), width);
}

int SC_ListBoxGetItemNumber(const SC_ListBoxData_t* store, int x, int y) {
    if (!store) return -1;
    // y is compared unsigned: a point above the top edge is no row.
    unsigned int row = static_cast<unsigned int>(y);
    for (size_t i = 0; i < store->lines.size(); ++i) {
        // With 12 pixels a row, y 25 falls in row 2, which covers 24 to 35.
        unsigned int rowTop = static_cast<unsigned int>(kLineHeight * i);
        if (store->lineLefts[i] <= x && x < store->lineRights[i] && rowTop <= row && row < rowTop + kLineHeight)
            return static_cast<int>(i);
    }
    return -1;
}
