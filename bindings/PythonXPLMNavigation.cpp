// The XPLMNavigation module: the host's navaid database, the FMS and the GPS destination. Every
// function is a direct host call; the two that read several values at once fill out-lists.
#include <Python.h>

#include <climits>
#include <cstring>
#include <string>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WrapperStyle.h"
#include "XPLMNavigation.h"

namespace {

// Makes the host's navigation calls available to Python as one module. Host functions whose
// arguments and result need no special handling become SC_MirrorRow rows in the method table; the
// rest have a wrapper of their own. Such a wrapper names its call through kStyle, takes typed
// arguments from SC_Wrap, runs the host function inside a guard and only then builds the Python
// answer. The SC_Arg specialisations feed XPLMFindNavAid's optional conditions into that path.
// Values read from the host stay in locals of the call, so nothing is carried from one call to the
// next.
constexpr SC_ModuleStyle kStyle{"XPLMNavigation", "Parameter Error"};  // every function reports this word
// Texts read from the host: navaid ids and names, FMS entry ids.
constexpr size_t kTextBufferSize = 1024;

// ---- optional search arguments: None means "no such condition" ----------------------------------

struct OptionalText {
    // Pointer() hands out an address held by this member, so the struct has to outlive the host
    // call that uses it.
    SC_Text text;
    bool given = false;
    // The flag decides, not the text's length: an empty string given by the script still counts as
    // a condition, and only None becomes a null pointer.
    const char* Pointer() const { return given ? text.c_str : nullptr; }
};

// The flag is needed because 0.0 is a real latitude and longitude and so cannot stand for "not
// given". Pointer() is not const, since the host takes a plain float*; the wrapper therefore
// receives this type by value.
struct OptionalFloat {
    float value = 0.0f;
    bool given = false;
    float* Pointer() { return given ? &value : nullptr; }
};

// Works like OptionalFloat, for the frequency. The pointer leads into this object and is valid
// only while it lives.
struct OptionalInt {
    int value = 0;
    bool given = false;
    int* Pointer() { return given ? &value : nullptr; }
};

}  // namespace

// The unnamed namespace is closed before this point because a template can be specialised only in
// a namespace that encloses it, and SC_Arg is global. The specialisations must also come before
// the SC_Wrap call that uses them.
template <>
struct SC_Arg<OptionalText> {
    static bool From(const SC_Call&, int, PyObject* object, OptionalText& optional) {
        // None is a success that leaves given false; a false return is kept for a conversion that
        // failed.
        if (object == Py_None) return true;
        if (!SC_TextFromObject(object, optional.text)) return false;
        // Set only after the conversion has succeeded, so Pointer() cannot expose a text that was
        // not read.
        optional.given = true;
        return true;
    }
};

// Any number (an int or a float, as the "f" format takes).
template <>
struct SC_Arg<OptionalFloat> {
    static bool From(const SC_Call& call, int position, PyObject* object, OptionalFloat& optional) {
        if (object == Py_None) return true;
        // Hands over to the converter for required floats, so an optional number follows the same
        // rules as a required one.
        if (!SC_Arg<float>::From(call, position, object, optional.value)) return false;
        optional.given = true;
        return true;
    }
};

// An int, or what has __index__ (a float raises TypeError, as the "i" format does), within the host's int.
template <>
struct SC_Arg<OptionalInt> {
    static bool From(const SC_Call&, int, PyObject* object, OptionalInt& optional) {
        if (object == Py_None) return true;
        // Checked before the conversion so that a float such as 110.5 is refused by type.
        // PyLong_AsLong alone would, in older Python versions, cut it to 110 through __int__.
        if (!PyLong_Check(object) && !PyIndex_Check(object)) {
            PyErr_Format(PyExc_TypeError, "frequency must be an int or None, not %.200s", Py_TYPE(object)->tp_name);
            return false;
        }
        long value = PyLong_AsLong(object);
        // -1 is both the error marker and a possible value, so only a pending exception makes it a
        // failure; a script's own -1 goes on to the range check.
        if (value == -1 && PyErr_Occurred()) return false;
        // Where long has 64 bits, 3000000000 gets this far and the cast below would change its
        // value. Where long has 32 bits, PyLong_AsLong has already raised OverflowError for it.
        if (value < INT_MIN || value > INT_MAX) {
            PyErr_SetString(PyExc_OverflowError, "frequency does not fit an int");
            return false;
        }
        optional.value = static_cast<int>(value);
        optional.given = true;
        return true;
    }
};

namespace {

// ---- the shapes of the wrappers -----------------------------------------------------------------

// The one-item tuple the out-list functions answer with.
PyObject* Status(bool ok) { return SC_Tuple(SC_Int(ok ? 1 : -1)); }

// A text read from a host buffer: never past its end, whether or not the host terminated it.
PyObject* BufferText(char (&buffer)[kTextBufferSize]) {
    // The last byte is given up for the terminator, so a text has at most 1023 bytes, and a zeroed
    // buffer the host left alone gives an empty text. Taking the array by reference fixes its size
    // at compile time: a bare pointer or a buffer of another size is not accepted.
    buffer[kTextBufferSize - 1] = '\0';
    return SC_TextToPython(buffer, strnlen(buffer, kTextBufferSize));
}

// A local for an out-list: the host gets its address only when the script gave a list.
template <class T>
T* Place(const SC_OutList& list, T& local) {
    // With a null pointer the local keeps its starting value. The address belongs to the caller's
    // local, so it may be used only during that call. Text buffers do not go through here, because
    // the address of an array is not the char* the host expects; they use the same test written
    // out.
    return list ? &local : nullptr;
}

// ---- the navaid database ------------------------------------------------------------------------

PyObject* PY_XPLMGetFirstNavAid(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMGetFirstNavAid");
    // Whatever arguments the script passes are ignored rather than refused.
    return SC_WrapIgnoringArguments(call, [&] {
        return SC_ToPython(SC_Guard(call, XPLM_NAV_NOT_FOUND, XPLMGetFirstNavAid));
    });
}

PyObject* PY_XPLMFindNavAid(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMFindNavAid");
    // The texts come by const reference and the numbers by value, because Pointer() on the numbers
    // needs an object that can be modified. The search type is a required int and has no None
    // form.
    return SC_Wrap(call, args, nargs, [&](const OptionalText& name, const OptionalText& id, OptionalFloat latitude,
                                          OptionalFloat longitude, OptionalInt frequency, int type) {
        return SC_ToPython(SC_Guard(call, XPLM_NAV_NOT_FOUND, [&] {
            // For a search by id alone, (None, "SEA", None, None, None, xplm_Nav_VOR), the host
            // gets a null name, a pointer to "SEA", three null pointers and the type.
            return XPLMFindNavAid(name.Pointer(), id.Pointer(), latitude.Pointer(), longitude.Pointer(),
                                  frequency.Pointer(), type);
        }));
    });
}

PyObject* PY_XPLMGetNavAidInfo(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetNavAidInfo");
    return SC_Wrap(call, args, nargs, [&](int ref, SC_OutList typeList, SC_OutList latList, SC_OutList lonList,
                                          SC_OutList heightList, SC_OutList frequencyList, SC_OutList headingList,
                                          SC_OutList idList, SC_OutList nameList, SC_OutList regionList) -> PyObject* {
        // These starting values are what the script reads for anything the host leaves unwritten,
        // so no output may be left uninitialised.
        XPLMNavType type = xplm_Nav_Unknown;
        float latitude = 0.0f, longitude = 0.0f, height = 0.0f, heading = 0.0f;
        int frequency = 0;
        char id[kTextBufferSize] = {}, name[kTextBufferSize] = {};
        // The host writes a single byte here, not a text. It is answered as an int by way of
        // signed char, so the byte 0xFF reads as -1 even on platforms where plain char is
        // unsigned.
        char region = 0;
        // Only the host call is inside the guard; the Python objects are made after it, once the
        // outcome is known.
        bool called = SC_GuardVoid(call, [&] {
            XPLMGetNavAidInfo(ref, Place(typeList, type), Place(latList, latitude), Place(lonList, longitude),
                              Place(heightList, height), Place(frequencyList, frequency), Place(headingList, heading),
                              idList ? id : nullptr, nameList ? name : nullptr, Place(regionList, region));
        });
        // Leaves before the first fill, so after a caught failure the script's lists are as it
        // passed them and the answer is (-1,).
        if (!called) return Status(false);
        // No frequency and no heading read as 0 rather than the host's negative markers.
        bool filled = SC_FillOutList(typeList, SC_Int(type)) && SC_FillOutList(latList, SC_ToPython(latitude)) &&
                      SC_FillOutList(lonList, SC_ToPython(longitude)) &&
                      SC_FillOutList(heightList, SC_ToPython(height)) &&
                      SC_FillOutList(frequencyList, SC_Int(frequency < 0 ? 0 : frequency)) &&
                      SC_FillOutList(headingList, SC_ToPython(heading < 0.0f ? 0.0f : heading)) &&
                      SC_FillOutList(idList, BufferText(id)) && SC_FillOutList(nameList, BufferText(name)) &&
                      SC_FillOutList(regionList, SC_Int(static_cast<signed char>(region)));
        // The && chain stops at the first fill that fails, so no further Python object is made
        // while an exception is pending. Lists filled before that point keep their new contents.
        // The null return lets the exception reach the script.
        return filled ? Status(true) : nullptr;
    });
}

// ---- the FMS ------------------------------------------------------------------------------------

PyObject* PY_XPLMGetFMSEntryInfo(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetFMSEntryInfo");
    // The index goes to the host as given, with no range check here. The out-lists stand in the
    // same order as the host's output parameters, which the call below relies on.
    return SC_Wrap(call, args, nargs, [&](int index, SC_OutList typeList, SC_OutList idList, SC_OutList refList,
                                          SC_OutList altitudeList, SC_OutList latList,
                                          SC_OutList lonList) -> PyObject* {
        XPLMNavType type = xplm_Nav_Unknown;
        // Zeroed, so an entry whose id the host does not write reads as an empty text.
        char id[kTextBufferSize] = {};
        XPLMNavRef ref = XPLM_NAV_NOT_FOUND;  // a host that leaves it alone answers "no navaid"
        int altitude = 0;
        float latitude = 0.0f, longitude = 0.0f;
        bool called = SC_GuardVoid(call, [&] {
            XPLMGetFMSEntryInfo(index, Place(typeList, type), idList ? id : nullptr, Place(refList, ref),
                                Place(altitudeList, altitude), Place(latList, latitude), Place(lonList, longitude));
        });
        if (!called) return Status(false);
        bool filled = SC_FillOutList(typeList, SC_Int(type)) && SC_FillOutList(idList, BufferText(id)) &&
                      SC_FillOutList(refList, SC_Int(ref)) && SC_FillOutList(altitudeList, SC_Int(altitude)) &&
                      SC_FillOutList(latList, SC_ToPython(latitude)) && SC_FillOutList(lonList, SC_ToPython(longitude));
        // A null here means a Python error while filling, unlike the (-1,) above, which means the
        // host call itself failed.
        return filled ? Status(true) : nullptr;
    });
}

// ---- flight plans ------------------------------------------------------------------------------

PyObject* PY_XPLMGetFMSFlightPlanEntryInfo(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetFMSFlightPlanEntryInfo");
    // Follows PY_XPLMGetFMSEntryInfo step by step, with the plan, one of the xplm_Fpl_ constants,
    // in front of the index. A change to the fill order or the starting values in one belongs in
    // the other too.
    return SC_Wrap(call, args, nargs, [&](int plan, int index, SC_OutList typeList, SC_OutList idList,
                                          SC_OutList refList, SC_OutList altitudeList, SC_OutList latList,
                                          SC_OutList lonList) -> PyObject* {
        XPLMNavType type = xplm_Nav_Unknown;
        char id[kTextBufferSize] = {};
        // Starts at -1 rather than 0, because 0 could be taken for a navaid reference.
        XPLMNavRef ref = XPLM_NAV_NOT_FOUND;
        int altitude = 0;
        float latitude = 0.0f, longitude = 0.0f;
        bool called = SC_GuardVoid(call, [&] {
            XPLMGetFMSFlightPlanEntryInfo(plan, index, Place(typeList, type), idList ? id : nullptr,
                                          Place(refList, ref), Place(altitudeList, altitude),
                                          Place(latList, latitude), Place(lonList, longitude));
        });
        if (!called) return Status(false);
        bool filled = SC_FillOutList(typeList, SC_Int(type)) && SC_FillOutList(idList, BufferText(id)) &&
                      SC_FillOutList(refList, SC_Int(ref)) && SC_FillOutList(altitudeList, SC_Int(altitude)) &&
                      SC_FillOutList(latList, SC_ToPython(latitude)) && SC_FillOutList(lonList, SC_ToPython(longitude));
        return filled ? Status(true) : nullptr;
    });
}

// The id's length is the text's own: the host never reads past it.
PyObject* PY_XPLMSetFMSFlightPlanEntryLatLonWithId(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetFMSFlightPlanEntryLatLonWithId");
    // The script passes six values and the host gets seven: the length is taken from the converted
    // id, so the two cannot disagree.
    return SC_Wrap(call, args, nargs, [&](int plan, int index, float latitude, float longitude, int altitude,
                                          const SC_Text& id) {
        return SC_Done(call, [&] {
            XPLMSetFMSFlightPlanEntryLatLonWithId(plan, index, latitude, longitude, altitude, id.c_str,
                                                  static_cast<unsigned int>(id.length));
        });
    });
}

// The text of a flight-plan file, whole (its length is the text's own).
PyObject* PY_XPLMLoadFMSFlightPlan(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMLoadFMSFlightPlan");
    // The second argument is the plan's content, not a path; no file is opened here.
    return SC_Wrap(call, args, nargs, [&](int device, const SC_Text& text) {
        return SC_Done(call, [&] { XPLMLoadFMSFlightPlan(device, text.c_str, static_cast<unsigned int>(text.length)); });
    });
}

// The device's plan as a flight-plan file's text: the host is asked for the size first, then for the
// text in a buffer of that size.
PyObject* PY_XPLMSaveFMSFlightPlan(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSaveFMSFlightPlan");
    return SC_Wrap(call, args, nargs, [&](int device) -> PyObject* {
        // Declared outside the guarded lambda so that the text is still there when the Python
        // string is built.
        std::string text;
        // A failure may come after the buffer has been sized, when it holds only zeros or part of
        // a plan. The failing branch therefore answers a new empty string and does not use the
        // buffer.
        if (!SC_GuardVoid(call, [&] {
                // Gives the size query a valid address; the length of 0 tells the host that there
                // is no room to write.
                char none[1] = {};
                const unsigned int needed = XPLMSaveFMSFlightPlan(device, none, 0);
                // Leaves only the lambda. The guard still reports success and the empty text is
                // returned below.
                if (needed == 0) return;
                // Creates the space the host writes into. The zero fill also gives strnlen an end
                // to find if the host writes less than it announced.
                text.assign(needed, '\0');
                const unsigned int written = XPLMSaveFMSFlightPlan(device, text.data(), needed);
                // If needed is 120 and the host writes 119 characters and a terminator, the text
                // is cut to 119; with no terminator all 120 are kept. An answer above 120 means
                // the plan no longer fits the buffer, so the result is empty rather than a
                // truncated plan.
                text.resize(written <= needed ? strnlen(text.data(), needed) : 0);
            }))
            return SC_TextToPython("");
        return SC_TextToPython(text.data(), text.size());
    });
}

// ---- the GPS ------------------------------------------------------------------------------------

// A query whose "nothing" is -1 (XPLM_NAV_NOT_FOUND) answers -1 also when the guard caught a failure,
// and the host's -1 passes through as -1.
PyMethodDef XPLMNavigationMethods[] = {
    SC_METHOD(XPLMGetFirstNavAid, "Get First Nav Aid."),
    SC_MirrorRow<XPLMGetNextNavAid, kStyle, XPLM_NAV_NOT_FOUND>("Get Next Nav Aid."),
    SC_MirrorRow<XPLMFindFirstNavAidOfType, kStyle, XPLM_NAV_NOT_FOUND>("Find First Nav Aid Of Type."),
    SC_MirrorRow<XPLMFindLastNavAidOfType, kStyle, XPLM_NAV_NOT_FOUND>("Find Last Nav Aid Of Type."),
    SC_METHOD(XPLMFindNavAid, "Find Nav Aid."),
    SC_METHOD(XPLMGetNavAidInfo, "Get Nav Aid Info."),
    SC_MirrorRow<XPLMCountFMSEntries, kStyle, XPLM_NAV_NOT_FOUND>("Count FMS Entries."),
    SC_MirrorRow<XPLMGetDisplayedFMSEntry, kStyle, XPLM_NAV_NOT_FOUND>("Get Displayed FMS Entry."),
    SC_MirrorRow<XPLMGetDestinationFMSEntry, kStyle, XPLM_NAV_NOT_FOUND>("Get Destination FMS Entry."),
    SC_MirrorRow<XPLMSetDisplayedFMSEntry, kStyle>("Set Displayed FMS Entry."),
    SC_MirrorRow<XPLMSetDestinationFMSEntry, kStyle>("Set Destination FMS Entry."),
    SC_METHOD(XPLMGetFMSEntryInfo, "Get FMS Entry Info."),
    SC_MirrorRow<XPLMSetFMSEntryInfo, kStyle>("Set FMS Entry Info."),
    SC_MirrorRow<XPLMSetFMSEntryLatLon, kStyle>("Set FMS Entry LatLon."),
    SC_MirrorRow<XPLMClearFMSEntry, kStyle>("Clear FMSEntry."),
    SC_MirrorRow<XPLMGetGPSDestinationType, kStyle, XPLM_NAV_NOT_FOUND>("Get GPS DestinationType."),
    SC_MirrorRow<XPLMGetGPSDestination, kStyle, XPLM_NAV_NOT_FOUND>("Get GPS Destination."),
    // Flight plans: a plan's counts and indices answer -1 for "none", as the FMS's do.
    SC_MirrorRow<XPLMCountFMSFlightPlanEntries, kStyle, XPLM_NAV_NOT_FOUND>("Count FMS Flight Plan Entries."),
    SC_MirrorRow<XPLMGetDisplayedFMSFlightPlanEntry, kStyle, XPLM_NAV_NOT_FOUND>("Get Displayed FMS Flight Plan Entry."),
    SC_MirrorRow<XPLMGetDestinationFMSFlightPlanEntry, kStyle, XPLM_NAV_NOT_FOUND>(
        "Get Destination FMS Flight Plan Entry."),
    SC_MirrorRow<XPLMSetDisplayedFMSFlightPlanEntry, kStyle>("Set Displayed FMS Flight Plan Entry."),
    SC_MirrorRow<XPLMSetDestinationFMSFlightPlanEntry, kStyle>("Set Destination FMS Flight Plan Entry."),
    SC_MirrorRow<XPLMSetDirectToFMSFlightPlanEntry, kStyle>("Set Direct To FMS Flight Plan Entry."),
    SC_METHOD(XPLMGetFMSFlightPlanEntryInfo, "Get FMS Flight Plan Entry Info."),
    SC_MirrorRow<XPLMSetFMSFlightPlanEntryInfo, kStyle>("Set FMS Flight Plan Entry Info."),
    SC_MirrorRow<XPLMSetFMSFlightPlanEntryLatLon, kStyle>("Set FMS Flight Plan Entry LatLon."),
    SC_METHOD(XPLMSetFMSFlightPlanEntryLatLonWithId, "Set FMS Flight Plan Entry LatLon With Id."),
    SC_MirrorRow<XPLMClearFMSFlightPlanEntry, kStyle>("Clear FMS Flight Plan Entry."),
    SC_METHOD(XPLMLoadFMSFlightPlan, "Load FMS Flight Plan."),
    SC_METHOD(XPLMSaveFMSFlightPlan, "Save FMS Flight Plan."),
    SC_METHOD_END,
};

// Holds more than navaid types: the "not found" value and the flight-plan numbers are exported
// from here as well. The wrappers take plain ints, so a constant missing here blocks no call, but
// scripts would have to write its number.
const SC_IntConstant kNavTypes[] = {
    SC_CONSTANT(xplm_Nav_Unknown),     SC_CONSTANT(xplm_Nav_Airport),      SC_CONSTANT(xplm_Nav_NDB),
    SC_CONSTANT(xplm_Nav_VOR),         SC_CONSTANT(xplm_Nav_ILS),          SC_CONSTANT(xplm_Nav_Localizer),
    SC_CONSTANT(xplm_Nav_GlideSlope),  SC_CONSTANT(xplm_Nav_OuterMarker),  SC_CONSTANT(xplm_Nav_MiddleMarker),
    SC_CONSTANT(xplm_Nav_InnerMarker), SC_CONSTANT(xplm_Nav_Fix),          SC_CONSTANT(xplm_Nav_DME),
    SC_CONSTANT(xplm_Nav_LatLon),      SC_CONSTANT(XPLM_NAV_NOT_FOUND),
    // Flight plans.
    SC_CONSTANT(xplm_Fpl_Pilot_Primary), SC_CONSTANT(xplm_Fpl_CoPilot_Primary), SC_CONSTANT(xplm_Fpl_Pilot_Approach),
    SC_CONSTANT(xplm_Fpl_CoPilot_Approach), SC_CONSTANT(xplm_Fpl_Pilot_Temporary),
    SC_CONSTANT(xplm_Fpl_CoPilot_Temporary),
};

// Uses kStyle.name, so the module's name and the name in its error reports stay the same. It is
// not const because Python writes to a module definition, and it has static storage because the
// module refers to it for as long as it exists.
PyModuleDef XPLMNavigationModule = SC_MODULE_DEFINITION(kStyle.name, XPLMNavigationMethods);

}  // namespace

// Stands outside the unnamed namespace because it is called from other source files; the wrappers
// and tables above are reached only through this registration.
void initXPLMNavigation() { SC_RegisterModule(&XPLMNavigationModule, kNavTypes); }
