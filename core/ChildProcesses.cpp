#include "ChildProcesses.h"

#include <Python.h>

#include "ChildProcessesProgram.h"
#include "Converters.h"
#include "ErrorPrinter.h"
#include "ModuleTable.h"

void SC_PrepareChildProcesses() {
    // The plugin's module names never change, and what the program sets up lives as long as the
    // interpreter: once is enough.
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    PyObject* globals = PyDict_New();
    PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(SC_PluginModuleNames().size()));
    bool ready = globals && names && PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins()) == 0;
    Py_ssize_t i = 0;
    for (const char* name : SC_PluginModuleNames()) {
        PyObject* text = ready ? SC_TextToPython(name) : nullptr;
        ready = text != nullptr;
        if (ready) PyTuple_SET_ITEM(names, i++, text);
    }
    ready = ready && PyDict_SetItemString(globals, "module_names", names) == 0;
    if (ready) SC_RunFrozenProgram(kChildProcessesProgram, globals);
    Py_XDECREF(names);
    Py_XDECREF(globals);
    SC_PrintPythonError();
}
