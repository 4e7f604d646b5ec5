// The XPLMPlanes module: the user's aircraft, the other planes and taking control of them.
//
// Acquiring registers the planes-available trampoline with the callable's registration token as
// reference value and records the script as a user of the planes; the planes go back to the host
// only when the last script that acquired them has released them.
#include <Python.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "CallbackTrampolines.h"
#include "ConstantTables.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "ScriptHolders.h"
#include "ScriptorionClass.h"
#include "WrapperStyle.h"
#include "XPLMPlanes.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMPlanes", "Parameter Error"};  // every function reports this word
constexpr size_t kTextBufferSize = 1024;           // aircraft file names and paths read from the host
constexpr Py_ssize_t kAircraftSlots = 11;          // the aircraft array, its terminating null entry included
constexpr Py_ssize_t kDrawStateItems = 11;

// The host keeps one planes-available callback for the plugin: the one given with the last request.
const SC_HostRegistration kPlanesRegistration{SC_PlanesAvailableFamily.id, nullptr, 0, {}};

PyObject* BufferText(char (&buffer)[kTextBufferSize]) {
    buffer[kTextBufferSize - 1] = '\0';
    return SC_TextToPython(buffer, strnlen(buffer, kTextBufferSize));
}

// ---- the aircraft list: texts for the 11-slot array, always ending in its null entry ---------------

struct AircraftList {
    SC_Text texts[kAircraftSlots];
    char* slots[kAircraftSlots] = {};  // the slots after the last item stay null
};

// The list's items in order, an empty text as a null entry. A list that would leave no null entry
// inside the array (more than 11 items, or 11 whose last is not empty) is refused before the host is
// called.
bool ReadAircraftList(PyObject* object, AircraftList& list) {
    if (!PyList_Check(object) && !PyTuple_Check(object)) {
        PyErr_Format(PyExc_TypeError, "XPLMAcquirePlanes: the aircraft list must be a list of paths, not %.200s",
                     Py_TYPE(object)->tp_name);
        return false;
    }
    Py_ssize_t count = PySequence_Fast_GET_SIZE(object);
    PyObject** items = PySequence_Fast_ITEMS(object);
    for (Py_ssize_t i = 0; i < count && i < kAircraftSlots; ++i) {
        if (!SC_TextFromObject(items[i], list.texts[i])) return false;
        list.slots[i] = list.texts[i].length == 0 ? nullptr : const_cast<char*>(list.texts[i].c_str);
    }
    if (count > kAircraftSlots || (count == kAircraftSlots && list.slots[kAircraftSlots - 1] != nullptr)) {
        PyErr_Format(PyExc_ValueError,
                     "XPLMAcquirePlanes: the aircraft list has %zd items; it holds at most %zd paths, or %zd "
                     "items when the last is the empty string that ends it",
                     count, kAircraftSlots - 1, kAircraftSlots);
        return false;
    }
    return true;
}

// ---- the draw state: item 0 an int, items 1 to 10 numbers -------------------------------------

// Item 0 of the draw state: an int or what has __index__ (a float raises TypeError, as every int argument does).
bool ReadDrawStateInt(PyObject* item, int* value) {
    if (!PyLong_Check(item) && !PyIndex_Check(item)) {
        PyErr_Format(PyExc_TypeError, "XPLMDrawAircraft: draw state item 0 must be an int, not %.200s",
                     Py_TYPE(item)->tp_name);
        return false;
    }
    long number = PyLong_AsLong(item);
    if (number == -1 && PyErr_Occurred()) return false;
    if (number < INT_MIN || number > INT_MAX) {
        PyErr_SetString(PyExc_OverflowError, "XPLMDrawAircraft: draw state item 0 does not fit an int");
        return false;
    }
    *value = static_cast<int>(number);
    return true;
}

// Items 1 to 10: any number.
bool ReadDrawStateFloat(PyObject* item, Py_ssize_t index, float* value) {
    double number = PyFloat_AsDouble(item);
    if (number == -1.0 && PyErr_Occurred()) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, "XPLMDrawAircraft: draw state item %zd must be a number, not %.200s", index,
                     Py_TYPE(item)->tp_name);
        return false;
    }
    *value = SC_NarrowToFloat(number);
    return true;
}

// Fills the record from items 0 to 10 of the sequence (later items are not read); a shorter
// sequence or an item that is not a number is refused before the host is called.
bool ReadDrawState(PyObject* sequence, XPLMPlaneDrawState_t& state) {
    if (!PySequence_Check(sequence) || PyUnicode_Check(sequence) || PyBytes_Check(sequence)) {
        PyErr_Format(PyExc_TypeError, "XPLMDrawAircraft: the draw state must be a sequence of 11 numbers, not %.200s",
                     Py_TYPE(sequence)->tp_name);
        return false;
    }
    Py_ssize_t count = PySequence_Size(sequence);
    if (count < 0) return false;
    if (count < kDrawStateItems) {
        PyErr_Format(PyExc_ValueError, "XPLMDrawAircraft: the draw state needs 11 numbers, got %zd", count);
        return false;
    }
    float* fields[kDrawStateItems] = {nullptr,           &state.gearPosition, &state.flapRatio, &state.spoilerRatio,
                                      &state.speedBrakeRatio, &state.slatRatio, &state.wingSweep, &state.thrust,
                                      &state.yokePitch,  &state.yokeHeading, &state.yokeRoll};
    for (Py_ssize_t i = 0; i < kDrawStateItems; ++i) {
        PyObject* item = PySequence_GetItem(sequence, i);
        if (!item) return false;
        bool ok = i == 0 ? ReadDrawStateInt(item, &state.structSize) : ReadDrawStateFloat(item, i, fields[i]);
        Py_DECREF(item);
        if (!ok) return false;
    }
    // The host reads as many bytes as the record claims: never let a script claim more than it is.
    const int size = static_cast<int>(sizeof(XPLMPlaneDrawState_t));
    if (state.structSize < 0 || state.structSize > size) state.structSize = size;
    return true;
}

// ---- the wrappers -------------------------------------------------------------------------------

PyObject* PY_XPLMCountAircraft(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMCountAircraft");
    return SC_WrapIgnoringArguments(call, [&] {
        int total = 0, active = 0;
        XPLMPluginID controller = 0;
        if (!SC_GuardVoid(call, [&] { XPLMCountAircraft(&total, &active, &controller); }))
            total = active = controller = 0;
        return SC_Tuple(SC_Int(total), SC_Int(active), SC_Int(controller));
    });
}

PyObject* PY_XPLMGetNthAircraftModel(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetNthAircraftModel");
    return SC_Wrap(call, args, nargs, [&](int index) {
        char fileName[kTextBufferSize] = {}, path[kTextBufferSize] = {};
        if (!SC_GuardVoid(call, [&] { XPLMGetNthAircraftModel(index, fileName, path); }))
            fileName[0] = path[0] = '\0';
        return SC_Tuple(BufferText(fileName), BufferText(path));
    });
}

PyObject* PY_XPLMAcquirePlanes(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMAcquirePlanes");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, PyObject* aircraft, PyObject* callable,
                                          long refCon) -> PyObject* {
        AircraftList list;
        if (!ReadAircraftList(aircraft, list)) return nullptr;
        // Kept from before the call: the host may keep the token to call back later.
        SC_HostTokenClaim token(SC_PlanesAvailableFamily.id, callable);
        token.Keep(kPlanesRegistration);
        if (!SC_GuardVoid(call,
                          [&] { XPLMAcquirePlanes(list.slots, SC_PlanesAvailableCallback, token.RefCon()); }))
            return SC_Int(0);
        // The host's answer is not passed on: a script refused the planes hears from its callable later.
        // Asking again holds once: the script's one row takes the new callable and refCon.
        if (!SCTestTable) return SC_Int(1);
        if (SC_ScriptHolds(SC_PlanesAvailableFamily, script)) SCTestTable->RemovePlanesAvailableCallback(script);
        SCTestTable->SetPlanesAvailableCallback(script, callable, static_cast<intptr_t>(refCon));
        return SC_Int(1);
    });
}

PyObject* PY_XPLMReleasePlanes(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMReleasePlanes");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script) {
        // A script that holds nothing changes nothing; while another script holds the planes they stay
        // acquired.
        if (!SC_ScriptHolds(SC_PlanesAvailableFamily, script)) return SC_Int(1);
        SCTestTable->RemovePlanesAvailableCallback(script);
        if (SC_AnyScriptHolds(SC_PlanesAvailableFamily)) return SC_Int(1);
        PyObject* result = SC_Done(call, [] { XPLMReleasePlanes(); });
        SC_ReleaseForHost(kPlanesRegistration);
        return result;
    });
}

PyObject* PY_XPLMDrawAircraft(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDrawAircraft");
    return SC_Wrap(call, args, nargs, [&](int index, float x, float y, float z, float pitch, float roll, float yaw,
                                          int fullDraw, PyObject* drawState) -> PyObject* {
        XPLMPlaneDrawState_t state{};
        if (!ReadDrawState(drawState, state)) return nullptr;
        return SC_Done(call, [&] { XPLMDrawAircraft(index, x, y, z, pitch, roll, yaw, fullDraw, &state); });
    });
}

PyMethodDef XPLMPlanesMethods[] = {
    SC_MirrorRow<XPLMSetUsersAircraft, kStyle>("Set Users Aircraft."),
    SC_MirrorRow<XPLMPlaceUserAtAirport, kStyle>("Place User At Airport."),
    SC_METHOD(XPLMCountAircraft, "Count Aircraft."),
    SC_METHOD(XPLMGetNthAircraftModel, "Get Nth Aircraft Model."),
    SC_METHOD(XPLMAcquirePlanes, "Acquire Planes."),
    SC_METHOD(XPLMReleasePlanes, "Release Planes."),
    SC_MirrorRow<XPLMSetActiveAircraftCount, kStyle>("Set Active Aircraft Count."),
    SC_MirrorRow<XPLMSetAircraftModel, kStyle>("Set Aircraft Model."),
    SC_MirrorRow<XPLMDisableAIForPlane, kStyle>("Disable AI For Plane."),
    SC_METHOD(XPLMDrawAircraft, "Draw Aircraft."),
    SC_MirrorRow<XPLMReinitUsersPlane, kStyle>("Reinit Users Plane."),
    SC_MirrorRow<XPLMPlaceUserAtLocation, kStyle>("Place User At Location."),
    SC_MirrorRow<XPLMInitFlight, kStyle>("Start a Flight from its JSON Description."),
    SC_MirrorRow<XPLMUpdateFlight, kStyle>("Change the Flight from a JSON Description."),
    SC_METHOD_END,
};

const SC_IntConstant kPlanesConstants[] = {
    SC_CONSTANT(XPLM_USER_AIRCRAFT),
    SC_CONSTANT(xplm_Init_Success),
    SC_CONSTANT(xplm_Init_Invalid),
    SC_CONSTANT(xplm_Init_MissingAircraft),
    SC_CONSTANT(xplm_Init_MissingLivery),
    SC_CONSTANT(xplm_Init_MissingAirport),
    SC_CONSTANT(xplm_Init_MissingRamp),
    SC_CONSTANT(xplm_Init_MissingRunway),
};

PyModuleDef XPLMPlanesModule = SC_MODULE_DEFINITION(kStyle.name, XPLMPlanesMethods);

}  // namespace

void initXPLMPlanes() { SC_RegisterModule(&XPLMPlanesModule, kPlanesConstants); }
