// XPLMDisplay for scripts: draw callbacks, key sniffers, simple windows, hot keys, and the screen and
// mouse queries. Draw callbacks, key sniffers and hot keys are registered with the host as their
// trampolines with the callable as reference value; windows get the three window trampolines and a
// null reference value, and are found again by their handle. Every window, hot-key and plugin handle
// crosses through the one handle converter at full width.
#include <Python.h>

#include <cstdint>
#include <utility>

#include "BindingSupport.h"
#include "CallbackTrampolines.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "WindowTrampolines.h"
#include "XPLMDisplay.h"

namespace {

constexpr const char* kModule = "XPLMDisplay";
constexpr const char* kError = "Parameter Error";
// What an unregistration answers when the host is not asked (another row still holds the callable).
constexpr int kNotAskedAnswer = 1;
constexpr size_t kDescriptionSize = 1024;

// A host call inside the guard; a caught failure is reported and the call answers the fallback.
template <class Result, class Call>
Result Guard(const char* function, Result fallback, Call&& call) {
    return SC_GuardedHostCall(kModule, function, kError, fallback, std::forward<Call>(call));
}
// The same for host functions without a result: int 1, or int 0 after a caught failure.
template <class Call>
PyObject* GuardVoid(const char* function, Call&& call) {
    return SC_Int(SC_GuardedHostVoidCall(kModule, function, kError, std::forward<Call>(call)) ? 1 : 0);
}

// The host's registrations, as the holds know them: a draw callback by its callable, phase and
// before flag; a key sniffer by its callable and before-windows flag; a hot key by its handle.
SC_HostRegistration HostDraw(PyObject* callable, int phase, int before) {
    return {SC_DrawFamily.id, callable, static_cast<intptr_t>(phase) * 2 + (before != 0), {}};
}
SC_HostRegistration HostSniffer(PyObject* callable, int beforeWindows) {
    return {SC_KeySnifferFamily.id, callable, beforeWindows != 0, {}};
}
SC_HostRegistration HostHotKey(void* hotKey) { return {SC_HotKeyFamily.id, hotKey, 0, {}}; }

bool AnyRowHoldsHotKey(void* hotKey) {
    return SCTestTable->AnyRowWhere(SC_HotKeyFamily,
                                    [hotKey](const _HotKeyCallbackTable& row) { return row.hotKeyId == hotKey; });
}

PyObject* BoxRefCon(void* refcon) { return PyLong_FromSsize_t(static_cast<Py_ssize_t>(reinterpret_cast<intptr_t>(refcon))); }
void* RefConPointer(long refCon) { return reinterpret_cast<void*>(static_cast<intptr_t>(refCon)); }

// ---- draw callbacks and key sniffers ------------------------------------------------------------

PyObject* PY_XPLMRegisterDrawCallback(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    int phase, before;
    long refCon;
    if (!PyArg_ParseTuple(args, "OOiil", &script, &callable, &phase, &before, &refCon)) return nullptr;
    return SC_Int(Guard("XPLMRegisterDrawCallback", 0, [&] {
        int result = XPLMRegisterDrawCallback(SC_DrawCallback, phase, before, callable);
        if (result) SC_HoldForHost(HostDraw(callable, phase, before), callable);
        if (SCTestTable) SCTestTable->SetDrawCallback(script, callable, refCon);
        return result;
    }));
}

// The host registration goes once no script holds the callable any more.
PyObject* PY_XPLMUnregisterDrawCallback(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    int phase, before;
    long refCon;  // not used
    if (!PyArg_ParseTuple(args, "OOiil", &script, &callable, &phase, &before, &refCon)) return nullptr;
    return SC_Int(Guard("XPLMUnregisterDrawCallback", 0, [&] {
        if (SCTestTable) SCTestTable->RemoveDrawCallback(script, callable);
        if (SCTestTable && SCTestTable->AnyRowHolds(SC_DrawFamily, callable)) return kNotAskedAnswer;
        int result = XPLMUnregisterDrawCallback(SC_DrawCallback, phase, before, callable);
        SC_ReleaseForHost(HostDraw(callable, phase, before));
        return result;
    }));
}

PyObject* PY_XPLMRegisterKeySniffer(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    int beforeWindows;
    long refCon;
    if (!PyArg_ParseTuple(args, "OOil", &script, &callable, &beforeWindows, &refCon)) return nullptr;
    return SC_Int(Guard("XPLMRegisterKeySniffer", 0, [&] {
        int result = XPLMRegisterKeySniffer(SC_KeySnifferCallback, beforeWindows, callable);
        if (result) SC_HoldForHost(HostSniffer(callable, beforeWindows), callable);
        if (SCTestTable) SCTestTable->SetKeySnifferCallback(script, callable, refCon);
        return result;
    }));
}

PyObject* PY_XPLMUnregisterKeySniffer(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    int beforeWindows;
    long refCon;  // not used
    if (!PyArg_ParseTuple(args, "OOil", &script, &callable, &beforeWindows, &refCon)) return nullptr;
    return SC_Int(Guard("XPLMUnregisterKeySniffer", 0, [&] {
        if (SCTestTable) SCTestTable->RemoveKeySnifferCallback(script, callable);
        if (SCTestTable && SCTestTable->AnyRowHolds(SC_KeySnifferFamily, callable)) return kNotAskedAnswer;
        int result = XPLMUnregisterKeySniffer(SC_KeySnifferCallback, beforeWindows, callable);
        SC_ReleaseForHost(HostSniffer(callable, beforeWindows));
        return result;
    }));
}

// ---- screen and mouse ---------------------------------------------------------------------------

// Two int out-values from the host, delivered by the out-list convention.
template <class HostCall>
PyObject* TwoInts(PyObject* args, const char* function, HostCall&& hostCall) {
    PyObject *first, *second;
    if (!PyArg_ParseTuple(args, "O&O&", SC_OutListConverter, &first, SC_OutListConverter, &second)) return nullptr;
    int a = 0, b = 0;
    if (!SC_GuardedHostVoidCall(kModule, function, kError, [&] { hostCall(first ? &a : nullptr, second ? &b : nullptr); }))
        return SC_Int(0);
    if (!SC_FillOutList(first, SC_Int(a)) || !SC_FillOutList(second, SC_Int(b))) return nullptr;
    return SC_Int(1);
}

PyObject* PY_XPLMGetScreenSize(PyObject*, PyObject* args) {
    return TwoInts(args, "XPLMGetScreenSize", [](int* w, int* h) { XPLMGetScreenSize(w, h); });
}

PyObject* PY_XPLMGetMouseLocation(PyObject*, PyObject* args) {
    return TwoInts(args, "XPLMGetMouseLocation", [](int* x, int* y) { XPLMGetMouseLocation(x, y); });
}

// ---- windows --------------------------------------------------------------------------------------

PyObject* PY_XPLMCreateWindow(PyObject*, PyObject* args) {
    PyObject *script, *draw, *key, *mouse;
    int left, top, right, bottom, visible;
    long refCon;  // parsed and not used: the window's reference value starts at 0
    if (!PyArg_ParseTuple(args, "OiiiiiOOOl", &script, &left, &top, &right, &bottom, &visible, &draw, &key, &mouse,
                          &refCon))
        return nullptr;
    return SC_HandleToPython(Guard("XPLMCreateWindow", XPLMWindowID(nullptr), [&] {
        XPLMWindowID window = XPLMCreateWindow(left, top, right, bottom, visible, SC_DrawWindowCallback,
                                               SC_KeyCallback, SC_MouseClickCallback, nullptr);
        if (SCTestTable) SCTestTable->SetWindowId(script, window, draw, key, mouse);
        return window;
    }));
}

// The row goes and the host window is destroyed, always.
PyObject* PY_XPLMDestroyWindow(PyObject*, PyObject* args) {
    PyObject* script;
    void* window;
    if (!PyArg_ParseTuple(args, "OO&", &script, SC_HandleConverter, &window)) return nullptr;
    return GuardVoid("XPLMDestroyWindow", [&] {
        if (SCTestTable) SCTestTable->RemoveWindowId(script, window);
        XPLMDestroyWindow(window);
    });
}

PyObject* PY_XPLMGetWindowGeometry(PyObject*, PyObject* args) {
    void* window;
    PyObject *left, *top, *right, *bottom;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&", SC_HandleConverter, &window, SC_OutListConverter, &left,
                          SC_OutListConverter, &top, SC_OutListConverter, &right, SC_OutListConverter, &bottom))
        return nullptr;
    int l = 0, t = 0, r = 0, b = 0;
    if (!SC_GuardedHostVoidCall(kModule, "XPLMGetWindowGeometry", kError, [&] {
            XPLMGetWindowGeometry(window, left ? &l : nullptr, top ? &t : nullptr, right ? &r : nullptr,
                                  bottom ? &b : nullptr);
        }))
        return SC_Int(0);
    if (!SC_FillOutList(left, SC_Int(l)) || !SC_FillOutList(top, SC_Int(t)) || !SC_FillOutList(right, SC_Int(r)) ||
        !SC_FillOutList(bottom, SC_Int(b)))
        return nullptr;
    return SC_Int(1);
}

PyObject* PY_XPLMSetWindowGeometry(PyObject*, PyObject* args) {
    void* window;
    int left, top, right, bottom;
    if (!PyArg_ParseTuple(args, "O&iiii", SC_HandleConverter, &window, &left, &top, &right, &bottom)) return nullptr;
    return GuardVoid("XPLMSetWindowGeometry", [&] { XPLMSetWindowGeometry(window, left, top, right, bottom); });
}

PyObject* PY_XPLMGetWindowIsVisible(PyObject*, PyObject* args) {
    void* window;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &window)) return nullptr;
    return SC_Int(Guard("XPLMGetWindowIsVisible", 0, [&] { return XPLMGetWindowIsVisible(window); }));
}

PyObject* PY_XPLMSetWindowIsVisible(PyObject*, PyObject* args) {
    void* window;
    int visible;
    if (!PyArg_ParseTuple(args, "O&i", SC_HandleConverter, &window, &visible)) return nullptr;
    return GuardVoid("XPLMSetWindowIsVisible", [&] { XPLMSetWindowIsVisible(window, visible); });
}

PyObject* PY_XPLMGetWindowRefCon(PyObject*, PyObject* args) {
    void* window;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &window)) return nullptr;
    return BoxRefCon(Guard("XPLMGetWindowRefCon", static_cast<void*>(nullptr), [&] { return XPLMGetWindowRefCon(window); }));
}

PyObject* PY_XPLMSetWindowRefCon(PyObject*, PyObject* args) {
    void* window;
    long refCon;
    if (!PyArg_ParseTuple(args, "O&l", SC_HandleConverter, &window, &refCon)) return nullptr;
    return GuardVoid("XPLMSetWindowRefCon", [&] { XPLMSetWindowRefCon(window, RefConPointer(refCon)); });
}

PyObject* PY_XPLMTakeKeyboardFocus(PyObject*, PyObject* args) {
    void* window;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &window)) return nullptr;
    return GuardVoid("XPLMTakeKeyboardFocus", [&] { XPLMTakeKeyboardFocus(window); });
}

PyObject* PY_XPLMBringWindowToFront(PyObject*, PyObject* args) {
    void* window;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &window)) return nullptr;
    return GuardVoid("XPLMBringWindowToFront", [&] { XPLMBringWindowToFront(window); });
}

PyObject* PY_XPLMIsWindowInFront(PyObject*, PyObject* args) {
    void* window;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &window)) return nullptr;
    return SC_Int(Guard("XPLMIsWindowInFront", 0, [&] { return XPLMIsWindowInFront(window); }));
}

// ---- hot keys ---------------------------------------------------------------------------------------

PyObject* PY_XPLMRegisterHotKey(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    unsigned char virtualKey;
    int flags;
    SC_Text description;
    long refCon;
    if (!PyArg_ParseTuple(args, "ObiO&Ol", &script, &virtualKey, &flags, SC_TextConverter, &description, &callable,
                          &refCon))
        return nullptr;
    return SC_HandleToPython(Guard("XPLMRegisterHotKey", XPLMHotKeyID(nullptr), [&] {
        XPLMHotKeyID hotKey = XPLMRegisterHotKey(static_cast<char>(virtualKey), flags, description.c_str,
                                                 SC_HotKeyCallback, callable);
        if (hotKey) SC_HoldForHost(HostHotKey(hotKey), callable);
        if (SCTestTable) SCTestTable->SetHotKeyCallback(script, hotKey, callable, refCon);
        return hotKey;
    }));
}

// The host registration goes once no script's row holds the hot key any more.
PyObject* PY_XPLMUnregisterHotKey(PyObject*, PyObject* args) {
    PyObject* script;
    void* hotKey;
    if (!PyArg_ParseTuple(args, "OO&", &script, SC_HandleConverter, &hotKey)) return nullptr;
    return GuardVoid("XPLMUnregisterHotKey", [&] {
        if (SCTestTable) SCTestTable->RemoveHotKeyCallback(script, hotKey);
        if (SCTestTable && AnyRowHoldsHotKey(hotKey)) return;
        XPLMUnregisterHotKey(hotKey);
        SC_ReleaseForHost(HostHotKey(hotKey));
    });
}

PyObject* PY_XPLMCountHotKeys(PyObject*, PyObject*) {
    return SC_Int(Guard("XPLMCountHotKeys", 0, [] { return XPLMCountHotKeys(); }));
}

PyObject* PY_XPLMGetNthHotKey(PyObject*, PyObject* args) {
    int index;
    if (!PyArg_ParseTuple(args, "i", &index)) return nullptr;
    return SC_HandleToPython(Guard("XPLMGetNthHotKey", XPLMHotKeyID(nullptr), [&] { return XPLMGetNthHotKey(index); }));
}

PyObject* PY_XPLMGetHotKeyInfo(PyObject*, PyObject* args) {
    void* hotKey;
    PyObject *virtualKeyOut, *flagsOut, *descriptionOut, *pluginOut;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&", SC_HandleConverter, &hotKey, SC_OutListConverter, &virtualKeyOut,
                          SC_OutListConverter, &flagsOut, SC_OutListConverter, &descriptionOut, SC_OutListConverter,
                          &pluginOut))
        return nullptr;
    char virtualKey = 0;
    XPLMKeyFlags flags = 0;
    char description[kDescriptionSize] = {};
    XPLMPluginID plugin = 0;
    if (!SC_GuardedHostVoidCall(kModule, "XPLMGetHotKeyInfo", kError, [&] {
            XPLMGetHotKeyInfo(hotKey, virtualKeyOut ? &virtualKey : nullptr, flagsOut ? &flags : nullptr,
                              descriptionOut ? description : nullptr, pluginOut ? &plugin : nullptr);
        }))
        return SC_Int(0);
    description[kDescriptionSize - 1] = '\0';
    // The virtual key as the host's signed char (-128 to 127).
    if (!SC_FillOutList(virtualKeyOut, SC_Int(static_cast<signed char>(virtualKey))) ||
        !SC_FillOutList(flagsOut, SC_Int(flags)) || !SC_FillOutList(descriptionOut, SC_TextToPython(description)) ||
        !SC_FillOutList(pluginOut, SC_Int(plugin)))
        return nullptr;
    return SC_Int(1);
}

PyObject* PY_XPLMSetHotKeyCombination(PyObject*, PyObject* args) {
    void* hotKey;
    unsigned char virtualKey;
    int flags;
    if (!PyArg_ParseTuple(args, "O&bi", SC_HandleConverter, &hotKey, &virtualKey, &flags)) return nullptr;
    return GuardVoid("XPLMSetHotKeyCombination",
                     [&] { XPLMSetHotKeyCombination(hotKey, static_cast<char>(virtualKey), flags); });
}

PyMethodDef XPLMDisplayMethods[] = {
    {"XPLMRegisterDrawCallback", PY_XPLMRegisterDrawCallback, METH_VARARGS, "Registers a Draw Call Back."},
    {"XPLMUnregisterDrawCallback", PY_XPLMUnregisterDrawCallback, METH_VARARGS, "Unregisters a Draw Call Back."},
    {"XPLMRegisterKeySniffer", PY_XPLMRegisterKeySniffer, METH_VARARGS, "Registers a Key Sniffer."},
    {"XPLMUnregisterKeySniffer", PY_XPLMUnregisterKeySniffer, METH_VARARGS, "Unregisters a Key Sniffer."},
    {"XPLMGetScreenSize", PY_XPLMGetScreenSize, METH_VARARGS, "Get Screen Size."},
    {"XPLMGetMouseLocation", PY_XPLMGetMouseLocation, METH_VARARGS, "Get Mouse Location."},
    {"XPLMCreateWindow", PY_XPLMCreateWindow, METH_VARARGS, "Creates a window."},
    {"XPLMDestroyWindow", PY_XPLMDestroyWindow, METH_VARARGS, "Destroys a window."},
    {"XPLMGetWindowGeometry", PY_XPLMGetWindowGeometry, METH_VARARGS, "Get window geometry."},
    {"XPLMSetWindowGeometry", PY_XPLMSetWindowGeometry, METH_VARARGS, "Set window geometry."},
    {"XPLMGetWindowIsVisible", PY_XPLMGetWindowIsVisible, METH_VARARGS, "Get Window is Visible."},
    {"XPLMSetWindowIsVisible", PY_XPLMSetWindowIsVisible, METH_VARARGS, "Set Window is Visible."},
    {"XPLMGetWindowRefCon", PY_XPLMGetWindowRefCon, METH_VARARGS, "Get the Window RefCon."},
    {"XPLMSetWindowRefCon", PY_XPLMSetWindowRefCon, METH_VARARGS, "Set the Window RefCon."},
    {"XPLMTakeKeyboardFocus", PY_XPLMTakeKeyboardFocus, METH_VARARGS, "Take the Keyboard Focus."},
    {"XPLMBringWindowToFront", PY_XPLMBringWindowToFront, METH_VARARGS, "Bring Window to Front."},
    {"XPLMIsWindowInFront", PY_XPLMIsWindowInFront, METH_VARARGS, "Is the Window in Front."},
    {"XPLMRegisterHotKey", PY_XPLMRegisterHotKey, METH_VARARGS, "Register Hot Key."},
    {"XPLMUnregisterHotKey", PY_XPLMUnregisterHotKey, METH_VARARGS, "Unregister Hot Key."},
    {"XPLMCountHotKeys", PY_XPLMCountHotKeys, METH_VARARGS, "Count the Hot Keys."},
    {"XPLMGetNthHotKey", PY_XPLMGetNthHotKey, METH_VARARGS, "Get Nth Hot Key."},
    {"XPLMGetHotKeyInfo", PY_XPLMGetHotKeyInfo, METH_VARARGS, "Get Hot Key Info."},
    {"XPLMSetHotKeyCombination", PY_XPLMSetHotKeyCombination, METH_VARARGS, "Set the Hot Key Combination."},
    {nullptr, nullptr, 0, nullptr},
};

const SC_IntConstant kDisplayConstants[] = {
    {"xplm_Phase_FirstScene", xplm_Phase_FirstScene},
    {"xplm_Phase_Terrain", xplm_Phase_Terrain},
    {"xplm_Phase_Airports", xplm_Phase_Airports},
    {"xplm_Phase_Vectors", xplm_Phase_Vectors},
    {"xplm_Phase_Objects", xplm_Phase_Objects},
    {"xplm_Phase_Airplanes", xplm_Phase_Airplanes},
    {"xplm_Phase_LastScene", xplm_Phase_LastScene},
    {"xplm_Phase_FirstCockpit", xplm_Phase_FirstCockpit},
    {"xplm_Phase_Panel", xplm_Phase_Panel},
    {"xplm_Phase_Gauges", xplm_Phase_Gauges},
    {"xplm_Phase_Window", xplm_Phase_Window},
    {"xplm_Phase_LastCockpit", xplm_Phase_LastCockpit},
    {"xplm_MouseDown", xplm_MouseDown},
    {"xplm_MouseDrag", xplm_MouseDrag},
    {"xplm_MouseUp", xplm_MouseUp},
};

PyModuleDef XPLMDisplayModule = SC_MODULE_DEFINITION("XPLMDisplay", XPLMDisplayMethods);

}  // namespace

void initXPLMDisplay() { SC_RegisterModule(&XPLMDisplayModule, kDisplayConstants); }
