// The common core of every trampoline: call a script's callable with boxed arguments and turn its
// result into the C value the host expects. Every failure is printed through the one error printer
// and answered with the kind's default, so nothing a callable does reaches the host.
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>

#include "BindingSupport.h"
#include "PyRef.h"

// Calls callable(*args) with vectorcall. Arguments are new references the call releases (a null
// argument means boxing failed: nothing is called). The result is a new reference, or null with the
// error already printed.
PyObject* SC_CallScriptCallable(PyObject* callable, PyObject** args, size_t count);

// Result conversions: false with the error printed when the result does not convert (the result is
// never released by these; the caller owns it). Numbers are strict: an int result takes int (bool
// included), a float or double result takes int or float.
bool SC_ResultToInt(PyObject* result, int* value);
bool SC_ResultToLong(PyObject* result, long* value);
bool SC_ResultToFloat(PyObject* result, float* value);
bool SC_ResultToDouble(PyObject* result, double* value);

// Boxing of values handed to callables.
inline PyObject* SC_BoxInt(long value) { return PyLong_FromLong(value); }
inline PyObject* SC_BoxFloat(double value) { return PyFloat_FromDouble(value); }
inline PyObject* SC_BoxRefCon(intptr_t refCon) { return PyLong_FromLong(static_cast<long>(refCon)); }
// A new reference to an object already boxed (e.g. a refCon boxed once when its row was recorded).
inline PyObject* SC_Boxed(PyObject* object) {
    Py_XINCREF(object);
    return object;
}

// Held for the length of a call: the callable and its owner stay alive even when the callable
// unregisters itself or destroys its own window during the call.
struct SC_CallHold {
    SC_Ref callable;
    SC_Ref owner;
    SC_CallHold(PyObject* callableObject, PyObject* ownerObject)
        : callable(SC_Ref::Borrowed(callableObject)), owner(SC_Ref::Borrowed(ownerObject)) {}
};
