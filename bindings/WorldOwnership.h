// What a script owns in today's world (instances, loaded objects, map layers, sounds playing), recorded
// in its rows so that what it did not give back is given back when it stops.
#pragma once

#include <Python.h>

#include <cstdint>

#include "ScriptorionClass.h"

// Records that the script owns the host's handle (found by the handle itself). False when there is no
// table (the scripts are stopping): the caller then gives the handle back at once.
bool SC_OwnWorldHandle(const SC_RowFamily<_WorldRow>& family, PyObject* script, void* handle, int count = 0);
// The script's row for the handle is removed; false when it had none (nothing was the script's).
bool SC_DisownWorldHandle(const SC_RowFamily<_WorldRow>& family, PyObject* script, void* handle);
// The row any script holds for the handle, or null.
const _WorldRow* SC_WorldRowOf(const SC_RowFamily<_WorldRow>& family, const void* key);
// A new row with a token of its own for the callable (null: none) and refCon; answers the token, or 0
// when there is no table.
intptr_t SC_AddTokenRow(const SC_RowFamily<_WorldRow>& family, PyObject* script, PyObject* callable, intptr_t refCon);
// Removes the script's row of the family keyed by the token.
void SC_DropTokenRow(const SC_RowFamily<_WorldRow>& family, PyObject* script, intptr_t token);

// Everything the script still owns in the world goes back to the host: its sounds stop, its map
// layers and instances are destroyed, its objects unloaded, and no callback of its is called for them.
void SC_ReleaseWorldLeftovers(PyObject* script);
