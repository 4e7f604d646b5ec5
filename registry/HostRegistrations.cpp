#include "HostRegistrations.h"

#include <map>
#include <tuple>
#include <utility>

#include "PyRef.h"

namespace {

using Key = std::tuple<int, const void*, intptr_t, std::string>;

Key KeyOf(const SC_HostRegistration& registration) {
    return Key(registration.kind, registration.address, registration.detail, registration.name);
}

std::map<Key, SC_Ref>& Holds() {
    static std::map<Key, SC_Ref>* holds = new std::map<Key, SC_Ref>();  // never destroyed at exit
    return *holds;
}

}  // namespace

void SC_HoldForHost(const SC_HostRegistration& registration, PyObject* callable) {
    SC_Ref held = SC_Ref::Borrowed(callable);
    // The previous hold, if any, is released after the map holds the new one.
    std::swap(Holds()[KeyOf(registration)], held);
}

void SC_ReleaseForHost(const SC_HostRegistration& registration) {
    auto found = Holds().find(KeyOf(registration));
    if (found == Holds().end()) return;
    // Out of the map first: the release can run Python code that registers or unregisters.
    SC_Ref released = std::move(found->second);
    Holds().erase(found);
}

bool SC_HeldForHost(const SC_HostRegistration& registration) {
    return Holds().find(KeyOf(registration)) != Holds().end();
}

void SC_ReleaseAllForHost() {
    std::map<Key, SC_Ref> released;
    released.swap(Holds());
}
