#include "WrapperStyle.h"

void SC_RaiseArgumentCount(const SC_Call& call, Py_ssize_t given, Py_ssize_t expected) {
    PyErr_Format(PyExc_TypeError, "%.150s() takes exactly %zd argument%s (%zd given)", call.function, expected,
                 expected == 1 ? "" : "s", given);
}

void SC_RefuseOffHostThread(const SC_Call& call) {
    PyErr_Format(PyExc_RuntimeError,
                 "%.150s() called from a script's own thread: the simulator may only be called on its main thread",
                 call.function);
}
