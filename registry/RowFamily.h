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
#include <memory>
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
    // The newer SDK families: command handlers and flight-loop objects, by registration token.
    kSC_CommandHandlerFamily = 60,
    kSC_FlightLoopObjectFamily,
    kSC_ModernFamiliesEnd,
    // Free from 62 to 63 (kSC_FamilyIdLimit bounds every id).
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

// The index: for each family, and within it for each key, the records holding rows with that key,
// with their row counts, kept sorted by record position. Nearly every key is held by one record: that
// one is kept in the map's own node as one word, and a list is made only for a key that several
// records hold. One map per family keeps the key a single pointer, and the hash is cheap to compute
// again, so nodes do not store it: a node is three words.
struct SC_RecordCount {
    int record;
    int rows;
};

// The records of one key in order, in one word: 0 when there are none; one record inline (its
// position and row count, the low bit set); or, for several, a pointer to their sorted list.
class SC_RecordList {
public:
    SC_RecordList() = default;
    SC_RecordList(SC_RecordList&& other) noexcept : word_(std::exchange(other.word_, 0)) {}
    SC_RecordList& operator=(SC_RecordList&& other) noexcept {
        std::swap(word_, other.word_);
        return *this;
    }
    SC_RecordList(const SC_RecordList&) = delete;
    SC_RecordList& operator=(const SC_RecordList&) = delete;
    ~SC_RecordList() { delete Many(); }

    bool Empty() const { return word_ == 0; }
    int LastRecord() const { return IsOne() ? One().record : Many()->back().record; }
    void Add(int record) {
        if (word_ == 0) return SetOne({record, 1});
        if (IsOne()) {
            SC_RecordCount one = One();
            if (one.record == record) return SetOne({record, one.rows + 1});
            word_ = reinterpret_cast<uintptr_t>(new std::vector<SC_RecordCount>(1, one));
        }
        std::vector<SC_RecordCount>& many = *Many();
        auto at = Find(many, record);
        if (at != many.end() && at->record == record) ++at->rows;
        else many.insert(at, {record, 1});
    }
    void Remove(int record) {
        if (word_ == 0) return;
        if (IsOne()) {
            SC_RecordCount one = One();
            if (one.record != record) return;
            if (one.rows > 1) SetOne({record, one.rows - 1});
            else word_ = 0;
            return;
        }
        std::vector<SC_RecordCount>* many = Many();
        auto at = Find(*many, record);
        if (at == many->end() || at->record != record) return;
        if (--at->rows == 0) many->erase(at);
        if (many->size() == 1) {
            SC_RecordCount one = many->front();
            delete many;
            SetOne(one);
        }
    }

private:
    bool IsOne() const { return (word_ & 1) != 0; }
    SC_RecordCount One() const {
        return {static_cast<int>(static_cast<uint32_t>(word_ >> 32)), static_cast<int>((word_ >> 1) & 0x7FFFFFFF)};
    }
    void SetOne(SC_RecordCount one) {
        word_ = (static_cast<uint64_t>(static_cast<uint32_t>(one.record)) << 32) |
                (static_cast<uint64_t>(static_cast<uint32_t>(one.rows) & 0x7FFFFFFF) << 1) | 1;
    }
    std::vector<SC_RecordCount>* Many() const {
        return word_ == 0 || IsOne() ? nullptr : reinterpret_cast<std::vector<SC_RecordCount>*>(word_);
    }
    static std::vector<SC_RecordCount>::iterator Find(std::vector<SC_RecordCount>& many, int record) {
        return std::lower_bound(many.begin(), many.end(), record,
                                [](const SC_RecordCount& c, int r) { return c.record < r; });
    }
    uint64_t word_ = 0;
};
static_assert(sizeof(uintptr_t) == sizeof(uint64_t), "a record list's word holds a pointer");

// Every family id is below this (the groups of SC_FamilyId).
constexpr int kSC_FamilyIdLimit = 64;
template <size_t N>
constexpr bool SC_FamilyGroupsBelow(const SC_FamilyGroup (&groups)[N], int limit) {
    for (const SC_FamilyGroup& group : groups)
        if (group.end > limit) return false;
    return true;
}
static_assert(SC_FamilyGroupsBelow(kSC_FamilyGroups, kSC_FamilyIdLimit), "a family id beyond the index's maps");

// Keys are aligned objects and handles, or small registration tokens: the map's prime bucket count
// spreads either as they are.
struct SC_KeyHash {
    size_t operator()(const void* key) const noexcept { return reinterpret_cast<uintptr_t>(key); }
};

// The index itself, with a generation that moves at every change, so answers kept from it (the
// table's call records) are known to be stale the moment any row is added or removed.
struct SC_RowIndex {
    using Keys = std::unordered_map<const void*, SC_RecordList, SC_KeyHash>;
    std::array<Keys, kSC_FamilyIdLimit> families;
    uint64_t generation = 1;
    void clear() {
        for (Keys& keys : families) keys.clear();
        ++generation;
    }
};

// What a trampoline needs of the row its key leads to, in one cache line: the owner, its enabled
// state and cost record, the callable and the row's values boxed once. The table keeps these records for the keys the
// host calls with, made from the registry on the first call and good while the index stays at
// `generation`, which moves with every change to the rows, to a record or to an enabled state; the
// borrowed pointers are held by the rows they came from for exactly that long. A record whose row
// could not box one of its values (for want of memory) is made for its call only (generation 0), so
// the next call tries again.
//
// A record also counts the calls made through it (calls, of kind countedKind), so that a call
// charges the line it has already read and not its script's cost record: the count is added to the
// cost record whenever the record is made again or forgotten, and before any table of costs is read
// (SC_FoldCallCount), so the table's counts stay exact.
struct alignas(64) SC_CallRecord {
    const void* key = nullptr;
    uint64_t generation = 0;  // 0: never made
    uint16_t family = 0;      // the family id, with a window kind in its low bits (SC_CallFamily)
    bool enabled = false;     // the owner's enabled state
    uint8_t countedKind = kSC_NotCounting;  // the SC_CostKind of `calls`
    uint32_t calls = 0;              // counted here, not yet in the cost record (from a phase, below)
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

// The records, by (family, key): a few slots tried from the key's own; a slot made in an older
// generation is free. When every slot tried is taken the first one is made again.
constexpr int kSC_CallRecordSlotBits = 12;
constexpr size_t kSC_CallRecordSlots = size_t{1} << kSC_CallRecordSlotBits;
constexpr size_t kSC_CallRecordProbes = 4;
// Registration tokens are handed out one step apart (SC_NewRegistrationToken), never twice.
constexpr uintptr_t kSC_RegistrationTokenStep = 16;
// The call families whose records are keyed by a registration token: the callbacks the host holds
// a token for, command handlers and flight-loop objects.
constexpr bool SC_KeyedByToken(int callFamily) {
    const int family = callFamily / 8;
    return (family >= kSC_FlightLoopFamily && family < kSC_CallbackFamiliesEnd) ||
           (family >= kSC_CommandHandlerFamily && family < kSC_ModernFamiliesEnd);
}
inline size_t SC_CallSlotOf(int family, const void* key) {
    // Tokens are consecutive steps: their own slots, one after the other, without a hash (the
    // family is a constant at every trampoline, so this choice costs nothing there). Other keys are
    // 16-byte aligned objects and handles: a multiplicative hash spreads them, taking the product's
    // top bits.
    if (SC_KeyedByToken(family))
        return static_cast<size_t>(reinterpret_cast<uintptr_t>(key) / kSC_RegistrationTokenStep) &
               (kSC_CallRecordSlots - 1);
    const uint64_t bits = reinterpret_cast<uintptr_t>(key) ^ (static_cast<uint64_t>(family) << 56);
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSC_CallRecordSlotBits));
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

// Any call but the first at a key finds its record in the key's own slot: the trampoline itself
// checks that one. Everything else (the other slots tried, making a record on the first call after
// a change) is the rare road, out of line, so the hit stays a few instructions and the trampoline
// small.
template <class Make>
SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& SC_MissedCallRecord(SC_CallRecord* slots, size_t home, uint64_t generation,
                                                              int family, const void* key, Make& make) {
    SC_CallRecord* slot = &slots[home];
    for (size_t probe = 0; probe < kSC_CallRecordProbes; ++probe) {
        SC_CallRecord& tried = slots[(home + probe) & (kSC_CallRecordSlots - 1)];
        if (tried.generation != generation) {
            slot = &tried;
            break;
        }
        if (tried.key == key && tried.family == family) return tried;
    }
    SC_FoldCallCount(*slot);
    *slot = SC_CallRecord{};
    slot->key = key;
    slot->family = static_cast<uint16_t>(family);
    slot->generation = generation;
    make(*slot);  // may set the generation to 0: the record serves this call only
    return *slot;
}

// The key's own slot, slots[SC_CallSlotOf(family, key)]. A token's is taken as a byte offset at once
// (a record is a whole number of token steps long): one mask and one scaled add, not a shift each way.
SC_LOOKUP_INLINE const SC_CallRecord& SC_HomeSlot(const SC_CallRecord* slots, int family, const void* key) {
    if (SC_KeyedByToken(family)) {
        static_assert(sizeof(SC_CallRecord) % kSC_RegistrationTokenStep == 0, "a record is whole token steps");
        constexpr uintptr_t kStepsMask = (kSC_CallRecordSlots - 1) * kSC_RegistrationTokenStep;
        const uintptr_t offset =
            (reinterpret_cast<uintptr_t>(key) & kStepsMask) * (sizeof(SC_CallRecord) / kSC_RegistrationTokenStep);
        return *reinterpret_cast<const SC_CallRecord*>(reinterpret_cast<const char*>(slots) + offset);
    }
    return slots[SC_CallSlotOf(family, key)];
}

// The record in the key's own slot when it is current and for the key, else null.
SC_LOOKUP_INLINE const SC_CallRecord* SC_HitCallRecord(const SC_CallRecord* slots, uint64_t generation, int family,
                                                       const void* key) {
    const SC_CallRecord& slot = SC_HomeSlot(slots, family, key);
    if (slot.generation == generation && slot.key == key && slot.family == family) [[likely]]
        return &slot;
    return nullptr;
}

template <class Make>
SC_LOOKUP_INLINE const SC_CallRecord& SC_FindCallRecord(SC_CallRecord* slots, uint64_t generation, int family,
                                                        const void* key, Make&& make) {
    if (const SC_CallRecord* hit = SC_HitCallRecord(slots, generation, family, key)) [[likely]]
        return *hit;
    return SC_MissedCallRecord(slots, SC_CallSlotOf(family, key), generation, family, key, make);
}

inline void SC_IndexAdd(SC_RowIndex& index, int family, const void* key, int record) {
    ++index.generation;
    index.families[static_cast<size_t>(family)][key].Add(record);
}

inline void SC_IndexRemove(SC_RowIndex& index, int family, const void* key, int record) {
    ++index.generation;
    SC_RowIndex::Keys& keys = index.families[static_cast<size_t>(family)];
    auto found = keys.find(key);
    if (found == keys.end()) return;
    found->second.Remove(record);
    if (found->second.Empty()) keys.erase(found);
}

// The last record (in table order) holding a row with the key, or -1.
inline int SC_IndexLastRecord(const SC_RowIndex& index, int family, const void* key) {
    const SC_RowIndex::Keys& keys = index.families[static_cast<size_t>(family)];
    auto found = keys.find(key);
    return found == keys.end() ? -1 : found->second.LastRecord();
}
