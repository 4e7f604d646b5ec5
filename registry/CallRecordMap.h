// The call records of what the host tells by its own handle (a window, a widget, an accessor block)
// or of a callable, by (call family, key): one open-addressed table whose slots are the records
// themselves, so a call finds its record in the line it reads first. It grows before it is three
// quarters full (a record is a whole cache line: a sparser table would read more of them) and takes a record out by shifting the ones after it back, so it holds only the keys that
// lead somewhere and a lookup stays a probe or two at any size. Records move when it grows or a key
// goes: nothing keeps a pointer to one past the call that found it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "RowFamily.h"

class SC_CallRecordMap {
public:
    // The record of (family, key), current or stale, or null when the map holds none. Key not null.
    SC_CallRecordMap() { Clear(); }
    SC_CallRecord* Find(int family, const void* key) const {
        for (size_t i = Home(family, key);; i = (i + 1) & mask_) {
            SC_CallRecord& slot = const_cast<SC_CallRecord&>(slots_[i]);
            if (slot.key == key && slot.family == family) return &slot;
            if (!slot.key) return nullptr;
        }
    }
    // A new record for (family, key), which the map must not hold yet: empty but for its key.
    SC_CallRecord& Add(int family, const void* key);
    // Takes the record (one of this map's) out; the records after it may move.
    void Erase(SC_CallRecord& record);
    template <class Visit>
    void ForEach(Visit visit) {
        for (SC_CallRecord& slot : slots_)
            if (slot.key) visit(slot);
    }
    void Clear() {
        slots_.assign(kFirstSize, SC_CallRecord{});
        mask_ = kFirstSize - 1;
        shift_ = 64 - kFirstSizeBits;
        used_ = 0;
    }
    size_t Size() const { return used_; }

private:
    size_t Home(int family, const void* key) const {
        const uint64_t bits = reinterpret_cast<uintptr_t>(key) ^ (static_cast<uint64_t>(family) << 48);
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void Grow();
    static constexpr unsigned kFirstSizeBits = 6;
    static constexpr size_t kFirstSize = size_t{1} << kFirstSizeBits;

    std::vector<SC_CallRecord> slots_;  // a power of two of them; an empty slot's key is null
    size_t mask_ = 0;
    unsigned shift_ = 64;
    size_t used_ = 0;
};
