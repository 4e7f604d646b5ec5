// One piece of logic for every family of registry rows (callbacks, windows, data accessors,
// widgets): recording a row, finding the owner of a key, removing rows, and the usage counters.
//
// Results are those of a plain walk over the table: within a record the first row with the key
// counts, and of all records holding the key the last one in table order wins. The walk is answered
// through an index kept in step with every recording, removal and clear, so a lookup costs the same
// with one row or thousands. The tests keep the plain walk as the reference (tests/support/WalkLookup.h).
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
struct SC_UsageCounters;

// Every family's id, in groups. An id is part of the index key, so two families with one id would
// silently share their rows: the ids are named here and nowhere else, each group is listed in
// kSC_FamilyGroups, and the check below refuses to compile when two groups overlap. A new group
// takes a free range, ends with its own ...End, and adds its row.
enum SC_FamilyId : int {
    // The callbacks the host is handed a script's callable for (CallbackRows.h).
    kSC_FlightLoopFamily = 1,
    kSC_DrawFamily,
    kSC_KeySnifferFamily,
    kSC_HotKeyFamily,
    kSC_SharedDataFamily,
    kSC_MenuFamily,
    kSC_CameraControlFamily,
    kSC_PlanesAvailableFamily,
    kSC_CallbackFamiliesEnd,
    // Windows: one family by window handle, one by the callable of each of the six kinds.
    kSC_WindowFamily = 20,
    kSC_WindowDrawFamily,
    kSC_WindowKeyFamily,
    kSC_WindowMouseClickFamily,
    kSC_WindowExtra1Family,
    kSC_WindowExtra2Family,
    kSC_WindowRightClickFamily,
    kSC_WindowFamiliesEnd,
    // Data accessors, in the host's order of accessor kinds (get int, set int, get float, ..., set
    // data): get families are the even ones.
    kSC_GetDataiFamily = 30,
    kSC_SetDataiFamily,
    kSC_GetDatafFamily,
    kSC_SetDatafFamily,
    kSC_GetDatadFamily,
    kSC_SetDatadFamily,
    kSC_GetDataviFamily,
    kSC_SetDataviFamily,
    kSC_GetDatavfFamily,
    kSC_SetDatavfFamily,
    kSC_GetDatabFamily,
    kSC_SetDatabFamily,
    kSC_AccessorFamiliesEnd,
    // Widgets: the callback rows by widget id and by callable, the widget object rows.
    kSC_WidgetFamily = 50,
    kSC_WidgetByCallableFamily,
    kSC_WidgetObjectFamily,
    kSC_WidgetFamiliesEnd,
    // The newer SDK families: command handlers and flight-loop objects, by registration token.
    kSC_CommandHandlerFamily = 60,
    kSC_FlightLoopObjectFamily,
    kSC_ModernFamiliesEnd,
    // Free from 70 on.
};

struct SC_FamilyGroup {
    int first;
    int end;  // one past the last
};
inline constexpr SC_FamilyGroup kSC_FamilyGroups[] = {
    {kSC_FlightLoopFamily, kSC_CallbackFamiliesEnd},
    {kSC_WindowFamily, kSC_WindowFamiliesEnd},
    {kSC_GetDataiFamily, kSC_AccessorFamiliesEnd},
    {kSC_WidgetFamily, kSC_WidgetFamiliesEnd},
    {kSC_CommandHandlerFamily, kSC_ModernFamiliesEnd},
};

template <size_t N>
constexpr bool SC_FamilyGroupsApart(const SC_FamilyGroup (&groups)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (groups[i].first <= 0 || groups[i].end <= groups[i].first) return false;
        for (size_t j = i + 1; j < N; ++j)
            if (groups[i].first < groups[j].end && groups[j].first < groups[i].end) return false;
    }
    return true;
}
static_assert(SC_FamilyGroupsApart(kSC_FamilyGroups), "two row families share an id: their groups overlap");

// A family: its list in each record, its counter (or none), and the key a lookup finds rows by.
template <class RowT>
struct SC_RowFamily {
    using Row = RowT;
    SC_FamilyId id;                               // unique per family; part of the index key
    std::vector<Row> _SC_ScriptEntry::*list;      // the family's list in every record
    int SC_UsageCounters::*counter;               // usage counter, or nullptr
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
