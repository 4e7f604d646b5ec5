// The shapes many wrappers of host functions share: parse one argument (or none), call the host inside
// the catch-all guard, answer the host's int or 1. Each module names itself and its error word once
// (SC_WrapperGuard) and keeps every Python function a one-line entry point over these.
#pragma once

#include <Python.h>

#include "BindingSupport.h"

struct SC_WrapperGuard {
    const char* module;
    const char* errorWord;
};

// A host call without a result: Python int 1, or 0 when the guard caught a failure.
template <class Call>
PyObject* SC_Done(const SC_WrapperGuard& guard, const char* function, Call&& call) {
    return SC_Int(SC_GuardedHostVoidCall(guard.module, function, guard.errorWord, call) ? 1 : 0);
}

// (): the host's int; 0 when the guard caught a failure.
inline PyObject* SC_IntQuery(const SC_WrapperGuard& guard, PyObject* args, const char* function, int (*host)()) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return SC_Int(SC_GuardedHostCall(guard.module, function, guard.errorWord, 0, [&] { return host(); }));
}

// (int): the host's int; 0 when the guard caught a failure.
inline PyObject* SC_IntOfInt(const SC_WrapperGuard& guard, PyObject* args, const char* function, int (*host)(int)) {
    int value = 0;
    if (!PyArg_ParseTuple(args, "i", &value)) return nullptr;
    return SC_Int(SC_GuardedHostCall(guard.module, function, guard.errorWord, 0, [&] { return host(value); }));
}

// (text): the host's int; 0 when the guard caught a failure.
inline PyObject* SC_IntOfText(const SC_WrapperGuard& guard, PyObject* args, const char* function,
                              int (*host)(const char*)) {
    SC_Text text;
    if (!PyArg_ParseTuple(args, "O&", SC_TextConverter, &text)) return nullptr;
    return SC_Int(SC_GuardedHostCall(guard.module, function, guard.errorWord, 0, [&] { return host(text.c_str); }));
}

// (int) to a host function without a result: 1, or 0 when the guard caught a failure.
inline PyObject* SC_IntCommand(const SC_WrapperGuard& guard, PyObject* args, const char* function,
                               void (*host)(int)) {
    int value = 0;
    if (!PyArg_ParseTuple(args, "i", &value)) return nullptr;
    return SC_Done(guard, function, [&] { host(value); });
}

// (text) to a host function without a result: 1, or 0 when the guard caught a failure.
inline PyObject* SC_TextCommand(const SC_WrapperGuard& guard, PyObject* args, const char* function,
                                void (*host)(const char*)) {
    SC_Text text;
    if (!PyArg_ParseTuple(args, "O&", SC_TextConverter, &text)) return nullptr;
    return SC_Done(guard, function, [&] { host(text.c_str); });
}
