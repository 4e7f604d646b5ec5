#include "Interpreter.h"

#include <Python.h>
#include <dlfcn.h>

#include "Converters.h"
#include "ErrorPrinter.h"
#include "HostSignals.h"
#include "LogFiles.h"
#include "ModuleTable.h"

bool SC_EnsureInterpreter() {
    if (Py_IsInitialized()) return true;
    // The host loads plugins with local symbols; extension modules expect libpython's to be global.
    if (!dlopen(SCRIPTORION_PYTHON_SONAME, RTLD_NOW | RTLD_GLOBAL | RTLD_NOLOAD))
        dlopen(SCRIPTORION_PYTHON_SONAME, RTLD_NOW | RTLD_GLOBAL);

    PyConfig config;
    PyConfig_InitPythonConfig(&config);
    config.install_signal_handlers = 0;  // SIGINT belongs to the host (HostSignals.h)
    config.parse_argv = 0;
    // subprocess and multiprocessing must start Python, not the simulator.
    PyStatus status = PyConfig_SetBytesString(&config, &config.executable, SCRIPTORION_PYTHON_EXECUTABLE);
    if (!PyStatus_Exception(status))
        status = PyConfig_SetBytesString(&config, &config.program_name, SCRIPTORION_PYTHON_EXECUTABLE);
    if (!PyStatus_Exception(status)) status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status) || !Py_IsInitialized()) return false;
    SC_KeepHostInterrupt();
    PyObject* sys = PyImport_ImportModule("sys");
    PyObject* done = sys ? PyObject_CallMethod(sys, "setswitchinterval", "d", kSC_SwitchIntervalSeconds) : nullptr;
    Py_XDECREF(done);
    Py_XDECREF(sys);
    SC_PrintPythonError();
    return true;
}

void SC_ReportFaultsToLog() {
    const int log = SC_LogFileDescriptor();
    if (log < 0) return;
    PyObject* faulthandler = PyImport_ImportModule("faulthandler");
    PyObject* done = faulthandler ? PyObject_CallMethod(faulthandler, "enable", "ii", log, 1) : nullptr;
    Py_XDECREF(done);
    Py_XDECREF(faulthandler);
    PyErr_Clear();
}

void SC_RunExitHandlers() {
    if (!Py_IsInitialized()) return;
    PyObject* atexit = PyImport_ImportModule("atexit");
    PyObject* done = atexit ? PyObject_CallMethod(atexit, "_run_exitfuncs", nullptr) : nullptr;
    Py_XDECREF(done);
    Py_XDECREF(atexit);
    SC_PrintPythonError();
}

void SC_PrepareImports() {
    PySys_SetObject("dont_write_bytecode", Py_True);
    PyObject* importlib = PyImport_ImportModule("importlib");
    PyObject* result = importlib ? PyObject_CallMethod(importlib, "invalidate_caches", nullptr) : nullptr;
    Py_XDECREF(result);
    Py_XDECREF(importlib);
    SC_PrintPythonError();
}

namespace {

// True when the text names a path inside the folder.
bool InFolder(PyObject* path, PyObject* folder) {
    if (!path || !PyUnicode_Check(path)) return false;
    return PyUnicode_Tailmatch(path, folder, 0, PY_SSIZE_T_MAX, -1) == 1;
}

// A plain module's attribute straight from its namespace (most have no __path__, and asking for a
// missing attribute would make and drop an exception each time); anything else is asked.
PyObject* Attribute(PyObject* module, const char* name) {
    if (PyModule_CheckExact(module)) {
        PyObject* value = PyDict_GetItemString(PyModule_GetDict(module), name);
        Py_XINCREF(value);
        return value;
    }
    PyObject* value = PyObject_GetAttrString(module, name);
    if (!value) PyErr_Clear();
    return value;
}

bool ModuleLivesIn(PyObject* module, PyObject* folder) {
    bool inside = false;
    PyObject* file = Attribute(module, "__file__");
    if (file) inside = InFolder(file, folder);
    Py_XDECREF(file);
    if (inside) return true;
    // Packages, namespace packages included, name their folders in __path__.
    PyObject* paths = Attribute(module, "__path__");
    if (paths) {
        PyObject* iterator = PyObject_GetIter(paths);
        while (PyObject* item = iterator ? PyIter_Next(iterator) : nullptr) {
            inside = inside || InFolder(item, folder);
            Py_DECREF(item);
        }
        Py_XDECREF(iterator);
    }
    Py_XDECREF(paths);
    PyErr_Clear();
    return inside;
}

}  // namespace

void SC_ForgetScriptModules(const std::string& scriptFolder) {
    if (!Py_IsInitialized()) return;
    PyObject* modules = PyImport_GetModuleDict();
    PyObject* folder = SC_TextToPython(scriptFolder.c_str());
    PyObject* names = PyDict_Keys(modules);
    if (folder && names) {
        for (Py_ssize_t i = 0; i < PyList_GET_SIZE(names); ++i) {
            PyObject* name = PyList_GET_ITEM(names, i);
            // Asking an entry for its paths can run its code (a lazy proxy's __getattr__), which may
            // replace it in sys.modules and so drop its last reference: hold it while it is asked.
            PyObject* module = PyDict_GetItem(modules, name);
            Py_XINCREF(module);
            if (module && ModuleLivesIn(module, folder) && PyDict_DelItem(modules, name) < 0) PyErr_Clear();
            Py_XDECREF(module);
        }
    }
    Py_XDECREF(names);
    Py_XDECREF(folder);
    for (const char* name : SC_PluginModuleNames()) {
        if (PyDict_GetItemString(modules, name)) PyDict_DelItemString(modules, name);
    }
    PyErr_Clear();
    // sys.last_* would keep a failed script's frames, and with them its objects, alive.
    for (const char* name : {"last_type", "last_value", "last_traceback"}) {
        if (PySys_GetObject(name)) PySys_SetObject(name, nullptr);
    }
    PyGC_Collect();
    PyErr_Clear();
}
