#include "CallScript.h"

PyObject* SC_CallScriptCallable(PyObject* callable, PyObject** args, size_t count) {
    bool boxed = true;
    for (size_t i = 0; i < count; ++i) boxed = boxed && args[i] != nullptr;
    PyObject* result = boxed ? PyObject_Vectorcall(callable, args, count, nullptr) : nullptr;
    for (size_t i = 0; i < count; ++i) Py_XDECREF(args[i]);
    if (!result) SC_PrintPythonError();
    return result;
}

namespace {
bool Fail(const char* expected, PyObject* result) {
    PyErr_Format(PyExc_TypeError, "callback must return %s, not %.200s", expected, Py_TYPE(result)->tp_name);
    SC_PrintPythonError();
    return false;
}
}  // namespace

bool SC_ResultToLong(PyObject* result, long* value) {
    if (!PyLong_Check(result)) return Fail("an int", result);
    long converted = PyLong_AsLong(result);
    if (converted == -1 && PyErr_Occurred()) {
        SC_PrintPythonError();
        return false;
    }
    *value = converted;
    return true;
}

bool SC_ResultToInt(PyObject* result, int* value) {
    long wide = 0;
    if (!SC_ResultToLong(result, &wide)) return false;
    if (wide < INT32_MIN || wide > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, "callback result does not fit a C int");
        SC_PrintPythonError();
        return false;
    }
    *value = static_cast<int>(wide);
    return true;
}

bool SC_ResultToDouble(PyObject* result, double* value) {
    if (!PyFloat_Check(result) && !PyLong_Check(result)) return Fail("a number", result);
    double converted = PyFloat_AsDouble(result);
    if (converted == -1.0 && PyErr_Occurred()) {
        SC_PrintPythonError();
        return false;
    }
    *value = converted;
    return true;
}

bool SC_ResultToFloat(PyObject* result, float* value) {
    double wide = 0;
    if (!SC_ResultToDouble(result, &wide)) return false;
    *value = static_cast<float>(wide);
    return true;
}
