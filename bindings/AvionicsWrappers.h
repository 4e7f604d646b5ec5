// The avionics functions of the XPLMDisplay module (PythonXPLMAvionics.cpp), listed in its method
// table.
#pragma once

#include <Python.h>

#define SC_AVIONICS_WRAPPER(name) PyObject* PY_##name(PyObject*, PyObject* const* args, Py_ssize_t nargs);
SC_AVIONICS_WRAPPER(XPLMRegisterAvionicsCallbacksEx)
SC_AVIONICS_WRAPPER(XPLMUnregisterAvionicsCallbacks)
SC_AVIONICS_WRAPPER(XPLMCreateAvionicsEx)
SC_AVIONICS_WRAPPER(XPLMDestroyAvionics)
SC_AVIONICS_WRAPPER(XPLMIsCursorOverAvionics)
SC_AVIONICS_WRAPPER(XPLMGetAvionicsGeometry)
SC_AVIONICS_WRAPPER(XPLMGetAvionicsGeometryOS)
#undef SC_AVIONICS_WRAPPER
