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
#include <cstring>
#include <list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ScriptCost.h"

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
    // The newer SDK families: command handlers and flight-loop objects, by registration token, and
    // flight-loop objects by the host's loop handle.
    kSC_CommandHandlerFamily = 60,
    kSC_FlightLoopObjectFamily,
    kSC_FlightLoopObjectByLoopFamily,
    kSC_ModernFamiliesEnd,
    // Widget callback rows by the place of their trampoline in the widget's chain (WidgetRows.h): one
    // index per place, keyed by widget id.
    kSC_WidgetSlotFamily = 64,
    kSC_WidgetSlotFamiliesEnd = kSC_WidgetSlotFamily + 16,
    // Today's world (WorldRows.h): what a script owns there and the callbacks that come with it.
    kSC_InstanceFamily = 80,
    kSC_ObjectFamily,
    kSC_ObjectLoadedFamily,
    kSC_LibraryEnumeratorFamily,
    kSC_MapCreatedFamily,
    kSC_MapLayerFamily,
    kSC_MapWillBeDeletedFamily,
    kSC_MapPrepCacheFamily,
    kSC_MapDrawFamily,
    kSC_MapIconFamily,
    kSC_MapLabelFamily,
    kSC_SoundFamily,
    kSC_WorldFamiliesEnd,
    // The cockpit (CockpitRows.h): avionics rows by token, whose kinds' call records take two call
    // families (eight kinds each), and error callbacks by token.
    kSC_AvionicsFamily = 92,
    kSC_AvionicsHighKindsFamily,
    kSC_ErrorCallbackFamily,
    kSC_CockpitFamiliesEnd,
    // Free: 95 (kSC_FamilyIdLimit bounds every id).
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
    {kSC_WidgetSlotFamily, kSC_WidgetSlotFamiliesEnd},
    {kSC_InstanceFamily, kSC_WorldFamiliesEnd},
    {kSC_AvionicsFamily, kSC_CockpitFamiliesEnd},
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

// A family's rows in a record, in the order they were recorded. A row stays where it is until it is
// removed (the index keeps its place), and a removal takes it out at once whatever its position.
template <class Row>
using SC_RowList = std::list<Row>;

// Where a row is in its list, as the index keeps it for any family: a list iterator held as its
// bytes. It is one pointer, copied as bytes and read back only as the iterator type it was made from.
struct SC_RowPlace {
    std::array<unsigned char, sizeof(void*)> bytes{};
};
template <class Row>
SC_RowPlace SC_PlaceOf(typename SC_RowList<Row>::iterator it) {
    using It = typename SC_RowList<Row>::iterator;
    static_assert(sizeof(It) == sizeof(SC_RowPlace) && std::is_trivially_copyable_v<It>, "a row place is its iterator");
    SC_RowPlace place;
    std::memcpy(place.bytes.data(), &it, sizeof(It));
    return place;
}
template <class Row>
typename SC_RowList<Row>::iterator SC_RowAt(SC_RowPlace place) {
    typename SC_RowList<Row>::iterator it;
    std::memcpy(&it, place.bytes.data(), sizeof(it));
    return it;
}

// A family: its list in each record, its counter (or none), the key a lookup finds rows by, and what
// the call records made from its rows carry besides owner, callable and refCon.
// Every part but the last two must be given (a family without its key would find nothing): the
// constructor takes them all.
template <class RowT>
struct SC_RowFamily {
    using Row = RowT;
    constexpr SC_RowFamily(SC_FamilyId id, SC_RowList<Row> _SC_ScriptEntry::*list, int SC_UsageCounters::*counter,
                           const void* (*lookupKey)(const Row&), PyObject* (*boxedHandle)(const Row&) = nullptr)
        : id(id), list(list), counter(counter), lookupKey(lookupKey), boxedHandle(boxedHandle) {}
    SC_FamilyId id;                          // unique per family; part of the index key
    SC_RowList<Row> _SC_ScriptEntry::*list;  // the family's list in every record
    int SC_UsageCounters::*counter;          // usage counter, or nullptr
    const void* (*lookupKey)(const Row&);    // what the trampolines find a row by
    PyObject* (*boxedHandle)(const Row&);    // the host handle the row is for, as an int (a command's), or null
};

// The index: for each family, and within it for each key, the records holding rows with that key, in
// record order, each with its row count and the places of its first and last such row. So the owner
// of a key (the last record holding it) and its row (that record's first) are found at once, however
// many rows any record holds. Nearly every key is held by one record: that one is kept in the map's
// own node, and a list is made only for a key that several records hold.
struct SC_KeyHolder {
    int record;
    int rows;
    SC_RowPlace first, last;
};

class SC_KeyHolders {
public:
    bool Empty() const { return one_.rows == 0; }
    const SC_KeyHolder& Last() const { return many_ ? many_->back() : one_; }
    // The holder of the record, or null.
    SC_KeyHolder* Of(int record) {
        if (!many_) return one_.rows > 0 && one_.record == record ? &one_ : nullptr;
        auto at = Find(record);
        return at != many_->end() && at->record == record ? &*at : nullptr;
    }
    const SC_KeyHolder* Of(int record) const { return const_cast<SC_KeyHolders*>(this)->Of(record); }
    // A row with the key appended to the record's list at `place`.
    void Add(int record, SC_RowPlace place) {
        if (SC_KeyHolder* held = Of(record)) {
            ++held->rows;
            held->last = place;
            return;
        }
        const SC_KeyHolder added{record, 1, place, place};
        if (one_.rows == 0) {
            one_ = added;
            return;
        }
        if (!many_) many_ = std::make_unique<std::vector<SC_KeyHolder>>(1, one_);
        many_->insert(Find(record), added);
        one_ = many_->front();  // Empty() reads the inline one
    }
    // One row of the record's gone; false when the record holds no more.
    bool Remove(int record) {
        SC_KeyHolder* held = Of(record);
        if (!held) return false;
        if (--held->rows > 0) return true;
        if (!many_) {
            one_ = SC_KeyHolder{};
            return false;
        }
        many_->erase(Find(record));
        one_ = many_->empty() ? SC_KeyHolder{} : many_->front();
        if (many_->size() <= 1) many_.reset();
        return false;
    }

private:
    std::vector<SC_KeyHolder>::iterator Find(int record) {
        return std::lower_bound(many_->begin(), many_->end(), record,
                                [](const SC_KeyHolder& h, int r) { return h.record < r; });
    }
    SC_KeyHolder one_{0, 0, {}, {}};  // the only holder, or (with many_) the first
    std::unique_ptr<std::vector<SC_KeyHolder>> many_;
};

// Every family id is below this (the groups of SC_FamilyId).
constexpr int kSC_FamilyIdLimit = 96;
template <size_t N>
constexpr bool SC_FamilyGroupsBelow(const SC_FamilyGroup (&groups)[N], int limit) {
    for (const SC_FamilyGroup& group : groups)
        if (group.end > limit) return false;
    return true;
}
static_assert(SC_FamilyGroupsBelow(kSC_FamilyGroups, kSC_FamilyIdLimit), "a family id beyond the index's maps");

// Keys are aligned objects and handles, or registration tokens: a multiplicative hash spreads either.
struct SC_KeyHash {
    size_t operator()(const void* key) const noexcept {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> 16);
    }
};

struct SC_RowIndex {
    using Keys = std::unordered_map<const void*, SC_KeyHolders, SC_KeyHash>;
    std::array<Keys, kSC_FamilyIdLimit> families;
    void clear() {
        for (Keys& keys : families) keys.clear();
    }
};

// The generation of every table's rows: it moves at every change to any row, record or enabled state
// (of any table: tokens outlive tables), so a call record made earlier is known to be stale.
inline uint64_t& SC_RowsGeneration() {
    static uint64_t generation = 1;
    return generation;
}
inline void SC_RowsChanged() { ++SC_RowsGeneration(); }

// What a trampoline needs of the row its key leads to, in one cache line: the owner, its enabled
// state and cost record, the callable and the row's values boxed once. Made from the registry when a
// call finds it stale (generation), good while nothing changed since; the borrowed pointers are held
// by the rows they came from for exactly that long. A record whose row could not box one of its
// values (for want of memory) is made for its call only (generation 0), so the next call tries again.
//
// A record also counts the calls made through it (calls, of kind countedKind), so that a call
// charges the line it has already read and not its script's cost record: the count is added to the
// cost record whenever the record is made again or let go, and before any table of costs is read
// (SC_FoldCallCount), so the table's counts stay exact.
struct alignas(64) SC_CallRecord {
    const void* key = nullptr;  // what the record is found by: the token itself, or the handle or callable
    uint16_t family = 0;        // the family id, with a window kind in its low bits (SC_CallFamily)
    bool enabled = false;       // the owner's enabled state
    uint8_t countedKind = kSC_NotCounting;  // the SC_CostKind of `calls`
    uint32_t calls = 0;              // counted here, not yet in the cost record (from a phase, below)
    uint64_t generation = 0;         // 0: stale
    PyObject* owner = nullptr;       // null: no row holds the key
    PyObject* callable = nullptr;    // null: the row holds none
    PyObject* boxedValue = nullptr;  // the row's value (refCon, window, widget) as its Python int, or null
    PyObject* boxedHandle = nullptr; // the host handle a row is for, as its Python int (a command's), or null
    SC_ScriptCost* cost = nullptr;   // the owner's cost record
};
static_assert(sizeof(SC_CallRecord) == 64, "a call record is one cache line");
static_assert(kSC_FamilyIdLimit * 8 <= 0x10000, "a record's family (id and kind) fits its 16 bits");

// The record's family: the id, and a kind for the families that answer several kinds per key.
constexpr int SC_CallFamily(int family, int kind = 0) { return family * 8 + kind; }

// What a call finds when no row leads anywhere: no owner (never counted, never changed).
inline const SC_CallRecord& SC_NoCallRecord() {
    static const SC_CallRecord none{};
    return none;
}

#if defined(__GNUC__)
#define SC_LOOKUP_INLINE __attribute__((always_inline)) inline
#define SC_LOOKUP_OUT_OF_LINE __attribute__((noinline))
#else
#define SC_LOOKUP_INLINE inline
#define SC_LOOKUP_OUT_OF_LINE
#endif

// ---- the calls a record counts ------------------------------------------------------------------
// A record's `calls` counts from a phase: the place within a sample its cost record's count had when
// the record started counting (the top bits keep it). So the calls a record times are those a single
// counter in the cost record would time, and the cost record's count is never touched until a fold.
constexpr int kSC_CallPhaseShift = 25;
constexpr uint32_t kSC_CallCountMask = (uint32_t{1} << kSC_CallPhaseShift) - 1;
static_assert(kSC_CostSampleEvery <= (uint64_t{1} << (32 - kSC_CallPhaseShift)), "a phase fits the top bits");

// Adds the record's count to its cost record and stops counting there (the next call starts again).
inline void SC_FoldCallCount(SC_CallRecord& record) {
    if (record.countedKind == kSC_NotCounting) return;
    const uint32_t counted = (record.calls & kSC_CallCountMask) - (record.calls >> kSC_CallPhaseShift);
    if (record.cost) record.cost->kinds[record.countedKind].calls += counted;
    record.calls = 0;
    record.countedKind = kSC_NotCounting;
}

// The first call of a kind through a record (out of line: once per record). A record without a cost
// record counts from phase 0 into nothing (a fold adds it nowhere).
SC_LOOKUP_OUT_OF_LINE inline void SC_StartCounting(SC_CallRecord& record, SC_CostKind kind) {
    SC_FoldCallCount(record);
    const auto phase = record.cost ? static_cast<uint32_t>(record.cost->kinds[static_cast<size_t>(kind)].calls &
                                                           (kSC_CostSampleEvery - 1))
                                   : 0u;
    record.calls = (phase << kSC_CallPhaseShift) | phase;
    record.countedKind = static_cast<uint8_t>(kind);
}

// Counts a call of the kind through the record; true when this one is to be timed. A record
// without a cost record times nothing (asked only on the one call in kSC_CostSampleEvery that
// would be timed, so the usual call reads one field less).
SC_LOOKUP_INLINE bool SC_CountCall(SC_CallRecord& record, SC_CostKind kind) {
    if (record.countedKind != static_cast<uint8_t>(kind)) [[unlikely]]
        SC_StartCounting(record, kind);
    return (record.calls++ & (kSC_CostSampleEvery - 1)) == 0 && record.cost;
}

// On a timed call (one in kSC_CostSampleEvery): a count halfway to its width's end goes to the cost
// record in whole samples, keeping the phase. Answers the cost record of the call's script and kind.
inline SC_KindCost& SC_TimedCallCost(SC_CallRecord& record) {
    SC_KindCost& cost = record.cost->kinds[record.countedKind];
    const uint32_t count = record.calls & kSC_CallCountMask, phase = record.calls >> kSC_CallPhaseShift;
    if (count > kSC_CallCountMask / 2) {
        const uint32_t whole = (count - phase) & ~static_cast<uint32_t>(kSC_CostSampleEvery - 1);
        cost.calls += whole;
        record.calls -= whole;
    }
    return cost;
}
