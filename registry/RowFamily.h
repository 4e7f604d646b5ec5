// One piece of logic for every family of registry rows (callbacks, windows, data accessors,
// widgets): recording a row, finding the owner of a key, removing rows, and the usage counters.
//
// Results are those of a plain walk over the table: within a record the first row with the key
// counts, and of all records holding the key the last one in table order wins. The walk is answered
// through an index kept in step with every recording, removal and clear, so a lookup costs the same
// with one row or thousands. SC_WalkLookup keeps the plain walk as the reference.
#pragma once

#include <Python.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

struct _SC_ScriptEntry;
class SC_ScriptTable;

// A family: its list in each record, its counter (or none), and the key a lookup finds rows by.
template <class RowT>
struct SC_RowFamily {
    using Row = RowT;
    int id;                                       // unique per family; part of the index key
    std::vector<Row> _SC_ScriptEntry::*list;      // the family's list in every record
    int SC_ScriptTable::*counter;                 // usage counter, or nullptr
    const void* (*lookupKey)(const Row&);         // what the trampolines find a row by
};

// The index: for each (family, key), the records holding rows with that key, with their row counts,
// kept sorted by record position.
struct SC_RowIndexKey {
    int family;
    const void* key;
    bool operator==(const SC_RowIndexKey& other) const { return family == other.family && key == other.key; }
};
struct SC_RowIndexHash {
    size_t operator()(const SC_RowIndexKey& k) const {
        return std::hash<const void*>()(k.key) ^ (static_cast<size_t>(k.family) * 0x9E3779B97F4A7C15ull);
    }
};
struct SC_RecordCount {
    int record;
    int rows;
};
// The index itself, with a generation that moves at every change, so answers cached from it (the
// table's lookup cache) are known to be stale the moment any row is added or removed.
struct SC_RowIndex {
    std::unordered_map<SC_RowIndexKey, std::vector<SC_RecordCount>, SC_RowIndexHash> map;
    uint64_t generation = 1;
    void clear() {
        map.clear();
        ++generation;
    }
};

// One slot of the table's lookup cache: the answer of the last lookup of (family, key) while the
// index stays at `generation` (record -1: no row holds the key).
struct SC_LookupSlot {
    const void* key = nullptr;
    int family = 0;
    int record = -1;
    size_t row = 0;
    uint64_t generation = 0;
};
constexpr size_t kSC_LookupSlots = 1024;
inline size_t SC_LookupSlotOf(int family, const void* key) {
    // Python objects are 16-byte aligned: the low bits carry nothing.
    uintptr_t bits = reinterpret_cast<uintptr_t>(key) >> 4;
    return (bits ^ (bits >> 10) ^ (static_cast<uintptr_t>(family) * 0x9E3779B1u)) & (kSC_LookupSlots - 1);
}

inline void SC_IndexAdd(SC_RowIndex& index, int family, const void* key, int record) {
    ++index.generation;
    std::vector<SC_RecordCount>& records = index.map[{family, key}];
    auto at = std::lower_bound(records.begin(), records.end(), record,
                               [](const SC_RecordCount& c, int r) { return c.record < r; });
    if (at != records.end() && at->record == record) ++at->rows;
    else records.insert(at, {record, 1});
}

inline void SC_IndexRemove(SC_RowIndex& index, int family, const void* key, int record) {
    ++index.generation;
    auto found = index.map.find({family, key});
    if (found == index.map.end()) return;
    std::vector<SC_RecordCount>& records = found->second;
    auto at = std::lower_bound(records.begin(), records.end(), record,
                               [](const SC_RecordCount& c, int r) { return c.record < r; });
    if (at == records.end() || at->record != record) return;
    if (--at->rows == 0) records.erase(at);
    if (records.empty()) index.map.erase(found);
}

// The last record (in table order) holding a row with the key, or -1.
inline int SC_IndexLastRecord(const SC_RowIndex& index, int family, const void* key) {
    auto found = index.map.find({family, key});
    return found == index.map.end() ? -1 : found->second.back().record;
}
