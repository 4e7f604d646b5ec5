#include "CallScript.h"

#include "ScriptCost.h"

PyObject* SC_FailedBoxing(PyObject** args, size_t count) {
    for (size_t i = 0; i < count; ++i) Py_XDECREF(args[i]);
    SC_PrintPythonError();
    return nullptr;
}

bool SC_ResultTypeError(const char* expected, PyObject* result) {
    PyErr_Format(PyExc_TypeError, "callback must return %s, not %.200s", expected, Py_TYPE(result)->tp_name);
    SC_PrintPythonError();
    return false;
}

bool SC_ResultConversionFailed() {
    SC_PrintPythonError();
    return false;
}

PyObject* SC_CallScriptTimed(SC_KindCost& cost, PyObject* callable, PyObject** args, size_t count) {
    const uint64_t started = SC_CostClockNs();
    PyObject* result = SC_CallScriptCallable(callable, args, count);
    SC_AddCallTime(cost, SC_CostClockNs() - started);
    return result;
}
