#include "HostRegistrations.h"

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "ModernRows.h"
#include "PyRef.h"
#include "ScriptorionClass.h"

namespace {

using EntryKey = std::pair<int, const void*>;  // (family, callable)
using RegistrationKey = std::tuple<int, const void*, intptr_t, std::string>;

struct Entry {
    intptr_t token = 0;
    SC_Ref callable;
    int registrations = 0;  // host registrations carrying the token
    int claims = 0;         // registrations being made with it
};

struct TokenOf {
    int family = 0;
    PyObject* callable = nullptr;  // held by its entry
};

struct Tables {
    std::map<EntryKey, Entry> entries;
    std::unordered_map<intptr_t, TokenOf> byToken;
    std::map<RegistrationKey, EntryKey> registrations;
};

Tables& Live() {
    static Tables* tables = new Tables();  // never destroyed at exit
    return *tables;
}

RegistrationKey KeyOf(const SC_HostRegistration& registration) {
    return RegistrationKey(registration.kind, registration.address, registration.detail, registration.name);
}

// The entry of (family, callable) when it still carries the token (a stop in between may have let it
// go, and a new entry for the same callable carries another token).
Entry* EntryWithToken(const EntryKey& key, intptr_t token) {
    auto found = Live().entries.find(key);
    return found != Live().entries.end() && found->second.token == token ? &found->second : nullptr;
}

// Lets the entry go once nothing carries or claims its token. Call records made while it lived go
// stale, so a late host call with the token takes the road that finds it gone.
void DropIfUnused(const EntryKey& key) {
    auto found = Live().entries.find(key);
    if (found == Live().entries.end() || found->second.registrations > 0 || found->second.claims > 0) return;
    // Out of the tables first: the release can run Python code that registers or unregisters.
    SC_Ref released = std::move(found->second.callable);
    Live().byToken.erase(found->second.token);
    Live().entries.erase(found);
    if (SCTestTable) SCTestTable->ForgetCallRecords();
}

}  // namespace

SC_HostTokenClaim::SC_HostTokenClaim(int family, PyObject* callable) : family_(family), callable_(callable) {
    const EntryKey key(family, callable);
    auto found = Live().entries.find(key);
    if (found == Live().entries.end()) {
        Entry entry;
        entry.token = SC_NewRegistrationToken();
        entry.callable = SC_Ref::Borrowed(callable);
        Live().byToken[entry.token] = {family, callable};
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
    auto found = Live().byToken.find(reinterpret_cast<intptr_t>(token));
    if (found == Live().byToken.end() || found->second.family != family) return nullptr;
    return found->second.callable;
}

void SC_ReleaseAllForHost() {
    Tables released;
    std::swap(released, Live());
    if (SCTestTable) SCTestTable->ForgetCallRecords();
    // The holds go when `released` does, the live tables already empty.
}

size_t SC_HostTokenCount() { return Live().entries.size(); }
