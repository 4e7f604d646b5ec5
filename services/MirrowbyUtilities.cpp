// The console utilities module: the print and display consoles for scripts, and the capture of
// everything scripts write to standard output and standard error.
#include <Python.h>

#include "ConsoleText.h"
#include "LogFiles.h"
#include "OutputCapture.h"
#include "ServiceModuleInits.h"
#include "WrapperStyle.h"

namespace {

// The consoles never fail, so no function has a guard. Nothing here calls the host, so a script's own
// threads may print: their text waits for the host's thread (ThreadOutput.h).
constexpr SC_ModuleStyle kStyle{"MirrowbyUtilities", "Parameter Error", true};

// A console call with one text argument.
template <void (*Console)(const char*)>
PyObject* ConsoleText(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs, [](const SC_Text& text) {
        Console(text.c_str);
        return SC_Int(0);
    });
}

template <void (*Console)()>
PyObject* ConsoleClear(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs, [] {
        Console();
        return SC_Int(0);
    });
}

// What a catcher writes goes whole to its file and to the print console, which makes lines of it at
// its newlines.
template <void (*File)(const char*, size_t)>
PyObject* PrintTo(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs, [](const SC_RawText& text) {
        SC_AddPrintText(text.c_str, static_cast<size_t>(text.length));
        File(text.c_str, static_cast<size_t>(text.length));
        return SC_None();
    });
}

PyObject* PY_MirrowbyDisplay(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return ConsoleText<AddDisplayItem>(kStyle.Call("MirrowbyDisplay"), args, nargs);
}

PyObject* PY_MirrowbyClearDisplay(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return ConsoleClear<ClearDisplay>(kStyle.Call("MirrowbyClearDisplay"), args, nargs);
}

PyObject* PY_MirrowbyPrint(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return ConsoleText<AddPrintItem>(kStyle.Call("MirrowbyPrint"), args, nargs);
}

PyObject* PY_MirrowbyClearPrint(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return ConsoleClear<ClearPrint>(kStyle.Call("MirrowbyClearPrint"), args, nargs);
}

PyObject* PY_PrintStdout(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return PrintTo<SC_WriteToLog2>(kStyle.Call("PrintStdout"), args, nargs);
}

PyObject* PY_PrintStderr(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return PrintTo<SC_WriteToLog>(kStyle.Call("PrintStderr"), args, nargs);
}

PyMethodDef MirrowbyUtilitiesMethods[] = {
    SC_METHOD(MirrowbyDisplay, "Sends Text to the Pseudo Display."),
    SC_METHOD(MirrowbyClearDisplay, "Clear Display."),
    SC_METHOD(MirrowbyPrint, "Sends Text to the Pseudo Print."),
    SC_METHOD(MirrowbyClearPrint, "Clear Printer."),
    SC_METHOD(PrintStdout, "Prints to stdout"),
    SC_METHOD(PrintStderr, "Prints to stderr"),
    SC_METHOD_END,
};

PyModuleDef MirrowbyUtilitiesModule = SC_MODULE_DEFINITION(kStyle.name, MirrowbyUtilitiesMethods);

// The script folder goes on the search path as an object, once: no folder name is ever run as code.
void AddToSearchPath(const std::string& path) {
    PyObject* sysPath = PySys_GetObject("path");  // borrowed
    PyObject* entry = SC_TextToPython(path.c_str());
    if (sysPath && entry && PyList_Check(sysPath)) {
        int present = PySequence_Contains(sysPath, entry);
        if (present == 0) PyList_Append(sysPath, entry);
    }
    Py_XDECREF(entry);
    SC_PrintPythonError();
}

}  // namespace

void initMirrowbyUtilities(const std::string& importPath) {
    AddToSearchPath(importPath);
    PyObject* module = SC_RegisterModule(&MirrowbyUtilitiesModule);
    if (module) SC_InstallOutputCapture(module);
    SC_WriteToLog("Using path below for script path\n");
    SC_WriteToLog(importPath.c_str());
    SC_WriteToLog("\n");
}
