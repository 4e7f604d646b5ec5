"""XPLMProcessing: the simulator's elapsed time, its cycle number, and flight loops.

A flight loop is the callable itself: register, change the interval and unregister with the very same
object (keep the bound method in an attribute; `self.Loop` written out twice makes two objects)."""
from typing import Callable, Final

# (elapsedSinceLastCall, elapsedSinceLastFlightLoop, counter, refCon) -> the next interval: above 0 in
# seconds, below 0 in flight loops (-1: the next one), 0 stops the callback.
_FlightLoopCallback = Callable[[float, float, int, int], float]

def XPLMGetElapsedTime() -> float:
    """Seconds of simulated time since the simulator started."""

def XPLMGetCycleNumber() -> int:
    """The number of frames the simulator has run so far."""

def XPLMRegisterFlightLoopCallback(script: object, callback: _FlightLoopCallback, interval: float,
                                   refCon: int) -> int:
    """Registers `callback` as a flight loop of `script` (pass `self`), first called after `interval`
    (seconds when above 0, flight loops when below 0; 0 registers it stopped). `refCon` comes back as the
    callback's last argument. Returns 1."""

def XPLMUnregisterFlightLoopCallback(script: object, callback: _FlightLoopCallback, refCon: int) -> int:
    """Stops the flight loop `callback` that `script` registered (`refCon` is not used). Returns 1."""

def XPLMSetFlightLoopCallbackInterval(callback: _FlightLoopCallback, interval: float, relativeToNow: int,
                                      refCon: int) -> int:
    """Sets the next interval of a registered flight loop, counted from now when `relativeToNow` is 1,
    else from its last call (`refCon` is not used). Returns 1."""

# ---- flight-loop objects ----------------------------------------------------------------------------
# A flight-loop object is a handle (int): made unscheduled, scheduled, destroyed. Its callable gets
# (elapsedSinceLastCall, elapsedSinceLastFlightLoop, counter, refCon) and answers the next interval as
# a flight loop does.

def XPLMCreateFlightLoop(script: object, phase: int, callback: _FlightLoopCallback, refCon: int) -> int:
    """Makes a flight loop of `script` (pass `self`) that runs before (xplm_FlightLoop_Phase_BeforeFlightModel)
    or after (xplm_FlightLoop_Phase_AfterFlightModel) the flight model. It starts unscheduled (see
    XPLMScheduleFlightLoop). `refCon` comes back as the callback's last argument. Returns the loop's
    handle, 0 when none was made."""

def XPLMDestroyFlightLoop(script: object, loop: int) -> int:
    """Destroys a flight loop `script` made; it is never called again. Returns 1."""

def XPLMScheduleFlightLoop(loop: int, interval: float, relativeToNow: int) -> int:
    """Schedules the loop's next call after `interval` (seconds when above 0, flight loops when below 0,
    0 unschedules it), counted from now when `relativeToNow` is 1, else from its last call. Returns 1,
    or 0 for a handle no script's loop has."""

xplm_FlightLoop_Phase_BeforeFlightModel: Final = 0
xplm_FlightLoop_Phase_AfterFlightModel: Final = 1
