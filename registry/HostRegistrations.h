// What the host is handed as reference value for the eight callback kinds the trampolines serve
// (flight loop, draw, key sniffer, hot key, shared data, menu, camera control, planes available):
// never the script's callable, but a registration token, a number handed out once in the process.
//
// One entry per (family, callable) while host registrations of it exist: its token and a hold on the
// callable. The same callable in one family gets the same token for all its host registrations (a
// draw callback registered for two phases, two scripts sharing one callable), so the registry's rows
// stay keyed by callable and the trampolines translate the token back on their rare road only.
//
// Every stop of the scripts lets every entry go (SC_ReleaseAllForHost). A host registration a script
// left behind then carries a token that nothing carries any more: the host's call with it finds no
// callable and enters no Python, and no later callable, even one at the same address, can be reached
// through it. So nothing a stopped script registered stays alive for the host's sake.
#pragma once

#include <Python.h>

#include <cstdint>
#include <string>

// Names one host registration: its kind (the family id of its rows) and what the bindings tell it by
// (flight loops, draw callbacks, key sniffers and shared data by their callable; hot keys and menus by
// the host's handle; camera control and planes by the kind alone, the host keeping one of each). Draw
// callbacks add their phase in `detail`, key sniffers their side, shared data its type in `detail` and
// its item name in `name`.
struct SC_HostRegistration {
    int kind = 0;
    const void* address = nullptr;
    intptr_t detail = 0;
    std::string name;
};

// The token for a registration about to be made: the (family, callable) entry's own, or a new entry
// with a new token when there is none. Keep() records that the host took it; an entry no kept
// registration carries goes with the claim (the host refused, or the call failed), so a refused
// registration leaves nothing behind.
class SC_HostTokenClaim {
public:
    SC_HostTokenClaim(int family, PyObject* callable);
    ~SC_HostTokenClaim();
    SC_HostTokenClaim(const SC_HostTokenClaim&) = delete;
    SC_HostTokenClaim& operator=(const SC_HostTokenClaim&) = delete;

    // What the host is given as reference value.
    void* RefCon() const { return reinterpret_cast<void*>(token_); }
    // The host holds the registration now. Recording a registration again that carries another
    // callable's token moves it here (the host keeps one camera controller: a new one replaces it).
    void Keep(const SC_HostRegistration& registration);

private:
    int family_;
    PyObject* callable_;
    intptr_t token_;
};

// The reference value the host holds for the callable's registrations in the family, to unregister
// them or to reschedule; null when it holds none (the host then finds nothing by it).
void* SC_HostRefConOf(int family, PyObject* callable);
// The host registration is undone: its entry goes with the last registration carrying it. Unknown
// registrations are ignored.
void SC_ReleaseForHost(const SC_HostRegistration& registration);
// The callable a token stands for in the family (borrowed, held by its entry), or null: the token is
// unknown, of another family, or left from before the last stop.
PyObject* SC_CallableOfHostToken(int family, const void* token);
// Lets every entry go (every stop of the scripts: left-behind registrations then lead nowhere).
void SC_ReleaseAllForHost();
// The number of live entries.
size_t SC_HostTokenCount();

// For callers that stand in for the bindings and the host (tests, benchmarks): the token the host
// would hold after registering the callable in the family once, kept until the next release of all.
inline void* SC_HoldHostToken(int family, PyObject* callable) {
    SC_HostTokenClaim claim(family, callable);
    claim.Keep({family, callable, -1, "held"});
    return claim.RefCon();
}
