// The limit of each call shape: C++ calling the same Python callable directly with PyObject_Vectorcall,
// boxing every argument at the call and converting the result, with no registry, no lookup and no
// guard. A trampoline cannot do less work than this for the same call, so its time over this time is
// what the bridge costs.
#pragma once

#include <Python.h>

#include <cstdint>

#include "CallScript.h"
#include "InterpreterLock.h"

namespace bench {

// Each limit is a function of its own, as a native callback the host calls is: the call with its
// prologue and epilogue is part of any callback's cost, and the trampolines pay it too. Inlined into the
// benchmark's loop, a limit would save that and its registers' saving at every call.
#if defined(__GNUC__)
#define LIMIT_CALLBACK __attribute__((noinline))
#else
#define LIMIT_CALLBACK
#endif

// The lock handling of the entry guard, done by the limit too: where the guard takes the interpreter
// lock for the length of a host call and gives it back after, so does every limit call (each Direct
// function below, around its boxing, call and conversion).
using LimitLockHold = SC_InterpreterHold;

// The arguments as the trampolines box them: numbers boxed at the call (SC_BoxInt, SC_BoxFloat), a
// value boxed once when its row was recorded (the refCon, a window or widget handle) handed on as it
// is. An argument of the second kind is a BoxedOnce; vectorcall borrows its arguments, so it takes no
// reference of its own.
struct BoxedOnce {
    PyObject* object;
};
inline PyObject* Box(int value) { return SC_BoxInt(value); }
inline PyObject* Box(long value) { return SC_BoxInt(value); }
inline PyObject* Box(float value) { return SC_BoxFloat(value); }
inline PyObject* Box(double value) { return SC_BoxFloat(value); }
inline PyObject* Box(BoxedOnce value) { return value.object; }

template <class T>
constexpr bool kBoxedAtCall = true;
template <>
constexpr bool kBoxedAtCall<BoxedOnce> = false;

// callable(*values): a new reference, or null with the error printed. The arguments have a free
// slot before them (PY_VECTORCALL_ARGUMENTS_OFFSET), as the trampolines', so that a bound method
// calls its function without copying them.
template <class... Values>
PyObject* CallDirect(PyObject* callable, Values... values) {
    PyObject* slots[] = {nullptr, Box(values)...};
    PyObject** args = slots + 1;
    PyObject* result = PyObject_Vectorcall(callable, args, sizeof...(Values) | PY_VECTORCALL_ARGUMENTS_OFFSET, nullptr);
    constexpr bool boxed[] = {kBoxedAtCall<Values>...};
    for (size_t i = 0; i < sizeof...(Values); ++i)
        if (boxed[i]) Py_DECREF(args[i]);
    if (!result) PyErr_Print();
    return result;
}

// The results as the trampolines convert them (the same strict conversions of CallScript.h).
inline int ResultInt(PyObject* result, int fallback) {
    int value = fallback;
    if (result && !SC_ResultToInt(result, &value)) value = fallback;
    Py_XDECREF(result);
    return value;
}

inline float ResultFloat(PyObject* result, float fallback) {
    float value = fallback;
    if (result && !SC_ResultToFloat(result, &value)) value = fallback;
    Py_XDECREF(result);
    return value;
}

// Flight loop: (elapsed since last call, elapsed since last flight loop, counter, refCon) -> float.
LIMIT_CALLBACK inline float DirectFlightLoop(PyObject* callable, float sinceLastCall, float sinceLastLoop, int counter,
                              PyObject* refCon) {
    [[maybe_unused]] LimitLockHold lock;
    return ResultFloat(CallDirect(callable, sinceLastCall, sinceLastLoop, counter, BoxedOnce{refCon}), 1.0f);
}

// Draw: (phase, is-before, refCon) -> int.
LIMIT_CALLBACK inline int DirectDraw(PyObject* callable, int phase, int isBefore, PyObject* refCon) {
    [[maybe_unused]] LimitLockHold lock;
    return ResultInt(CallDirect(callable, phase, isBefore, BoxedOnce{refCon}), 1);
}

// Command handler: (command, phase, refCon) -> int; the command is boxed once in its row.
LIMIT_CALLBACK inline int DirectCommandHandler(PyObject* callable, PyObject* command, int phase, PyObject* refCon) {
    [[maybe_unused]] LimitLockHold lock;
    return ResultInt(CallDirect(callable, BoxedOnce{command}, phase, BoxedOnce{refCon}), 1);
}

// Key sniffer: (key, flags, virtual key, refCon) -> int.
LIMIT_CALLBACK inline int DirectKeySniffer(PyObject* callable, int key, int flags, int virtualKey, PyObject* refCon) {
    [[maybe_unused]] LimitLockHold lock;
    return ResultInt(CallDirect(callable, key, flags, virtualKey, BoxedOnce{refCon}), 1);
}

// Widget message: (message, widget, param1, param2) -> int; the widget id is boxed once in its row.
LIMIT_CALLBACK inline int DirectWidget(PyObject* callable, int message, PyObject* widget, long param1, long param2) {
    [[maybe_unused]] LimitLockHold lock;
    return ResultInt(CallDirect(callable, message, BoxedOnce{widget}, param1, param2), 1);
}

// Window drawing: (window, refCon), the result is not used. The window handle is boxed once in its
// row; the window's refCon comes from the host at every call.
LIMIT_CALLBACK inline int DirectDrawWindow(PyObject* callable, PyObject* window, long refCon) {
    [[maybe_unused]] LimitLockHold lock;
    PyObject* result = CallDirect(callable, BoxedOnce{window}, refCon);
    Py_XDECREF(result);
    return 1;
}

// Mouse click: (window, x, y, status, refCon) -> int.
LIMIT_CALLBACK inline int DirectMouseClick(PyObject* callable, PyObject* window, int x, int y, int status, long refCon) {
    [[maybe_unused]] LimitLockHold lock;
    return ResultInt(CallDirect(callable, BoxedOnce{window}, x, y, status, refCon), 0);
}

// Window key: (window, key, flags, virtual key, refCon, losing focus), the result is not used.
LIMIT_CALLBACK inline int DirectWindowKey(PyObject* callable, PyObject* window, int key, int flags, int virtualKey, long refCon,
                           int losingFocus) {
    [[maybe_unused]] LimitLockHold lock;
    PyObject* result = CallDirect(callable, BoxedOnce{window}, key, flags, virtualKey, refCon, losingFocus);
    Py_XDECREF(result);
    return 1;
}

// Callbacks of the refCon alone (hot keys, shared-data notifications), the result is not used.
LIMIT_CALLBACK inline int DirectRefConOnly(PyObject* callable, PyObject* refCon) {
    [[maybe_unused]] LimitLockHold lock;
    PyObject* result = CallDirect(callable, BoxedOnce{refCon});
    Py_XDECREF(result);
    return 1;
}

// Data reader of an int: (refCon) -> int.
LIMIT_CALLBACK inline int DirectGetDatai(PyObject* callable, PyObject* refCon) {
    [[maybe_unused]] LimitLockHold lock;
    return ResultInt(CallDirect(callable, BoxedOnce{refCon}), 1);
}

// Data reader of a float array: (refCon, list, offset, maximum) -> count; the list the callable filled
// is copied back into the buffer, at most `maximum` items, each converted as the trampoline does.
LIMIT_CALLBACK inline int DirectGetDatavf(PyObject* callable, PyObject* refCon, float* values, int offset, int maximum) {
    [[maybe_unused]] LimitLockHold lock;
    PyObject* list = values ? PyList_New(0) : Py_NewRef(Py_None);
    if (!list) return 1;
    int count = ResultInt(CallDirect(callable, BoxedOnce{refCon}, BoxedOnce{list}, offset, maximum), 1);
    if (values) {
        Py_ssize_t n = PyList_GET_SIZE(list);
        for (Py_ssize_t i = 0; i < n && i < maximum; ++i) {
            float item = 0.0f;
            if (!SC_ResultToFloat(PyList_GET_ITEM(list, i), &item)) break;
            values[i] = item;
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
