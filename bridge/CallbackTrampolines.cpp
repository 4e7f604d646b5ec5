// The eight callback kinds: each is its values, the arguments it boxes and what it makes of the
// result; the road from host to callable is SC_CallScript (CallPath.h), found by refCon.
#include "CallbackTrampolines.h"

#include "CallPath.h"

namespace {

// A flight loop whose owner is disabled asks again next frame (-1.0) so that enabling the script
// brings it back; one without any owner is stopped (0.0). Draw callbacks and key sniffers without an
// enabled owner let the simulator draw and pass the key on (1).
// Each kind's row: its family, then its answers (the call failed; no row; a disabled owner), the line
// logged for a row without a callable, what its calls are charged as, and its name in error lines.
const auto kFlightLoop = SC_Kind(SC_FlightLoopFamily,
    SC_KindValues<float>{1.0f, 0.0f, -1.0f, "Cannot find method FlightLoopCallback\n",
                         SC_CostKind::FlightLoop, "flight loop callback"});
const auto kDraw = SC_Kind(SC_DrawFamily,
    SC_KindValues<int>{1, 1, 1, "Cannot find method DrawCallback\n", SC_CostKind::Draw, "draw callback"});
const auto kKeySniffer = SC_Kind(SC_KeySnifferFamily,
    SC_KindValues<int>{1, 1, 1, "Cannot find method KeySnifferCallback\n", SC_CostKind::KeySniffer, "key sniffer"});
const auto kHotKey = SC_Kind(SC_HotKeyFamily,
    SC_KindValues<int>{1, 0, 0, "Cannot find method HotKeyCallback\n", SC_CostKind::HotKey, "hot key callback"});
const auto kSharedData = SC_Kind(SC_SharedDataFamily,
    SC_KindValues<int>{1, 0, 0, "Cannot find method UserSharedDataCallback\n", SC_CostKind::SharedData,
                       "shared data callback"});
const auto kMenu = SC_Kind(SC_MenuFamily,
    SC_KindValues<int>{1, 0, 0, "Cannot find method UserMenuCallback\n", SC_CostKind::Menu, "menu callback"});
const auto kPlanesAvailable = SC_Kind(SC_PlanesAvailableFamily,
    SC_KindValues<int>{1, 0, 0, "Cannot find method UserPlanesAvailableCallback\n", SC_CostKind::PlanesAvailable,
                       "planes available callback"});
const auto kCameraControl = SC_Kind(SC_CameraControlFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find function UserCameraControlCallback\n", SC_CostKind::CameraControl,
                       "camera control callback"});

// Kinds whose callable takes the refCon alone.
template <class Row>
int CallWithRefConOnly(const SC_TokenKind<Row, int>& kind, void* token) {
    return SC_CallUser(
        kind, token,
        [](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxRowRefCon(target);
            return size_t{1};
        },
        SC_IgnoreResult());
}

constexpr int kCameraFields = 7;

float* CameraField(XPLMCameraPosition_t* position, int i) {
    float* fields[kCameraFields] = {&position->x,       &position->y,    &position->z,   &position->pitch,
                                    &position->heading, &position->roll, &position->zoom};
    return fields[i];
}

PyObject* CameraList(XPLMCameraPosition_t* position) {
    PyObject* list = PyList_New(kCameraFields);
    for (int i = 0; list && i < kCameraFields; ++i) {
        PyObject* value = PyFloat_FromDouble(*CameraField(position, i));
        if (!value) {
            Py_CLEAR(list);
            break;
        }
        PyList_SET_ITEM(list, i, value);
    }
    return list;
}

// The callable may have edited the list in place; an item that does not read as a number (or is
// missing from a shortened list) leaves its field as it was, with the error printed.
void WriteCameraBack(PyObject* list, XPLMCameraPosition_t* position) {
    for (int i = 0; i < kCameraFields; ++i) {
        PyObject* item = PyList_GetItem(list, i);
        double value = item ? PyFloat_AsDouble(item) : -1.0;
        if (!item || (value == -1.0 && PyErr_Occurred())) {
            SC_PrintPythonError();
            continue;
        }
        *CameraField(position, i) = SC_NarrowToFloat(value);
    }
}

}  // namespace

// ---- workers ------------------------------------------------------------------------------------

float CallUserFlightLoopCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop, int inCounter,
                                 void* inRefcon) {
    return SC_CallUser(kFlightLoop, inRefcon,
                       SC_BoxFlightLoop(inElapsedSinceLastCall, inElapsedTimeSinceLastFlightLoop, inCounter),
                       SC_ConvertResult<SC_ResultToFloat>());
}

int CallUserDrawCallback(XPLMDrawingPhase inPhase, int inIsBefore, void* inRefcon) {
    return SC_CallUser(
        kDraw, inRefcon,
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(inPhase);
            args[1] = SC_BoxInt(inIsBefore);
            args[2] = SC_BoxRowRefCon(target);
            return size_t{3};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

// The character arrives as a signed 8-bit code (128 to 255 become -128 to -1), the virtual key as an
// unsigned one (0 to 255).
int CallUserKeySnifferCallback(char inChar, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon) {
    return SC_CallUser(
        kKeySniffer, inRefcon,
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(static_cast<signed char>(inChar));
            args[1] = SC_BoxInt(inFlags);
            args[2] = SC_BoxInt(static_cast<unsigned char>(inVirtualKey));
            args[3] = SC_BoxRowRefCon(target);
            return size_t{4};
        },
        SC_ConvertResult<SC_ResultToInt>());
}

int CallUserHotKeyCallback(void* inRefcon) { return CallWithRefConOnly(kHotKey, inRefcon); }

int CallUserSharedDataCallback(void* inRefcon) {
    return CallWithRefConOnly(kSharedData, inRefcon);
}

int CallUserPlanesAvailableCallback(void* inRefcon) {
    return CallWithRefConOnly(kPlanesAvailable, inRefcon);
}

// The menu was created with the handler's token as its menu reference; the item reference is the script's.
int CallUserMenuCallback(void* inMenuRef, void* inItemRef) {
    return SC_CallUser(
        kMenu, inMenuRef,
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxRowRefCon(target);
            args[1] = PyLong_FromSsize_t(reinterpret_cast<Py_ssize_t>(inItemRef));
            return size_t{2};
        },
        SC_IgnoreResult());
}

// The callable gets the position as a 7-item list it may edit (0 in its place when the host gives
// none) and answers 1 to keep the camera, 0 to give it up; a failed call gives it up.
int CallUserCameraControlCallback(XPLMCameraPosition_t* outCameraPosition, int inIsLosingControl, void* inRefcon) {
    SC_Ref list;
    return SC_CallUser(
        kCameraControl, inRefcon,
        [&](const SC_CallRecord& target, PyObject** args) {
            // The record first: making the list can collect garbage, and a finalizer change the table.
            args[2] = SC_BoxRowRefCon(target);
            if (outCameraPosition) list = SC_Ref::Stolen(CameraList(outCameraPosition));
            args[0] = outCameraPosition ? SC_Boxed(list.get()) : SC_BoxInt(0);
            args[1] = SC_BoxInt(inIsLosingControl);
            return size_t{3};
        },
        [&](PyObject* result, int* value) {
            if (!result) {
                SC_WriteToLog("UserCameraControlCallback Call failed\n");
            } else {
                int keep = 0;
                if (SC_ResultToInt(result, &keep)) *value = keep;
                if (outCameraPosition && list) WriteCameraBack(list.get(), outCameraPosition);
            }
            list.reset();  // inside the call, with the interpreter lock
        });
}

// ---- trampolines --------------------------------------------------------------------------------

float SC_FlightLoopCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop, int inCounter,
                            void* inRefcon) {
    return CallUserFlightLoopCallback(inElapsedSinceLastCall, inElapsedTimeSinceLastFlightLoop, inCounter, inRefcon);
}
int SC_DrawCallback(XPLMDrawingPhase inPhase, int inIsBefore, void* inRefcon) {
    return CallUserDrawCallback(inPhase, inIsBefore, inRefcon);
}
int SC_KeySnifferCallback(char inChar, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon) {
    return CallUserKeySnifferCallback(inChar, inFlags, inVirtualKey, inRefcon);
}
void SC_HotKeyCallback(void* inRefcon) { CallUserHotKeyCallback(inRefcon); }
void SC_SharedDataCallback(void* inRefcon) { CallUserSharedDataCallback(inRefcon); }
void SC_MenuCallback(void* inMenuRef, void* inItemRef) { CallUserMenuCallback(inMenuRef, inItemRef); }
int CameraControlCallback(XPLMCameraPosition_t* outCameraPosition, int inIsLosingControl, void* inRefcon) {
    return CallUserCameraControlCallback(outCameraPosition, inIsLosingControl, inRefcon);
}
void SC_PlanesAvailableCallback(void* inRefcon) { CallUserPlanesAvailableCallback(inRefcon); }
