// The camera-plugin bridge: one function per read or write of the fourteen shared items through which
// scripts drive the separate camera plugin. The items are shared by the plugin itself at each start
// (SharedItems.cpp); their handles are found again at each start, after the sharing.
#include <Python.h>

#include "Converters.h"
#include "ModuleRegistration.h"
#include "ServiceModuleInits.h"
#include "XPLMDataAccess.h"

XPLMDataRef gSR_CameraIndexSharedDataRef = nullptr;
XPLMDataRef gSR_CameraTypeIndexSharedDataRef = nullptr;
XPLMDataRef gSR_CameraPluginReadySharedDataRef = nullptr;
XPLMDataRef gSR_AcquireCameraSharedDataRef = nullptr;
XPLMDataRef gSR_ReleaseCameraSharedDataRef = nullptr;
XPLMDataRef gSR_SetCameraSharedDataRef = nullptr;
XPLMDataRef gSR_XOffsetSharedDataRef = nullptr;
XPLMDataRef gSR_YOffsetSharedDataRef = nullptr;
XPLMDataRef gSR_ZOffsetSharedDataRef = nullptr;
XPLMDataRef gSR_HeadingOffsetSharedDataRef = nullptr;
XPLMDataRef gSR_PitchOffsetSharedDataRef = nullptr;
XPLMDataRef gSR_RollOffsetSharedDataRef = nullptr;
XPLMDataRef gSR_ZoomRatioSharedDataRef = nullptr;
XPLMDataRef gSR_LookAtAircraftIndexSharedDataRef = nullptr;

namespace {

// The functions differ only in the item and in what they read or write.
template <XPLMDataRef* Ref>
PyObject* GetInt(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return SC_Int(XPLMGetDatai(*Ref));
}

template <XPLMDataRef* Ref>
PyObject* GetFloat(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return PyFloat_FromDouble(XPLMGetDataf(*Ref));
}

// A request: the item is set to 1 each time.
template <XPLMDataRef* Ref>
PyObject* Request(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    XPLMSetDatai(*Ref, 1);
    return SC_Int(0);
}

template <XPLMDataRef* Ref>
PyObject* SetInt(PyObject*, PyObject* args) {
    int value = 0;
    if (!PyArg_ParseTuple(args, "i", &value)) return nullptr;
    XPLMSetDatai(*Ref, value);
    return SC_Int(0);
}

template <XPLMDataRef* Ref>
PyObject* SetFloat(PyObject*, PyObject* args) {
    float value = 0;
    if (!PyArg_ParseTuple(args, "f", &value)) return nullptr;
    XPLMSetDataf(*Ref, value);
    return SC_Int(0);
}

PyMethodDef MirrowbySRUtilitiesMethods[] = {
    {"SR_CameraPluginReady", GetInt<&gSR_CameraPluginReadySharedDataRef>, METH_VARARGS, "Check that SR plugin is ready."},
    {"SR_AcquireCamera", Request<&gSR_AcquireCameraSharedDataRef>, METH_VARARGS, "Acquire the SR."},
    {"SR_ReleaseCamera", Request<&gSR_ReleaseCameraSharedDataRef>, METH_VARARGS, "Release the SR."},
    {"SR_SetCamera", Request<&gSR_SetCameraSharedDataRef>, METH_VARARGS, "Set the Camerar."},
    {"SR_GetCameraIndex", GetInt<&gSR_CameraIndexSharedDataRef>, METH_VARARGS, "Get the Camera Index."},
    {"SR_GetCameraTypeIndex", GetInt<&gSR_CameraTypeIndexSharedDataRef>, METH_VARARGS, "Get the Camera Type Index."},
    {"SR_GetXOffset", GetFloat<&gSR_XOffsetSharedDataRef>, METH_VARARGS, "Get the X Offset."},
    {"SR_GetYOffset", GetFloat<&gSR_YOffsetSharedDataRef>, METH_VARARGS, "Get the Y Offset."},
    {"SR_GetZOffset", GetFloat<&gSR_ZOffsetSharedDataRef>, METH_VARARGS, "Get the Z Offset."},
    {"SR_GetHeadingOffset", GetFloat<&gSR_HeadingOffsetSharedDataRef>, METH_VARARGS, "Get the Heading Offset."},
    {"SR_GetPitchOffset", GetFloat<&gSR_PitchOffsetSharedDataRef>, METH_VARARGS, "Get the Pitch Offset."},
    {"SR_GetRollOffset", GetFloat<&gSR_RollOffsetSharedDataRef>, METH_VARARGS, "Get the Roll Offset."},
    {"SR_GetZoomRatio", GetFloat<&gSR_ZoomRatioSharedDataRef>, METH_VARARGS, "Get the Zoom Ratio."},
    {"SR_SetCameraIndex", SetInt<&gSR_CameraIndexSharedDataRef>, METH_VARARGS, "Set the Camera Index."},
    {"SR_SetCameraTypeIndex", SetInt<&gSR_CameraTypeIndexSharedDataRef>, METH_VARARGS, "Set the Camera Type Index."},
    {"SR_SetXOffset", SetFloat<&gSR_XOffsetSharedDataRef>, METH_VARARGS, "Set the X Offset."},
    {"SR_SetYOffset", SetFloat<&gSR_YOffsetSharedDataRef>, METH_VARARGS, "Set the Y Offset."},
    {"SR_SetZOffset", SetFloat<&gSR_ZOffsetSharedDataRef>, METH_VARARGS, "Set the Z Offset."},
    {"SR_SetHeadingOffset", SetFloat<&gSR_HeadingOffsetSharedDataRef>, METH_VARARGS, "Set the Heading Offset."},
    {"SR_SetPitchOffset", SetFloat<&gSR_PitchOffsetSharedDataRef>, METH_VARARGS, "Set the Pitch Offset."},
    {"SR_SetRollOffset", SetFloat<&gSR_RollOffsetSharedDataRef>, METH_VARARGS, "Set the Roll Offset."},
    {"SR_SetZoomRatio", SetFloat<&gSR_ZoomRatioSharedDataRef>, METH_VARARGS, "Set the Zoom Ratio."},
    {"SR_GetLookAtAircraft", GetInt<&gSR_LookAtAircraftIndexSharedDataRef>, METH_VARARGS, "Get the LookAtAircraft Index."},
    {"SR_SetLookAtAircraft", SetInt<&gSR_LookAtAircraftIndexSharedDataRef>, METH_VARARGS, "Set the LookAtAircraft Index."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef MirrowbySRUtilitiesModule = SC_MODULE_DEFINITION("MirrowbySRUtilities", MirrowbySRUtilitiesMethods);

}  // namespace

void initMirrowbySRUtilities() {
    const struct {
        XPLMDataRef* handle;
        const char* name;
    } items[] = {
        {&gSR_CameraIndexSharedDataRef, "mirrowby/skyrig/cameraindex"},
        {&gSR_CameraTypeIndexSharedDataRef, "mirrowby/skyrig/cameratypeindex"},
        {&gSR_CameraPluginReadySharedDataRef, "mirrowby/skyrig/camerapluginready"},
        {&gSR_AcquireCameraSharedDataRef, "mirrowby/skyrig/acquirecamera"},
        {&gSR_ReleaseCameraSharedDataRef, "mirrowby/skyrig/releasecamera"},
        {&gSR_SetCameraSharedDataRef, "mirrowby/skyrig/setcamera"},
        {&gSR_XOffsetSharedDataRef, "mirrowby/skyrig/xoffset"},
        {&gSR_YOffsetSharedDataRef, "mirrowby/skyrig/yoffset"},
        {&gSR_ZOffsetSharedDataRef, "mirrowby/skyrig/zoffset"},
        {&gSR_HeadingOffsetSharedDataRef, "mirrowby/skyrig/headingoffset"},
        {&gSR_PitchOffsetSharedDataRef, "mirrowby/skyrig/pitchoffset"},
        {&gSR_RollOffsetSharedDataRef, "mirrowby/skyrig/rolloffset"},
        {&gSR_ZoomRatioSharedDataRef, "mirrowby/skyrig/zoomratio"},
        {&gSR_LookAtAircraftIndexSharedDataRef, "mirrowby/skyrig/lookataircraft"},
    };
    for (const auto& item : items) *item.handle = XPLMFindDataRef(item.name);
    SC_RegisterModule(&MirrowbySRUtilitiesModule);
}
