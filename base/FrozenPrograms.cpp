/*
 * Unmarshals a program's stored code and evaluates it, compiling the source instead when the
 * version differs or unmarshalling yields no code object.
 */
#include "FrozenPrograms.h"

#include <marshal.h>

bool SC_RunFrozenProgram(const SC_FrozenProgram& program, PyObject* globals) {
    PyObject* code = nullptr;
    if (program.pythonVersion == (PY_VERSION_HEX >> 16)) {
        code = PyMarshal_ReadObjectFromString(reinterpret_cast<const char*>(program.code),
                                              static_cast<Py_ssize_t>(program.codeSize));
        if (code && !PyCode_Check(code)) Py_CLEAR(code);
        // A failed unmarshal leaves its error pending, which must not reach the compile below.
        PyErr_Clear();
    }
    if (!code) code = Py_CompileString(program.source, program.name, Py_file_input);
    PyObject* result = code ? PyEval_EvalCode(code, globals, globals) : nullptr;
    Py_XDECREF(code);
    Py_XDECREF(result);
    // Only compared with null; the reference is already released.
    return result != nullptr;
}
