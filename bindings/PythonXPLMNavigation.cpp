// The XPLMNavigation module: the host's navaid database, the FMS and the GPS destination. Every
// function is a direct host call; the two that read several values at once fill out-lists.
#include <Python.h>

#include <climits>
#include <cstring>

#include "BindingSupport.h"
#include "ModuleInits.h"
#include "WrapperShapes.h"
#include "XPLMNavigation.h"

namespace {

constexpr const char* kModule = "XPLMNavigation";
constexpr const char* kError = "Parameter Error";  // every function of this module reports this word
// Texts read from the host: navaid ids and names, FMS entry ids.
constexpr size_t kTextBufferSize = 1024;

// ---- the shapes of the wrappers -----------------------------------------------------------------

// A host call with an int result handed to Python as it is (-1 passes through as -1).
template <class Call>
PyObject* IntResult(const char* function, int fallback, Call&& call) {
    return SC_Int(SC_GuardedHostCall<int>(kModule, function, kError, fallback, call));
}

const SC_WrapperGuard kGuard{kModule, kError};

// The one-item tuple the out-list functions answer with.
PyObject* Status(bool ok) { return Py_BuildValue("(i)", ok ? 1 : -1); }

// A text read from a host buffer: never past its end, whether or not the host terminated it.
PyObject* BufferText(char (&buffer)[kTextBufferSize]) {
    buffer[kTextBufferSize - 1] = '\0';
    return SC_TextToPython(buffer, strnlen(buffer, kTextBufferSize));
}

// ---- optional search arguments: None means "no such condition" ----------------------------------

struct OptionalText {
    SC_Text text;
    bool given = false;
    const char* Pointer() const { return given ? text.c_str : nullptr; }
};

int OptionalTextConverter(PyObject* object, void* out) {
    auto* optional = static_cast<OptionalText*>(out);
    if (object == Py_None) return 1;
    if (!SC_TextFromObject(object, optional->text)) return 0;
    optional->given = true;
    return 1;
}

struct OptionalFloat {
    float value = 0.0f;
    bool given = false;
    float* Pointer() { return given ? &value : nullptr; }
};

// Any number (an int or a float, as the "f" format takes).
int OptionalFloatConverter(PyObject* object, void* out) {
    auto* optional = static_cast<OptionalFloat*>(out);
    if (object == Py_None) return 1;
    double value = PyFloat_AsDouble(object);
    if (value == -1.0 && PyErr_Occurred()) return 0;
    optional->value = SC_NarrowToFloat(value);
    optional->given = true;
    return 1;
}

struct OptionalInt {
    int value = 0;
    bool given = false;
    int* Pointer() { return given ? &value : nullptr; }
};

// An int only (a float raises TypeError, as the "i" format does), within the host's int.
int OptionalIntConverter(PyObject* object, void* out) {
    auto* optional = static_cast<OptionalInt*>(out);
    if (object == Py_None) return 1;
    if (!PyLong_Check(object)) {
        PyErr_Format(PyExc_TypeError, "frequency must be an int or None, not %.200s", Py_TYPE(object)->tp_name);
        return 0;
    }
    long value = PyLong_AsLong(object);
    if (value == -1 && PyErr_Occurred()) return 0;
    if (value < INT_MIN || value > INT_MAX) {
        PyErr_SetString(PyExc_OverflowError, "frequency does not fit an int");
        return 0;
    }
    optional->value = static_cast<int>(value);
    optional->given = true;
    return 1;
}

// A local for an out-list: the host gets its address only when the script gave a list.
template <class T>
T* Place(PyObject* list, T& local) {
    return list ? &local : nullptr;
}

// ---- the navaid database ------------------------------------------------------------------------

PyObject* PY_XPLMGetFirstNavAid(PyObject*, PyObject*) {
    return IntResult("XPLMGetFirstNavAid", XPLM_NAV_NOT_FOUND, [] { return XPLMGetFirstNavAid(); });
}

PyObject* PY_XPLMGetNextNavAid(PyObject*, PyObject* args) {
    int ref = 0;
    if (!PyArg_ParseTuple(args, "i", &ref)) return nullptr;
    return IntResult("XPLMGetNextNavAid", XPLM_NAV_NOT_FOUND, [&] { return XPLMGetNextNavAid(ref); });
}

PyObject* PY_XPLMFindFirstNavAidOfType(PyObject*, PyObject* args) {
    int type = 0;
    if (!PyArg_ParseTuple(args, "i", &type)) return nullptr;
    return IntResult("XPLMFindFirstNavAidOfType", XPLM_NAV_NOT_FOUND, [&] { return XPLMFindFirstNavAidOfType(type); });
}

PyObject* PY_XPLMFindLastNavAidOfType(PyObject*, PyObject* args) {
    int type = 0;
    if (!PyArg_ParseTuple(args, "i", &type)) return nullptr;
    return IntResult("XPLMFindLastNavAidOfType", XPLM_NAV_NOT_FOUND, [&] { return XPLMFindLastNavAidOfType(type); });
}

PyObject* PY_XPLMFindNavAid(PyObject*, PyObject* args) {
    OptionalText name, id;
    OptionalFloat latitude, longitude;
    OptionalInt frequency;
    int type = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&i", OptionalTextConverter, &name, OptionalTextConverter, &id,
                          OptionalFloatConverter, &latitude, OptionalFloatConverter, &longitude,
                          OptionalIntConverter, &frequency, &type))
        return nullptr;
    return IntResult("XPLMFindNavAid", XPLM_NAV_NOT_FOUND, [&] {
        return XPLMFindNavAid(name.Pointer(), id.Pointer(), latitude.Pointer(), longitude.Pointer(),
                              frequency.Pointer(), type);
    });
}

PyObject* PY_XPLMGetNavAidInfo(PyObject*, PyObject* args) {
    int ref = 0;
    PyObject *typeList, *latList, *lonList, *heightList, *frequencyList, *headingList, *idList, *nameList,
        *regionList;
    if (!PyArg_ParseTuple(args, "iO&O&O&O&O&O&O&O&O&", &ref, SC_OutListConverter, &typeList, SC_OutListConverter,
                          &latList, SC_OutListConverter, &lonList, SC_OutListConverter, &heightList,
                          SC_OutListConverter, &frequencyList, SC_OutListConverter, &headingList,
                          SC_OutListConverter, &idList, SC_OutListConverter, &nameList, SC_OutListConverter,
                          &regionList))
        return nullptr;
    XPLMNavType type = xplm_Nav_Unknown;
    float latitude = 0.0f, longitude = 0.0f, height = 0.0f, heading = 0.0f;
    int frequency = 0;
    char id[kTextBufferSize] = {}, name[kTextBufferSize] = {};
    char region = 0;
    bool called = SC_GuardedHostVoidCall(kModule, "XPLMGetNavAidInfo", kError, [&] {
        XPLMGetNavAidInfo(ref, Place(typeList, type), Place(latList, latitude), Place(lonList, longitude),
                          Place(heightList, height), Place(frequencyList, frequency), Place(headingList, heading),
                          idList ? id : nullptr, nameList ? name : nullptr, Place(regionList, region));
    });
    if (!called) return Status(false);
    // No frequency and no heading read as 0 rather than the host's negative markers.
    bool filled = SC_FillOutList(typeList, SC_Int(type)) && SC_FillOutList(latList, PyFloat_FromDouble(latitude)) &&
                  SC_FillOutList(lonList, PyFloat_FromDouble(longitude)) &&
                  SC_FillOutList(heightList, PyFloat_FromDouble(height)) &&
                  SC_FillOutList(frequencyList, SC_Int(frequency < 0 ? 0 : frequency)) &&
                  SC_FillOutList(headingList, PyFloat_FromDouble(heading < 0.0f ? 0.0 : heading)) &&
                  SC_FillOutList(idList, BufferText(id)) && SC_FillOutList(nameList, BufferText(name)) &&
                  SC_FillOutList(regionList, SC_Int(static_cast<signed char>(region)));
    return filled ? Status(true) : nullptr;
}

// ---- the FMS ------------------------------------------------------------------------------------

PyObject* PY_XPLMCountFMSEntries(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return IntResult("XPLMCountFMSEntries", -1, [] { return XPLMCountFMSEntries(); });
}

PyObject* PY_XPLMGetDisplayedFMSEntry(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return IntResult("XPLMGetDisplayedFMSEntry", -1, [] { return XPLMGetDisplayedFMSEntry(); });
}

PyObject* PY_XPLMGetDestinationFMSEntry(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return IntResult("XPLMGetDestinationFMSEntry", -1, [] { return XPLMGetDestinationFMSEntry(); });
}

PyObject* PY_XPLMSetDisplayedFMSEntry(PyObject*, PyObject* args) {
    int index = 0;
    if (!PyArg_ParseTuple(args, "i", &index)) return nullptr;
    return SC_Done(kGuard, "XPLMSetDisplayedFMSEntry", [&] { XPLMSetDisplayedFMSEntry(index); });
}

PyObject* PY_XPLMSetDestinationFMSEntry(PyObject*, PyObject* args) {
    int index = 0;
    if (!PyArg_ParseTuple(args, "i", &index)) return nullptr;
    return SC_Done(kGuard, "XPLMSetDestinationFMSEntry", [&] { XPLMSetDestinationFMSEntry(index); });
}

PyObject* PY_XPLMGetFMSEntryInfo(PyObject*, PyObject* args) {
    int index = 0;
    PyObject *typeList, *idList, *refList, *altitudeList, *latList, *lonList;
    if (!PyArg_ParseTuple(args, "iO&O&O&O&O&O&", &index, SC_OutListConverter, &typeList, SC_OutListConverter,
                          &idList, SC_OutListConverter, &refList, SC_OutListConverter, &altitudeList,
                          SC_OutListConverter, &latList, SC_OutListConverter, &lonList))
        return nullptr;
    XPLMNavType type = xplm_Nav_Unknown;
    char id[kTextBufferSize] = {};
    XPLMNavRef ref = XPLM_NAV_NOT_FOUND;  // a host that leaves it alone answers "no navaid"
    int altitude = 0;
    float latitude = 0.0f, longitude = 0.0f;
    bool called = SC_GuardedHostVoidCall(kModule, "XPLMGetFMSEntryInfo", kError, [&] {
        XPLMGetFMSEntryInfo(index, Place(typeList, type), idList ? id : nullptr, Place(refList, ref),
                            Place(altitudeList, altitude), Place(latList, latitude), Place(lonList, longitude));
    });
    if (!called) return Status(false);
    bool filled = SC_FillOutList(typeList, SC_Int(type)) && SC_FillOutList(idList, BufferText(id)) &&
                  SC_FillOutList(refList, SC_Int(ref)) && SC_FillOutList(altitudeList, SC_Int(altitude)) &&
                  SC_FillOutList(latList, PyFloat_FromDouble(latitude)) &&
                  SC_FillOutList(lonList, PyFloat_FromDouble(longitude));
    return filled ? Status(true) : nullptr;
}

PyObject* PY_XPLMSetFMSEntryInfo(PyObject*, PyObject* args) {
    int index = 0, ref = 0, altitude = 0;
    if (!PyArg_ParseTuple(args, "iii", &index, &ref, &altitude)) return nullptr;
    return SC_Done(kGuard, "XPLMSetFMSEntryInfo", [&] { XPLMSetFMSEntryInfo(index, ref, altitude); });
}

PyObject* PY_XPLMSetFMSEntryLatLon(PyObject*, PyObject* args) {
    int index = 0, altitude = 0;
    float latitude = 0.0f, longitude = 0.0f;
    if (!PyArg_ParseTuple(args, "iffi", &index, &latitude, &longitude, &altitude)) return nullptr;
    return SC_Done(kGuard, "XPLMSetFMSEntryLatLon",
                   [&] { XPLMSetFMSEntryLatLon(index, latitude, longitude, altitude); });
}

PyObject* PY_XPLMClearFMSEntry(PyObject*, PyObject* args) {
    int index = 0;
    if (!PyArg_ParseTuple(args, "i", &index)) return nullptr;
    return SC_Done(kGuard, "XPLMClearFMSEntry", [&] { XPLMClearFMSEntry(index); });
}

// ---- the GPS ------------------------------------------------------------------------------------

PyObject* PY_XPLMGetGPSDestinationType(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return IntResult("XPLMGetGPSDestinationType", -1, [] { return XPLMGetGPSDestinationType(); });
}

PyObject* PY_XPLMGetGPSDestination(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return IntResult("XPLMGetGPSDestination", -1, [] { return XPLMGetGPSDestination(); });
}

PyMethodDef XPLMNavigationMethods[] = {
    {"XPLMGetFirstNavAid", PY_XPLMGetFirstNavAid, METH_VARARGS, "Get First Nav Aid."},
    {"XPLMGetNextNavAid", PY_XPLMGetNextNavAid, METH_VARARGS, "Get Next Nav Aid."},
    {"XPLMFindFirstNavAidOfType", PY_XPLMFindFirstNavAidOfType, METH_VARARGS, "Find First Nav Aid Of Type."},
    {"XPLMFindLastNavAidOfType", PY_XPLMFindLastNavAidOfType, METH_VARARGS, "Find Last Nav Aid Of Type."},
    {"XPLMFindNavAid", PY_XPLMFindNavAid, METH_VARARGS, "Find Nav Aid."},
    {"XPLMGetNavAidInfo", PY_XPLMGetNavAidInfo, METH_VARARGS, "Get Nav Aid Info."},
    {"XPLMCountFMSEntries", PY_XPLMCountFMSEntries, METH_VARARGS, "Count FMS Entries."},
    {"XPLMGetDisplayedFMSEntry", PY_XPLMGetDisplayedFMSEntry, METH_VARARGS, "Get Displayed FMS Entry."},
    {"XPLMGetDestinationFMSEntry", PY_XPLMGetDestinationFMSEntry, METH_VARARGS, "Get Destination FMS Entry."},
    {"XPLMSetDisplayedFMSEntry", PY_XPLMSetDisplayedFMSEntry, METH_VARARGS, "Set Displayed FMS Entry."},
    {"XPLMSetDestinationFMSEntry", PY_XPLMSetDestinationFMSEntry, METH_VARARGS, "Set Destination FMS Entry."},
    {"XPLMGetFMSEntryInfo", PY_XPLMGetFMSEntryInfo, METH_VARARGS, "Get FMS Entry Info."},
    {"XPLMSetFMSEntryInfo", PY_XPLMSetFMSEntryInfo, METH_VARARGS, "Set FMS Entry Info."},
    {"XPLMSetFMSEntryLatLon", PY_XPLMSetFMSEntryLatLon, METH_VARARGS, "Set FMS Entry LatLon."},
    {"XPLMClearFMSEntry", PY_XPLMClearFMSEntry, METH_VARARGS, "Clear FMSEntry."},
    {"XPLMGetGPSDestinationType", PY_XPLMGetGPSDestinationType, METH_VARARGS, "Get GPS DestinationType."},
    {"XPLMGetGPSDestination", PY_XPLMGetGPSDestination, METH_VARARGS, "Get GPS Destination."},
    {nullptr, nullptr, 0, nullptr},
};

const SC_IntConstant kNavTypes[] = {
    {"xplm_Nav_Unknown", xplm_Nav_Unknown},
    {"xplm_Nav_Airport", xplm_Nav_Airport},
    {"xplm_Nav_NDB", xplm_Nav_NDB},
    {"xplm_Nav_VOR", xplm_Nav_VOR},
    {"xplm_Nav_ILS", xplm_Nav_ILS},
    {"xplm_Nav_Localizer", xplm_Nav_Localizer},
    {"xplm_Nav_GlideSlope", xplm_Nav_GlideSlope},
    {"xplm_Nav_OuterMarker", xplm_Nav_OuterMarker},
    {"xplm_Nav_MiddleMarker", xplm_Nav_MiddleMarker},
    {"xplm_Nav_InnerMarker", xplm_Nav_InnerMarker},
    {"xplm_Nav_Fix", xplm_Nav_Fix},
    {"xplm_Nav_DME", xplm_Nav_DME},
    {"xplm_Nav_LatLon", xplm_Nav_LatLon},
    {"XPLM_NAV_NOT_FOUND", XPLM_NAV_NOT_FOUND},
};

PyModuleDef XPLMNavigationModule = SC_MODULE_DEFINITION("XPLMNavigation", XPLMNavigationMethods);

}  // namespace

void initXPLMNavigation() { SC_RegisterModule(&XPLMNavigationModule, kNavTypes); }
