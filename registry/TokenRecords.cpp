/*
 * Hands out slots of two parallel arrays as tokens, reusing the last freed slot before growing.
 */
#include "TokenRecords.h"

intptr_t SC_TokenRecords::Take(int family, const void* key) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        // Growth may move the records, so a pointer from Live must not be kept across Take.
        records_.emplace_back();
        keys_.push_back(nullptr);
    }
    const uint32_t serial = nextSerial_;
    // Wraps to 1, since serial 0 with slot 0 would make token 0.
    nextSerial_ = nextSerial_ == UINT32_MAX ? 1 : nextSerial_ + 1;
    // Serial 3 in slot 5 gives 0x300000005.
    const intptr_t token = static_cast<intptr_t>((static_cast<uint64_t>(serial) << 32) | slot);
    SC_CallRecord& record = records_[slot];
    record = SC_CallRecord{};
    record.key = reinterpret_cast<const void*>(token);
    record.family = static_cast<uint16_t>(SC_CallFamily(family));
    keys_[slot] = key ? key : reinterpret_cast<const void*>(token);
    return token;
}

void SC_TokenRecords::Give(intptr_t token) {
    SC_CallRecord* record = Live(reinterpret_cast<const void*>(token));
    // A second Give stops here, so no slot enters free_ twice.
    if (!record) return;
    // Must precede the reset, which wipes the counts.
    SC_FoldCallCount(*record);
    const uint32_t slot = static_cast<uint32_t>(static_cast<uint64_t>(token));
    *record = SC_CallRecord{};
    keys_[slot] = nullptr;
    free_.push_back(slot);
}

SC_TokenRecords* const gSC_Tokens = new SC_TokenRecords();
