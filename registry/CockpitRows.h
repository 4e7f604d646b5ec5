// The rows of the cockpit's callbacks: avionics devices (the simulator's own screens a script hooks
// into, and devices a script creates) and the plugin's error callback.
//
// An avionics registration hands the host one reference value for all of its callbacks, and the
// callbacks are given nothing else to tell the registration by (no device handle): so the host is
// handed a registration token (TokenRecords.h), and each callback kind finds its callable through the
// table's map by (kind, token), as windows are found by (kind, handle). A token outlives its row
// safely: a call with it after the row went finds no owner and enters no Python.
#pragma once

#include <cstdint>

#include "CallbackRows.h"
#include "TokenRecords.h"

// The callback kinds of an avionics row, in the order of the host's structures (a hook's before and
// after, then the input callbacks both structures share, then a created device's own).
enum SC_AvionicsKind : int {
    kSC_AvionicsBefore = 0,
    kSC_AvionicsAfter,
    kSC_AvionicsBezelClick,
    kSC_AvionicsBezelRightClick,
    kSC_AvionicsBezelScroll,
    kSC_AvionicsBezelCursor,
    kSC_AvionicsScreenTouch,
    kSC_AvionicsScreenRightTouch,
    kSC_AvionicsScreenScroll,
    kSC_AvionicsScreenCursor,
    kSC_AvionicsKeyboard,
    kSC_AvionicsBezelDraw,
    kSC_AvionicsScreenDraw,
    kSC_AvionicsBrightness,
    kSC_AvionicsKinds
};

// One registration: a hook on a built-in device or a created device, its host handle, its token and
// the script's callables by kind (null where the script gave None). The row's callback is unused.
struct _AvionicsTable : SC_CallbackRow {
    void* handle = nullptr;
    bool created = false;  // XPLMCreateAvionicsEx's (destroyed) rather than a hook (unregistered)
    SC_OwnedToken token;  // the row's own: given back with the row
    SC_Ref callables[kSC_AvionicsKinds];
};

// The script's error callback: one per script (a new one replaces it), called with every message.
struct _ErrorCallbackTable : SC_CallbackRow {
    SC_OwnedToken token;  // the row's own: given back with the row
};
