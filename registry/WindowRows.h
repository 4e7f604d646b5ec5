// The row of a window a script created: the host's window handle and the script's callables for it.
// The host calls every window's trampolines with a null reference value, so the handle is what leads
// back to the script. Callables are selected by a kind number: 0 draw, 1 key, 2 mouse click, 3 and
// 4 the two extras (filled by SetWindowIdEx, and for a modern window its cursor and wheel callables),
// 5 a modern window's right click. A modern window's optional callables may be null.
#pragma once

#include "PyRef.h"

struct _DrawWindowCallbackTable {
    void* windowId = nullptr;
    SC_Ref drawCallback;        // kind 0
    SC_Ref keyCallback;         // kind 1
    SC_Ref mouseClickCallback;  // kind 2
    SC_Ref extraCallback1;      // kind 3
    SC_Ref extraCallback2;      // kind 4
    SC_Ref rightClickCallback;  // kind 5
    SC_Ref boxedWindow;         // windowId as a Python int, boxed once when the row is recorded
};

constexpr int kSC_WindowKinds = 6;
// A modern window's kinds beyond the first three.
constexpr int kSC_WindowCursorKind = 3, kSC_WindowWheelKind = 4, kSC_WindowRightClickKind = 5;

// The callable of a kind, or null for a kind outside 0 to 5.
inline PyObject* SC_WindowCallable(const _DrawWindowCallbackTable& row, int kind) {
    switch (kind) {
        case 0: return row.drawCallback.get();
        case 1: return row.keyCallback.get();
        case 2: return row.mouseClickCallback.get();
        case 3: return row.extraCallback1.get();
        case 4: return row.extraCallback2.get();
        case 5: return row.rightClickCallback.get();
        default: return nullptr;
    }
}
