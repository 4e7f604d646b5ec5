#include "CallRecordMap.h"

#include <utility>

SC_CallRecord& SC_CallRecordMap::Add(int family, const void* key) {
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    size_t i = Home(family, key);
    while (slots_[i].key) i = (i + 1) & mask_;
    SC_CallRecord& slot = slots_[i];
    slot = SC_CallRecord{};
    slot.key = key;
    slot.family = static_cast<uint16_t>(family);
    ++used_;
    return slot;
}

void SC_CallRecordMap::Erase(SC_CallRecord& record) {
    size_t hole = static_cast<size_t>(&record - slots_.data());
    slots_[hole] = SC_CallRecord{};
    --used_;
    // Every record after the hole, up to the next empty slot, moves back into it unless its home
    // lies cyclically after the hole (then it is where a probe from its home finds it already).
    for (size_t i = (hole + 1) & mask_; slots_[i].key; i = (i + 1) & mask_) {
        const size_t home = Home(slots_[i].family, slots_[i].key);
        const bool reachable = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (reachable) continue;
        slots_[hole] = std::exchange(slots_[i], SC_CallRecord{});
        hole = i;
    }
}

void SC_CallRecordMap::Grow() {
    std::vector<SC_CallRecord> old;
    old.swap(slots_);
    const size_t size = old.size() * 2;
    slots_.assign(size, SC_CallRecord{});
    mask_ = size - 1;
    shift_ = 64;
    for (size_t s = size; s > 1; s >>= 1) --shift_;
    for (SC_CallRecord& record : old) {
        if (!record.key) continue;
        size_t i = Home(record.family, record.key);
        while (slots_[i].key) i = (i + 1) & mask_;
        slots_[i] = record;
    }
}
