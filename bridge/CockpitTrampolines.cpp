// Avionics and error callbacks: more kinds over the one call path.
#include "CockpitTrampolines.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "CallPath.h"
#include "XPLMUtilities.h"

namespace {

// The avionics kinds whose callable the script may leave out: none is the kind's not-found answer,
// without Python and without an error (the host is not handed a trampoline for such a kind; this
// covers a host that calls it anyway).
auto FindAvionics(int kind, const void* token) {
    // The lookup runs when the call path invokes this lambda, so building it with FindAvionics
    // touches neither the table nor Python. Its parameter is the slot where a lookup may put
    // another answer; it stays unnamed because a null return here always means the kind's
    // not-found value.
    return [kind, token](auto*) SC_ALWAYS_INLINE -> const SC_CallRecord* {
        const SC_CallRecord& record = SCTestTable->FindAvionicsCall(kind, token);
        return record.callable ? &record : nullptr;
    };
}

// Draw uses these values for both the before and the after kind. All three fallback answers are 1,
// so no failure path can blank the simulator's own drawing.
constexpr SC_KindValues<int> kBefore{1, 1, 1, "Cannot find method AvionicsDrawCallback\n", SC_CostKind::Draw,
                                     "avionics draw callback"};
// Shared by Mouse and Wheel, so a scroll callback is reported under the mouse name too. The 0
// answers leave the event to the simulator.
constexpr SC_KindValues<int> kMouse{0, 0, 0, "Cannot find method AvionicsMouseCallback\n", SC_CostKind::WindowMouse,
                                    "avionics mouse callback"};
constexpr SC_KindValues<int> kCursor{xplm_CursorDefault, xplm_CursorDefault, xplm_CursorDefault,
                                     "Cannot find method AvionicsCursorCallback\n", SC_CostKind::WindowCursor,
                                     "avionics cursor callback"};
constexpr SC_KindValues<int> kKeyboard{0, 0, 0, "Cannot find method AvionicsKeyboardCallback\n",
                                       SC_CostKind::WindowKey, "avionics keyboard callback"};
// Used for the screen and the popup's bezel. Both trampolines return void, so the three zeros
// never reach the host.
constexpr SC_KindValues<int> kScreenDraw{0, 0, 0, "Cannot find method AvionicsScreenCallback\n",
                                         SC_CostKind::WindowDraw, "avionics screen callback"};
// No number stands for "the rheostat's value" among the constants: a NaN does, replaced at the end.
constexpr float kNoAnswer = std::numeric_limits<float>::quiet_NaN();
// NaN fills all three fallback slots because every ordinary float, 0 included, could be a script's
// real brightness. SC_AvionicsBrightnessCallback must replace it before it returns to the host.
constexpr SC_KindValues<float> kBrightness{kNoAnswer, kNoAnswer, kNoAnswer,
                                           "Cannot find method AvionicsBrightnessCallback\n", SC_CostKind::Draw,
                                           "avionics brightness callback"};
// Unlike the avionics values, these are tied to a callable family, because SC_ErrorCallback passes
// SC_CallUser a bare token and no lookup of its own.
const auto kError = SC_Kind(SC_ErrorCallbackFamily, SC_KindValues<int>{0, 0, 0, "Cannot find method ErrorCallback\n",
                                                                       SC_CostKind::Message, "error callback"});

// Whether plain char is signed depends on the platform; the cast fixes it, so scripts see -128 to
// 127 everywhere. A virtual key of 0xB0 arrives as -80, not 176.
PyObject* BoxSignedChar(char value) { return SC_BoxInt(static_cast<signed char>(value)); }

// The host's refcon is only the registration token, used for the lookup; the script's own refCon
// comes from the record found. The packing lambda returns how many slots it filled, and that
// number must change together with the args lines.
int Draw(int kind, XPLMDeviceID device, int isBefore, void* refcon) {
    return SC_CallScript(
        kBefore, FindAvionics(kind, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(device);
            args[1] = SC_BoxInt(isBefore);
            args[2] = SC_BoxRowRefCon(target);
            return size_t{3};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

// Serves the four click and touch kinds, which differ only in the callable that kind selects.
int Mouse(int kind, int x, int y, XPLMMouseStatus status, void* refcon) {
    return SC_CallScript(
        kMouse, FindAvionics(kind, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(x);
            args[1] = SC_BoxInt(y);
            args[2] = SC_BoxInt(status);
            args[3] = SC_BoxRowRefCon(target);
            return size_t{4};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

// Kept apart from Mouse because the callable takes five arguments: wheel and clicks stand where
// the mouse status would be.
int Wheel(int kind, int x, int y, int wheel, int clicks, void* refcon) {
    return SC_CallScript(
        kMouse, FindAvionics(kind, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(x);
            args[1] = SC_BoxInt(y);
            args[2] = SC_BoxInt(wheel);
            args[3] = SC_BoxInt(clicks);
            args[4] = SC_BoxRowRefCon(target);
            return size_t{5};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

// Without an answer from the script the host gets xplm_CursorDefault, which leaves the cursor to
// the simulator.
XPLMCursorStatus Cursor(int kind, int x, int y, void* refcon) {
    return SC_CallScript(
        kCursor, FindAvionics(kind, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(x);
            args[1] = SC_BoxInt(y);
            args[2] = SC_BoxRowRefCon(target);
            return size_t{3};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

}  // namespace

// One token covers a whole avionics registration, so the kind constant here and in the trampolines
// below is what picks the callable. A wrong constant would still compile and would call another of
// the script's callables.
int SC_AvionicsBeforeCallback(XPLMDeviceID inDeviceID, int inIsBefore, void* inRefcon) {
    return Draw(kSC_AvionicsBefore, inDeviceID, inIsBefore, inRefcon);
}
int SC_AvionicsAfterCallback(XPLMDeviceID inDeviceID, int inIsBefore, void* inRefcon) {
    return Draw(kSC_AvionicsAfter, inDeviceID, inIsBefore, inRefcon);
}
int SC_AvionicsBezelClickCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return Mouse(kSC_AvionicsBezelClick, x, y, inMouse, inRefcon);
}
int SC_AvionicsBezelRightClickCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return Mouse(kSC_AvionicsBezelRightClick, x, y, inMouse, inRefcon);
}
int SC_AvionicsBezelScrollCallback(int x, int y, int wheel, int clicks, void* inRefcon) {
    return Wheel(kSC_AvionicsBezelScroll, x, y, wheel, clicks, inRefcon);
}
int SC_AvionicsScreenTouchCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return Mouse(kSC_AvionicsScreenTouch, x, y, inMouse, inRefcon);
}
int SC_AvionicsScreenRightTouchCallback(int x, int y, XPLMMouseStatus inMouse, void* inRefcon) {
    return Mouse(kSC_AvionicsScreenRightTouch, x, y, inMouse, inRefcon);
}
int SC_AvionicsScreenScrollCallback(int x, int y, int wheel, int clicks, void* inRefcon) {
    return Wheel(kSC_AvionicsScreenScroll, x, y, wheel, clicks, inRefcon);
}
XPLMCursorStatus SC_AvionicsBezelCursorCallback(int x, int y, void* inRefcon) {
    return Cursor(kSC_AvionicsBezelCursor, x, y, inRefcon);
}
XPLMCursorStatus SC_AvionicsScreenCursorCallback(int x, int y, void* inRefcon) {
    return Cursor(kSC_AvionicsScreenCursor, x, y, inRefcon);
}

// refCon is the fourth argument and losingFocus the last, following the host's order; in the other
// avionics kinds refCon comes last.
int SC_AvionicsKeyboardCallback(char inKey, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefCon, int losingFocus) {
    return SC_CallScript(
        kKeyboard, FindAvionics(kSC_AvionicsKeyboard, inRefCon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = BoxSignedChar(inKey);
            args[1] = SC_BoxInt(inFlags);
            args[2] = BoxSignedChar(inVirtualKey);
            args[3] = SC_BoxRowRefCon(target);
            args[4] = SC_BoxInt(losingFocus);
            return size_t{5};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

void SC_AvionicsScreenDrawCallback(void* inRefcon) {
    SC_CallScript(
        kScreenDraw, FindAvionics(kSC_AvionicsScreenDraw, inRefcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxRowRefCon(target);
            return size_t{1};
        },
        SC_IgnoreResult());
}

// The three ambient colour parts come before refCon, and whatever the callable returns is dropped.
void SC_AvionicsBezelDrawCallback(float inAmbiantR, float inAmbiantG, float inAmbiantB, void* inRefcon) {
    SC_CallScript(
        kScreenDraw, FindAvionics(kSC_AvionicsBezelDraw, inRefcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxFloat(inAmbiantR);
            args[1] = SC_BoxFloat(inAmbiantG);
            args[2] = SC_BoxFloat(inAmbiantB);
            args[3] = SC_BoxRowRefCon(target);
            return size_t{4};
        },
        SC_IgnoreResult());
}

float SC_AvionicsBrightnessCallback(float inRheoValue, float inAmbiantBrightness, float inBusVoltsRatio,
                                    void* inRefcon) {
    // The answer is held back rather than returned directly, since it may be the NaN marker.
    const float answer = SC_CallScript(
        kBrightness, FindAvionics(kSC_AvionicsBrightness, inRefcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxFloat(inRheoValue);
            args[1] = SC_BoxFloat(inAmbiantBrightness);
            args[2] = SC_BoxFloat(inBusVoltsRatio);
            args[3] = SC_BoxRowRefCon(target);
            return size_t{4};
        },
        SC_ConvertResult<SC_ResultToFloat>());
    // With a rheostat at 0.4 and no enabled owner, the call gives NaN and the host gets 0.4; a
    // callable that returns 0 gives 0, a dark screen, not the fallback.
    return std::isnan(answer) ? inRheoValue : answer;
}

// The host passes no usable token here, so one message is fanned out to every registered callable
// inside a single entry. Results are ignored, so one callable's answer cannot stop the message
// from going on to the next.
void SC_ErrorCallback(const char* inMessage) {
    SC_EnterVoid([&] {
        // This function reads the table itself before any lookup, so it must handle a missing one:
        // no callable is run.
        if (!SCTestTable) return;
        // The tokens first: a callable may register or drop error callbacks while it runs.
        for (intptr_t token : SCTestTable->ErrorCallbackTokens())
            SC_CallUser(
                kError, reinterpret_cast<const void*>(token),
                [&](const SC_CallRecord&, PyObject** args) {
                    // The text is boxed anew for each callable, and the record goes unused because
                    // error callbacks get no refCon.
                    args[0] = SC_TextToPython(inMessage);
                    return size_t{1};
                },
                SC_IgnoreResult());
    });
}
