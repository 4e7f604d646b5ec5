// XPLMProcessing for scripts: elapsed time, the cycle number, and flight loops. A script's flight
// loop is registered with the host as SC_FlightLoopCallback with the callable's registration token
// as reference value, and recorded with the script's refCon in the registry. A flight-loop object is
// made with SC_FlightLoopObjectCallback and its row's token as reference value.
#include <Python.h>

#include "CallbackTrampolines.h"
#include "ConstantTables.h"
#include "HostRegistrations.h"
#include "ModernTrampolines.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "WrapperStyle.h"
#include "XPLMProcessing.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMProcessing", "Parameter Error"};

// The host tells a script's flight loop by its callable alone.
SC_HostRegistration HostFlightLoop(PyObject* callable) { return {SC_FlightLoopFamily.id, callable, 0, {}}; }

PyObject* PY_XPLMGetElapsedTime(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMGetElapsedTime");
    return SC_WrapIgnoringArguments(call, [&] { return SC_ToPython(SC_Guard(call, 0.0f, XPLMGetElapsedTime)); });
}

PyObject* PY_XPLMGetCycleNumber(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMGetCycleNumber");
    return SC_WrapIgnoringArguments(call, [&] { return SC_ToPython(SC_Guard(call, 0, XPLMGetCycleNumber)); });
}

PyObject* PY_XPLMRegisterFlightLoopCallback(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterFlightLoopCallback");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Callable callable, float interval, long refCon) {
        return SC_Done(call, [&] {
            SC_HostTokenClaim token(SC_FlightLoopFamily.id, callable);
            XPLMRegisterFlightLoopCallback(SC_FlightLoopCallback, interval, token.RefCon());
            token.Keep(HostFlightLoop(callable));
            if (SCTestTable) SCTestTable->SetFlightLoopCallback(script, callable, refCon);
        });
    });
}

// The host registration belongs to the callable: it goes once no script holds that callable any more,
// whatever other scripts' flight loops remain.
PyObject* PY_XPLMUnregisterFlightLoopCallback(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnregisterFlightLoopCallback");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, PyObject* callable, long /*refCon*/) {
        return SC_Done(call, [&] {
            if (SCTestTable && !SCTestTable->RemoveFlightLoopCallback(script, callable))
                SC_ReportUnmatchedUnregistration(call.function);
            if (SCTestTable && SCTestTable->AnyRowHolds(SC_FlightLoopFamily, callable)) return;
            XPLMUnregisterFlightLoopCallback(SC_FlightLoopCallback, SC_HostRefConOf(SC_FlightLoopFamily.id, callable));
            SC_ReleaseForHost(HostFlightLoop(callable));
        });
    });
}

PyObject* PY_XPLMSetFlightLoopCallbackInterval(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetFlightLoopCallbackInterval");
    return SC_Wrap(call, args, nargs, [&](PyObject* callable, float interval, int relativeToNow, long /*refCon*/) {
        return SC_Done(call, [&] {
            XPLMSetFlightLoopCallbackInterval(SC_FlightLoopCallback, interval, relativeToNow,
                                              SC_HostRefConOf(SC_FlightLoopFamily.id, callable));
        });
    });
}

// ---- flight-loop objects --------------------------------------------------------------------------

// The loop starts unscheduled; 0 when the host made none (an unknown phase, for one).
PyObject* PY_XPLMCreateFlightLoop(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCreateFlightLoop");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, int phase, SC_Callable callable, long refCon) {
        return SC_HandleToPython(SC_Guard(call, XPLMFlightLoopID(nullptr), [&]() -> XPLMFlightLoopID {
            if (!SCTestTable) return nullptr;
            const intptr_t token = SC_Tokens().Take(SC_FlightLoopObjectFamily.id, nullptr);
            XPLMCreateFlightLoop_t params{};
            params.structSize = sizeof(params);
            params.phase = phase;
            params.callbackFunc = SC_FlightLoopObjectCallback;
            params.refcon = reinterpret_cast<void*>(token);
            XPLMFlightLoopID loop = XPLMCreateFlightLoop(&params);
            if (loop && SCTestTable) SCTestTable->SetFlightLoopObject(script, loop, callable, refCon, token);
            else SC_Tokens().Give(token);  // no loop, or the scripts stopped meanwhile: the token leads nowhere
            return loop;
        }));
    });
}

// Only a loop the script made goes to the host: any other handle could be anything to it.
PyObject* PY_XPLMDestroyFlightLoop(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDestroyFlightLoop");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle loop) {
        return SC_Done(call, [&] {
            if (SCTestTable && SCTestTable->RemoveFlightLoopObject(script, loop)) XPLMDestroyFlightLoop(loop);
        });
    });
}

// A handle no script's row holds is answered 0 without asking the host.
PyObject* PY_XPLMScheduleFlightLoop(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMScheduleFlightLoop");
    return SC_Wrap(call, args, nargs, [&](SC_Handle loop, float interval, int relativeToNow) {
        if (!SCTestTable || !SCTestTable->AnyRowHoldsFlightLoop(loop)) return SC_Int(0);
        return SC_Done(call, [&] { XPLMScheduleFlightLoop(loop, interval, relativeToNow); });
    });
}

PyMethodDef XPLMProcessingMethods[] = {
    SC_METHOD(XPLMGetElapsedTime, "Get Elapsed Time."),
    SC_METHOD(XPLMGetCycleNumber, "Get Cycle Number."),
    SC_METHOD(XPLMRegisterFlightLoopCallback, "Register Flight Loop Callback."),
    SC_METHOD(XPLMUnregisterFlightLoopCallback, "Unregister Flight Loop Callback."),
    SC_METHOD(XPLMSetFlightLoopCallbackInterval, "Set Flight Loop Callback Interval."),
    SC_METHOD(XPLMCreateFlightLoop, "Create a Flight Loop."),
    SC_METHOD(XPLMDestroyFlightLoop, "Destroy a Flight Loop."),
    SC_METHOD(XPLMScheduleFlightLoop, "Schedule a Flight Loop."),
    SC_METHOD_END,
};

const SC_IntConstant kProcessingConstants[] = {
    SC_CONSTANT(xplm_FlightLoop_Phase_BeforeFlightModel),
    SC_CONSTANT(xplm_FlightLoop_Phase_AfterFlightModel),
};

PyModuleDef XPLMProcessingModule = SC_MODULE_DEFINITION(kStyle.name, XPLMProcessingMethods);

}  // namespace

void initXPLMProcessing() { SC_RegisterModule(&XPLMProcessingModule, kProcessingConstants); }
