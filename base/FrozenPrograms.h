// Python programs of the plugin's own (the standard streams' catchers, the preparation of child
// processes) are kept as .py files beside their C++ and compiled at build time by the build's
// python3 (tools/freeze_program.py), so that a start runs their code without compiling it.
#pragma once

#include <Python.h>

#include <cstddef>

struct SC_FrozenProgram {
    const char* name;           // what tracebacks call it: its path in the repository
    const unsigned char* code;  // the marshalled code object
    size_t codeSize;
    const char* source;         // the source, compiled instead when the code is not for this Python
    int pythonVersion;          // major and minor of the Python that compiled the code (0x030b)
};

// Runs the program in globals (which need __builtins__). False with a Python error pending.
bool SC_RunFrozenProgram(const SC_FrozenProgram& program, PyObject* globals);
