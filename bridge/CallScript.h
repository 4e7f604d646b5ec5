// The common core of every trampoline: call a script's callable with boxed arguments and turn its
// result into the C value the host expects. Every failure is printed through the one error printer
// and answered with the kind's default, so nothing a callable does reaches the host.
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>

#include <string>

#include "Converters.h"
#include "ErrorPrinter.h"
#include "ErrorScene.h"
#include "PyRef.h"

// Calls of one kind nested deeper than this (a callback reaching itself through the simulator: an
// accessor's writer writing its own item, a script messaging itself from XPluginReceiveMessage) are
// refused with a RecursionError naming the kind, one logged error well before Python's own limit,
// where even printing the error would fail.
constexpr int kSC_MaxNestedCalls = 64;

// Out of line: raises and prints that RecursionError for the scene's kind; answers false.
bool SC_RefuseNestedCall(SC_ErrorScene& scene);

// True when the scene's kind is not nested too deeply; else false with that RecursionError printed.
// Inline: on every call the scene is the only one of its kind, found at once.
inline bool SC_NestingAllowed(SC_ErrorScene& scene) {
    int depth = 0;
    for (const SC_ErrorScene* outer = &scene; outer; outer = outer->outer) depth += outer->what == scene.what;
    return depth <= kSC_MaxNestedCalls || SC_RefuseNestedCall(scene);
}

// Out of line: the error paths, which print through the one error printer and answer failure.
PyObject* SC_FailedBoxing(PyObject** args, size_t count);
bool SC_ResultTypeError(const char* expected, PyObject* result);
bool SC_ResultConversionFailed();

// Calls callable(*args) with vectorcall. Arguments are new references the call releases (a null
// argument means boxing failed: nothing is called). args[-1] is a free slot the callee may use for
// the call (PY_VECTORCALL_ARGUMENTS_OFFSET): a bound method, which nearly every script's callable is,
// then puts its instance there instead of copying the arguments (and, for five or more, allocating).
// The result is a new reference, or null with the error already printed. Inline: every trampoline
// runs through it, every frame.
// The count is a constant in every trampoline: the loops unroll, so the arguments stay in registers.
inline PyObject* SC_CallScriptCallable(PyObject* callable, PyObject** args, size_t count) {
    bool boxed = true;
#pragma GCC unroll 8
    for (size_t i = 0; i < count; ++i) boxed = boxed && args[i];
    if (!boxed) [[unlikely]]
        return SC_FailedBoxing(args, count);
    PyObject* result = PyObject_Vectorcall(callable, args, count | PY_VECTORCALL_ARGUMENTS_OFFSET, nullptr);
#pragma GCC unroll 8
    for (size_t i = 0; i < count; ++i) Py_DECREF(args[i]);
    if (!result) SC_PrintPythonError();
    return result;
}

// The same call, timed into the cost of its script and kind (out of line: one call in
// kSC_CostSampleEvery takes this road).
struct SC_KindCost;
PyObject* SC_CallScriptTimed(SC_KindCost& cost, PyObject* callable, PyObject** args, size_t count);

// Result conversions: false with the error printed when the result does not convert (the result is
// never released by these; the caller owns it). They take what Python's own "i" and "f" parsing
// takes: an int result any integer (bool included) or object with __index__ (never a float); a float
// or double result any real number (float, int, or an object with __float__ or __index__, such as a
// Fraction or a numpy scalar).
inline bool SC_ResultToLong(PyObject* result, long* value) {
    if (!PyLong_Check(result) && !PyIndex_Check(result)) return SC_ResultTypeError("an int", result);
    long converted = PyLong_AsLong(result);
    if (converted == -1 && PyErr_Occurred()) return SC_ResultConversionFailed();
    *value = converted;
    return true;
}

inline bool SC_ResultToInt(PyObject* result, int* value) {
    long wide = 0;
    if (!SC_ResultToLong(result, &wide)) return false;
    if (wide < INT32_MIN || wide > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, "callback result does not fit a C int");
        return SC_ResultConversionFailed();
    }
    *value = static_cast<int>(wide);
    return true;
}

inline bool SC_ResultToDouble(PyObject* result, double* value) {
    if (PyFloat_CheckExact(result)) {
        *value = PyFloat_AS_DOUBLE(result);
        return true;
    }
    PyNumberMethods* number = Py_TYPE(result)->tp_as_number;
    if (!PyFloat_Check(result) && !PyLong_Check(result) && !(number && (number->nb_float || number->nb_index)))
        return SC_ResultTypeError("a number", result);
    double converted = PyFloat_AsDouble(result);
    if (converted == -1.0 && PyErr_Occurred()) return SC_ResultConversionFailed();
    *value = converted;
    return true;
}

inline bool SC_ResultToFloat(PyObject* result, float* value) {
    double wide = 0;
    if (!SC_ResultToDouble(result, &wide)) return false;
    *value = SC_NarrowToFloat(wide);
    return true;
}

// Boxing of values handed to callables.
inline PyObject* SC_BoxInt(long value) { return PyLong_FromLong(value); }
inline PyObject* SC_BoxFloat(double value) { return PyFloat_FromDouble(value); }
inline PyObject* SC_BoxRefCon(intptr_t refCon) { return PyLong_FromLong(static_cast<long>(refCon)); }
// A new reference to an object already boxed (e.g. a refCon boxed once when its row was recorded).
inline PyObject* SC_Boxed(PyObject* object) {
    Py_XINCREF(object);
    return object;
}

// For the length of a call: the scene that names the callable and its owner in every error printed,
// holding both, so that they stay alive even when the callable unregisters itself or destroys its
// own window during the call. The scene's own fields are the references (not a second copy of
// them); it is popped before they are let go, since letting go can run Python code that prints.
class SC_HeldScene {
public:
    SC_HeldScene(const char* what, PyObject* owner, PyObject* callable) {
        Py_INCREF(callable);
        Py_INCREF(owner);
        scene.what = what;
        scene.owner = owner;
        scene.callable = callable;
        scene.outer = gSC_Scene;
        gSC_Scene = &scene;
    }
    ~SC_HeldScene() {
        gSC_Scene = scene.outer;
        Py_DECREF(scene.owner);
        Py_DECREF(scene.callable);
    }
    SC_HeldScene(const SC_HeldScene&) = delete;
    SC_HeldScene& operator=(const SC_HeldScene&) = delete;

    SC_ErrorScene scene;
};
