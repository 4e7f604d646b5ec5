// The rows of what a script puts in today's world: the things it owns (instances, loaded objects, map
// layers, sounds playing) and the callbacks that come with them (map creation hooks, the five callables
// of a map layer, a sound's completion, an object loaded in the background, a library lookup's
// enumerator).
//
// One row type serves them all: what the row is found by (`key`), the host's handle it is for, and what
// the row keeps alive for the host (a sound's samples). Rows that the host calls back through carry a
// registration token as their key (TokenRecords.h), taken when the row is made and given back when it
// goes, so a callback the host makes after the script stopped leads nowhere. A map layer's five kinds
// are five families keyed by the layer row's token: the host hands every callable of a layer the same
// reference value.
#pragma once

#include <Python.h>

#include <cstdint>

#include "CallbackRows.h"
#include "TokenRecords.h"

struct _WorldRow : SC_CallbackRow {
    const void* key = nullptr;    // a token, or the host's handle for rows nothing calls back through
    void* handle = nullptr;       // the instance, object, layer or sound channel
    SC_OwnedToken token;          // the row's own token (0: none)
    int count = 0;                // an instance's number of data items
    SC_Ref held;                  // what the host reads while the row lives (a sound's samples)
};

inline const void* SC_WorldKey(const _WorldRow& row) { return row.key; }

// A row for (callable or null, refCon) found by key.
inline _WorldRow SC_MakeWorldRow(PyObject* callback, intptr_t refCon, const void* key) {
    _WorldRow row;
    if (callback) row.callback = SC_Ref::Borrowed(callback);
    row.refCon = refCon;
    SC_RowBoxedRefCon(row);
    row.key = key;
    return row;
}
