#include "ErrorPrinter.h"

#include <Python.h>

#include <cstdio>

#include "ConsoleText.h"
#include "LogFiles.h"
#include "TextBuffers.h"

void SC_PrintPythonError() {
    if (!PyErr_Occurred()) return;
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    if (traceback && value) PyException_SetTraceback(value, traceback);
    // PyErr_Display prints to sys.stderr without the exit that PyErr_Print makes for SystemExit.
    if (type) PyErr_Display(type, value, traceback);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
}

void PrintException(const char* module, const char* function, const char* error) {
    char line[1024];
    std::snprintf(line, sizeof(line), "Module - %s, Function - %s, Error = %s\n", module ? module : "",
                  function ? function : "", error ? error : "");
    char cut[1024];
    SC_CopyText(cut, sizeof(cut), line);  // snprintf may have cut inside a character
    AddPrintItem(cut);
    SC_WriteToLog(cut);
}
