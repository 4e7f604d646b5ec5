/*
 * Keeps a list box's lines as wrapped rows and works out which of them are on view. A new line is
 * cut, wrapped and pushed at the end, then the oldest lines go until the bounds hold. Callers'
 * indexes count the dropped-count row when there is one, so they are shifted by NoticeRows before
 * they touch store.rows. The scroll position counts up from the bottom, so adding, inserting and
 * deleting run inside KeepView, which works the position out again afterwards. Each change must
 * keep lines equal to the number of StartsLine rows.
 */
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
    // With 30 rows, 10 on view and position 5, the first shown is 20 - 5 = 15, so topRow is 15.
    // One row added makes the maximum 21, first stays 15 and the position becomes 6. If the oldest
    // row is dropped too, first moves by -1 for that row and +1 for the new notice row.
    const int64_t topRow = static_cast<int64_t>(store.droppedRows) + SC_ListBoxFirstShown(store) -
                           static_cast<int64_t>(NoticeRows(store));
    change();
    if (atBottom) {
        store.position = 0;
        return;
    }
    int64_t first = topRow - static_cast<int64_t>(store.droppedRows) + static_cast<int64_t>(NoticeRows(store));
    // The top row itself was dropped: the view then starts at the first line left.
    if (first < 0) first = 0;
    SC_ListBoxScrollTo(store, SC_ListBoxMaximum(store) - static_cast<int>(std::min<int64_t>(first, SC_ListBoxMaximum(store))));
}

// Erases from up to but not including to, taking one off lines for each StartsLine row that goes.
void EraseRows(SC_ListBoxData_t& store, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (store.rows[i].join == SC_RowJoin::StartsLine) --store.lines;
    store.rows.erase(store.rows.begin() + static_cast<long>(from), store.rows.begin() + static_cast<long>(to));
    if (store.openRows > store.rows.size()) store.openRows = store.rows.size();
}

// The open rows are the tail of the deque. Erasing them takes their line out of the count too, so
// newer text can be appended in their place without being counted twice.
void DropOpenRows(SC_ListBoxData_t& store) {
    const size_t open = std::min(store.openRows, store.rows.size());
    EraseRows(store, store.rows.size() - open, store.rows.size());
    store.openRows = 0;
}

// The oldest lines go whole, until both bounds hold (the newest line always stays).
void KeepBound(SC_ListBoxData_t& store) {
    while (store.lines > 1 && (store.lines > store.bound || store.rows.size() > kSC_ListBoxRowBound)) {
        size_t end = 1;
        while (end < store.rows.size() && store.rows[end].join != SC_RowJoin::StartsLine) ++end;
        EraseRows(store, 0, end);
        // A line of three rows adds 3 here and 1 to dropped: KeepView needs rows to hold its
        // place, the notice row reports lines.
        store.droppedRows += end;
        ++store.dropped;
    }
}

size_t AppendRows(SC_ListBoxData_t& store, const std::string& line) {
    const std::string& cut =
        line.size() > kSC_OpenLineLimit ? line.substr(0, SC_Utf8CutLength(line.data(), line.size(), kSC_OpenLineLimit))
                                        : line;
    std::vector<SC_ListBoxRow> rows = SC_WrapRows(cut, store.widthChars);
    for (SC_ListBoxRow& row : rows) store.rows.push_back(std::move(row));
    ++store.lines;
    // Only the row contents were moved out; the vector keeps its size, which
    // SC_ListBoxShowOpenLine stores as openRows.
    return rows.size();
}

}  // namespace

std::vector<std::string> SC_SplitSemicolonList(const char* text) {
    std::vector<std::string> parts;
    // Null is taken as an empty text.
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

std::vector<SC_ListBoxRow> SC_WrapRows(const std::string& line, size_t widthChars) {
    std::vector<SC_ListBoxRow> rows;
    if (widthChars == 0) return {{line, SC_RowJoin::StartsLine}};
    size_t start = 0;
    SC_RowJoin join = SC_RowJoin::StartsLine;
    // join belongs to the row being added, next to the row after it, so join changes only after
    // the push.
    auto add = [&](size_t from, size_t length, SC_RowJoin next) {
        rows.push_back({line.substr(from, length), join});
        join = next;
    };
    for (;;) {
        // The byte offset just past widthChars characters from start, or the end.
        size_t at = start, chars = 0;
        while (at < line.size() && chars < widthChars) {
            ++at;
            while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
            ++chars;
        }
        if (at >= line.size()) {
            add(start, std::string::npos, join);
            return rows;
        }
        if (line[at] == ' ') {  // the row is full and a space follows: it breaks there
            add(start, at - start, SC_RowJoin::AfterSpace);
            // If that space was the last byte, start is now line.size() and the next pass adds an
            // empty row. The row keeps its AfterSpace mark, so SC_ListBoxWholeLines can put the
            // space back.
            start = at + 1;
            continue;
        }
        // "ab cd ef" at width 4 stops at 'd' (offset 4); the last space before it is at 2, so the
        // row is "ab" and the next starts at 3. A space at start itself does not count, as
        // breaking there would give an empty row.
        size_t space = line.rfind(' ', at);
        if (space != std::string::npos && space > start) {
            add(start, space - start, SC_RowJoin::AfterSpace);
            start = space + 1;
        } else {
            add(start, at - start, SC_RowJoin::Continues);
            start = at;
        }
        if (start >= line.size()) return rows;
    }
}

std::vector<std::string> SC_WrapLine(const std::string& line, size_t widthChars) {
    std::vector<std::string> texts;
    for (SC_ListBoxRow& row : SC_WrapRows(line, widthChars)) texts.push_back(std::move(row.text));
    return texts;
}

std::vector<std::string> SC_ListBoxWholeLines(const SC_ListBoxData_t& store) {
    std::vector<std::string> lines;
    const size_t kept = store.rows.size() - std::min(store.openRows, store.rows.size());
    for (size_t i = 0; i < kept; ++i) {
        const SC_ListBoxRow& row = store.rows[i];
        // The test for an empty result keeps back() valid even if the first row does not start a
        // line.
        if (row.join == SC_RowJoin::StartsLine || lines.empty()) lines.push_back(row.text);
        else lines.back() += (row.join == SC_RowJoin::AfterSpace ? " " : "") + row.text;
    }
    return lines;
}

size_t SC_ListBoxLineCount(const SC_ListBoxData_t& store) { return NoticeRows(store) + store.rows.size(); }

std::string SC_ListBoxLine(const SC_ListBoxData_t& store, size_t index) {
    if (NoticeRows(store) && index == 0)
        return std::to_string(store.dropped) + " older lines dropped" + store.droppedWhere;
    index -= NoticeRows(store);
    return index < store.rows.size() ? store.rows[index].text : std::string();
}

int SC_ListBoxMaximum(const SC_ListBoxData_t& store) {
    // Signed arithmetic, because 5 lines in a box of 10 rows give -5, which would wrap as size_t.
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
        // The open line counts towards the bounds like a finished one, so showing it can push out
        // the oldest line.
        KeepBound(store);
    });
}

void SC_ListBoxAddDropped(SC_ListBoxData_t& store, uint64_t dropped) {
    if (dropped == 0) return;
    // The first count adds the notice row and moves every index up by one, which KeepView makes up
    // for.
    KeepView(store, [&] { store.dropped += dropped; });
}

void SC_ListBoxInsertItem(SC_ListBoxData_t& store, const std::string& text, int index) {
    // An index of -1, or that of the notice row, gives a negative row here and so an append.
    const int64_t row = static_cast<int64_t>(index) - static_cast<int64_t>(NoticeRows(store));
    KeepView(store, [&] {
        // Before a row that goes on with a line, it would split that line: it goes before the line.
        size_t at = row < 0 || static_cast<size_t>(row) >= store.rows.size() ? store.rows.size() : static_cast<size_t>(row);
        while (at < store.rows.size() && at > 0 && store.rows[at].join != SC_RowJoin::StartsLine) --at;
        store.rows.insert(store.rows.begin() + static_cast<long>(at), SC_ListBoxRow{text, SC_RowJoin::StartsLine});
        ++store.lines;
        KeepBound(store);
    });
}

void SC_ListBoxDeleteItem(SC_ListBoxData_t& store, int index) {
    const int64_t row = static_cast<int64_t>(index) - static_cast<int64_t>(NoticeRows(store));
    if (row < 0 || static_cast<size_t>(row) >= store.rows.size()) return;
    KeepView(store, [&] {
        const size_t at = static_cast<size_t>(row);
        // The row after a line's first row becomes the line's start.
        if (store.rows[at].join == SC_RowJoin::StartsLine && at + 1 < store.rows.size() &&
            store.rows[at + 1].join != SC_RowJoin::StartsLine) {
            // The line count rises here and falls again in EraseRows, so a line of several rows
            // still counts as one after losing its first.
            store.rows[at + 1].join = SC_RowJoin::StartsLine;
            ++store.lines;
        }
        EraseRows(store, at, at + 1);
    });
}

void SC_ListBoxClear(SC_ListBoxData_t& store) {
    store.rows.clear();
    store.lines = 0;
    // droppedRows is left alone: KeepView uses only its change across one update, so its starting
    // value does not matter.
    store.dropped = 0;
    store.openRows = 0;
    store.position = 0;
}

void SC_ListBoxFillWithData(SC_ListBoxData_t& store, const char* text) {
    for (const std::string& part : SC_SplitSemicolonList(text)) SC_ListBoxAddLine(store, part);
}

int SC_ListBoxRowAt(const SC_ListBoxData_t& store, int x, int y, int widthPixels) {
    // A negative y has to be refused before the division, which rounds towards zero: -5 / 12 would
    // give row 0.
    if (x < 0 || x >= widthPixels || y < 0) return -1;
    const int row = y / kLineHeight;
    return row < store.visibleRows ? row : -1;
}
