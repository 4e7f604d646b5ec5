// The one road from a host call to a script's callable, for every kind of callback. A kind is
//   its values (SC_KindValues: what the host gets when nothing is called, or the call fails),
//   its finder (from what the host hands back to the callable, its owner and the row's value),
//   its boxing (the host's arguments as Python objects) and its finish (the result as the host's value).
// SC_CallScript takes these and does the rest, the same way for all kinds:
//   the entry guard (plugin not running: notFound, without Python),
//   the finder; then no owner: notFound, a disabled owner: disabled (both without Python),
//   a row without a callable: the error printed, the kind's missing line logged, the default,
//   the hold on the callable and its owner for the length of the call,
//   the boxing, the call with vectorcall, the finish (the default when the call fails or the result
//   does not convert; every error printed through the one error printer).
//
// Adding a kind of callback means adding a finder: a callable object
//     bool find(SC_CallTarget& target, Result* answer)
// that fills target from the kind's rows and answers true, or sets *answer and answers false when the
// kind itself refuses the call (the host then gets *answer and Python is not entered). A finder
// reads the registry only (no Python). The finders so far: callbacks by refCon (SC_FindByRefCon,
// below), data accessors by block (DataAccessorTrampolines.cpp), windows by handle
// (WindowTrampolines.cpp). A widget finder looks its row up by widget id the same way and hands
// SC_CallScript its own values, boxing and finish.
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>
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

// What a finder answers: everything the call needs, borrowed from the registry (the step holds the
// callable and the owner before anything can change the table). A finder that has the row's call
// record hands it on whole (SC_TargetOf).
struct SC_CallTarget {
    PyObject* callable = nullptr;    // the row's callable for this call (null: the row holds none)
    PyObject* owner = nullptr;       // the script instance owning the row (null: no row)
    bool enabled = false;            // the owner's enabled state
    PyObject* boxedValue = nullptr;  // the row's own value (refCon, window handle) boxed when recorded, or null
    intptr_t value = 0;              // that value, to box again when boxedValue is null
};

inline void SC_TargetOf(const SC_CallRecord& record, SC_CallTarget& target) {
    target.callable = record.callable;
    target.owner = record.owner;
    target.enabled = record.enabled != 0;
    target.boxedValue = record.boxedValue;
    target.value = record.value;
}

// The most arguments any callback kind hands its callable.
constexpr size_t kSC_MaxCallbackArgs = 6;

// The row's value as a new reference: the int boxed when the row was recorded, else a new one.
inline PyObject* SC_BoxRowRefCon(const SC_CallTarget& target) {
    return target.boxedValue ? SC_Boxed(target.boxedValue) : SC_BoxRefCon(target.value);
}

// The one step, inlined into each kind's worker. box(target, args) fills args with new references and answers their number (the
// target's borrowed pointers are good until then, not after). finish(result, &value) sees the
// result, or null when the call failed (its error already printed); value starts as the default.
template <class Result, class Find, class Box, class Finish>
Result SC_CallScript(const SC_KindValues<Result>& values, Find&& find, Box&& box, Finish&& finish) {
    return SC_Enter(values.notFound, [&]() SC_ALWAYS_INLINE -> Result {
        // Every host call into a script passes here first: the place for the rules on which thread
        // may call (a refused call answers notFound before the registry is read).
        SC_CallTarget target;
        Result answer = values.notFound;
        if (!find(target, &answer)) return answer;
        if (!target.owner) return values.notFound;
        if (!target.enabled) return values.disabled;
        if (!target.callable) {
            SC_PrintPythonError();
            SC_WriteToLog(values.missingCallable);
            return values.defaultValue;
        }
        SC_CallHold hold(target.callable, target.owner);
        // Every call that reaches a script passes here, its owner held: the place for what is kept
        // per script (calls, time spent).
        PyObject* args[kSC_MaxCallbackArgs];
        const size_t count = box(std::as_const(target), args);
        // From here on the row may go: the callable can change the table.
        PyObject* result = SC_CallScriptCallable(hold.callable.get(), args, count);
        Result value = values.defaultValue;
        finish(result, &value);
        Py_XDECREF(result);
        return value;
    });
}

// ---- callbacks by refCon ----------------------------------------------------------------------
// The eight callback kinds: the host hands back the callable itself, and its call record holds the
// row's owner, enabled state, callable and boxed refCon.
template <class Row>
auto SC_FindByRefCon(const SC_RowFamily<Row>& family, const void* key) {
    return [&family, key](SC_CallTarget& target, auto*) {
        SC_TargetOf(SCTestTable->FindCallRecord(family, key), target);
        return true;
    };
}

template <class Row, class Result, class Box, class Finish>
Result SC_CallUser(const SC_RowFamily<Row>& family, const void* key, const SC_KindValues<Result>& values, Box&& box,
                   Finish&& finish) {
    return SC_CallScript(values, SC_FindByRefCon(family, key), std::forward<Box>(box), std::forward<Finish>(finish));
}

// ---- finishes for the common cases --------------------------------------------------------------
// A strict conversion of the result, or none (the default stands).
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
