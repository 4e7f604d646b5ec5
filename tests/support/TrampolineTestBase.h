// A test base for calling trampolines as the host does: a fresh script table installed as the
// plugin's, a Python namespace to make callables in from source text, and a `calls` list the
// callables record their arguments in.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FreshScriptTable.h"
#include "PythonForTests.h"

namespace scriptorion_test {

class TrampolineTestBase : public ::testing::Test {
protected:
    // `source` defines the test's callables; `calls = []` is defined before it.
    void SetUpWith(const char* source) {
        EnsurePython();
        globals_ = PyDict_New();
        PyDict_SetItemString(globals_, "__builtins__", PyEval_GetBuiltins());
        Run("calls = []\n");
        Run(source);
        RenewTable();
    }
    void TearDown() override {
        fresh_.reset();
        table_ = nullptr;
        SC_ReleaseAllForHost();
        Py_XDECREF(globals_);
    }
    // What the host hands a callback kind's trampoline after the callable was registered with it in
    // the family: the callable's token.
    template <class Row>
    static void* HostRefCon(const SC_RowFamily<Row>& family, PyObject* callable) {
        return SC_HoldHostToken(family.id, callable);
    }
    // The test's table goes and a fresh one takes its place as the plugin's.
    void RenewTable() {
        fresh_.reset();
        fresh_ = std::make_unique<FreshScriptTable>(FreshScriptTable::kAsThePlugins);
        table_ = fresh_.get();
    }
    void Run(const char* code) {
        PyObject* result = PyRun_String(code, Py_file_input, globals_, globals_);
        if (!result) PyErr_Print();
        ASSERT_NE(result, nullptr);
        Py_DECREF(result);
    }
    // A new reference to the value of an expression.
    PyObject* Eval(const std::string& expression) {
        PyObject* result = PyRun_String(expression.c_str(), Py_eval_input, globals_, globals_);
        if (!result) PyErr_Print();
        return result;
    }
    // repr() of the calls recorded so far, which are then forgotten.
    std::string Calls() {
        PyObject* text = Eval("repr(calls)");
        std::string out = text ? PyUnicode_AsUTF8(text) : "?";
        Py_XDECREF(text);
        Run("calls.clear()");
        return out;
    }

    PyObject* globals_ = nullptr;
    std::unique_ptr<FreshScriptTable> fresh_;
    SC_ScriptTable* table_ = nullptr;
};

}  // namespace scriptorion_test
