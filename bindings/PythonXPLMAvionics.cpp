// The avionics functions of XPLMDisplay: hooks on the simulator's own screens and devices scripts
// create. A registration's structure is passed as the function's arguments in its field order
// (without structSize), every callable may be None; the host is handed the trampolines of the
// callables given and the registration's token as reference value (CockpitRows.h).
#include <Python.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "AvionicsWrappers.h"
#include "CockpitTrampolines.h"
#include "IntOutLists.h"
#include "LeftWithHost.h"
#include "ScriptorionClass.h"
#include "WrapperStyle.h"
#include "XPLMDisplay.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMDisplay", "Parameter Error"};

// The nine input callables both registrations take, in their structures' field order.
struct Inputs {
    PyObject *bezelClick, *bezelRightClick, *bezelScroll, *bezelCursor, *screenTouch, *screenRightTouch,
        *screenScroll, *screenCursor, *keyboard;
};

// A row for the callables given (None: null), the registration's own and its inputs, with a new
// token for the host.
_AvionicsTable MakeRow(std::initializer_list<std::pair<int, PyObject*>> own, const Inputs& in, long refCon) {
    _AvionicsTable row = SC_MakeCallbackRow<_AvionicsTable>(nullptr, static_cast<intptr_t>(refCon));
    const std::pair<int, PyObject*> inputs[] = {
        {kSC_AvionicsBezelClick, in.bezelClick},   {kSC_AvionicsBezelRightClick, in.bezelRightClick},
        {kSC_AvionicsBezelScroll, in.bezelScroll}, {kSC_AvionicsBezelCursor, in.bezelCursor},
        {kSC_AvionicsScreenTouch, in.screenTouch}, {kSC_AvionicsScreenRightTouch, in.screenRightTouch},
        {kSC_AvionicsScreenScroll, in.screenScroll}, {kSC_AvionicsScreenCursor, in.screenCursor},
        {kSC_AvionicsKeyboard, in.keyboard}};
    for (const auto& [kind, callable] : own) row.callables[kind] = SC_Ref::Borrowed(callable);
    for (const auto& [kind, callable] : inputs) row.callables[kind] = SC_Ref::Borrowed(callable);
    row.token = SC_Tokens().Take(SC_AvionicsFamily.id, nullptr);
    return row;
}

// The trampoline for a kind the script gave a callable for, or null (the host then never calls it).
template <class F>
F Given(PyObject* callable, F trampoline) {
    return callable ? trampoline : nullptr;
}

// The inputs' trampolines: both structures name these fields alike.
template <class Params>
void SetInputTrampolines(Params& params, const Inputs& in) {
    params.bezelClickCallback = Given(in.bezelClick, SC_AvionicsBezelClickCallback);
    params.bezelRightClickCallback = Given(in.bezelRightClick, SC_AvionicsBezelRightClickCallback);
    params.bezelScrollCallback = Given(in.bezelScroll, SC_AvionicsBezelScrollCallback);
    params.bezelCursorCallback = Given(in.bezelCursor, SC_AvionicsBezelCursorCallback);
    params.screenTouchCallback = Given(in.screenTouch, SC_AvionicsScreenTouchCallback);
    params.screenRightTouchCallback = Given(in.screenRightTouch, SC_AvionicsScreenRightTouchCallback);
    params.screenScrollCallback = Given(in.screenScroll, SC_AvionicsScreenScrollCallback);
    params.screenCursorCallback = Given(in.screenCursor, SC_AvionicsScreenCursorCallback);
    params.keyboardCallback = Given(in.keyboard, SC_AvionicsKeyboardCallback);
}

// The host took the registration (handle): the row is kept; otherwise it goes, and its token with it.
PyObject* Keep(PyObject* script, _AvionicsTable row, void* handle) {
    if (!handle || !SCTestTable) return SC_HandleToPython(handle);
    row.handle = handle;
    SCTestTable->SetAvionics(script, std::move(row));
    return SC_HandleToPython(handle);
}

void* TokenPointer(const _AvionicsTable& row) { return reinterpret_cast<void*>(static_cast<intptr_t>(row.token)); }

}  // namespace

PyObject* PY_XPLMRegisterAvionicsCallbacksEx(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterAvionicsCallbacksEx");
    return SC_Wrap(call, args, nargs,
                   [&](PyObject* script, int deviceId, SC_OptionalCallable before, SC_OptionalCallable after,
                       SC_OptionalCallable bezelClick, SC_OptionalCallable bezelRightClick,
                       SC_OptionalCallable bezelScroll, SC_OptionalCallable bezelCursor,
                       SC_OptionalCallable screenTouch, SC_OptionalCallable screenRightTouch,
                       SC_OptionalCallable screenScroll, SC_OptionalCallable screenCursor,
                       SC_OptionalCallable keyboard, long refCon) -> PyObject* {
        const Inputs inputs{bezelClick,  bezelRightClick, bezelScroll,  bezelCursor, screenTouch,
                            screenRightTouch, screenScroll, screenCursor, keyboard};
        _AvionicsTable row = MakeRow({{kSC_AvionicsBefore, before}, {kSC_AvionicsAfter, after}}, inputs, refCon);
        XPLMCustomizeAvionics_t params{};
        params.structSize = sizeof(params);
        params.deviceId = deviceId;
        params.drawCallbackBefore = Given(before, SC_AvionicsBeforeCallback);
        params.drawCallbackAfter = Given(after, SC_AvionicsAfterCallback);
        SetInputTrampolines(params, inputs);
        params.refcon = TokenPointer(row);
        XPLMAvionicsID handle = SC_Guard(call, XPLMAvionicsID(nullptr), [&] { return XPLMRegisterAvionicsCallbacksEx(&params); });
        return Keep(script, std::move(row), handle);
    });
}

PyObject* PY_XPLMCreateAvionicsEx(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCreateAvionicsEx");
    return SC_Wrap(call, args, nargs,
                   [&](PyObject* script, int screenWidth, int screenHeight, int bezelWidth, int bezelHeight,
                       int screenOffsetX, int screenOffsetY, int drawOnDemand, SC_OptionalCallable bezelDraw,
                       SC_OptionalCallable draw, SC_OptionalCallable bezelClick, SC_OptionalCallable bezelRightClick,
                       SC_OptionalCallable bezelScroll, SC_OptionalCallable bezelCursor,
                       SC_OptionalCallable screenTouch, SC_OptionalCallable screenRightTouch,
                       SC_OptionalCallable screenScroll, SC_OptionalCallable screenCursor,
                       SC_OptionalCallable keyboard, SC_OptionalCallable brightness, const SC_Text& deviceId,
                       const SC_Text& deviceName, long refCon) -> PyObject* {
        const Inputs inputs{bezelClick,  bezelRightClick, bezelScroll,  bezelCursor, screenTouch,
                            screenRightTouch, screenScroll, screenCursor, keyboard};
        _AvionicsTable row = MakeRow(
            {{kSC_AvionicsBezelDraw, bezelDraw}, {kSC_AvionicsScreenDraw, draw}, {kSC_AvionicsBrightness, brightness}},
            inputs, refCon);
        row.created = true;
        XPLMCreateAvionics_t params{};
        params.structSize = sizeof(params);
        params.screenWidth = screenWidth;
        params.screenHeight = screenHeight;
        params.bezelWidth = bezelWidth;
        params.bezelHeight = bezelHeight;
        params.screenOffsetX = screenOffsetX;
        params.screenOffsetY = screenOffsetY;
        params.drawOnDemand = drawOnDemand;
        params.bezelDrawCallback = Given(bezelDraw, SC_AvionicsBezelDrawCallback);
        params.drawCallback = Given(draw, SC_AvionicsScreenDrawCallback);
        SetInputTrampolines(params, inputs);
        params.brightnessCallback = Given(brightness, SC_AvionicsBrightnessCallback);
        // The host copies both texts; it never writes them.
        params.deviceID = const_cast<char*>(deviceId.c_str);
        params.deviceName = const_cast<char*>(deviceName.c_str);
        params.refcon = TokenPointer(row);
        XPLMAvionicsID handle = SC_Guard(call, XPLMAvionicsID(nullptr), [&] { return XPLMCreateAvionicsEx(&params); });
        return Keep(script, std::move(row), handle);
    });
}

namespace {

// A handle the script holds as the kind the function is for; otherwise a ValueError naming the
// function and the handle, and the host is not asked.
template <class Host>
PyObject* Release(const SC_Call& call, PyObject* script, void* handle, bool created, Host&& host) {
    if (!SCTestTable || !SCTestTable->RemoveAvionics(script, handle, created)) {
        PyErr_Format(PyExc_ValueError, "%s() argument 2: the handle is no %s of this script", call.function,
                     created ? "avionics device" : "avionics registration");
        return nullptr;
    }
    return SC_Done(call, [&] { host(handle); });
}

}  // namespace

PyObject* PY_XPLMUnregisterAvionicsCallbacks(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnregisterAvionicsCallbacks");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_Handle handle) {
        return Release(call, script, handle, false, XPLMUnregisterAvionicsCallbacks);
    });
}

PyObject* PY_XPLMDestroyAvionics(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDestroyAvionics");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_Handle handle) {
        return Release(call, script, handle, true, XPLMDestroyAvionics);
    });
}

// The answer (1 over the device, else 0), with the cursor's texel position filled in the lists.
PyObject* PY_XPLMIsCursorOverAvionics(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMIsCursorOverAvionics");
    return SC_Wrap(call, args, nargs, [&](SC_Handle handle, SC_OutList x, SC_OutList y) -> PyObject* {
        int over = 0;
        PyObject* filled = SC_IntsOut(call, {x, y}, [&](int* const* at) { over = XPLMIsCursorOverAvionics(handle, at[0], at[1]); });
        if (!filled) return nullptr;
        Py_DECREF(filled);
        return SC_Int(over);
    });
}

PyObject* PY_XPLMGetAvionicsGeometry(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_RectangleOut<XPLMGetAvionicsGeometry>(kStyle.Call("XPLMGetAvionicsGeometry"), args, nargs);
}

PyObject* PY_XPLMGetAvionicsGeometryOS(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_RectangleOut<XPLMGetAvionicsGeometryOS>(kStyle.Call("XPLMGetAvionicsGeometryOS"), args, nargs);
}

void SC_ReleaseLeftAvionics() {
    if (!SCTestTable) return;
    std::vector<std::pair<void*, bool>> handles;
    for (const _SC_ScriptEntry& entry : SCTestTable->Records())
        for (const _AvionicsTable& row : entry.avionics) handles.emplace_back(row.handle, row.created);
    // The rows stay until the table is cleared: the host's calls during the release find their owner
    // stopped no differently than after it.
    for (const auto& [handle, created] : handles) {
        try {
            if (created)
                XPLMDestroyAvionics(handle);
            else
                XPLMUnregisterAvionicsCallbacks(handle);
        } catch (...) {
        }
    }
}
