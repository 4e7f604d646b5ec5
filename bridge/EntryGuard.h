// The one guard every call from the host into the plugin passes through: entry points, trampolines,
// menu and widget handlers. It checks that the plugin is running with its interpreter, takes the
// interpreter lock for the length of the call (InterpreterLock.h) and keeps any C++ exception from
// reaching the host. Nothing enters Python around it.
#pragma once

#include <Python.h>

#include "InterpreterLock.h"
#include "ScriptorionClass.h"

// True while the script table and the interpreter are there.
inline bool SC_PluginRunning() { return SCTestTable != nullptr && SC_PythonRunning(); }

// For the hot road from the host to a script (the call path): one call less on every host call.
#if defined(__GNUC__)
#define SC_ALWAYS_INLINE __attribute__((always_inline))
#else
#define SC_ALWAYS_INLINE
#endif

// Runs body(early()) when the plugin is running, else answers notRunning; an exception answers
// notRunning too. early() runs first, before the lock is taken: what it answers (registry reads
// only, no Python) reaches body, or a value-initialised one when taking the lock ran the plugin's own
// code (the threads' queued output) and so may have changed what it read. The table is the host
// thread's alone (no other thread touches it), so reading it before the lock is safe, and its loads
// then overlap with taking the lock instead of following it.
template <class Result, class Early, class Body>
SC_ALWAYS_INLINE inline Result SC_EnterWithEarly(Result notRunning, Early&& early, Body&& body) {
    if (!SC_PluginRunning()) return notRunning;
    auto found = early();
    SC_InterpreterHold hold;
    if (hold.WroteQueuedOutput()) [[unlikely]]
        found = {};
    try {
        return body(found);
    } catch (...) {
        return notRunning;
    }
}

// The same with nothing read early: runs body().
template <class Result, class Body>
SC_ALWAYS_INLINE inline Result SC_Enter(Result notRunning, Body&& body) {
    return SC_EnterWithEarly(notRunning, [] { return false; }, [&](bool) { return body(); });
}

// The same for host calls without a result.
template <class Body>
void SC_EnterVoid(Body&& body) {
    if (!SC_PluginRunning()) return;
    SC_InterpreterHold hold;
    try {
        body();
    } catch (...) {
    }
}
