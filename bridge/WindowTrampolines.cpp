#include "WindowTrampolines.h"

#include <cstdint>

#include "CallPath.h"

namespace {

// A window without a row, or whose script is disabled, answers 0; a failed call the kind's default.
constexpr SC_KindValues<int> kDrawKind{1, 0, 0, "Cannot find method DrawWindowCallback\n",
                                       SC_CostKind::WindowDraw, "window draw callback"};
constexpr SC_KindValues<int> kKeyKind{1, 0, 0, "Cannot find method KeyCallback\n",
                                      SC_CostKind::WindowKey, "window key callback"};
constexpr SC_KindValues<int> kMouseKind{0, 0, 0, "Cannot find method MouseClickCallback\n",
                                        SC_CostKind::WindowMouse, "window mouse click callback"};
constexpr int kDraw = 0, kKey = 1, kMouseClick = 2;  // the kinds' numbers in the window rows
// A modern window's optional kinds: no callable (or no enabled owner) is the default cursor, a wheel
// turn and a right click not taken.
constexpr SC_KindValues<int> kCursorKind{xplm_CursorDefault, xplm_CursorDefault, xplm_CursorDefault,
                                         "Cannot find method CursorCallback\n", SC_CostKind::WindowCursor,
                                         "window cursor callback"};
constexpr SC_KindValues<int> kWheelKind{0, 0, 0, "Cannot find method MouseWheelCallback\n", SC_CostKind::WindowMouse,
                                        "window mouse wheel callback"};
constexpr SC_KindValues<int> kRightClickKind{0, 0, 0, "Cannot find method RightClickCallback\n",
                                             SC_CostKind::WindowMouse, "window right click callback"};

// Windows by handle: the host calls every window's trampolines with the window handle, and the last
// row of that window leads to the kind's callable and its owner.
auto FindByWindow(int kind, XPLMWindowID window) {
    return [kind, window](int*) SC_ALWAYS_INLINE { return &SCTestTable->FindWindowCall(kind, window); };
}

// For the kinds a modern window may leave without a callable: none is the kind's not-found answer,
// without Python and without an error.
auto FindOptionalByWindow(int kind, XPLMWindowID window) {
    return [kind, window](int*) SC_ALWAYS_INLINE -> const SC_CallRecord* {
        const SC_CallRecord& record = SCTestTable->FindWindowCall(kind, window);
        return record.callable ? &record : nullptr;
    };
}

// The window handle at full width: the row's int, boxed when it was recorded, else a new one.
PyObject* BoxWindow(const SC_CallRecord& target, XPLMWindowID window) {
    return target.boxedValue ? SC_Boxed(target.boxedValue) : SC_HandleToPython(window);
}
PyObject* BoxRefCon(void* refcon) { return SC_BoxRefCon(reinterpret_cast<intptr_t>(refcon)); }

// A click, left or right: (window, x, y, status, refCon).
auto BoxClick(XPLMWindowID window, int x, int y, XPLMMouseStatus status, void* refcon) {
    return [=](const SC_CallRecord& target, PyObject** args) {
        args[0] = BoxWindow(target, window);
        args[1] = SC_BoxInt(x);
        args[2] = SC_BoxInt(y);
        args[3] = SC_BoxInt(status);
        args[4] = BoxRefCon(refcon);
        return size_t{5};
    };
}
PyObject* BoxSignedChar(char value) { return SC_BoxInt(static_cast<signed char>(value)); }

}  // namespace

int CallUserDrawWindowCallback(XPLMWindowID inWindowID, void* inRefcon) {
    return SC_CallScript(
        kDrawKind, FindByWindow(kDraw, inWindowID),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = BoxWindow(target, inWindowID);
            args[1] = BoxRefCon(inRefcon);
            return size_t{2};
        },
        SC_IgnoreResult());
}

int CallUserKeyCallback(XPLMWindowID inWindowID, char inKey, XPLMKeyFlags inFlags, char inVirtualKey,
                        void* inRefcon, int losingFocus) {
    return SC_CallScript(
        kKeyKind, FindByWindow(kKey, inWindowID),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = BoxWindow(target, inWindowID);
            args[1] = BoxSignedChar(inKey);
            args[2] = SC_BoxInt(inFlags);
            args[3] = BoxSignedChar(inVirtualKey);
            args[4] = BoxRefCon(inRefcon);
            args[5] = SC_BoxInt(losingFocus);
            return size_t{6};
        },
        SC_IgnoreResult());
}

// An answer that does not convert is printed, and the default (0) stands.
int CallUserMouseClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return SC_CallScript(kMouseKind, FindByWindow(kMouseClick, inWindowID), BoxClick(inWindowID, x, y, inMouse, inRefcon),
                         SC_ConvertResult<SC_ResultToInt>());
}

XPLMCursorStatus CallUserCursorCallback(XPLMWindowID inWindowID, int x, int y, void* inRefcon) {
    return SC_CallScript(
        kCursorKind, FindOptionalByWindow(kSC_WindowCursorKind, inWindowID),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = BoxWindow(target, inWindowID);
            args[1] = SC_BoxInt(x);
            args[2] = SC_BoxInt(y);
            args[3] = BoxRefCon(inRefcon);
            return size_t{4};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

int CallUserMouseWheelCallback(XPLMWindowID inWindowID, int x, int y, int wheel, int clicks, void* inRefcon) {
    return SC_CallScript(
        kWheelKind, FindOptionalByWindow(kSC_WindowWheelKind, inWindowID),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = BoxWindow(target, inWindowID);
            args[1] = SC_BoxInt(x);
            args[2] = SC_BoxInt(y);
            args[3] = SC_BoxInt(wheel);
            args[4] = SC_BoxInt(clicks);
            args[5] = BoxRefCon(inRefcon);
            return size_t{6};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

int CallUserRightClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return SC_CallScript(kRightClickKind, FindOptionalByWindow(kSC_WindowRightClickKind, inWindowID),
                         BoxClick(inWindowID, x, y, inMouse, inRefcon), SC_ConvertResult<SC_ResultToInt>());
}

XPLMCursorStatus SC_CursorCallback(XPLMWindowID inWindowID, int x, int y, void* inRefcon) {
    return CallUserCursorCallback(inWindowID, x, y, inRefcon);
}

int SC_MouseWheelCallback(XPLMWindowID inWindowID, int x, int y, int wheel, int clicks, void* inRefcon) {
    return CallUserMouseWheelCallback(inWindowID, x, y, wheel, clicks, inRefcon);
}

int SC_RightClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return CallUserRightClickCallback(inWindowID, x, y, inMouse, inRefcon);
}

void SC_DrawWindowCallback(XPLMWindowID inWindowID, void* inRefcon) { CallUserDrawWindowCallback(inWindowID, inRefcon); }

void SC_KeyCallback(XPLMWindowID inWindowID, char inKey, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon,
                    int losingFocus) {
    CallUserKeyCallback(inWindowID, inKey, inFlags, inVirtualKey, inRefcon, losingFocus);
}

int SC_MouseClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return CallUserMouseClickCallback(inWindowID, x, y, inMouse, inRefcon);
}
