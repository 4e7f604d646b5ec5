// XPLMCamera for scripts: take the camera through a callable, give it back, ask who has it, read
// where it is. The host gets CameraControlCallback with the callable as reference value.
#include <Python.h>

#include "BindingSupport.h"
#include "CallbackArgs.h"
#include "CallbackTrampolines.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "XPLMCamera.h"

namespace {

constexpr const char* kModule = "XPLMCamera";

// The host keeps one camera controller per plugin: a new one replaces the last.
const SC_HostRegistration kHostCameraControl{SC_CameraControlFamily.id, nullptr, 0, {}};

PyObject* PY_XPLMControlCamera(PyObject*, PyObject* args) {
    PyObject *script, *callable;
    int howLong;
    long refCon;
    if (!PyArg_ParseTuple(args, "OiO&l", &script, &howLong, SC_CallableConverter, &callable, &refCon)) return nullptr;
    bool done = SC_GuardedHostVoidCall(kModule, "XPLMControlCamera", "Parameter Error", [&] {
        XPLMControlCamera(howLong, CameraControlCallback, callable);
        SC_HoldForHost(kHostCameraControl, callable);
        if (SCTestTable) SCTestTable->SetCameraControlCallback(script, callable, refCon);
    });
    return SC_Int(done ? 1 : 0);
}

// The host's control goes only once no script counts as a camera user any more.
PyObject* PY_XPLMDontControlCamera(PyObject*, PyObject* args) {
    PyObject* script;
    if (!PyArg_ParseTuple(args, "O", &script)) return nullptr;
    bool done = SC_GuardedHostVoidCall(kModule, "XPLMDontControlCamera", "Function Error", [&] {
        if (!SCTestTable) return;
        SCTestTable->RemoveCameraControlCallback(script);
        if (SCTestTable->GetNumberOfCameraControlScriptUsers() != 0) return;
        XPLMDontControlCamera();
        SC_ReleaseForHost(kHostCameraControl);
    });
    return SC_Int(done ? 1 : 0);
}

PyObject* PY_XPLMIsCameraBeingControlled(PyObject*, PyObject*) {
    return SC_Int(SC_GuardedHostCall(kModule, "XPLMIsCameraBeingControlled", "Parameter Error", 0, [] {
        XPLMCameraControlDuration duration = 0;
        XPLMIsCameraBeingControlled(&duration);
        return duration;
    }));
}

// Appends the seven floats (x, y, z, pitch, heading, roll, zoom) to the list given.
PyObject* PY_XPLMReadCameraPosition(PyObject*, PyObject* args) {
    PyObject* list;
    if (!PyArg_ParseTuple(args, "O!", &PyList_Type, &list)) return nullptr;
    XPLMCameraPosition_t position{};
    bool done = SC_GuardedHostVoidCall(kModule, "XPLMReadCameraPosition", "Parameter Error",
                                       [&] { XPLMReadCameraPosition(&position); });
    if (!done) return Py_BuildValue("(i)", 0);
    const float fields[] = {position.x, position.y, position.z, position.pitch, position.heading, position.roll,
                            position.zoom};
    for (float field : fields)
        if (!SC_ExtendOutList(list, PyFloat_FromDouble(field))) return nullptr;
    return Py_BuildValue("(i)", 1);
}

PyMethodDef XPLMCameraMethods[] = {
    {"XPLMControlCamera", PY_XPLMControlCamera, METH_VARARGS, "Control Camera."},
    {"XPLMDontControlCamera", PY_XPLMDontControlCamera, METH_VARARGS, "Dont Control Camera."},
    {"XPLMIsCameraBeingControlled", PY_XPLMIsCameraBeingControlled, METH_VARARGS, "Is the Camera being Controlledk."},
    {"XPLMReadCameraPosition", PY_XPLMReadCameraPosition, METH_VARARGS, "Read Camera Position."},
    {nullptr, nullptr, 0, nullptr},
};

const SC_IntConstant kCameraConstants[] = {
    {"xplm_ControlCameraUntilViewChanges", xplm_ControlCameraUntilViewChanges},
    {"xplm_ControlCameraForever", xplm_ControlCameraForever},
};

PyModuleDef XPLMCameraModule = SC_MODULE_DEFINITION("XPLMCamera", XPLMCameraMethods);

}  // namespace

void initXPLMCamera() { SC_RegisterModule(&XPLMCameraModule, kCameraConstants); }
