// Unit tests that need Python objects start the interpreter once per test process.
#pragma once

#include <Python.h>

namespace scriptorion_test {
inline void EnsurePython() {
    if (!Py_IsInitialized()) Py_InitializeEx(0);
}

// A test that looks into the plugin's interpreter between host calls takes its lock, as a script's
// own thread would: the plugin gives it up whenever control returns to the host.
class PythonLock {
public:
    PythonLock() : state_(PyGILState_Ensure()) {}
    ~PythonLock() { PyGILState_Release(state_); }
    PythonLock(const PythonLock&) = delete;
    PythonLock& operator=(const PythonLock&) = delete;

private:
    PyGILState_STATE state_;
};
}  // namespace scriptorion_test
