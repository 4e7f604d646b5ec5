// The road every trampoline takes from a host call to a script's callable, written once:
//   find the row through the family's index (no row: the kind's not-found value, without Python),
//   check the owner is enabled (disabled: the kind's disabled value, without Python),
//   hold the callable and its owner for the length of the call,
//   box the host's arguments and the row's refCon, call with vectorcall,
//   turn the result into the host's value (the kind's default when the call fails or the result
//   does not convert; every error printed through the one error printer).
// A kind is its values, its boxing and its finish; see CallbackTrampolines.cpp.
#pragma once

#include <Python.h>

#include <cstddef>
#include <utility>

#include "CallScript.h"
#include "EntryGuard.h"
#include "LogFiles.h"
#include "ScriptorionClass.h"

template <class Result>
struct SC_KindValues {
    Result defaultValue;          // the call failed, or its result did not convert
    Result notFound;              // no row holds the key, or the plugin is not running
    Result disabled;              // the owning script is disabled
    const char* missingCallable;  // logged when the row holds no callable
};

// The most arguments any callback kind hands its callable.
constexpr size_t kSC_MaxCallbackArgs = 6;

// Rows carry `refCon` and `boxedRefCon` (see CallbackRows.h). pick(row) names the callable a row
// holds for this call (rows of windows hold several).
// box(row, refCon, args) fills args with new references (refCon is one already, the row's refCon
// boxed) and answers their number. finish(result, &value) sees the result, or null when the call
// failed (its error already printed); value starts as the default.
template <class Row, class Result, class Pick, class Box, class Finish>
Result SC_CallRowCallable(const SC_RowFamily<Row>& family, const void* key, const SC_KindValues<Result>& values,
                          Pick&& pick, Box&& box, Finish&& finish) {
    return SC_Enter(values.notFound, [&]() -> Result {
        const Row* row = nullptr;
        const _SC_ScriptEntry* entry = nullptr;
        PyObject* owner = SCTestTable->LookupRow(family, key, &row, &entry);
        if (!owner) return values.notFound;
        if (entry->enabled == 0) return values.disabled;
        PyObject* callable = pick(*row);
        if (!callable) {
            SC_PrintPythonError();
            SC_WriteToLog(values.missingCallable);
            return values.defaultValue;
        }
        SC_CallHold hold(callable, owner);
        PyObject* refCon = row->boxedRefCon ? SC_Boxed(row->boxedRefCon.get()) : SC_BoxRefCon(row->refCon);
        PyObject* args[kSC_MaxCallbackArgs];
        size_t count = box(*row, refCon, args);
        // From here on the row may go: the callable can change the table.
        row = nullptr;
        entry = nullptr;
        PyObject* result = SC_CallScriptCallable(callable, args, count);
        Result value = values.defaultValue;
        finish(result, &value);
        Py_XDECREF(result);
        return value;
    });
}

// The callback kinds: the row's one callable.
template <class Row, class Result, class Box, class Finish>
Result SC_CallUser(const SC_RowFamily<Row>& family, const void* key, const SC_KindValues<Result>& values, Box&& box,
                   Finish&& finish) {
    return SC_CallRowCallable(
        family, key, values, [](const Row& row) { return row.callback.get(); }, std::forward<Box>(box),
        std::forward<Finish>(finish));
}

// Finishes for the common cases: a strict conversion of the result, or none (the default stands).
template <class Result>
auto SC_ConvertResult(bool (*convert)(PyObject*, Result*)) {
    return [convert](PyObject* result, Result* value) {
        Result converted{};
        if (result && convert(result, &converted)) *value = converted;
    };
}
inline auto SC_IgnoreResult() {
    return [](PyObject*, auto*) {};
}
