// XPLMDisplay for scripts: draw callbacks, key sniffers, simple windows, hot keys, and the screen and
// mouse queries. Draw callbacks, key sniffers and hot keys are registered with the host as their
// trampolines with the callable's registration token as reference value; windows get the three
// window trampolines and a null reference value, and are found again by their handle. Every window,
// hot-key and plugin handle crosses through the one handle converter at full width. Modern windows
// get the same three trampolines and the cursor, wheel and right-click ones, with the script's refCon
// as the window's reference value (so XPLMGetWindowRefCon reads it, and every callable gets it back
// last).
#include <Python.h>

#include <cstddef>
#include <cstdint>

#include "AvionicsWrappers.h"
#include "CallScript.h"
#include "CallbackTrampolines.h"
#include "ConstantTables.h"
#include "ErrorScene.h"
#include "HostRegistrations.h"
#include "IntOutLists.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "WindowTrampolines.h"
#include "WrapperStyle.h"
#include "XPLMDisplay.h"

namespace {

// Each wrapper below builds its SC_Call from this one value, so the module name and the default
// error word stay the same throughout. The module definition at the end takes its name from here
// too.
constexpr SC_ModuleStyle kStyle{"XPLMDisplay", "Parameter Error"};
// What an unregistration answers when the host is not asked (another row still holds the callable).
constexpr int kNotAskedAnswer = 1;
// XPLMGetHotKeyInfo takes no buffer length, so this size is the only bound on the description. It
// must stay above the longest text the host may write.
constexpr size_t kDescriptionSize = 1024;

// The host's registrations, as the tokens know them: a draw callback by its callable, phase and
// before flag; a key sniffer by its callable and before-windows flag; a hot key by its handle.
SC_HostRegistration HostDraw(PyObject* callable, int phase, int before) {
    // Phase and flag are packed into one number: phase 25 gives 50 without the before flag and 51
    // with it, so two registrations differing in either never share a value. Any non-zero flag
    // counts as 1. Registering and unregistering must both build the value here, or the release
    // would not name the registration that was kept. Widening comes before the multiplication so
    // that a large phase does not overflow an int where pointers are 64 bits wide.
    return {SC_DrawFamily.id, callable, static_cast<intptr_t>(phase) * 2 + (before != 0), {}};
}
// The flag is reduced to 0 or 1, so a script that registers with 1 and unregisters with 5 still
// names the same registration.
SC_HostRegistration HostSniffer(PyObject* callable, int beforeWindows) {
    return {SC_KeySnifferFamily.id, callable, beforeWindows != 0, {}};
}
// The handle is the key, not the callable, because unregistering a hot key is given only the
// script and the handle.
SC_HostRegistration HostHotKey(void* hotKey) { return {SC_HotKeyFamily.id, hotKey, 0, {}}; }

// Looks through the rows of all scripts for the handle. SCTestTable is dereferenced without a
// test, so a caller must check it first, as PY_XPLMUnregisterHotKey does.
bool AnyRowHoldsHotKey(void* hotKey) {
    return SCTestTable->AnyRowWhere(SC_HotKeyFamily,
                                    [hotKey](const _HotKeyCallbackTable& row) { return row.hotKeyId == hotKey; });
}

// The pointer is read as a signed integer, so a refCon of -1 comes back to the script as -1 and
// not as the largest unsigned value.
PyObject* BoxRefCon(void* refcon) { return PyLong_FromSsize_t(static_cast<Py_ssize_t>(reinterpret_cast<intptr_t>(refcon))); }
// The inverse of BoxRefCon. Going through intptr_t extends the sign where long is narrower than a
// pointer, as on 64-bit Windows, which keeps negative numbers intact on the way there and back.
void* RefConPointer(long refCon) { return reinterpret_cast<void*>(static_cast<intptr_t>(refCon)); }

// ---- draw callbacks and key sniffers ------------------------------------------------------------

PyObject* PY_XPLMRegisterDrawCallback(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterDrawCallback");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, PyObject* callable, int phase, int before, long refCon) {
        return SC_Int(SC_Guard(call, 0, [&] {
            SC_HostTokenClaim token(SC_DrawFamily.id, callable);
            int result = XPLMRegisterDrawCallback(SC_DrawCallback, phase, before, token.RefCon());
            if (result) token.Keep(HostDraw(callable, phase, before));
            if (SCTestTable) SCTestTable->SetDrawCallback(script, callable, refCon);
            return result;
        }));
    });
}

// The host registration goes once no script holds the callable any more.
PyObject* PY_XPLMUnregisterDrawCallback(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnregisterDrawCallback");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, PyObject* callable, int phase, int before, long /*refCon*/) {
        return SC_Int(SC_Guard(call, 0, [&] {
            if (SCTestTable && !SCTestTable->RemoveDrawCallback(script, callable))
                SC_ReportUnmatchedUnregistration(call.function);
            if (SCTestTable && SCTestTable->AnyRowHolds(SC_DrawFamily, callable)) return kNotAskedAnswer;
            int result =
                XPLMUnregisterDrawCallback(SC_DrawCallback, phase, before, SC_HostRefConOf(SC_DrawFamily.id, callable));
            SC_ReleaseForHost(HostDraw(callable, phase, before));
            return result;
        }));
    });
}

PyObject* PY_XPLMRegisterKeySniffer(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterKeySniffer");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, PyObject* callable, int beforeWindows, long refCon) {
        return SC_Int(SC_Guard(call, 0, [&] {
            SC_HostTokenClaim token(SC_KeySnifferFamily.id, callable);
            int result = XPLMRegisterKeySniffer(SC_KeySnifferCallback, beforeWindows, token.RefCon());
            if (result) token.Keep(HostSniffer(callable, beforeWindows));
            if (SCTestTable) SCTestTable->SetKeySnifferCallback(script, callable, refCon);
            return result;
        }));
    });
}

PyObject* PY_XPLMUnregisterKeySniffer(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnregisterKeySniffer");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, PyObject* callable, int beforeWindows, long /*refCon*/) {
        return SC_Int(SC_Guard(call, 0, [&] {
            if (SCTestTable && !SCTestTable->RemoveKeySnifferCallback(script, callable))
                SC_ReportUnmatchedUnregistration(call.function);
            if (SCTestTable && SCTestTable->AnyRowHolds(SC_KeySnifferFamily, callable)) return kNotAskedAnswer;
            int result = XPLMUnregisterKeySniffer(SC_KeySnifferCallback, beforeWindows,
                                                  SC_HostRefConOf(SC_KeySnifferFamily.id, callable));
            SC_ReleaseForHost(HostSniffer(callable, beforeWindows));
            return result;
        }));
    });
}

// ---- screen and mouse ---------------------------------------------------------------------------

// Two int out-values from the host.
template <void (*Host)(int*, int*)>
PyObject* TwoInts(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs, [&](SC_OutList first, SC_OutList second) {
        return SC_IntsOut(call, {first, second}, [](int* const* at) { Host(at[0], at[1]); });
    });
}

PyObject* PY_XPLMGetScreenSize(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return TwoInts<XPLMGetScreenSize>(kStyle.Call("XPLMGetScreenSize"), args, nargs);
}

PyObject* PY_XPLMGetMouseLocation(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return TwoInts<XPLMGetMouseLocation>(kStyle.Call("XPLMGetMouseLocation"), args, nargs);
}

// ---- windows --------------------------------------------------------------------------------------

// The script's refCon is taken and not used: the window's reference value starts at 0.
PyObject* PY_XPLMCreateWindow(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCreateWindow");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, int left, int top, int right, int bottom, int visible, PyObject* draw,
                       PyObject* key, PyObject* mouse, long /*refCon*/) {
        return SC_HandleToPython(SC_Guard(call, XPLMWindowID(nullptr), [&] {
            XPLMWindowID window = XPLMCreateWindow(left, top, right, bottom, visible, SC_DrawWindowCallback,
                                                   SC_KeyCallback, SC_MouseClickCallback, nullptr);
            if (SCTestTable) SCTestTable->SetWindowId(script, window, draw, key, mouse);
            return window;
        }));
    });
}

// The row goes and the host window is destroyed, always.
PyObject* PY_XPLMDestroyWindow(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDestroyWindow");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle window) {
        return SC_Done(call, [&] {
            if (SCTestTable) SCTestTable->RemoveWindowId(script, window);
            XPLMDestroyWindow(window);
        });
    });
}

PyObject* PY_XPLMGetWindowGeometry(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetWindowGeometry");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle window, SC_OutList left, SC_OutList top, SC_OutList right, SC_OutList bottom) {
        return SC_IntsOut(call, {left, top, right, bottom},
                       [&](int* const* at) { XPLMGetWindowGeometry(window, at[0], at[1], at[2], at[3]); });
    });
}

// The reference value is the script's own signed number, not a handle.
PyObject* PY_XPLMGetWindowRefCon(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetWindowRefCon");
    return SC_Wrap(call, args, nargs, [&](SC_Handle window) {
        // A caught failure gives a null pointer and so the number 0, which a script cannot tell
        // from a reference value that really is 0.
        return BoxRefCon(SC_Guard(call, static_cast<void*>(nullptr), [&] { return XPLMGetWindowRefCon(window); }));
    });
}

PyObject* PY_XPLMSetWindowRefCon(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetWindowRefCon");
    return SC_Wrap(call, args, nargs, [&](SC_Handle window, long refCon) {
        // A window has a single reference value, so on a modern window this replaces the refCon
        // given at creation. PY_XPLMGetWindowRefCon reads the new number back unchanged.
        return SC_Done(call, [&] { XPLMSetWindowRefCon(window, RefConPointer(refCon)); });
    });
}

// ---- modern windows ---------------------------------------------------------------------------------

// Every trampoline goes to the host, whether the script gave the optional callable or not: the
// trampoline answers the default for a kind without one.
PyObject* PY_XPLMCreateWindowEx(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCreateWindowEx");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, int left, int top, int right, int bottom, int visible, SC_Callable draw,
                       SC_Callable click, SC_Callable key, SC_OptionalCallable cursor, SC_OptionalCallable wheel,
                       long refCon, int decoration, int layer, SC_OptionalCallable rightClick) {
        return SC_HandleToPython(SC_Guard(call, XPLMWindowID(nullptr), [&] {
            XPLMCreateWindow_t params{};
            params.structSize = sizeof(params);
            params.left = left;
            params.top = top;
            params.right = right;
            params.bottom = bottom;
            params.visible = visible;
            params.drawWindowFunc = SC_DrawWindowCallback;
            params.handleMouseClickFunc = SC_MouseClickCallback;
            params.handleKeyFunc = SC_KeyCallback;
            params.handleCursorFunc = SC_CursorCallback;
            params.handleMouseWheelFunc = SC_MouseWheelCallback;
            params.refcon = RefConPointer(refCon);
            params.decorateAsFloatingWindow = decoration;
            params.layer = layer;
            params.handleRightClickFunc = SC_RightClickCallback;
            XPLMWindowID window = XPLMCreateWindowEx(&params);
            if (window && SCTestTable) SCTestTable->SetModernWindowId(script, window, draw, key, click, cursor, wheel, rightClick);
            return window;
        }));
    });
}

PyObject* PY_XPLMGetScreenBoundsGlobal(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetScreenBoundsGlobal");
    return SC_Wrap(call, args, nargs, [&](SC_OutList left, SC_OutList top, SC_OutList right, SC_OutList bottom) {
        return SC_IntsOut(call, {left, top, right, bottom},
                       [](int* const* at) { XPLMGetScreenBoundsGlobal(at[0], at[1], at[2], at[3]); });
    });
}

PyObject* PY_XPLMGetMouseLocationGlobal(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return TwoInts<XPLMGetMouseLocationGlobal>(kStyle.Call("XPLMGetMouseLocationGlobal"), args, nargs);
}

// ---- monitors and popped-out windows ------------------------------------------------------------

// One enumeration of the monitors: the script's callable, which the host calls back at once with
// (index, left, top, right, bottom, refCon).
struct MonitorVisit {
    PyObject* callable;
    PyObject* refCon;
};

// An error the callable raises is printed, named after the enumerator, and the enumeration goes on.
void VisitMonitor(int index, int left, int top, int right, int bottom, void* ref) {
    auto* visit = static_cast<MonitorVisit*>(ref);
    const SC_ErrorScene* asking = gSC_Scene;
    SC_SceneScope scope("monitor enumerator", asking ? asking->owner : nullptr, visit->callable);
    if (asking) scope.scene.module = asking->module;
    if (!SC_NestingAllowed(scope.scene)) return;
    PyObject* result = PyObject_CallFunction(visit->callable, "iiiiiO", index, left, top, right, bottom, visit->refCon);
    if (!result) SC_PrintPythonError();
    Py_XDECREF(result);
}

template <void (*Host)(void (*)(int, int, int, int, int, void*), void*)>
PyObject* EnumerateMonitors(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs, [&](SC_Callable callable, PyObject* refCon) {
        MonitorVisit visit{callable, refCon};
        return SC_Done(call, [&] { Host(VisitMonitor, &visit); });
    });
}

PyObject* PY_XPLMGetAllMonitorBoundsGlobal(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return EnumerateMonitors<XPLMGetAllMonitorBoundsGlobal>(kStyle.Call("XPLMGetAllMonitorBoundsGlobal"), args, nargs);
}

PyObject* PY_XPLMGetAllMonitorBoundsOS(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return EnumerateMonitors<XPLMGetAllMonitorBoundsOS>(kStyle.Call("XPLMGetAllMonitorBoundsOS"), args, nargs);
}

PyObject* PY_XPLMGetWindowGeometryOS(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_RectangleOut<XPLMGetWindowGeometryOS>(kStyle.Call("XPLMGetWindowGeometryOS"), args, nargs);
}

PyObject* PY_XPLMGetWindowGeometryVR(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetWindowGeometryVR");
    return SC_Wrap(call, args, nargs, [&](SC_Handle window, SC_OutList width, SC_OutList height) {
        return SC_IntsOut(call, {width, height}, [&](int* const* at) { XPLMGetWindowGeometryVR(window, at[0], at[1]); });
    });
}

// ---- hot keys ---------------------------------------------------------------------------------------

PyObject* PY_XPLMRegisterHotKey(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterHotKey");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, unsigned char virtualKey, int flags, const SC_Text& description,
                       PyObject* callable, long refCon) {
        return SC_HandleToPython(SC_Guard(call, XPLMHotKeyID(nullptr), [&] {
            SC_HostTokenClaim token(SC_HotKeyFamily.id, callable);
            XPLMHotKeyID hotKey = XPLMRegisterHotKey(static_cast<char>(virtualKey), flags, description.c_str,
                                                     SC_HotKeyCallback, token.RefCon());
            if (hotKey) token.Keep(HostHotKey(hotKey));
            if (SCTestTable) SCTestTable->SetHotKeyCallback(script, hotKey, callable, refCon);
            return hotKey;
        }));
    });
}

// The host registration goes once no script's row holds the hot key any more.
PyObject* PY_XPLMUnregisterHotKey(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnregisterHotKey");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle hotKey) {
        return SC_Done(call, [&] {
            if (SCTestTable) SCTestTable->RemoveHotKeyCallback(script, hotKey);
            if (SCTestTable && AnyRowHoldsHotKey(hotKey)) return;
            XPLMUnregisterHotKey(hotKey);
            SC_ReleaseForHost(HostHotKey(hotKey));
        });
    });
}

PyObject* PY_XPLMCountHotKeys(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMCountHotKeys");
    // The host function is passed as the guarded call directly, since it takes no arguments. A
    // caught failure answers 0, the same as having no hot keys.
    return SC_WrapIgnoringArguments(call, [&] { return SC_ToPython(SC_Guard(call, 0, XPLMCountHotKeys)); });
}

PyObject* PY_XPLMGetHotKeyInfo(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetHotKeyInfo");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle hotKey, SC_OutList virtualKeyOut, SC_OutList flagsOut, SC_OutList descriptionOut,
                       SC_OutList pluginOut) -> PyObject* {
        // These starting values are what a script receives for anything the host leaves unwritten.
        char virtualKey = 0;
        XPLMKeyFlags flags = 0;
        // Zero-filled, so a hot key for which the host writes no description gives an empty str.
        char description[kDescriptionSize] = {};
        XPLMPluginID plugin = 0;
        if (!SC_GuardVoid(call, [&] {
                // Each None becomes a null pointer, so the host writes only what was asked for.
                // This is the IntsOut convention, written out because the four values differ in
                // type.
                XPLMGetHotKeyInfo(hotKey, virtualKeyOut ? &virtualKey : nullptr, flagsOut ? &flags : nullptr,
                                  descriptionOut ? description : nullptr, pluginOut ? &plugin : nullptr);
            }))
            return SC_Int(0);
        // The length is not passed on below, so the text is read up to its first zero. Setting the
        // last byte after the host has written keeps that reading inside the buffer.
        description[kDescriptionSize - 1] = '\0';
        // The virtual key as the host's signed char (-128 to 127).
        if (!SC_FillOutList(virtualKeyOut, SC_Int(static_cast<signed char>(virtualKey))) ||
            !SC_FillOutList(flagsOut, SC_Int(flags)) ||
            !SC_FillOutList(descriptionOut, SC_TextToPython(description)) ||
            !SC_FillOutList(pluginOut, SC_Int(plugin)))
            return nullptr;
        // As in IntsOut, 1 means that all the requested values were delivered, and 0 that the host
        // call failed before any list was touched.
        return SC_Int(1);
    });
}

PyObject* PY_XPLMSetHotKeyCombination(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetHotKeyCombination");
    return SC_Wrap(call, args, nargs, [&](SC_Handle hotKey, unsigned char virtualKey, int flags) {
        // The key is turned into the host's char in the same way as in PY_XPLMRegisterHotKey, so
        // the same number means the same key in both calls.
        return SC_Done(call, [&] { XPLMSetHotKeyCombination(hotKey, static_cast<char>(virtualKey), flags); });
    });
}

PyMethodDef XPLMDisplayMethods[] = {
    SC_METHOD(XPLMRegisterDrawCallback, "Registers a Draw Call Back."),
    SC_METHOD(XPLMUnregisterDrawCallback, "Unregisters a Draw Call Back."),
    SC_METHOD(XPLMRegisterKeySniffer, "Registers a Key Sniffer."),
    SC_METHOD(XPLMUnregisterKeySniffer, "Unregisters a Key Sniffer."),
    SC_METHOD(XPLMGetScreenSize, "Get Screen Size."),
    SC_METHOD(XPLMGetMouseLocation, "Get Mouse Location."),
    SC_METHOD(XPLMCreateWindow, "Creates a window."),
    SC_METHOD(XPLMDestroyWindow, "Destroys a window."),
    SC_METHOD(XPLMGetWindowGeometry, "Get window geometry."),
    SC_MirrorRow<XPLMSetWindowGeometry, kStyle>("Set window geometry."),
    SC_MirrorRow<XPLMGetWindowIsVisible, kStyle>("Get Window is Visible."),
    SC_MirrorRow<XPLMSetWindowIsVisible, kStyle>("Set Window is Visible."),
    SC_METHOD(XPLMGetWindowRefCon, "Get the Window RefCon."),
    SC_METHOD(XPLMSetWindowRefCon, "Set the Window RefCon."),
    SC_MirrorRow<XPLMTakeKeyboardFocus, kStyle>("Take the Keyboard Focus."),
    SC_MirrorRow<XPLMBringWindowToFront, kStyle>("Bring Window to Front."),
    SC_MirrorRow<XPLMIsWindowInFront, kStyle>("Is the Window in Front."),
    SC_METHOD(XPLMRegisterHotKey, "Register Hot Key."),
    SC_METHOD(XPLMUnregisterHotKey, "Unregister Hot Key."),
    SC_METHOD(XPLMCountHotKeys, "Count the Hot Keys."),
    SC_MirrorRow<XPLMGetNthHotKey, kStyle>("Get Nth Hot Key."),
    SC_METHOD(XPLMGetHotKeyInfo, "Get Hot Key Info."),
    SC_METHOD(XPLMSetHotKeyCombination, "Set the Hot Key Combination."),
    SC_METHOD(XPLMCreateWindowEx, "Creates a modern window."),
    SC_MirrorRow<XPLMSetWindowPositioningMode, kStyle>("Set the Window Positioning Mode."),
    SC_MirrorRow<XPLMSetWindowGravity, kStyle>("Set the Window Gravity."),
    SC_MirrorRow<XPLMSetWindowResizingLimits, kStyle>("Set the Window Resizing Limits."),
    SC_MirrorRow<XPLMSetWindowTitle, kStyle>("Set the Window Title."),
    SC_MirrorRow<XPLMWindowIsPoppedOut, kStyle>("Is the Window Popped Out."),
    SC_METHOD(XPLMGetScreenBoundsGlobal, "Get the Global Screen Bounds."),
    SC_METHOD(XPLMGetMouseLocationGlobal, "Get the Global Mouse Location."),
    SC_MirrorRow<XPLMHasKeyboardFocus, kStyle>("Has the Keyboard Focus."),
    // Monitors, popped-out and VR windows.
    SC_METHOD(XPLMGetAllMonitorBoundsGlobal, "Get All Monitor Bounds (global)."),
    SC_METHOD(XPLMGetAllMonitorBoundsOS, "Get All Monitor Bounds (OS)."),
    SC_METHOD(XPLMGetWindowGeometryOS, "Get Window Geometry (OS)."),
    SC_MirrorRow<XPLMSetWindowGeometryOS, kStyle>("Set Window Geometry (OS)."),
    SC_METHOD(XPLMGetWindowGeometryVR, "Get Window Geometry (VR)."),
    SC_MirrorRow<XPLMSetWindowGeometryVR, kStyle>("Set Window Geometry (VR)."),
    SC_MirrorRow<XPLMWindowIsInVR, kStyle>("Is the Window in VR."),
    // Avionics (PythonXPLMAvionics.cpp).
    SC_METHOD(XPLMRegisterAvionicsCallbacksEx, "Register Avionics Callbacks."),
    SC_MirrorRow<XPLMGetAvionicsHandle, kStyle>("Get Avionics Handle."),
    SC_METHOD(XPLMUnregisterAvionicsCallbacks, "Unregister Avionics Callbacks."),
    SC_METHOD(XPLMCreateAvionicsEx, "Create Avionics."),
    SC_METHOD(XPLMDestroyAvionics, "Destroy Avionics."),
    SC_MirrorRow<XPLMIsAvionicsBound, kStyle>("Is Avionics Bound."),
    SC_MirrorRow<XPLMSetAvionicsBrightnessRheo, kStyle>("Set Avionics Brightness Rheostat."),
    SC_MirrorRow<XPLMGetAvionicsBrightnessRheo, kStyle>("Get Avionics Brightness Rheostat."),
    SC_MirrorRow<XPLMGetAvionicsBusVoltsRatio, kStyle>("Get Avionics Bus Volts Ratio."),
    SC_METHOD(XPLMIsCursorOverAvionics, "Is Cursor Over Avionics."),
    SC_MirrorRow<XPLMAvionicsNeedsDrawing, kStyle>("Avionics Needs Drawing."),
    SC_MirrorRow<XPLMSetAvionicsPopupVisible, kStyle>("Set Avionics Popup Visible."),
    SC_MirrorRow<XPLMIsAvionicsPopupVisible, kStyle>("Is Avionics Popup Visible."),
    SC_MirrorRow<XPLMPopOutAvionics, kStyle>("Pop Out Avionics."),
    SC_MirrorRow<XPLMIsAvionicsPoppedOut, kStyle>("Is Avionics Popped Out."),
    SC_MirrorRow<XPLMTakeAvionicsKeyboardFocus, kStyle>("Take Avionics Keyboard Focus."),
    SC_MirrorRow<XPLMHasAvionicsKeyboardFocus, kStyle>("Has Avionics Keyboard Focus."),
    SC_METHOD(XPLMGetAvionicsGeometry, "Get Avionics Geometry."),
    SC_MirrorRow<XPLMSetAvionicsGeometry, kStyle>("Set Avionics Geometry."),
    SC_METHOD(XPLMGetAvionicsGeometryOS, "Get Avionics Geometry (OS)."),
    SC_MirrorRow<XPLMSetAvionicsGeometryOS, kStyle>("Set Avionics Geometry (OS)."),
    SC_METHOD_END,
};

const SC_IntConstant kDisplayConstants[] = {
    SC_CONSTANT(xplm_Phase_FirstScene),   SC_CONSTANT(xplm_Phase_Terrain),      SC_CONSTANT(xplm_Phase_Airports),
    SC_CONSTANT(xplm_Phase_Vectors),      SC_CONSTANT(xplm_Phase_Objects),      SC_CONSTANT(xplm_Phase_Airplanes),
    SC_CONSTANT(xplm_Phase_LastScene),    SC_CONSTANT(xplm_Phase_FirstCockpit), SC_CONSTANT(xplm_Phase_Panel),
    SC_CONSTANT(xplm_Phase_Gauges),       SC_CONSTANT(xplm_Phase_Window),       SC_CONSTANT(xplm_Phase_LastCockpit),
    SC_CONSTANT(xplm_MouseDown),          SC_CONSTANT(xplm_MouseDrag),          SC_CONSTANT(xplm_MouseUp),
    // Modern windows.
    SC_CONSTANT(xplm_CursorDefault), SC_CONSTANT(xplm_CursorHidden), SC_CONSTANT(xplm_CursorArrow),
    SC_CONSTANT(xplm_CursorCustom),
    SC_CONSTANT(xplm_WindowLayerFlightOverlay), SC_CONSTANT(xplm_WindowLayerFloatingWindows),
    SC_CONSTANT(xplm_WindowLayerModal), SC_CONSTANT(xplm_WindowLayerGrowlNotifications),
    SC_CONSTANT(xplm_WindowDecorationNone), SC_CONSTANT(xplm_WindowDecorationRoundRectangle),
    SC_CONSTANT(xplm_WindowDecorationSelfDecorated), SC_CONSTANT(xplm_WindowDecorationSelfDecoratedResizable),
    SC_CONSTANT(xplm_WindowPositionFree), SC_CONSTANT(xplm_WindowCenterOnMonitor),
    SC_CONSTANT(xplm_WindowFullScreenOnMonitor), SC_CONSTANT(xplm_WindowFullScreenOnAllMonitors),
    SC_CONSTANT(xplm_WindowPopOut), SC_CONSTANT(xplm_WindowVR),
    // Avionics devices.
    SC_CONSTANT(xplm_device_GNS430_1), SC_CONSTANT(xplm_device_GNS430_2), SC_CONSTANT(xplm_device_GNS530_1),
    SC_CONSTANT(xplm_device_GNS530_2), SC_CONSTANT(xplm_device_CDU739_1), SC_CONSTANT(xplm_device_CDU739_2),
    SC_CONSTANT(xplm_device_G1000_PFD_1), SC_CONSTANT(xplm_device_G1000_MFD), SC_CONSTANT(xplm_device_G1000_PFD_2),
    SC_CONSTANT(xplm_device_CDU815_1), SC_CONSTANT(xplm_device_CDU815_2), SC_CONSTANT(xplm_device_Primus_PFD_1),
    SC_CONSTANT(xplm_device_Primus_PFD_2), SC_CONSTANT(xplm_device_Primus_MFD_1),
    SC_CONSTANT(xplm_device_Primus_MFD_2), SC_CONSTANT(xplm_device_Primus_MFD_3),
    SC_CONSTANT(xplm_device_Primus_RMU_1), SC_CONSTANT(xplm_device_Primus_RMU_2), SC_CONSTANT(xplm_device_MCDU_1),
    SC_CONSTANT(xplm_device_MCDU_2), SC_CONSTANT(xplm_device_MCDU_3),
};

// Python keeps a pointer to this definition and to the method table, so both must live as long as
// the process. The definition is not const because Python writes to it when the module is created.
PyModuleDef XPLMDisplayModule = SC_MODULE_DEFINITION(kStyle.name, XPLMDisplayMethods);

}  // namespace

// The one function visible outside, since everything above is in the unnamed namespace. It hands
// over the definition and the constants together.
void initXPLMDisplay() { SC_RegisterModule(&XPLMDisplayModule, kDisplayConstants); }
