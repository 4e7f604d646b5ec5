#include "WindowTrampolines.h"

#include <cstdint>

#include "CallScript.h"
#include "EntryGuard.h"
#include "LogFiles.h"

namespace {

constexpr int kNotFound = 0;

struct WindowKind {
    int kind;  // 0 draw, 1 key, 2 mouse click
    int fallback;
    const char* missingLine;
};
constexpr WindowKind kDrawKind{0, 1, "Cannot find method DrawWindowCallback\n"};
constexpr WindowKind kKeyKind{1, 1, "Cannot find method KeyCallback\n"};
constexpr WindowKind kMouseKind{2, 0, "Cannot find method MouseClickCallback\n"};

// The callable of a window event and its owner; when there is nothing to call, `answer` is what the
// host gets.
struct WindowTarget {
    PyObject* callable = nullptr;
    PyObject* owner = nullptr;
    PyObject* boxedWindow = nullptr;  // the row's boxed handle (borrowed), or null
    int answer = kNotFound;
};

WindowTarget FindTarget(const WindowKind& kind, XPLMWindowID window) {
    WindowTarget target;
    PyObject* callable = nullptr;
    const _SC_ScriptEntry* owner = SCTestTable->FindWindowTarget(kind.kind, window, &callable, &target.boxedWindow);
    if (!owner || !owner->enabled) return target;
    if (!callable) {
        SC_PrintPythonError();
        SC_WriteToLog(kind.missingLine);
        target.answer = kind.fallback;
        return target;
    }
    target.callable = callable;
    target.owner = owner->scriptId;
    target.answer = kind.fallback;
    return target;
}

// The window handle at full width: the row's int, boxed when it was recorded, else a new one.
PyObject* BoxWindow(const WindowTarget& target, XPLMWindowID window) {
    return target.boxedWindow ? SC_Boxed(target.boxedWindow) : SC_HandleToPython(window);
}
PyObject* BoxRefCon(void* refcon) { return SC_BoxRefCon(reinterpret_cast<intptr_t>(refcon)); }
PyObject* BoxSignedChar(char value) { return SC_BoxInt(static_cast<signed char>(value)); }

}  // namespace

int CallUserDrawWindowCallback(XPLMWindowID inWindowID, void* inRefcon) {
    return SC_Enter(kNotFound, [&] {
        WindowTarget target = FindTarget(kDrawKind, inWindowID);
        if (!target.callable) return target.answer;
        SC_CallHold hold(target.callable, target.owner);
        PyObject* args[] = {BoxWindow(target, inWindowID), BoxRefCon(inRefcon)};
        Py_XDECREF(SC_CallScriptCallable(target.callable, args, 2));
        return kDrawKind.fallback;
    });
}

int CallUserKeyCallback(XPLMWindowID inWindowID, char inKey, XPLMKeyFlags inFlags, char inVirtualKey,
                        void* inRefcon, int losingFocus) {
    return SC_Enter(kNotFound, [&] {
        WindowTarget target = FindTarget(kKeyKind, inWindowID);
        if (!target.callable) return target.answer;
        SC_CallHold hold(target.callable, target.owner);
        PyObject* args[] = {BoxWindow(target, inWindowID), BoxSignedChar(inKey),  SC_BoxInt(inFlags),
                            BoxSignedChar(inVirtualKey), BoxRefCon(inRefcon), SC_BoxInt(losingFocus)};
        Py_XDECREF(SC_CallScriptCallable(target.callable, args, 6));
        return kKeyKind.fallback;
    });
}

int CallUserMouseClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return SC_Enter(kNotFound, [&] {
        WindowTarget target = FindTarget(kMouseKind, inWindowID);
        if (!target.callable) return target.answer;
        SC_CallHold hold(target.callable, target.owner);
        PyObject* args[] = {BoxWindow(target, inWindowID), SC_BoxInt(x), SC_BoxInt(y), SC_BoxInt(inMouse),
                            BoxRefCon(inRefcon)};
        PyObject* result = SC_CallScriptCallable(target.callable, args, 5);
        int answer = kMouseKind.fallback;
        if (result) {
            int value = 0;
            if (SC_ResultToInt(result, &value)) answer = value;  // one that does not convert is printed
            Py_DECREF(result);
        }
        return answer;
    });
}

void SC_DrawWindowCallback(XPLMWindowID inWindowID, void* inRefcon) { CallUserDrawWindowCallback(inWindowID, inRefcon); }

void SC_KeyCallback(XPLMWindowID inWindowID, char inKey, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon,
                    int losingFocus) {
    CallUserKeyCallback(inWindowID, inKey, inFlags, inVirtualKey, inRefcon, losingFocus);
}

int SC_MouseClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return CallUserMouseClickCallback(inWindowID, x, y, inMouse, inRefcon);
}
