// Command handlers and flight-loop objects: two more kinds over the one call path, found by token.
#include "ModernTrampolines.h"

#include "CallPath.h"

namespace {

// The three leading numbers answer a failed call, a token without a row and a disabled owner. All
// are 1 because 0 would swallow the command for the simulator and every handler after this one.
const auto kCommandHandler = SC_Kind(SC_CommandHandlerFamily,
                                     SC_KindValues<int>{1, 1, 1, "Cannot find method CommandHandlerCallback\n",
                                                        SC_CostKind::Command, "command handler"});
// Here the three differ: a failed call is tried again after 1.0 second instead of on every frame,
// and -1 keeps a disabled owner's loop scheduled, so it resumes once the script is enabled again.
const auto kFlightLoopObject =
    SC_Kind(SC_FlightLoopObjectFamily, SC_KindValues<float>{1.0f, 0.0f, -1.0f,
                                                            "Cannot find method FlightLoopObjectCallback\n",
                                                            SC_CostKind::FlightLoop, "flight loop object callback"});

}  // namespace

int CallUserCommandHandlerCallback(XPLMCommandRef inCommand, XPLMCommandPhase inPhase, void* inRefcon) {
    return SC_CallUser(
        kCommandHandler, inRefcon,
        [&](const SC_CallRecord& target, PyObject** args) {
            // The row's command, boxed once: the one this handler was registered for, which is
            // the one the host runs it for.
            args[0] = target.boxedHandle ? SC_Boxed(target.boxedHandle) : SC_HandleToPython(inCommand);
            args[1] = SC_BoxInt(inPhase);
            // inRefcon is only the token that found the row, so the script's own refCon has to
            // come from the row.
            args[2] = SC_BoxRowRefCon(target);
            return size_t{3};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

float CallUserFlightLoopObjectCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop,
                                       int inCounter, void* inRefcon) {
    return SC_CallUser(kFlightLoopObject, inRefcon,
                       SC_BoxFlightLoop(inElapsedSinceLastCall, inElapsedTimeSinceLastFlightLoop, inCounter),
                       SC_ConvertResult<SC_ResultToFloat>());
}

int SC_CommandHandlerCallback(XPLMCommandRef inCommand, XPLMCommandPhase inPhase, void* inRefcon) {
    return CallUserCommandHandlerCallback(inCommand, inPhase, inRefcon);
}

// The host reads the answer as its schedule: 0.5 means half a second, -2 two frames, 0 no further
// calls.
float SC_FlightLoopObjectCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop, int inCounter,
                                  void* inRefcon) {
    return CallUserFlightLoopObjectCallback(inElapsedSinceLastCall, inElapsedTimeSinceLastFlightLoop, inCounter,
                                            inRefcon);
}
