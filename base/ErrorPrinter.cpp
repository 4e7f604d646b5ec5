#include "ErrorPrinter.h"

#include <Python.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ConsoleText.h"
#include "Converters.h"
#include "ErrorRepeats.h"
#include "ErrorScene.h"
#include "ErrorTally.h"
#include "LogFiles.h"
#include "TextBuffers.h"

namespace {

// "TypeError: callback must return a number, not NoneType", read without running the script's
// code more than str() of the error; "TypeError" alone when that fails or is empty.
std::string ErrorLine(PyObject* type, PyObject* value) {
    std::string line = (type && PyType_Check(type)) ? reinterpret_cast<PyTypeObject*>(type)->tp_name : "error";
    PyObject* text = value ? PyObject_Str(value) : nullptr;
    PyErr_Clear();
    // str() itself can fail where printing failed (no room left on a deep recursion): the message
    // an error was raised with is then read from its arguments, which needs no Python code.
    if (!text && value && PyExceptionInstance_Check(value)) {
        PyObject* args = reinterpret_cast<PyBaseExceptionObject*>(value)->args;
        if (args && PyTuple_Check(args) && PyTuple_GET_SIZE(args) == 1 && PyUnicode_Check(PyTuple_GET_ITEM(args, 0))) {
            text = PyTuple_GET_ITEM(args, 0);
            Py_INCREF(text);
        }
    }
    if (text) {
        Py_ssize_t length = 0;
        const char* utf8 = PyUnicode_AsUTF8AndSize(text, &length);
        if (utf8 && length > 0) line += ": " + std::string(utf8, static_cast<size_t>(length));
    }
    Py_XDECREF(text);
    PyErr_Clear();
    return line;
}

// The file and line of the innermost frame of the traceback (where the error was raised).
void InnermostFrame(PyObject* traceback, SC_ErrorKey* key) {
    if (!traceback || !PyTraceBack_Check(traceback)) return;
    PyTracebackObject* last = reinterpret_cast<PyTracebackObject*>(traceback);
    while (last->tb_next) last = last->tb_next;
    PyCodeObject* code = PyFrame_GetCode(last->tb_frame);
    if (code) {
        const char* file = PyUnicode_AsUTF8(code->co_filename);
        if (file) key->file = file;
        Py_DECREF(code);
    }
    PyObject* line = PyObject_GetAttrString(reinterpret_cast<PyObject*>(last), "tb_lineno");
    if (line) key->line = static_cast<int>(PyLong_AsLong(line));
    Py_XDECREF(line);
    PyErr_Clear();
}

bool IsImportFrame(PyTracebackObject* entry) {
    PyCodeObject* code = PyFrame_GetCode(entry->tb_frame);
    const char* file = code ? PyUnicode_AsUTF8(code->co_filename) : nullptr;
    const bool machinery = file && std::strncmp(file, "<frozen importlib.", 18) == 0;
    Py_XDECREF(code);
    PyErr_Clear();
    return machinery;
}

// Leaves the import machinery's frames out of the traceback, as Python's own interpreter does when
// it reports a failed import: what is left are the script's own frames (or none, for a syntax error).
PyObject* WithoutImportFrames(PyObject* traceback) {
    PyTracebackObject* head = reinterpret_cast<PyTracebackObject*>(traceback);
    while (head && IsImportFrame(head)) head = head->tb_next;
    for (PyTracebackObject* kept = head; kept;) {
        PyTracebackObject* next = kept->tb_next;
        while (next && IsImportFrame(next)) next = next->tb_next;
        if (next != kept->tb_next &&
            PyObject_SetAttrString(reinterpret_cast<PyObject*>(kept), "tb_next",
                                   next ? reinterpret_cast<PyObject*>(next) : Py_None) < 0) {
            PyErr_Clear();
            break;
        }
        kept = next;
    }
    return reinterpret_cast<PyObject*>(head);
}

bool WriteToStderr(PyObject* file, const std::string& text) {
    PyObject* object = SC_TextToPython(text.data(), text.size());
    const bool written = object && PyFile_WriteObject(object, file, Py_PRINT_RAW) == 0;
    Py_XDECREF(object);
    return written;
}

// The naming line and the traceback to sys.stderr (the log file and the print console), as the
// interpreter prints them. False when any step fails; *formatted then holds the traceback when it
// could at least be formatted.
bool PrintThroughPython(const std::string& naming, PyObject* type, PyObject* value, PyObject* traceback,
                        std::string* formatted) {
    PyObject* module = PyImport_ImportModule("traceback");
    PyObject* lines = module ? PyObject_CallMethod(module, "format_exception", "OOO", type, value ? value : Py_None,
                                                   traceback ? traceback : Py_None)
                             : nullptr;
    PyObject* empty = lines ? PyUnicode_FromString("") : nullptr;
    PyObject* text = empty ? PyUnicode_Join(empty, lines) : nullptr;
    Py_XDECREF(empty);
    Py_XDECREF(lines);
    Py_XDECREF(module);
    if (text) {
        Py_ssize_t length = 0;
        const char* utf8 = PyUnicode_AsUTF8AndSize(text, &length);
        if (utf8) formatted->assign(utf8, static_cast<size_t>(length));
    }
    PyErr_Clear();
    PyObject* file = PySys_GetObject("stderr");  // borrowed
    bool printed = false;
    if (text && file && file != Py_None) {
        Py_INCREF(file);  // a write may replace sys.stderr
        printed = (naming.empty() || WriteToStderr(file, naming + ":\n")) &&
                  PyFile_WriteObject(text, file, Py_PRINT_RAW) == 0;
        if (printed) {
            PyObject* flushed = PyObject_CallMethod(file, "flush", nullptr);
            Py_XDECREF(flushed);
        }
        Py_DECREF(file);
    }
    Py_XDECREF(text);
    PyErr_Clear();
    return printed;
}

}  // namespace

bool SC_PrintPythonError() {
    if (!PyErr_Occurred()) return true;
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    if (traceback && value) PyException_SetTraceback(value, traceback);

    const SC_ErrorScene* scene = gSC_Scene;
    const std::string module = scene ? SC_SceneModule(*scene) : "(plugin)";
    const std::string doing = scene ? SC_SceneDoing(*scene) : "";
    const std::string naming = scene ? module + ": " + doing : "";
    const std::string errorLine = ErrorLine(type, value);
    SC_TallyError(module, doing.empty() ? errorLine : doing + ": " + errorLine);

    SC_ErrorKey key;
    key.module = module;
    key.owner = scene ? scene->owner : nullptr;
    key.what = scene ? scene->what : nullptr;
    key.callable = scene ? scene->callable : nullptr;
    key.type = type;
    InnermostFrame(traceback, &key);
    const bool printed = SC_ErrorIsNew(key, naming.empty() ? module : naming);
    if (printed) {
        PyObject* shown = traceback;
        if (scene && scene->trimImportFrames && traceback) {
            shown = WithoutImportFrames(traceback);
            if (value) PyException_SetTraceback(value, shown ? shown : Py_None);
        }
        std::string formatted;
        if (!PrintThroughPython(naming, type, value, shown, &formatted)) {
            // Printing through Python failed (no sys.stderr, or no room left on a deep recursion): the
            // error still reaches the log file, whole when it could be formatted, else its last line.
            std::string text = naming.empty() ? "" : naming + ":\n";
            text += formatted.empty() ? errorLine + "\n" : formatted;
            SC_WriteToLog(text.c_str(), text.size());
        }
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
    return printed;
}

void PrintException(const char* module, const char* function, const char* error) {
    const SC_ErrorScene* scene = gSC_Scene;
    char line[1024];
    std::snprintf(line, sizeof(line), "Module - %s, Function - %s, Error = %s\n", module ? module : "",
                  function ? function : "", error ? error : "");
    char cut[1024];
    SC_CopyText(cut, sizeof(cut), line);  // snprintf may have cut inside a character
    if (scene) {
        const std::string callee = SC_SceneCallee(*scene);
        const std::string naming = SC_SceneModule(*scene) + ": " + callee + " called a host function that failed:\n";
        AddPrintItem(naming.c_str());
        SC_WriteToLog(naming.c_str(), naming.size());
        SC_TallyError(SC_SceneModule(*scene), callee + " called a host function that failed: " + cut);
    } else {
        SC_TallyError("(plugin)", cut);
    }
    AddPrintItem(cut);
    SC_WriteToLog(cut);
}

void SC_ReportUnmatchedUnregistration(const char* function) {
    const std::string module = gSC_Scene ? SC_SceneModule(*gSC_Scene) + ": " : "";
    const std::string head = module + (function ? function : "") + " matched no registration of this script";
    // A callback that tries to unregister itself at every call would write the line every frame: its
    // repeats are counted like those of any error.
    SC_ErrorKey key;
    key.module = gSC_Scene ? SC_SceneModule(*gSC_Scene) : "";
    key.owner = gSC_Scene ? gSC_Scene->owner : nullptr;
    key.what = function;
    if (!SC_ErrorIsNew(key, head)) return;
    const std::string line = head + ": the callable must be the very object that was registered (each "
                                    "self.method is a new object; keep the one you registered)\n";
    AddPrintItem(line.c_str());
    SC_WriteToLog(line.c_str(), line.size());
}
