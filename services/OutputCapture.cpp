#include "OutputCapture.h"

#include <string>

#include "Converters.h"
#include "ErrorPrinter.h"
#include "HostThread.h"
#include "LogFiles.h"
#include "OutputCaptureProgram.h"
#include "ScriptScan.h"

namespace {

// The module names of the last scan of the script folder: the frames of these modules' code are
// the scripts' own.
PyObject* ScannedModuleNames(PyObject*, PyObject*) {
    PyObject* names = PyFrozenSet_New(nullptr);
    for (const std::string& name : SC_ScriptModuleNames) {
        PyObject* text = names ? SC_TextToPython(name.c_str(), name.size()) : nullptr;
        if (!text || PySet_Add(names, text) < 0) {
            Py_XDECREF(text);
            Py_XDECREF(names);
            return nullptr;
        }
        Py_DECREF(text);
    }
    return names;
}

PyMethodDef scannedModuleNames{"scanned_module_names", ScannedModuleNames, METH_NOARGS, nullptr};

// The descriptors of the files behind the streams, for fileno(). Their numbers never change, so one
// asked for on the host's thread is remembered for the scripts' own threads, which may not ask the log
// files themselves (opening a file asks the host for its path); -1 before that, or without a file.
template <int (*Ask)()>
PyObject* Descriptor(PyObject*, PyObject*) {
    static int known = -1;
    if (SC_OnHostThread()) known = Ask();
    return PyLong_FromLong(known);
}

PyMethodDef outputDescriptor{"output_descriptor", Descriptor<SC_OutputFileDescriptor>, METH_NOARGS, nullptr};
PyMethodDef logDescriptor{"log_descriptor", Descriptor<SC_LogFileDescriptor>, METH_NOARGS, nullptr};

// The classes are made once for the interpreter's life (a start only makes new objects of them):
// the program's namespace is kept.
PyObject* CaptureProgram() {
    static PyObject* program = nullptr;
    if (program) return program;
    PyObject* globals = PyDict_New();
    PyObject* names = globals ? PyCFunction_New(&scannedModuleNames, nullptr) : nullptr;
    const bool ready = names && PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins()) == 0 &&
                       PyDict_SetItemString(globals, "scanned_module_names", names) == 0;
    const bool ran = ready && SC_RunFrozenProgram(kOutputCaptureProgram, globals);
    Py_XDECREF(names);
    if (!ran) {
        Py_XDECREF(globals);
        return nullptr;
    }
    program = globals;
    return program;
}

}  // namespace

void SC_InstallOutputCapture(PyObject* module) {
    PyObject* program = CaptureProgram();
    PyObject* install = program ? PyDict_GetItemString(program, "install") : nullptr;  // borrowed
    PyObject* output = install ? PyCFunction_New(&outputDescriptor, nullptr) : nullptr;
    PyObject* log = output ? PyCFunction_New(&logDescriptor, nullptr) : nullptr;
    PyObject* done = log ? PyObject_CallFunctionObjArgs(install, module, output, log, nullptr) : nullptr;
    Py_XDECREF(done);
    Py_XDECREF(log);
    Py_XDECREF(output);
    SC_PrintPythonError();
}
