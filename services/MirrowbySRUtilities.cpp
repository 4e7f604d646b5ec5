// The camera-plugin bridge: one function per read or write of the fourteen shared items through which
// scripts drive the separate camera plugin. The items are shared by the plugin itself at each start
// (SharedItems.cpp); their handles are found again at each start, after the sharing.
#include <Python.h>

#include "ServiceModuleInits.h"
#include "WrapperStyle.h"
#include "XPLMDataAccess.h"

// Lets Python scripts talk to the camera plugin through shared data items, with no direct call
// between the two. At start, initMirrowbySRUtilities looks up each item by name, stores its handle
// in one of these globals and then registers the module. A script call enters a PY_SR_ function,
// which picks one of five templates by the kind of access and hands it the address of the matching
// handle; the template does the read or write inside SC_Wrap. No value is cached here, so the
// items hold all the state the two sides share. The calls reach the host's data interface and
// belong on the host's thread.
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

// Reads and writes of the plugin's own shared items: no function has a guard.
constexpr SC_ModuleStyle kStyle{"MirrowbySRUtilities", "Parameter Error"};

// The functions differ only in the item and in what they read or write.
template <XPLMDataRef* Ref>
PyObject* GetInt(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    // Ref is the address of a global, fixed at compile time, while the handle behind it is loaded
    // on each call. That is why the templates can be instantiated while the handles are still null
    // and yet use what the init function stored later. The lambda needs no capture, because Ref is
    // a template argument.
    return SC_Wrap(call, args, nargs, [] { return SC_Int(XPLMGetDatai(*Ref)); });
}

// The item must offer a float form: XPLMGetDataf reads that form and does not convert from an
// integer one. Pair each handle with the template that fits its item's type.
template <XPLMDataRef* Ref>
PyObject* GetFloat(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs, [] { return SC_ToPython(XPLMGetDataf(*Ref)); });
}

// A request: the item is set to 1 each time.
template <XPLMDataRef* Ref>
PyObject* Request(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    // The lambda has no parameters because a request carries no data; the write itself is the
    // whole signal.
    return SC_Wrap(call, args, nargs, [] {
        // Nothing in this module sets the item back to 0, so a second request writes 1 over
        // whatever the item then holds.
        XPLMSetDatai(*Ref, 1);
        // The 0 is a fixed answer, not a status from the camera plugin. A script that needs to
        // know the outcome has to read an item afterwards.
        return SC_Int(0);
    });
}

// Writes through the same handle that GetInt reads for that item, so a later read gives the item's
// current value, including a change made by the other side.
template <XPLMDataRef* Ref>
PyObject* SetInt(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    // The lambda's parameter list states what the script must pass: one integer. Changing its type
    // or adding a parameter changes the Python signature.
    return SC_Wrap(call, args, nargs, [](int value) {
        XPLMSetDatai(*Ref, value);
        return SC_Int(0);
    });
}

template <XPLMDataRef* Ref>
PyObject* SetFloat(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    // The value is narrowed to a C float before it is written, so a script's 0.1 goes out as about
    // 0.100000001. Scripts should compare offsets and zoom with a tolerance, not for equality.
    return SC_Wrap(call, args, nargs, [](float value) {
        XPLMSetDataf(*Ref, value);
        return SC_Int(0);
    });
}

// The functions from here to the method table exist because a Python method entry needs a plain
// function with this signature, while the templates take an SC_Call first. Each one ties a
// script-visible name to a handle; both are written by hand, so a copied function needs both
// changed. The module argument is unnamed because all state is in the globals.
PyObject* PY_SR_CameraPluginReady(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetInt<&gSR_CameraPluginReadySharedDataRef>(kStyle.Call("SR_CameraPluginReady"), args, nargs);
}

PyObject* PY_SR_AcquireCamera(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return Request<&gSR_AcquireCameraSharedDataRef>(kStyle.Call("SR_AcquireCamera"), args, nargs);
}

PyObject* PY_SR_ReleaseCamera(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return Request<&gSR_ReleaseCameraSharedDataRef>(kStyle.Call("SR_ReleaseCamera"), args, nargs);
}

// Takes no camera number and no offsets: those travel in their own items through the setters
// below, and this call only raises the flag.
PyObject* PY_SR_SetCamera(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return Request<&gSR_SetCameraSharedDataRef>(kStyle.Call("SR_SetCamera"), args, nargs);
}

PyObject* PY_SR_GetCameraIndex(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetInt<&gSR_CameraIndexSharedDataRef>(kStyle.Call("SR_GetCameraIndex"), args, nargs);
}

PyObject* PY_SR_GetCameraTypeIndex(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetInt<&gSR_CameraTypeIndexSharedDataRef>(kStyle.Call("SR_GetCameraTypeIndex"), args, nargs);
}

PyObject* PY_SR_GetXOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetFloat<&gSR_XOffsetSharedDataRef>(kStyle.Call("SR_GetXOffset"), args, nargs);
}

PyObject* PY_SR_GetYOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetFloat<&gSR_YOffsetSharedDataRef>(kStyle.Call("SR_GetYOffset"), args, nargs);
}

PyObject* PY_SR_GetZOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetFloat<&gSR_ZOffsetSharedDataRef>(kStyle.Call("SR_GetZOffset"), args, nargs);
}

PyObject* PY_SR_GetHeadingOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetFloat<&gSR_HeadingOffsetSharedDataRef>(kStyle.Call("SR_GetHeadingOffset"), args, nargs);
}

PyObject* PY_SR_GetPitchOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetFloat<&gSR_PitchOffsetSharedDataRef>(kStyle.Call("SR_GetPitchOffset"), args, nargs);
}

PyObject* PY_SR_GetRollOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetFloat<&gSR_RollOffsetSharedDataRef>(kStyle.Call("SR_GetRollOffset"), args, nargs);
}

PyObject* PY_SR_GetZoomRatio(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetFloat<&gSR_ZoomRatioSharedDataRef>(kStyle.Call("SR_GetZoomRatio"), args, nargs);
}

// Writes the index item alone; the camera type is a separate item and keeps its value.
PyObject* PY_SR_SetCameraIndex(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetInt<&gSR_CameraIndexSharedDataRef>(kStyle.Call("SR_SetCameraIndex"), args, nargs);
}

PyObject* PY_SR_SetCameraTypeIndex(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetInt<&gSR_CameraTypeIndexSharedDataRef>(kStyle.Call("SR_SetCameraTypeIndex"), args, nargs);
}

PyObject* PY_SR_SetXOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetFloat<&gSR_XOffsetSharedDataRef>(kStyle.Call("SR_SetXOffset"), args, nargs);
}

PyObject* PY_SR_SetYOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetFloat<&gSR_YOffsetSharedDataRef>(kStyle.Call("SR_SetYOffset"), args, nargs);
}

PyObject* PY_SR_SetZOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetFloat<&gSR_ZOffsetSharedDataRef>(kStyle.Call("SR_SetZOffset"), args, nargs);
}

PyObject* PY_SR_SetHeadingOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetFloat<&gSR_HeadingOffsetSharedDataRef>(kStyle.Call("SR_SetHeadingOffset"), args, nargs);
}

PyObject* PY_SR_SetPitchOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetFloat<&gSR_PitchOffsetSharedDataRef>(kStyle.Call("SR_SetPitchOffset"), args, nargs);
}

PyObject* PY_SR_SetRollOffset(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetFloat<&gSR_RollOffsetSharedDataRef>(kStyle.Call("SR_SetRollOffset"), args, nargs);
}

PyObject* PY_SR_SetZoomRatio(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetFloat<&gSR_ZoomRatioSharedDataRef>(kStyle.Call("SR_SetZoomRatio"), args, nargs);
}

// Reads the same item that SR_SetLookAtAircraft writes, as a plain integer. No range is checked in
// either direction.
PyObject* PY_SR_GetLookAtAircraft(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetInt<&gSR_LookAtAircraftIndexSharedDataRef>(kStyle.Call("SR_GetLookAtAircraft"), args, nargs);
}

PyObject* PY_SR_SetLookAtAircraft(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetInt<&gSR_LookAtAircraftIndexSharedDataRef>(kStyle.Call("SR_SetLookAtAircraft"), args, nargs);
}

// Python reads this table up to the end marker, so new rows go above SC_METHOD_END. A row gives
// the name without the PY_ prefix, and a function with no row here cannot be reached from a
// script. The texts are what Python's help shows.
PyMethodDef MirrowbySRUtilitiesMethods[] = {
    SC_METHOD(SR_CameraPluginReady, "Check that SR plugin is ready."),
    SC_METHOD(SR_AcquireCamera, "Acquire the SR."),
    SC_METHOD(SR_ReleaseCamera, "Release the SR."),
    SC_METHOD(SR_SetCamera, "Set the Camerar."),
    SC_METHOD(SR_GetCameraIndex, "Get the Camera Index."),
    SC_METHOD(SR_GetCameraTypeIndex, "Get the Camera Type Index."),
    SC_METHOD(SR_GetXOffset, "Get the X Offset."),
    SC_METHOD(SR_GetYOffset, "Get the Y Offset."),
    SC_METHOD(SR_GetZOffset, "Get the Z Offset."),
    SC_METHOD(SR_GetHeadingOffset, "Get the Heading Offset."),
    SC_METHOD(SR_GetPitchOffset, "Get the Pitch Offset."),
    SC_METHOD(SR_GetRollOffset, "Get the Roll Offset."),
    SC_METHOD(SR_GetZoomRatio, "Get the Zoom Ratio."),
    SC_METHOD(SR_SetCameraIndex, "Set the Camera Index."),
    SC_METHOD(SR_SetCameraTypeIndex, "Set the Camera Type Index."),
    SC_METHOD(SR_SetXOffset, "Set the X Offset."),
    SC_METHOD(SR_SetYOffset, "Set the Y Offset."),
    SC_METHOD(SR_SetZOffset, "Set the Z Offset."),
    SC_METHOD(SR_SetHeadingOffset, "Set the Heading Offset."),
    SC_METHOD(SR_SetPitchOffset, "Set the Pitch Offset."),
    SC_METHOD(SR_SetRollOffset, "Set the Roll Offset."),
    SC_METHOD(SR_SetZoomRatio, "Set the Zoom Ratio."),
    SC_METHOD(SR_GetLookAtAircraft, "Get the LookAtAircraft Index."),
    SC_METHOD(SR_SetLookAtAircraft, "Set the LookAtAircraft Index."),
    SC_METHOD_END,
};

// Has static storage and is not const because Python keeps the pointer and writes its own
// bookkeeping into the definition.
PyModuleDef MirrowbySRUtilitiesModule = SC_MODULE_DEFINITION(kStyle.name, MirrowbySRUtilitiesMethods);

}  // namespace

// Must run after the items have been shared, at each start: XPLMFindDataRef answers null for a
// name the host does not know, and that handle then stays null until this function runs again.
void initMirrowbySRUtilities() {
    // Pairs each global with its item's name. The names are the contract with the sharing side and
    // must match it letter for letter; a new item needs a global, a row here and its functions
    // above.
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
    // Overwrites every handle, so none from an earlier start survives.
    for (const auto& item : items) *item.handle = XPLMFindDataRef(item.name);
    // Registered last, so the handles are filled in before a script can call the module.
    SC_RegisterModule(&MirrowbySRUtilitiesModule);
}
