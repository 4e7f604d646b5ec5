// Filling the script table for a trampoline benchmark: a number of script instances (of the class
// BenchScript of Limits.h), each with a number of rows of one kind recorded through the registry's own
// operation, every row a distinct callable (a bound method object of its own) and its own refCon.
//
// Three ways of calling: repeated, where every call goes to the last row of the last record (always in
// the caches); rotating, where each call goes to another script's row in turn, as the scripts'
// callbacks follow each other in a frame; and every row in turn, one script holding 100, 10 000 or
// 100 000 rows of the kind, as a frame calls each of them once (the cost of a call at that size).
#pragma once

#include <Python.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Limits.h"
#include "ScriptorionClass.h"

namespace bench {

struct CalledRow {
    PyObject* instance = nullptr;     // borrowed: the table holds it
    PyObject* callable = nullptr;     // borrowed: the row holds it
    long refCon = 0;
    PyObject* boxedRefCon = nullptr;  // the limit's own int for refCon, boxed once (kept for the process)
    void* hostKey = nullptr;          // what the host hands the trampoline (a token, a window, a block)
};

// record(instance, callable, refCon) records one row and answers what the host will hand its
// trampoline (for the callback kinds, the callable's token: SC_HoldHostToken), or null when that is
// the callable itself. Called scripts x rowsPerScript times.
using RecordRow = std::function<void*(PyObject* instance, PyObject* callable, long refCon)>;

// The table shapes every trampoline is measured with.
enum class Calling { Repeated, Rotating, EveryRow };
struct TableShape {
    const char* name;
    int scripts;
    int rowsPerScript;
    Calling calling = Calling::Repeated;
};
constexpr TableShape kTableShapes[] = {{"1 script x 1 row", 1, 1},
                                       {"256 scripts x 8 rows", 256, 8},
                                       {"256 scripts x 8 rows, rotating", 256, 8, Calling::Rotating},
                                       {"1 script x 100 rows, each in turn", 1, 100, Calling::EveryRow},
                                       {"1 script x 10000 rows, each in turn", 1, 10000, Calling::EveryRow},
                                       {"1 script x 100000 rows, each in turn", 1, 100000, Calling::EveryRow}};

// The rows the calls go to, in call order: one row for the repeated shape; for the rotating one, one
// row of every script (its row s % rowsPerScript, so the rows sit at every place of their lists).
inline std::vector<CalledRow> FillTable(TableShape shape, const char* method, const RecordRow& record) {
    StartInterpreter();
    SCTestTable->ClearScriptTable();
    Exec(kBenchScriptClass);
    std::vector<CalledRow> called;
    CalledRow last;
    for (int s = 0; s < shape.scripts; ++s) {
        PyObject* instance = Eval("BenchScript()");
        SCTestTable->AddScriptId(instance, "bench_script_" + std::to_string(s));
        SCTestTable->SetScriptEnabledStatus(instance, 1);
        for (int r = 0; r < shape.rowsPerScript; ++r) {
            PyObject* callable = PyObject_GetAttrString(instance, method);
            if (!callable) Fail(std::string("BenchScript has no ") + method);
            long refCon = 100000 + s * 100 + r;  // beyond the small ints Python keeps boxed
            void* hostKey = record(instance, callable, refCon);
            last = {instance, callable, refCon, PyLong_FromLong(refCon), hostKey ? hostKey : callable};
            if ((shape.calling == Calling::Rotating && r == s % shape.rowsPerScript) ||
                shape.calling == Calling::EveryRow)
                called.push_back(last);
            Py_DECREF(callable);
        }
        Py_DECREF(instance);
    }
    if (shape.calling == Calling::Repeated) called.push_back(last);
    return called;
}

// Walks the rows in call order, round and round; the bridge and the limit each have their own.
class Rotor {
public:
    explicit Rotor(const std::vector<CalledRow>& rows) : rows_(rows) {}
    const CalledRow& Next() {
        const CalledRow& row = rows_[at_];
        if (++at_ == rows_.size()) at_ = 0;
        return row;
    }

private:
    const std::vector<CalledRow>& rows_;
    size_t at_ = 0;
};

// True when check(row) holds for every row the calls go to.
template <class Check>
bool EveryRow(const std::vector<CalledRow>& rows, Check check) {
    for (const CalledRow& row : rows)
        if (!check(row)) return false;
    return true;
}

}  // namespace bench
