// The one guard every call from the host into the plugin passes through: entry points, trampolines,
// menu and widget handlers. It checks that the plugin is running with its interpreter and keeps any
// C++ exception from reaching the host. Nothing enters Python around it.
#pragma once

#include <Python.h>

#include "ScriptorionClass.h"

// True while the script table and the interpreter are there. The interpreter is never finalised, so
// once it is seen running the answer is remembered (no call into libpython on every host call).
inline bool SC_PythonRunning() {
    static bool running = false;
    return running || (running = Py_IsInitialized() != 0);
}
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
    try {
        body();
    } catch (...) {
    }
}
