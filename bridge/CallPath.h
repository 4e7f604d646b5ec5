// The one road from a host call to a script's callable, for every kind of callback. A kind is
//   its values (SC_KindValues: what the host gets when nothing is called, or the call fails),
//   its finder (from what the host hands back to the callable, its owner and the row's value),
//   its boxing (the host's arguments as Python objects) and its finish (the result as the host's value).
// SC_CallScript takes these and does the rest, the same way for all kinds:
//   the entry guard (plugin not running: notFound, without Python; else the interpreter lock taken
//   for the call and given back when it returns to the host),
//   the finder; then no owner: notFound, a disabled owner: disabled (both without Python),
//   a row without a callable: the error printed, the kind's missing line logged, the default,
//   the hold on the callable and its owner for the length of the call,
//   the boxing, the call with vectorcall, the finish (the default when the call fails or the result
//   does not convert; every error printed through the one error printer).
//
// Adding a kind of callback means adding a finder: a callable object
//     const SC_CallRecord* find(Result* answer)
// that answers the call record of the kind's row the call goes to, or sets *answer and answers null
// when the kind itself refuses the call (the host then gets *answer and Python is not entered). A
// finder reads the registry only (no Python), through the row's call record
// (SC_ScriptTable::TokenCall, FindWindowCall, FindWidgetCall, FindAccessorCall): owner, enabled state,
// callable and boxed value in one cache line, whatever the table's size. The finders: callbacks by
// token (SC_FindByToken, below: the token is the record's place), windows by handle
// (WindowTrampolines.cpp), widgets by id (WidgetTrampolines.cpp) and data accessors by block
// (DataAccessorTrampolines.cpp), each through a map of the table's.
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "CallScript.h"
#include "EntryGuard.h"
#include "ErrorScene.h"
#include "LogFiles.h"
#include "ScriptCost.h"
#include "ScriptorionClass.h"

template <class Result>
struct SC_KindValues {
    // Every value is given: a kind without a name would leave its error lines saying only the
    // callable's name, and share its nesting bound with every other unnamed kind.
    constexpr SC_KindValues(Result defaultValue, Result notFound, Result disabled, const char* missingCallable,
                            SC_CostKind kind, const char* what)
        : defaultValue(defaultValue), notFound(notFound), disabled(disabled), missingCallable(missingCallable),
          kind(kind), what(what) {}

    Result defaultValue;          // the call failed, or its result did not convert
    Result notFound;              // no row holds the key, or the plugin is not running
    Result disabled;              // the owning script is disabled
    const char* missingCallable;  // logged when the row holds no callable
    SC_CostKind kind;             // what the call is charged as
    const char* what;             // the kind as the error lines name it ("flight loop callback")
};

// The table answers its call records as const (they are its answers); they are its own mutable
// records all the same, and the count a call adds to one changes no answer.
inline SC_CallRecord& SC_CountingRecord(const SC_CallRecord& record) { return const_cast<SC_CallRecord&>(record); }

// The most arguments any callback kind hands its callable.
constexpr size_t kSC_MaxCallbackArgs = 7;

// The row's refCon as a new reference: the int boxed when the row was recorded. A row without one
// could not box it again when its record was made (for want of memory): the call fails with a
// MemoryError, as boxing at the call would.
inline PyObject* SC_BoxRowRefCon(const SC_CallRecord& target) {
    return target.boxedValue ? SC_Boxed(target.boxedValue) : PyErr_NoMemory();
}

// The one step, inlined into each kind's worker. box(target, args) fills args with new references
// and answers their number (the target record's borrowed pointers are good until then, not after: the
// callable may change the table). A box reads the record before it makes any container (a list, a
// tuple): making one can collect garbage, and a finalizer run then may change the table too.
// finish(result, &value) sees the result, or null when the call failed (its error already printed);
// value starts as the default.
template <class Result, class Find, class Box, class Finish>
SC_ALWAYS_INLINE inline Result SC_CallScript(const SC_KindValues<Result>& values, Find&& find, Box&& box, Finish&& finish) {
    return SC_Enter(values.notFound, [&]() SC_ALWAYS_INLINE -> Result {
        // The plugin runs and the interpreter lock is taken for the call.
        Result answer = values.notFound;
        const SC_CallRecord* found = find(&answer);
        if (!found) return answer;
        const SC_CallRecord& target = *found;
        if (!target.owner) return values.notFound;
        if (!target.enabled) return values.disabled;
        if (!target.callable) {
            if (SC_PrintPythonError()) SC_WriteToLog(values.missingCallable);
            return values.defaultValue;
        }
        // The scene holds the callable and its owner and names them in every error printed until
        // the call returns; a kind nested too deeply is refused.
        SC_HeldScene scope(values.what, target.owner, target.callable);
        PyObject* const callable = target.callable;
        if (!SC_NestingAllowed(scope.scene)) return values.defaultValue;
        // Every call into a script passes here, with its owner held: it is charged to the owner's
        // module and the kind (timed one call in kSC_CostSampleEvery), counted in the call record
        // the finder read, while nothing has yet been able to change the table.
        SC_KindCost* timedCost = nullptr;
        if (SC_CountCall(SC_CountingRecord(target), values.kind)) [[unlikely]]
            timedCost = &SC_TimedCallCost(SC_CountingRecord(target));
        PyObject* slots[1 + kSC_MaxCallbackArgs];  // slots[0]: the callee's free slot before the arguments
        PyObject** const args = slots + 1;
        const size_t count = box(target, args);
        // From here on the row and its call record may go or move: the callable can change the table
        // (the cost record stays), so nothing below reads the record. The timed call is out of line
        // and marked unlikely, so the calls that are only counted pay one increment (laid out as a
        // ternary, the draw trampoline measured 10 % slower).
        PyObject* result;
        if (timedCost) [[unlikely]]
            result = SC_CallScriptTimed(*timedCost, callable, args, count);
        else
            result = SC_CallScriptCallable(callable, args, count);
        scope.scene.stage = SC_SceneStage::Result;
        Result value = values.defaultValue;
        finish(result, &value);
        Py_XDECREF(result);
        return value;
    });
}

// ---- callbacks by token ----------------------------------------------------------------------
// Every callback kind the host hands back a registration token for: the token's own call record
// holds the row's owner, enabled state, callable and boxed refCon (TokenRecords.h).
template <class Row>
auto SC_FindByToken(const SC_RowFamily<Row>& family, const void* token) {
    return [&family, token](auto*) SC_ALWAYS_INLINE { return &SCTestTable->TokenCall(family, token); };
}

// A kind the host hands back a token for, in one row: the family its rows are in, and its values.
template <class Row, class Result>
struct SC_TokenKind {
    const SC_RowFamily<Row>& family;
    SC_KindValues<Result> values;
};
template <class Row, class Result>
constexpr SC_TokenKind<Row, Result> SC_Kind(const SC_RowFamily<Row>& family, SC_KindValues<Result> values) {
    return {family, values};
}

template <class Row, class Result, class Box, class Finish>
SC_ALWAYS_INLINE inline Result SC_CallUser(const SC_TokenKind<Row, Result>& kind, const void* token, Box&& box,
                                           Finish&& finish) {
    return SC_CallScript(kind.values, SC_FindByToken(kind.family, token), std::forward<Box>(box),
                         std::forward<Finish>(finish));
}

// Both kinds of flight loop (the old callbacks and the flight-loop objects) hand their callable the
// same four arguments: (sinceLastCall, sinceLastFlightLoop, counter, refCon).
inline auto SC_BoxFlightLoop(float sinceLastCall, float sinceLastFlightLoop, int counter) {
    return [=](const SC_CallRecord& target, PyObject** args) {
        args[0] = SC_BoxFloat(sinceLastCall);
        args[1] = SC_BoxFloat(sinceLastFlightLoop);
        args[2] = SC_BoxInt(counter);
        args[3] = SC_BoxRowRefCon(target);
        return size_t{4};
    };
}

// ---- finishes for the common cases --------------------------------------------------------------
// A strict conversion of the result by one of the SC_ResultTo... converters, or none (the default
// stands). The converter is a template argument so that it is called directly, not through a pointer.
template <auto Convert>
auto SC_ConvertResult() {
    return [](PyObject* result, auto* value) {
        std::remove_pointer_t<decltype(value)> converted{};
        if (result && Convert(result, &converted)) *value = converted;
    };
}
inline auto SC_IgnoreResult() {
    return [](PyObject*, auto*) {};
}
