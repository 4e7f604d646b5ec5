// Keeps a script's callable alive while a host registration carries its address.
//
// The host calls a trampoline with the callable's address as reference value. Were the callable
// freed while the host still held that registration, its address could be reused by a new object
// and the host would call the wrong callable, or a freed one. So every host registration made with a
// callable holds a reference to it here until the registration is undone; the registrations a
// script leaves behind are let go when the plugin stops.
#pragma once

#include <Python.h>

#include <cstdint>
#include <string>

// Names one host registration: its kind (the family id of its rows) and what the host tells it by
// (for flight loops the callable itself; for hot keys the hot-key id; draw callbacks add their phase
// in `detail`, shared data its item name in `name`).
struct SC_HostRegistration {
    int kind = 0;
    const void* address = nullptr;
    intptr_t detail = 0;
    std::string name;
};

// Records the registration with a reference to the callable. Recording the same registration again
// keeps one hold (on the callable given last).
void SC_HoldForHost(const SC_HostRegistration& registration, PyObject* callable);
// Undoes the hold once the host registration is undone; unknown registrations are ignored.
void SC_ReleaseForHost(const SC_HostRegistration& registration);
// True while the registration is held.
bool SC_HeldForHost(const SC_HostRegistration& registration);
// Lets every hold go (plugin stop: the host drops the plugin's registrations with it).
void SC_ReleaseAllForHost();
