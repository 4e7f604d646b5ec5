// The limit of each call shape: C++ calling the same Python callable directly with PyObject_Vectorcall,
// boxing every argument at the call and converting the result, with no registry, no lookup and no
// guard. A trampoline cannot do less work than this for the same call, so its time over this time is
// what the bridge costs.
#pragma once

#include <Python.h>

#include <cstdint>

namespace bench {

inline PyObject* Box(int value) { return PyLong_FromLong(value); }
inline PyObject* Box(long value) { return PyLong_FromLong(value); }
inline PyObject* Box(float value) { return PyFloat_FromDouble(value); }
inline PyObject* Box(double value) { return PyFloat_FromDouble(value); }
// An object made by the caller (a list): a new reference to it.
inline PyObject* Box(PyObject* object) {
    Py_INCREF(object);
    return object;
}

// callable(*values): a new reference, or null with the error printed.
template <class... Values>
PyObject* CallDirect(PyObject* callable, Values... values) {
    PyObject* args[] = {Box(values)...};
    PyObject* result = PyObject_Vectorcall(callable, args, sizeof...(Values), nullptr);
    for (PyObject* arg : args) Py_DECREF(arg);
    if (!result) PyErr_Print();
    return result;
}

inline int ResultInt(PyObject* result, int fallback) {
    if (!result) return fallback;
    long value = PyLong_AsLong(result);
    Py_DECREF(result);
    if (value == -1 && PyErr_Occurred()) {
        PyErr_Print();
        return fallback;
    }
    return static_cast<int>(value);
}

inline double ResultDouble(PyObject* result, double fallback) {
    if (!result) return fallback;
    double value = PyFloat_AsDouble(result);
    Py_DECREF(result);
    if (value == -1.0 && PyErr_Occurred()) {
        PyErr_Print();
        return fallback;
    }
    return value;
}

// Flight loop: (elapsed since last call, elapsed since last flight loop, counter, refCon) -> float.
inline float DirectFlightLoop(PyObject* callable, float sinceLastCall, float sinceLastLoop, int counter,
                              intptr_t refCon) {
    return static_cast<float>(
        ResultDouble(CallDirect(callable, sinceLastCall, sinceLastLoop, counter, static_cast<long>(refCon)), 1.0));
}

// Draw: (phase, is-before, refCon) -> int.
inline int DirectDraw(PyObject* callable, int phase, int isBefore, intptr_t refCon) {
    return ResultInt(CallDirect(callable, phase, isBefore, static_cast<long>(refCon)), 1);
}

// Widget-shaped, four ints -> int: (message, widget, param1, param2); the key sniffer's
// (key, flags, virtual key, refCon) has the same shape.
inline int DirectFourInts(PyObject* callable, long a, long b, long c, long d) {
    return ResultInt(CallDirect(callable, a, b, c, d), 1);
}

// Window drawing: (window, refCon), the result is not used.
inline int DirectDrawWindow(PyObject* callable, long window, long refCon) {
    PyObject* result = CallDirect(callable, window, refCon);
    Py_XDECREF(result);
    return 1;
}

// Mouse click: (window, x, y, status, refCon) -> int.
inline int DirectMouseClick(PyObject* callable, long window, int x, int y, int status, long refCon) {
    return ResultInt(CallDirect(callable, window, x, y, status, refCon), 0);
}

// Window key: (window, key, flags, virtual key, refCon, losing focus), the result is not used.
inline int DirectWindowKey(PyObject* callable, long window, int key, int flags, int virtualKey, long refCon,
                           int losingFocus) {
    PyObject* result = CallDirect(callable, window, key, flags, virtualKey, refCon, losingFocus);
    Py_XDECREF(result);
    return 1;
}

// Callbacks of the refCon alone (hot keys, shared-data notifications), the result is not used.
inline int DirectRefConOnly(PyObject* callable, long refCon) {
    PyObject* result = CallDirect(callable, refCon);
    Py_XDECREF(result);
    return 1;
}

// Data reader of an int: (refCon) -> int.
inline int DirectGetDatai(PyObject* callable, long refCon) { return ResultInt(CallDirect(callable, refCon), 1); }

// Data reader of a float array: (refCon, list, offset, maximum) -> count; the list the callable filled
// is copied back into the buffer, at most `maximum` items.
inline int DirectGetDatavf(PyObject* callable, long refCon, float* values, int offset, int maximum) {
    PyObject* list = values ? PyList_New(0) : Py_NewRef(Py_None);
    if (!list) return 1;
    int count = ResultInt(CallDirect(callable, refCon, list, offset, maximum), 1);
    if (values) {
        Py_ssize_t n = PyList_GET_SIZE(list);
        for (Py_ssize_t i = 0; i < n && i < maximum; ++i) {
            double item = PyFloat_AsDouble(PyList_GET_ITEM(list, i));
            if (item == -1.0 && PyErr_Occurred()) {
                PyErr_Print();
                break;
            }
            values[i] = static_cast<float>(item);
        }
    }
    Py_DECREF(list);
    return count;
}

// The Python side: one script class whose methods have every callback's signature and the least body
// a real callback has (return its value; the array reader fills the list). The values returned differ
// from every trampoline's not-found, disabled and default values, so a benchmark can check that its
// calls really reach the callable.
inline const char* kBenchScriptClass = R"(
class BenchScript:
    def __init__(self):
        self.floats = [0.5 * i for i in range(8)]
    def FlightLoop(self, since, elapsed, counter, refCon):
        return -2.0
    def Draw(self, phase, before, refCon):
        return 0
    def KeySniffer(self, key, flags, virtualKey, refCon):
        return 0
    def RefConOnly(self, refCon):
        pass
    def Widget(self, message, widget, param1, param2):
        return 0
    def DrawWindow(self, window, refCon):
        pass
    def WindowKey(self, window, key, flags, virtualKey, refCon, losingFocus):
        pass
    def MouseClick(self, window, x, y, status, refCon):
        return 1
    def GetDatai(self, refCon):
        return 42
    def GetDatavf(self, refCon, values, offset, count):
        if values is None:
            return 8
        values.extend(self.floats[offset:offset + count])
        return min(count, 8 - offset)
)";

}  // namespace bench
