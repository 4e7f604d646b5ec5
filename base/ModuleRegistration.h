// Registration of Scriptorion's Python modules: a module from its definition, with a built-in
// spec and its integer constants, put in sys.modules.
#pragma once

#include <Python.h>

#include <cstddef>

struct SC_IntConstant {
    const char* name;
    long value;
};

// Creates the module from its definition (a fresh module object at every call), gives it a built-in
// module spec, sets its integer constants in table order, and puts it in sys.modules under its name,
// replacing an older one. Returns a borrowed reference (the one in sys.modules), or null with the
// error printed.
// The table form below is the one to use; a call with a table and no count must not reach the pointer
// form (it would take the default count 0 and register no constants), so the pointer form has no
// default arguments.
PyObject* SC_RegisterModule(PyModuleDef* definition, const SC_IntConstant* constants, size_t constantCount);
inline PyObject* SC_RegisterModule(PyModuleDef* definition) { return SC_RegisterModule(definition, nullptr, 0); }
template <size_t N>
PyObject* SC_RegisterModule(PyModuleDef* definition, const SC_IntConstant (&constants)[N]) {
    return SC_RegisterModule(definition, constants, N);
}

// A module definition for a method table, with no documentation text of its own.
#define SC_MODULE_DEFINITION(name, methods) \
    { PyModuleDef_HEAD_INIT, name, nullptr, -1, methods, nullptr, nullptr, nullptr, nullptr }
