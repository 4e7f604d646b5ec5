// Filling the script table for a trampoline benchmark: a number of script instances (of the class
// BenchScript of Limits.h), each with a number of rows of one kind recorded through the registry's own
// operation, every row a distinct callable (a bound method object of its own). The row the benchmark
// calls is the last row of the last record, the far end of any walk over the table.
#pragma once

#include <Python.h>

#include <functional>
#include <string>

#include "BenchSupport.h"
#include "Limits.h"
#include "ScriptorionClass.h"

namespace bench {

struct CalledRow {
    PyObject* instance = nullptr;  // borrowed: the table holds it
    PyObject* callable = nullptr;  // borrowed: the row holds it
    long refCon = 0;
};

// record(instance, callable, refCon) records one row; it is called scripts × rowsPerScript times.
using RecordRow = std::function<void(PyObject* instance, PyObject* callable, long refCon)>;

inline CalledRow FillTable(int scripts, int rowsPerScript, const char* method, const RecordRow& record) {
    StartInterpreter();
    SCTestTable->ClearScriptTable();
    Exec(kBenchScriptClass);
    CalledRow called;
    for (int s = 0; s < scripts; ++s) {
        PyObject* instance = Eval("BenchScript()");
        SCTestTable->AddScriptId(instance, "bench_script_" + std::to_string(s));
        SCTestTable->SetScriptEnabledStatus(instance, 1);
        for (int r = 0; r < rowsPerScript; ++r) {
            PyObject* callable = PyObject_GetAttrString(instance, method);
            if (!callable) Fail(std::string("BenchScript has no ") + method);
            long refCon = 100000 + s * 100 + r;  // beyond the small ints Python keeps boxed
            record(instance, callable, refCon);
            called = {instance, callable, refCon};
            Py_DECREF(callable);
        }
        Py_DECREF(instance);
    }
    return called;
}

// The two table shapes every trampoline is measured with.
struct TableShape {
    const char* name;
    int scripts;
    int rowsPerScript;
};
constexpr TableShape kTableShapes[] = {{"1 script x 1 row", 1, 1}, {"256 scripts x 8 rows", 256, 8}};

}  // namespace bench
