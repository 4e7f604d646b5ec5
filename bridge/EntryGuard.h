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

// Runs body() when the plugin is running, else answers notRunning; an exception answers notRunning too.
template <class Result, class Body>
SC_ALWAYS_INLINE inline Result SC_Enter(Result notRunning, Body&& body) {
    if (!SC_PluginRunning()) return notRunning;
    SC_InterpreterHold hold;
    try {
        return body();
    } catch (...) {
        return notRunning;
    }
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
