/*
 * Out-of-line slow paths of a script call: failures print the pending Python error and return null
 * or false, so callers fall back to the kind's default.
 */
#include "CallScript.h"

#include "ScriptCost.h"
#include "ScriptorionClass.h"

PyObject* SC_FailedBoxing(PyObject** args, size_t count) {
    // Boxing may fail in any slot while others hold new references, hence the null-tolerant
    // release.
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
    // Failed calls are charged too, including the printing of their error.
    SC_AddCallTime(cost, SC_CostClockNs() - started);
    return result;
}

// The depth counts the current scene, so the 65th is refused.
bool SC_RefuseNestedCall(SC_ErrorScene& scene) {
    scene.stage = SC_SceneStage::Refused;
    PyErr_Format(PyExc_RecursionError, "maximum depth of %d nested %s calls exceeded", kSC_MaxNestedCalls,
                 scene.what);
    SC_PrintPythonError();
    return false;
}

