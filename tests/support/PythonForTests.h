// Unit tests that need Python objects start the interpreter once per test process.
#pragma once

#include <Python.h>

namespace scriptorion_test {
inline void EnsurePython() {
    if (!Py_IsInitialized()) Py_InitializeEx(0);
}
}  // namespace scriptorion_test
