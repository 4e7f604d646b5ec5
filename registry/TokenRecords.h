// The call records of registration tokens. The host is handed a token as reference value for every
// callback kind it would otherwise tell by a Python object (the eight old kinds: one per family and
// callable; command handlers and flight-loop objects: one per row), and a token is the place of its
// record: its low half the slot, its high half the serial the slot was taken with. So a host call
// finds its record in one load and knows it by one check, with any number of tokens alive.
//
// A slot is taken when the token is made and given back when the token goes (its last host
// registration, its row, every stop of the scripts); the record holds its token as its key, so a
// token whose slot was given back, or taken again since, finds nothing. Serials come from one
// counter (a token repeats only after 2^32 more are made), so a token the host keeps after its row
// went leads nowhere and keeps nothing alive.
#pragma once

#include <Python.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "RowFamily.h"

class SC_TokenRecords {
public:
    // A new token of the family, never 0 and never handed out before in the process. Its record is
    // made from the rows keyed by `key` (the callable it stands for), or by the token itself when
    // key is null.
    intptr_t Take(int family, const void* key);
    // The token goes: its calls are counted into their cost record and its slot is free again.
    void Give(intptr_t token);
    // The record of a live token, or null (unknown, given back, or of a slot taken again since).
    SC_CallRecord* Live(const void* token) {
        const uint32_t slot = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(token));
        if (slot >= records_.size()) return nullptr;
        SC_CallRecord& record = records_[slot];
        return record.key == token && token ? &record : nullptr;  // a free slot's key is null
    }
    // What a live token's record is made from (see Take).
    const void* KeyOf(const void* token) const { return keys_[static_cast<uint32_t>(reinterpret_cast<uintptr_t>(token))]; }
    // Every taken slot's record (to fold or drop their counts).
    template <class Visit>
    void ForEach(Visit visit) {
        for (SC_CallRecord& record : records_)
            if (record.key) visit(record);
    }
    size_t LiveCount() const { return records_.size() - free_.size(); }

private:
    std::vector<SC_CallRecord> records_;
    std::vector<const void*> keys_;
    std::vector<uint32_t> free_;
    uint32_t nextSerial_ = 1;
};

// The process's one set (made when the library loads, never destroyed: the host may call with a token
// at any time), reached without a guard on the call path.
extern SC_TokenRecords* const gSC_Tokens;
inline SC_TokenRecords& SC_Tokens() { return *gSC_Tokens; }

// A token a row holds as its own: given back when the row goes, however it goes (removed, cleared
// with the table, refused when recorded). Moves with the row; reads as the token's number (0: none).
class SC_OwnedToken {
public:
    SC_OwnedToken() = default;
    SC_OwnedToken(const SC_OwnedToken&) = delete;
    SC_OwnedToken& operator=(const SC_OwnedToken&) = delete;
    SC_OwnedToken(SC_OwnedToken&& other) noexcept : token_(std::exchange(other.token_, 0)) {}
    SC_OwnedToken& operator=(SC_OwnedToken&& other) noexcept {
        std::swap(token_, other.token_);  // the one held until now goes with `other`
        return *this;
    }
    // Takes over a token made for the row (SC_TokenRecords::Take); the one held until now goes back.
    SC_OwnedToken& operator=(intptr_t token) {
        SC_OwnedToken taken;
        taken.token_ = token;
        return *this = std::move(taken);
    }
    ~SC_OwnedToken() {
        if (token_) SC_Tokens().Give(token_);
    }
    operator intptr_t() const { return token_; }

private:
    intptr_t token_ = 0;
};
