#include "ListBoxStore.h"

#include <algorithm>
#include <cstring>

#include "TextBuffers.h"

namespace {

constexpr int kLineHeight = 12;

size_t NoticeRows(const SC_ListBoxData_t& store) { return store.dropped > 0 ? 1 : 0; }

// Keeps the view on the rows it shows across a change to the store: at the bottom it stays at the
// bottom (following the newest rows); further up it keeps its top row, counted over every row the
// store has ever held, so rows dropped from the front do not move it.
template <class Change>
void KeepView(SC_ListBoxData_t& store, Change&& change) {
    const bool atBottom = store.position <= 0;
    const uint64_t topRow = store.dropped + static_cast<uint64_t>(SC_ListBoxFirstShown(store)) - NoticeRows(store);
    change();
    if (atBottom) {
        store.position = 0;
        return;
    }
    int64_t first = static_cast<int64_t>(topRow) - static_cast<int64_t>(store.dropped) +
                    static_cast<int64_t>(NoticeRows(store));
    if (first < 0) first = 0;
    SC_ListBoxScrollTo(store, SC_ListBoxMaximum(store) - static_cast<int>(std::min<int64_t>(first, SC_ListBoxMaximum(store))));
}

void DropOpenRows(SC_ListBoxData_t& store) {
    const size_t open = std::min(store.openRows, store.rows.size());
    store.rows.erase(store.rows.end() - static_cast<long>(open), store.rows.end());
    store.openRows = 0;
}

void KeepBound(SC_ListBoxData_t& store) {
    while (store.rows.size() > store.bound && !store.rows.empty()) {
        store.rows.pop_front();
        ++store.dropped;
        if (store.openRows > store.rows.size()) store.openRows = store.rows.size();
    }
}

size_t AppendRows(SC_ListBoxData_t& store, const std::string& line) {
    std::vector<std::string> rows = SC_WrapLine(line, store.widthChars);
    for (std::string& row : rows) store.rows.push_back(std::move(row));
    return rows.size();
}

}  // namespace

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
        rest = end + 1;
    }
    return parts;
}

std::vector<std::string> SC_WrapLine(const std::string& line, size_t widthChars) {
    std::vector<std::string> rows;
    if (widthChars == 0) return {line};
    size_t start = 0;
    for (;;) {
        // The byte offset just past widthChars characters from start, or the end.
        size_t at = start, chars = 0;
        while (at < line.size() && chars < widthChars) {
            ++at;
            while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
            ++chars;
        }
        if (at >= line.size()) {
            rows.push_back(line.substr(start));
            return rows;
        }
        if (line[at] == ' ') {  // the row is full and a space follows: it breaks there
            rows.push_back(line.substr(start, at - start));
            start = at + 1;
            continue;
        }
        size_t space = line.rfind(' ', at);
        if (space != std::string::npos && space > start) {
            rows.push_back(line.substr(start, space - start));
            start = space + 1;
        } else {
            rows.push_back(line.substr(start, at - start));
            start = at;
        }
        if (start >= line.size()) return rows;
    }
}

size_t SC_ListBoxLineCount(const SC_ListBoxData_t& store) { return NoticeRows(store) + store.rows.size(); }

std::string SC_ListBoxLine(const SC_ListBoxData_t& store, size_t index) {
    if (NoticeRows(store) && index == 0)
        return std::to_string(store.dropped) + " older lines dropped" + store.droppedWhere;
    index -= NoticeRows(store);
    return index < store.rows.size() ? store.rows[index] : std::string();
}

int SC_ListBoxMaximum(const SC_ListBoxData_t& store) {
    const int64_t beyond = static_cast<int64_t>(SC_ListBoxLineCount(store)) - std::max(store.visibleRows, 0);
    return beyond > 0 ? static_cast<int>(beyond) : 0;
}

int SC_ListBoxFirstShown(const SC_ListBoxData_t& store) {
    return SC_ListBoxMaximum(store) - std::clamp(store.position, 0, SC_ListBoxMaximum(store));
}

void SC_ListBoxScrollTo(SC_ListBoxData_t& store, int position) {
    store.position = std::clamp(position, 0, SC_ListBoxMaximum(store));
}

void SC_ListBoxAddLine(SC_ListBoxData_t& store, const std::string& line) {
    KeepView(store, [&] {
        DropOpenRows(store);
        AppendRows(store, line);
        KeepBound(store);
    });
}

void SC_ListBoxShowOpenLine(SC_ListBoxData_t& store, const std::string& open) {
    KeepView(store, [&] {
        DropOpenRows(store);
        if (!open.empty()) store.openRows = AppendRows(store, open);
        KeepBound(store);
    });
}

void SC_ListBoxAddDropped(SC_ListBoxData_t& store, uint64_t dropped) {
    if (dropped == 0) return;
    KeepView(store, [&] { store.dropped += dropped; });
}

void SC_ListBoxInsertItem(SC_ListBoxData_t& store, const std::string& text, int index) {
    const int64_t row = static_cast<int64_t>(index) - static_cast<int64_t>(NoticeRows(store));
    KeepView(store, [&] {
        if (row < 0 || static_cast<size_t>(row) >= store.rows.size()) store.rows.push_back(text);
        else store.rows.insert(store.rows.begin() + row, text);
        KeepBound(store);
    });
}

void SC_ListBoxDeleteItem(SC_ListBoxData_t& store, int index) {
    const int64_t row = static_cast<int64_t>(index) - static_cast<int64_t>(NoticeRows(store));
    if (row < 0 || static_cast<size_t>(row) >= store.rows.size()) return;
    KeepView(store, [&] {
        store.rows.erase(store.rows.begin() + row);
        if (store.openRows > store.rows.size()) store.openRows = store.rows.size();
    });
}

void SC_ListBoxClear(SC_ListBoxData_t& store) {
    store.rows.clear();
    store.dropped = 0;
    store.openRows = 0;
    store.position = 0;
}

void SC_ListBoxFillWithData(SC_ListBoxData_t& store, const char* text) {
    for (const std::string& part : SC_SplitSemicolonList(text)) SC_ListBoxAddLine(store, part);
}

int SC_ListBoxRowAt(const SC_ListBoxData_t& store, int x, int y, int widthPixels) {
    if (x < 0 || x >= widthPixels || y < 0) return -1;
    const int row = y / kLineHeight;
    return row < store.visibleRows ? row : -1;
}
