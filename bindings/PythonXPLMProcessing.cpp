// XPLMProcessing for scripts: elapsed time, the cycle number, and flight loops. A script's flight
// loop is registered with the host as SC_FlightLoopCallback with the callable as reference value,
// and recorded with the script's refCon in the registry.
#include <Python.h>

#include "BindingSupport.h"
#include "CallbackArgs.h"
#include "CallbackTrampolines.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "XPLMProcessing.h"

namespace {

constexpr const char* kModule = "XPLMProcessing";

// The host tells a script's flight loop by its callable alone.
SC_HostRegistration HostFlightLoop(PyObject* callable) { return {SC_FlightLoopFamily.id, callable, 0, {}}; }

PyObject* PY_XPLMGetElapsedTime(PyObject*, PyObject*) {
    float elapsed = SC_GuardedHostCall(kModule, "XPLMGetElapsedTime", "Parameter Error", 0.0f,
                                       [] { return XPLMGetElapsedTime(); });
    return PyFloat_FromDouble(elapsed);
}

PyObject* PY_XPLMGetCycleNumber(PyObject*, PyObject*) {
    return SC_Int(SC_GuardedHostCall(kModule, "XPLMGetCycleNumber", "Parameter Error", 0,
                                     [] { return XPLMGetCycleNumber(); }));
}

PyObject* PY_XPLMRegisterFlightLoopCallback(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    float interval;
    long refCon;
    if (!PyArg_ParseTuple(args, "OO&fl", &script, SC_CallableConverter, &callable, &interval, &refCon)) return nullptr;
    bool done = SC_GuardedHostVoidCall(kModule, "XPLMRegisterFlightLoopCallback", "Parameter Error", [&] {
        XPLMRegisterFlightLoopCallback(SC_FlightLoopCallback, interval, callable);
        SC_HoldForHost(HostFlightLoop(callable), callable);
        if (SCTestTable) SCTestTable->SetFlightLoopCallback(script, callable, refCon);
    });
    return SC_Int(done ? 1 : 0);
}

// The host registration belongs to the callable: it goes once no script holds that callable any more,
// whatever other scripts' flight loops remain.
PyObject* PY_XPLMUnregisterFlightLoopCallback(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    long refCon;
    if (!PyArg_ParseTuple(args, "OOl", &script, &callable, &refCon)) return nullptr;
    bool done = SC_GuardedHostVoidCall(kModule, "XPLMUnregisterFlightLoopCallback", "Parameter Error", [&] {
        if (SCTestTable) SCTestTable->RemoveFlightLoopCallback(script, callable);
        if (SCTestTable && SCTestTable->AnyRowHolds(SC_FlightLoopFamily, callable)) return;
        XPLMUnregisterFlightLoopCallback(SC_FlightLoopCallback, callable);
        SC_ReleaseForHost(HostFlightLoop(callable));
    });
    return SC_Int(done ? 1 : 0);
}

PyObject* PY_XPLMSetFlightLoopCallbackInterval(PyObject*, PyObject* args) {
    PyObject* callable;
    float interval;
    int relativeToNow;
    long refCon;
    if (!PyArg_ParseTuple(args, "Ofil", &callable, &interval, &relativeToNow, &refCon)) return nullptr;
    bool done = SC_GuardedHostVoidCall(kModule, "XPLMSetFlightLoopCallbackInterval", "Parameter Error", [&] {
        XPLMSetFlightLoopCallbackInterval(SC_FlightLoopCallback, interval, relativeToNow, callable);
    });
    return SC_Int(done ? 1 : 0);
}

PyMethodDef XPLMProcessingMethods[] = {
    {"XPLMGetElapsedTime", PY_XPLMGetElapsedTime, METH_VARARGS, "Get Elapsed Time."},
    {"XPLMGetCycleNumber", PY_XPLMGetCycleNumber, METH_VARARGS, "Get Cycle Number."},
    {"XPLMRegisterFlightLoopCallback", PY_XPLMRegisterFlightLoopCallback, METH_VARARGS,
     "Register Flight Loop Callback."},
    {"XPLMUnregisterFlightLoopCallback", PY_XPLMUnregisterFlightLoopCallback, METH_VARARGS,
     "Unregister Flight Loop Callback."},
    {"XPLMSetFlightLoopCallbackInterval", PY_XPLMSetFlightLoopCallbackInterval, METH_VARARGS,
     "Set Flight Loop Callback Interval."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef XPLMProcessingModule = SC_MODULE_DEFINITION("XPLMProcessing", XPLMProcessingMethods);

}  // namespace

void initXPLMProcessing() { SC_RegisterModule(&XPLMProcessingModule); }
