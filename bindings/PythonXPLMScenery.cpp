// XPLMScenery for scripts: terrain probes and magnetic variation. The probe's answer comes back as
// the result; its place values go into a list the script gives, all ten of them.
#include <Python.h>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WrapperStyle.h"
#include "XPLMScenery.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMScenery", "Parameter Error"};
constexpr int kInfoValues = 10;

// The list is emptied and refilled with (location x, y, z, normal x, y, z, velocity x, y, z, is-wet),
// whatever the result: what the host did not fill (a miss) stays 0.
bool FillInfo(PyObject* list, const XPLMProbeInfo_t& info) {
    const float floats[] = {info.locationX, info.locationY, info.locationZ, info.normalX,   info.normalY,
                            info.normalZ,   info.velocityX, info.velocityY, info.velocityZ};
    PyObject* values[kInfoValues] = {};
    bool made = true;
    for (int i = 0; i < kInfoValues - 1; ++i) made = (values[i] = PyFloat_FromDouble(floats[i])) != nullptr && made;
    made = (values[kInfoValues - 1] = SC_Int(info.is_wet)) != nullptr && made;
    bool filled = made && PyList_SetSlice(list, 0, PyList_GET_SIZE(list), nullptr) == 0;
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
        info.structSize = sizeof(info);
        const XPLMProbeResult result =
            SC_Guard(call, XPLMProbeResult(xplm_ProbeError), [&] { return XPLMProbeTerrainXYZ(probe, x, y, z, &info); });
        if (out && !FillInfo(out, info)) return nullptr;
        return SC_Int(result);
    });
}

PyMethodDef XPLMSceneryMethods[] = {
    SC_MirrorRow<XPLMCreateProbe, kStyle>("Create a Terrain Probe."),
    SC_MirrorRow<XPLMDestroyProbe, kStyle>("Destroy a Terrain Probe."),
    SC_METHOD(XPLMProbeTerrainXYZ, "Probe the Terrain."),
    SC_MirrorRow<XPLMGetMagneticVariation, kStyle>("Get the Magnetic Variation."),
    SC_MirrorRow<XPLMDegTrueToDegMagnetic, kStyle>("Convert True to Magnetic Degrees."),
    SC_MirrorRow<XPLMDegMagneticToDegTrue, kStyle>("Convert Magnetic to True Degrees."),
    SC_METHOD_END,
};

const SC_IntConstant kSceneryConstants[] = {
    SC_CONSTANT(xplm_ProbeY),
    SC_CONSTANT(xplm_ProbeHitTerrain),
    SC_CONSTANT(xplm_ProbeError),
    SC_CONSTANT(xplm_ProbeMissed),
};

PyModuleDef XPLMSceneryModule = SC_MODULE_DEFINITION(kStyle.name, XPLMSceneryMethods);

}  // namespace

void initXPLMScenery() { SC_RegisterModule(&XPLMSceneryModule, kSceneryConstants); }
