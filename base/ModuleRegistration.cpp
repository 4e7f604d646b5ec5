/*
 * Builds a Python module from its definition and publishes it in sys.modules. SC_RegisterModule
 * creates the module, has SetBuiltinSpec attach the spec and loader, adds the constants, and
 * stores it only if all of that worked. A failure at a step before the store leaves sys.modules as
 * it was.
 */
#include "ModuleRegistration.h"

#include "ErrorPrinter.h"

namespace {

// A built-in module spec, so importlib, inspect and editors' tools can look at the module.
bool SetBuiltinSpec(PyObject* module, const char* name) {
    PyObject* machinery = PyImport_ImportModule("importlib.machinery");
    if (!machinery) return false;
    PyObject* importer = PyObject_GetAttrString(machinery, "BuiltinImporter");
    PyObject* specClass = PyObject_GetAttrString(machinery, "ModuleSpec");
    Py_DECREF(machinery);
    bool ok = false;
    if (importer && specClass) {
        PyObject* args = Py_BuildValue("(sO)", name, importer);
        PyObject* kwargs = Py_BuildValue("{ss}", "origin", "built-in");
        // If either argument object failed to build, the call is skipped and its Python error
        // stays pending for SC_RegisterModule to print.
        PyObject* spec = args && kwargs ? PyObject_Call(specClass, args, kwargs) : nullptr;
        Py_XDECREF(args);
        Py_XDECREF(kwargs);
        if (spec) {
            ok = PyObject_SetAttrString(module, "__spec__", spec) == 0 &&
                 PyObject_SetAttrString(module, "__loader__", importer) == 0;
            Py_DECREF(spec);
        }
    }
    Py_XDECREF(importer);
    Py_XDECREF(specClass);
    return ok;
}

}  // namespace

PyObject* SC_RegisterModule(PyModuleDef* definition, const SC_IntConstant* constants, size_t constantCount) {
    PyObject* module = PyModule_Create2(definition, PYTHON_API_VERSION);
    if (!module) {
        SC_PrintPythonError();
        return nullptr;
    }
    bool ok = SetBuiltinSpec(module, definition->m_name);
    for (size_t i = 0; ok && i < constantCount; ++i)
        ok = PyModule_AddIntConstant(module, constants[i].name, constants[i].value) == 0;
    PyObject* modules = PyImport_GetModuleDict();
    ok = ok && PyDict_SetItemString(modules, definition->m_name, module) == 0;
    // sys.modules holds its own reference by now, so dropping this one keeps the module alive on
    // success and frees it when a step before the store failed.
    Py_DECREF(module);
    if (!ok) {
        SC_PrintPythonError();
        return nullptr;
    }
    // Borrowed from sys.modules: the caller must not release it.
    return PyDict_GetItemString(modules, definition->m_name);
}
