// Int out-values from one host call, delivered by the out-list convention, shared by the modules
// whose getters fill several ints at once (window and avionics geometry, the mouse).
#pragma once

#include <cstddef>

#include "WrapperStyle.h"

// The host gets no place for a None; host(places) makes the call with places[i] for out[i]. 1, or 0
// when the guard caught a failure (the lists are then left as they were).
template <size_t N, class Host>
PyObject* SC_IntsOut(const SC_Call& call, const SC_OutList (&out)[N], Host&& host) {
    int values[N] = {};
    int* places[N];
    for (size_t i = 0; i < N; ++i) places[i] = out[i] ? &values[i] : nullptr;
    if (!SC_GuardVoid(call, [&] { host(places); })) return SC_Int(0);
    for (size_t i = 0; i < N; ++i)
        if (!SC_FillOutList(out[i], SC_Int(values[i]))) return nullptr;
    return SC_Int(1);
}

// Four: a rectangle (left, top, right, bottom) of a handle's.
template <void (*Host)(void*, int*, int*, int*, int*)>
PyObject* SC_RectangleOut(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle handle, SC_OutList left, SC_OutList top, SC_OutList right, SC_OutList bottom) {
        return SC_IntsOut(call, {left, top, right, bottom},
                          [&](int* const* at) { Host(handle, at[0], at[1], at[2], at[3]); });
    });
}
