// The rows of the eight callback kinds a script registers with the host through the trampolines:
// flight loop, draw, key sniffer, hot key, shared data, menu, camera control, planes available.
//
// A row names the script's callable and the script's own reference value. The host is handed the
// callable's registration token (HostRegistrations.h), which leads the trampolines back to the row.
// The reference value never changes for a row, so it is boxed once, when the row is recorded, and
// every call hands the same Python int on.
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
    SC_Ref boxedRefCon;
};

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
    // Boxing can only fail for want of memory; the trampoline then boxes at each call instead.
    row.boxedRefCon = SC_Ref::Stolen(PyLong_FromSsize_t(static_cast<Py_ssize_t>(refCon)));
    if (!row.boxedRefCon) PyErr_Clear();
    return row;
}

// What a callback row is found by: its callable (the one the host's token stands for).
template <class Row>
const void* SC_CallbackKey(const Row& row) {
    return row.callback.get();
}
