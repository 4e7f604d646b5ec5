// What every Python module of Scriptorion shares: module registration, argument converters for
// texts, handles and out-lists, the one error printer, and the guard around host calls.
// A wrapper is four steps: parse (PyArg_ParseTuple with these converters), call the host inside
// SC_GuardedHostCall, convert the result with the builders below, return.
#pragma once

#include <Python.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

// ---- errors -----------------------------------------------------------------------------------
// Prints the pending Python error with its traceback to sys.stderr (the log file and the print
// console) and clears it. SystemExit is printed and cleared like any other error: a script calling
// sys.exit() never ends the host. Does nothing when no error is pending.
void SC_PrintPythonError();

// One line "Module - %s, Function - %s, Error = %s\n" on the print console and in the log file.
void PrintException(const char* module, const char* function, const char* error);

// Runs a host call inside the catch-all guard; a caught failure is reported with PrintException and
// the fallback is returned.
template <class Result, class Call>
Result SC_GuardedHostCall(const char* module, const char* function, const char* errorWord, Result fallback,
                          Call&& call) {
    try {
        return call();
    } catch (...) {
        PrintException(module, function, errorWord);
        return fallback;
    }
}

// The same for host functions without a result: true when the call returned normally.
template <class Call>
bool SC_GuardedHostVoidCall(const char* module, const char* function, const char* errorWord, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        PrintException(module, function, errorWord);
        return false;
    }
}

// ---- texts ------------------------------------------------------------------------------------
// A text argument: a str (encoded UTF-8 with surrogateescape) or bytes (taken as they are).
// An embedded NUL is refused with ValueError. Use with "O&": SC_TextConverter, &text.
// A str that is plain UTF-8 lends its own UTF-8 form (no new object); only a str that needs
// surrogateescape (bytes that were not UTF-8, decoded by SC_TextToPython) is encoded anew.
struct SC_Text {
    PyObject* owner = nullptr;  // holds the object c_str points into: the str, the bytes, or the encoding
    const char* c_str = "";
    Py_ssize_t length = 0;
    SC_Text() = default;
    SC_Text(const SC_Text&) = delete;
    SC_Text& operator=(const SC_Text&) = delete;
    ~SC_Text() { Py_XDECREF(owner); }
};
int SC_TextConverter(PyObject* object, void* text);
// The same, but embedded NULs are kept (for output that is written by length).
int SC_RawTextConverter(PyObject* object, void* text);
// Converts one object into an SC_Text outside argument parsing; false with a Python error pending.
bool SC_TextFromObject(PyObject* object, SC_Text& text, bool allowNul = false);

// Text handed to Python: UTF-8 decoded with surrogateescape, so bytes that are not UTF-8 round-trip.
PyObject* SC_TextToPython(const char* text);
PyObject* SC_TextToPython(const char* text, size_t length);

// ---- handles ----------------------------------------------------------------------------------
// Host handles cross into Python as ints of full pointer width and come back through this one
// converter ("O&": SC_HandleConverter, &voidPointer). An int (bool included) that fits a pointer is
// accepted; anything else raises TypeError or OverflowError.
int SC_HandleConverter(PyObject* object, void* handle);
PyObject* SC_HandleToPython(const void* handle);

// ---- out-lists --------------------------------------------------------------------------------
// An out-value argument: None (the host gets no place for the value) or a list. Anything else raises
// TypeError. Use with "O&": SC_OutListConverter, &listOrNull (null for None).
int SC_OutListConverter(PyObject* object, void* list);
// Fill form: an empty list gets the value appended, otherwise item 0 is replaced. Steals value.
// No-op (value released) when list is null. False with a Python error pending on failure.
bool SC_FillOutList(PyObject* list, PyObject* value);
// Extend form: the value is always appended. Steals value.
bool SC_ExtendOutList(PyObject* list, PyObject* value);

// ---- numbers ----------------------------------------------------------------------------------
// A double as a float: beyond the float range it is infinite (a plain conversion would be undefined).
inline float SC_NarrowToFloat(double value) {
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

// ---- results ----------------------------------------------------------------------------------
inline PyObject* SC_Int(long value) { return PyLong_FromLong(value); }
inline PyObject* SC_None() { Py_RETURN_NONE; }

// ---- modules ----------------------------------------------------------------------------------
struct SC_IntConstant {
    const char* name;
    long value;
};

// Creates the module from its definition (a fresh module object at every call), gives it a built-in
// module spec, sets its integer constants in table order, and puts it in sys.modules under its name,
// replacing an older one. Returns a borrowed reference (the one in sys.modules), or null with the
// error printed.
// The table form below is the one to use; a call with a table and no count must not reach the pointer
// form (it would take the default count 0 and register no constants), so the pointer form has no
// default arguments.
PyObject* SC_RegisterModule(PyModuleDef* definition, const SC_IntConstant* constants, size_t constantCount);
inline PyObject* SC_RegisterModule(PyModuleDef* definition) { return SC_RegisterModule(definition, nullptr, 0); }
template <size_t N>
PyObject* SC_RegisterModule(PyModuleDef* definition, const SC_IntConstant (&constants)[N]) {
    return SC_RegisterModule(definition, constants, N);
}

// A module definition for a method table, with no documentation text of its own.
#define SC_MODULE_DEFINITION(name, methods) \
    { PyModuleDef_HEAD_INIT, name, nullptr, -1, methods, nullptr, nullptr, nullptr, nullptr }
