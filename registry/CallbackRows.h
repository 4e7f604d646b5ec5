// The rows of the eight callback kinds a script registers with the host through the trampolines:
// flight loop, draw, key sniffer, hot key, shared data, menu, camera control, planes available.
//
// A row names the script's callable and the script's own reference value. The host is handed the
// callable's registration token (HostRegistrations.h), which leads the trampolines back to the row.
// The reference value never changes for a row, so it is boxed once, when the row is recorded, and
// every call hands the same Python int on. Boxing can only fail for want of memory; the row is then
// boxed again when a call needs it (SC_RowBoxedRefCon), so the box is a cache the row may fill
// late, and mutable for that.
#pragma once

#include <Python.h>

#include <cstdint>

#include "PyRef.h"

// The row every callback kind shares. The named row types stay distinct types (a family's rows
// cannot be handed to another family), and hot keys and menus add the host's handle they are
// removed by.
struct SC_CallbackRow {
    SC_Ref callback;
    intptr_t refCon = 0;
    mutable SC_Ref boxedRefCon;
};

// The box of a row value: kept, or made again when it is missing. Null when boxing fails again
// (no Python error is left set).
template <class Box, class Value>
PyObject* SC_RowBox(SC_Ref& box, Box make, Value value) {
    if (!box) {
        box = SC_Ref::Stolen(make(value));
        if (!box) PyErr_Clear();
    }
    return box.get();
}

inline PyObject* SC_BoxRefConValue(intptr_t refCon) { return PyLong_FromSsize_t(static_cast<Py_ssize_t>(refCon)); }

// The row's refCon as its Python int (borrowed from the row), or null.
inline PyObject* SC_RowBoxedRefCon(const SC_CallbackRow& row) {
    return SC_RowBox(row.boxedRefCon, SC_BoxRefConValue, row.refCon);
}

struct _FlightLoopCallbackTable : SC_CallbackRow {};
struct _DrawCallbackTable : SC_CallbackRow {};
struct _KeySnifferCallbackTable : SC_CallbackRow {};
struct _HotKeyCallbackTable : SC_CallbackRow {
    void* hotKeyId = nullptr;
};
struct _SharedDataCallbackTable : SC_CallbackRow {};
struct _MenuCallbackTable : SC_CallbackRow {
    void* menuId = nullptr;
};
struct _CameraControlCallbackTable : SC_CallbackRow {};
struct _PlanesAvailableTable : SC_CallbackRow {};

// A row of any of the kinds above for (callable, refCon), with its own references to both.
template <class Row>
Row SC_MakeCallbackRow(PyObject* callback, intptr_t refCon) {
    Row row;
    row.callback = SC_Ref::Borrowed(callback);
    row.refCon = refCon;
    SC_RowBoxedRefCon(row);
    return row;
}

// What a callback row is found by: its callable (the one the host's token stands for).
template <class Row>
const void* SC_CallbackKey(const Row& row) {
    return row.callback.get();
}
