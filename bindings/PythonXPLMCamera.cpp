// XPLMCamera for scripts: take the camera through a callable, give it back, ask who has it, read
// where it is. The host gets CameraControlCallback with the callable's registration token as
// reference value.
#include <Python.h>

#include "CallbackTrampolines.h"
#include "ConstantTables.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "ScriptHolders.h"
#include "ScriptorionClass.h"
#include "WrapperStyle.h"
#include "XPLMCamera.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMCamera", "Parameter Error"};

// The host keeps one camera controller per plugin: a new one replaces the last.
const SC_HostRegistration kHostCameraControl{SC_CameraControlFamily.id, nullptr, 0, {}};

PyObject* PY_XPLMControlCamera(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMControlCamera");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, int howLong, SC_Callable callable, long refCon) {
        return SC_Done(call, [&] {
            SC_HostTokenClaim token(SC_CameraControlFamily.id, callable);
            XPLMControlCamera(howLong, CameraControlCallback, token.RefCon());
            token.Keep(kHostCameraControl);
            if (!SCTestTable) return;
            // Asking again holds once: the script's one row takes the new callable and refCon.
            if (SC_ScriptHolds(SC_CameraControlFamily, script)) SCTestTable->RemoveCameraControlCallback(script);
            SCTestTable->SetCameraControlCallback(script, callable, refCon);
        });
    });
}

// The host's control goes only once no script holds the camera any more; a script that holds
// nothing changes nothing.
PyObject* PY_XPLMDontControlCamera(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDontControlCamera", "Function Error");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script) {
        return SC_Done(call, [&] {
            if (!SC_ScriptHolds(SC_CameraControlFamily, script)) return;
            SCTestTable->RemoveCameraControlCallback(script);
            if (SC_AnyScriptHolds(SC_CameraControlFamily)) return;
            XPLMDontControlCamera();
            SC_ReleaseForHost(kHostCameraControl);
        });
    });
}

// Answers the duration of the control (0 when nobody controls the camera).
PyObject* PY_XPLMIsCameraBeingControlled(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMIsCameraBeingControlled");
    return SC_WrapIgnoringArguments(call, [&] {
        return SC_Int(SC_Guard(call, 0, [] {
            XPLMCameraControlDuration duration = 0;
            XPLMIsCameraBeingControlled(&duration);
            return duration;
        }));
    });
}

// Appends the seven floats (x, y, z, pitch, heading, roll, zoom) to the list given; answers (1,), or
// (0,) when the guard caught a failure.
PyObject* PY_XPLMReadCameraPosition(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMReadCameraPosition");
    return SC_Wrap(call, args, nargs, [&](SC_List list) -> PyObject* {
        XPLMCameraPosition_t position{};
        if (!SC_GuardVoid(call, [&] { XPLMReadCameraPosition(&position); })) return SC_Tuple(SC_Int(0));
        const float fields[] = {position.x,       position.y,    position.z,   position.pitch,
                                position.heading, position.roll, position.zoom};
        for (float field : fields)
            if (!SC_ExtendOutList(list, PyFloat_FromDouble(field))) return nullptr;
        return SC_Tuple(SC_Int(1));
    });
}

PyMethodDef XPLMCameraMethods[] = {
    SC_METHOD(XPLMControlCamera, "Control Camera."),
    SC_METHOD(XPLMDontControlCamera, "Dont Control Camera."),
    SC_METHOD(XPLMIsCameraBeingControlled, "Is the Camera being Controlledk."),
    SC_METHOD(XPLMReadCameraPosition, "Read Camera Position."),
    SC_METHOD_END,
};

const SC_IntConstant kCameraConstants[] = {
    SC_CONSTANT(xplm_ControlCameraUntilViewChanges),
    SC_CONSTANT(xplm_ControlCameraForever),
};

PyModuleDef XPLMCameraModule = SC_MODULE_DEFINITION(kStyle.name, XPLMCameraMethods);

}  // namespace

void initXPLMCamera() { SC_RegisterModule(&XPLMCameraModule, kCameraConstants); }
