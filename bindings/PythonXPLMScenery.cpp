// XPLMScenery for scripts: terrain probes, magnetic variation and objects. The probe's answer comes
// back as the result; its place values go into a list the script gives, all ten of them. A loaded
// object is its script's (one row per reference the script holds) and goes back when it stops; an
// object asked for in the background becomes the script's when it arrives.
#include <Python.h>

#include <vector>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "PyRef.h"
#include "WorldOwnership.h"
#include "WorldTrampolines.h"
#include "WrapperStyle.h"
#include "XPLMScenery.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMScenery", "Parameter Error"};
// Nine floats plus the wet flag. FillInfo fills slots 0 to 8 in its loop and puts the flag in slot
// 9, so a new float needs both this count and the float array extended.
constexpr int kInfoValues = 10;

// The list is emptied and refilled with (location x, y, z, normal x, y, z, velocity x, y, z, is-wet),
// whatever the result: what the host did not fill (a miss) stays 0.
bool FillInfo(PyObject* list, const XPLMProbeInfo_t& info) {
    // This order is what scripts index by: item 0 is locationX, item 3 normalX and item 8
    // velocityZ.
    const float floats[] = {info.locationX, info.locationY, info.locationZ, info.normalX,   info.normalY,
                            info.normalZ,   info.velocityX, info.velocityY, info.velocityZ};
    PyObject* values[kInfoValues] = {};
    bool made = true;
    // The assignment stands left of "&& made", so every slot is still assigned after an earlier
    // failure; a failed one just holds null.
    for (int i = 0; i < kInfoValues - 1; ++i) made = (values[i] = PyFloat_FromDouble(floats[i])) != nullptr && made;
    made = (values[kInfoValues - 1] = SC_Int(info.is_wet)) != nullptr && made;
    // The old contents go only once all ten objects exist, so running out of memory while making
    // them leaves the script's list as it was.
    bool filled = made && PyList_SetSlice(list, 0, PyList_GET_SIZE(list), nullptr) == 0;
    // PyList_Append takes its own reference, so ours is dropped whether or not the value went in.
    // After a failed append the loop runs on only to release the rest.
    for (PyObject* value : values) {
        if (filled && PyList_Append(list, value) != 0) filled = false;
        Py_XDECREF(value);
    }
    return filled;
}

PyObject* PY_XPLMProbeTerrainXYZ(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMProbeTerrainXYZ");
    return SC_Wrap(call, args, nargs, [&](SC_Handle probe, float x, float y, float z, SC_OutList out) -> PyObject* {
        XPLMProbeInfo_t info{};
        // The host reads structSize to learn which layout it was given, so it is set before the
        // call.
        info.structSize = sizeof(info);
        const XPLMProbeResult result =
            SC_Guard(call, XPLMProbeResult(xplm_ProbeError), [&] { return XPLMProbeTerrainXYZ(probe, x, y, z, &info); });
        // Without a list the script still gets the result. A failed fill returns null, which
        // passes the pending Python exception on.
        if (out && !FillInfo(out, info)) return nullptr;
        return SC_Int(result);
    });
}

// ---- objects -----------------------------------------------------------------------------------------

PyObject* PY_XPLMLoadObject(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMLoadObject");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, const SC_Text& path) {
        return SC_HandleToPython(SC_Guard(call, XPLMObjectRef(nullptr), [&]() -> XPLMObjectRef {
            XPLMObjectRef object = XPLMLoadObject(path.c_str);
            if (object && !SC_OwnWorldHandle(SC_ObjectFamily, script, object)) {
                XPLMUnloadObject(object);
                return nullptr;
            }
            return object;
        }));
    });
}

PyObject* PY_XPLMLoadObjectAsync(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMLoadObjectAsync");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, const SC_Text& path, SC_Callable callable, long refCon) {
        return SC_Done(call, [&] {
            const intptr_t token = SC_AddTokenRow(SC_ObjectLoadedFamily, script, callable, refCon);
            if (token) XPLMLoadObjectAsync(path.c_str, SC_ObjectLoadedCallback, reinterpret_cast<void*>(token));
        });
    });
}

// Only a reference the script holds goes back to the host.
PyObject* PY_XPLMUnloadObject(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnloadObject");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_Handle object) -> PyObject* {
        if (!SC_DisownWorldHandle(SC_ObjectFamily, script, object)) {
            PyErr_Format(PyExc_ValueError, "%s() argument 2: not an object this script loaded", call.function);
            return nullptr;
        }
        return SC_Done(call, [&] { XPLMUnloadObject(object); });
    });
}

// The enumerator is called during the lookup, once per file; the count is the answer.
PyObject* PY_XPLMLookupObjects(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMLookupObjects");
    return SC_Wrap(call, args, nargs,
                   [&](PyObject* script, const SC_Text& path, float latitude, float longitude, SC_Callable enumerator,
                       long refCon) {
        return SC_ToPython(SC_Guard(call, 0, [&] {
            const intptr_t token = SC_AddTokenRow(SC_LibraryEnumeratorFamily, script, enumerator, refCon);
            if (!token) return 0;
            const int count = XPLMLookupObjects(path.c_str, latitude, longitude, SC_LibraryEnumeratorCallback,
                                                reinterpret_cast<void*>(token));
            SC_DropTokenRow(SC_LibraryEnumeratorFamily, script, token);
            return count;
        }));
    });
}

// Each location is a sequence of (x, y, z, pitch, heading, roll); count of them are drawn.
PyObject* PY_XPLMDrawObjects(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDrawObjects");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle object, int count, PyObject* locations, int lighting, int earthRelative) -> PyObject* {
        SC_Ref items = SC_Ref::Stolen(PySequence_Fast(locations, "XPLMDrawObjects() argument 3 must be a list of locations"));
        if (!items) return nullptr;
        if (count < 0 || count > PySequence_Fast_GET_SIZE(items.get()))
            return PyErr_Format(PyExc_ValueError, "XPLMDrawObjects() argument 2: %d locations asked for, %zd given", count,
                                PySequence_Fast_GET_SIZE(items.get()));
        std::vector<XPLMDrawInfo_t> infos(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            XPLMDrawInfo_t& info = infos[static_cast<size_t>(i)];
            info.structSize = sizeof(info);
            float* fields[] = {&info.x, &info.y, &info.z, &info.pitch, &info.heading, &info.roll};
            SC_Ref location = SC_Ref::Stolen(PySequence_Tuple(PySequence_Fast_GET_ITEM(items.get(), i)));
            if (!location || !PyArg_ParseTuple(location.get(), "ffffff;XPLMDrawObjects() argument 3: a location is (x, y, z, pitch, heading, roll)",
                                  fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]))
                return nullptr;
        }
        return SC_Done(call, [&] { XPLMDrawObjects(object, count, infos.data(), lighting, earthRelative); });
    });
}

PyMethodDef XPLMSceneryMethods[] = {
    SC_MirrorRow<XPLMCreateProbe, kStyle>("Create a Terrain Probe."),
    SC_MirrorRow<XPLMDestroyProbe, kStyle>("Destroy a Terrain Probe."),
    SC_METHOD(XPLMProbeTerrainXYZ, "Probe the Terrain."),
    SC_MirrorRow<XPLMGetMagneticVariation, kStyle>("Get the Magnetic Variation."),
    SC_MirrorRow<XPLMDegTrueToDegMagnetic, kStyle>("Convert True to Magnetic Degrees."),
    SC_MirrorRow<XPLMDegMagneticToDegTrue, kStyle>("Convert Magnetic to True Degrees."),
    SC_METHOD(XPLMLoadObject, "Load an Object."),
    SC_METHOD(XPLMLoadObjectAsync, "Load an Object in the Background."),
    SC_METHOD(XPLMUnloadObject, "Unload an Object."),
    SC_METHOD(XPLMLookupObjects, "Look Up the Files of a Library Path."),
    SC_METHOD(XPLMDrawObjects, "Draw Objects."),
    SC_METHOD_END,
};

const SC_IntConstant kSceneryConstants[] = {
    SC_CONSTANT(xplm_ProbeY),
    SC_CONSTANT(xplm_ProbeHitTerrain),
    SC_CONSTANT(xplm_ProbeError),
    SC_CONSTANT(xplm_ProbeMissed),
};

// Python keeps using this definition after the module is made, so it must have static lifetime.
PyModuleDef XPLMSceneryModule = SC_MODULE_DEFINITION(kStyle.name, XPLMSceneryMethods);

}  // namespace

void initXPLMScenery() { SC_RegisterModule(&XPLMSceneryModule, kSceneryConstants); }
