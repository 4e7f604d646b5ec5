#include "HostRegistrations.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "PyRef.h"
#include "ScriptorionClass.h"
#include "TokenRecords.h"

namespace {

using EntryKey = std::pair<int, const void*>;  // (family, callable)

struct RegistrationKey {
    int kind;
    const void* address;
    intptr_t detail;
    std::string name;
    bool operator==(const RegistrationKey& o) const {
        return kind == o.kind && address == o.address && detail == o.detail && name == o.name;
    }
};

struct EntryKeyHash {
    size_t operator()(const EntryKey& key) const noexcept {
        return std::hash<const void*>{}(key.second) * 31u + static_cast<size_t>(key.first);
    }
};
struct RegistrationKeyHash {
    size_t operator()(const RegistrationKey& key) const noexcept {
        size_t h = std::hash<const void*>{}(key.address);
        h = h * 31u + static_cast<size_t>(key.kind);
        h = h * 31u + std::hash<intptr_t>{}(key.detail);
        return h * 31u + std::hash<std::string>{}(key.name);
    }
};

struct Entry {
    intptr_t token = 0;
    SC_Ref callable;
    int registrations = 0;  // host registrations carrying the token
    int claims = 0;         // registrations being made with it
};

struct Tables {
    std::unordered_map<EntryKey, Entry, EntryKeyHash> entries;
    std::unordered_map<RegistrationKey, EntryKey, RegistrationKeyHash> registrations;
};

Tables& Live() {
    static Tables* tables = new Tables();  // never destroyed at exit
    return *tables;
}

RegistrationKey KeyOf(const SC_HostRegistration& registration) {
    return RegistrationKey{registration.kind, registration.address, registration.detail, registration.name};
}

// The entry of (family, callable) when it still carries the token (a stop in between may have let it
// go, and a new entry for the same callable carries another token).
Entry* EntryWithToken(const EntryKey& key, intptr_t token) {
    auto found = Live().entries.find(key);
    return found != Live().entries.end() && found->second.token == token ? &found->second : nullptr;
}

// Lets the entry go once nothing carries or claims its token. Its call record goes with it, so a late
// host call with the token finds nothing.
void DropIfUnused(const EntryKey& key) {
    auto found = Live().entries.find(key);
    if (found == Live().entries.end() || found->second.registrations > 0 || found->second.claims > 0) return;
    // Out of the tables first: the release can run Python code that registers or unregisters.
    SC_Ref released = std::move(found->second.callable);
    SC_Tokens().Give(found->second.token);
    Live().entries.erase(found);
}

}  // namespace

SC_HostTokenClaim::SC_HostTokenClaim(int family, PyObject* callable) : family_(family), callable_(callable) {
    const EntryKey key(family, callable);
    auto found = Live().entries.find(key);
    if (found == Live().entries.end()) {
        Entry entry;
        entry.token = SC_Tokens().Take(family, callable);
        entry.callable = SC_Ref::Borrowed(callable);
        found = Live().entries.emplace(key, std::move(entry)).first;
    }
    ++found->second.claims;
    token_ = found->second.token;
}

SC_HostTokenClaim::~SC_HostTokenClaim() {
    const EntryKey key(family_, callable_);
    Entry* entry = EntryWithToken(key, token_);
    if (!entry) return;
    --entry->claims;
    DropIfUnused(key);
}

void SC_HostTokenClaim::Keep(const SC_HostRegistration& registration) {
    const EntryKey key(family_, callable_);
    Entry* entry = EntryWithToken(key, token_);
    if (!entry) return;  // the scripts stopped during the host call: the host holds a token that leads nowhere
    auto [at, added] = Live().registrations.emplace(KeyOf(registration), key);
    if (!added && at->second == key) return;
    ++entry->registrations;
    if (added) return;
    // The registration carried another callable's token until now.
    const EntryKey previous = std::exchange(at->second, key);
    auto found = Live().entries.find(previous);
    if (found == Live().entries.end()) return;
    --found->second.registrations;
    DropIfUnused(previous);
}

void* SC_HostRefConOf(int family, PyObject* callable) {
    auto found = Live().entries.find(EntryKey(family, callable));
    return found == Live().entries.end() ? nullptr : reinterpret_cast<void*>(found->second.token);
}

void SC_ReleaseForHost(const SC_HostRegistration& registration) {
    auto at = Live().registrations.find(KeyOf(registration));
    if (at == Live().registrations.end()) return;
    const EntryKey key = at->second;
    Live().registrations.erase(at);
    auto found = Live().entries.find(key);
    if (found == Live().entries.end()) return;
    --found->second.registrations;
    DropIfUnused(key);
}

PyObject* SC_CallableOfHostToken(int family, const void* token) {
    const SC_CallRecord* record = SC_Tokens().Live(token);
    if (!record || record->family != SC_CallFamily(family)) return nullptr;
    auto found = Live().entries.find(EntryKey(family, SC_Tokens().KeyOf(token)));
    if (found == Live().entries.end() || found->second.token != reinterpret_cast<intptr_t>(token)) return nullptr;
    return found->second.callable.get();
}

void SC_ReleaseAllForHost() {
    Tables released;
    std::swap(released, Live());
    for (const auto& entry : released.entries) SC_Tokens().Give(entry.second.token);
    // The holds go when `released` does, the live tables already empty.
}

size_t SC_HostTokenCount() { return Live().entries.size(); }
