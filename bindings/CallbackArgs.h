// Argument checks shared by the modules that register script callables with the host.
#pragma once

#include <Python.h>

// "O&" converter for a callable argument: anything that cannot be called raises TypeError before
// the host or the registry is touched, instead of failing at every later host call.
inline int SC_CallableConverter(PyObject* object, void* callable) {
    if (!PyCallable_Check(object)) {
        PyErr_Format(PyExc_TypeError, "callback must be callable, not %.200s", Py_TYPE(object)->tp_name);
        return 0;
    }
    *static_cast<PyObject**>(callable) = object;
    return 1;
}
