// XPUIGraphics for scripts: the host's drawing of interface elements (windows, elements, tracks) and
// their default dimensions.
#include <Python.h>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WrapperStyle.h"
#include "XPUIGraphics.h"

namespace {

// Lets scripts draw the host's windows, elements and tracks and ask for their sizes. Functions
// that only pass their arguments on are table rows made from the host function, while those with
// results to hand back are written out here. Results come back in two ways: window and element
// sizes go into out-lists the script supplies, and track values are returned as tuples. The
// functions share no changing state and need no order among themselves, only that initXPUIGraphics
// has registered the module.
constexpr SC_ModuleStyle kStyle{"XPUIGraphics", "Function Error"};

// Out-lists for the sizes (None: no place for that value); 1, or 0 when the host call failed.
PyObject* PY_XPGetWindowDefaultDimensions(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPGetWindowDefaultDimensions");
    return SC_Wrap(call, args, nargs, [&](int style, SC_OutList width, SC_OutList height) -> PyObject* {
        int w = 0, h = 0;
        // A size without an out-list goes to the host as a null pointer, so its local stays 0.
        // When the guarded call fails the script gets 0 and its lists are left untouched.
        if (!SC_GuardVoid(call, [&] { XPGetWindowDefaultDimensions(style, width ? &w : nullptr, height ? &h : nullptr); }))
            return SC_Int(0);
        // Stops at the first list that cannot be filled and returns null so that the Python error
        // reaches the script; the width may have been stored by then.
        if (!SC_FillOutList(width, SC_Int(w)) || !SC_FillOutList(height, SC_Int(h))) return nullptr;
        return SC_Int(1);
    });
}

PyObject* PY_XPGetElementDefaultDimensions(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPGetElementDefaultDimensions");
    return SC_Wrap(call, args, nargs,
                   [&](int style, SC_OutList width, SC_OutList height, SC_OutList canBeLit) -> PyObject* {
                       // Works like the window version with a third out-list, canBeLit, which
                       // receives the host's flag as an int and not as a Python bool.
                       int w = 0, h = 0, lit = 0;
                       if (!SC_GuardVoid(call, [&] {
                               XPGetElementDefaultDimensions(style, width ? &w : nullptr, height ? &h : nullptr,
                                                             canBeLit ? &lit : nullptr);
                           }))
                           return SC_Int(0);
                       // Lists are filled only after the host call has succeeded, in argument
                       // order, and the first failure ends the chain.
                       if (!SC_FillOutList(width, SC_Int(w)) || !SC_FillOutList(height, SC_Int(h)) ||
                           !SC_FillOutList(canBeLit, SC_Int(lit)))
                           return nullptr;
                       return SC_Int(1);
                   });
}

PyObject* PY_XPGetTrackDefaultDimensions(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPGetTrackDefaultDimensions");
    return SC_Wrap(call, args, nargs, [&](int style) {
        int width = 0, canBeVertical = 0;
        // A failed call still gives a pair, so a script can unpack two values in either case; (0,
        // 0) is then the only sign of failure.
        if (!SC_GuardVoid(call, [&] { XPGetTrackDefaultDimensions(style, &width, &canBeVertical); }))
            return Py_BuildValue("(ii)", 0, 0);
        return Py_BuildValue("(ii)", width, canBeVertical);
    });
}

// The host's six values in its own order: vertical, down button, down page, thumb, up page, up button.
PyObject* PY_XPGetTrackMetrics(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPGetTrackMetrics");
    return SC_Wrap(call, args, nargs,
                   [&](int x1, int y1, int x2, int y2, int min, int max, int value, int style) -> PyObject* {
                       // An array keeps the six results in the order of the host's output
                       // parameters, which is also the order of the tuple below. Reordering one
                       // without the other would hand scripts wrong values under the right
                       // positions.
                       int m[6] = {0, 0, 0, 0, 0, 0};
                       // On failure the result is a plain 0 and not a tuple, unlike
                       // PY_XPGetTrackDefaultDimensions, so a script has to test it before
                       // unpacking six values.
                       if (!SC_GuardVoid(call, [&] {
                               XPGetTrackMetrics(x1, y1, x2, y2, min, max, value, style, &m[0], &m[1], &m[2], &m[3],
                                                 &m[4], &m[5]);
                           }))
                           return SC_Int(0);
                       return Py_BuildValue("(iiiiii)", m[0], m[1], m[2], m[3], m[4], m[5]);
                   });
}

// The three drawing functions return nothing through pointers, so mirror rows are enough for them;
// the four queries have output parameters and need the PY_ functions above. The end row closes the
// table for Python and must stay last.
PyMethodDef XPUIGraphicsMethods[] = {
    SC_MirrorRow<XPDrawWindow, kStyle>("Draw a window."),
    SC_METHOD(XPGetWindowDefaultDimensions, "Get the window default dimensions."),
    SC_MirrorRow<XPDrawElement, kStyle>("Draw an element."),
    SC_METHOD(XPGetElementDefaultDimensions, "Get the element default dimensions."),
    SC_MirrorRow<XPDrawTrack, kStyle>("Draw a track."),
    SC_METHOD(XPGetTrackDefaultDimensions, "Get the track default dimensions."),
    SC_METHOD(XPGetTrackMetrics, "Get the track metrics."),
    SC_METHOD_END,
};

// Python keeps using this definition and its method table after registration, so both have to live
// as long as the module, which is why they are not locals of the init function.
PyModuleDef XPUIGraphicsModule = SC_MODULE_DEFINITION(kStyle.name, XPUIGraphicsMethods);

// The window, element and track styles, under the host's own names, for the style arguments of the
// functions above.
const SC_IntConstant kUIGraphicsConstants[] = {
    SC_CONSTANT(xpWindow_Help),
    SC_CONSTANT(xpWindow_MainWindow),
    SC_CONSTANT(xpWindow_SubWindow),
    SC_CONSTANT(xpWindow_Screen),
    SC_CONSTANT(xpWindow_ListView),
    SC_CONSTANT(xpElement_TextField),
    SC_CONSTANT(xpElement_CheckBox),
    SC_CONSTANT(xpElement_CheckBoxLit),
    SC_CONSTANT(xpElement_WindowCloseBox),
    SC_CONSTANT(xpElement_WindowCloseBoxPressed),
    SC_CONSTANT(xpElement_PushButton),
    SC_CONSTANT(xpElement_PushButtonLit),
    SC_CONSTANT(xpElement_OilPlatform),
    SC_CONSTANT(xpElement_Ship),
    SC_CONSTANT(xpElement_OilPlatformSmall),
    SC_CONSTANT(xpElement_ILSGlideScope),
    SC_CONSTANT(xpElement_MarkerLeft),
    SC_CONSTANT(xpElement_Airport),
    SC_CONSTANT(xpElement_Waypoint),
    SC_CONSTANT(xpElement_NDB),
    SC_CONSTANT(xpElement_VOR),
    SC_CONSTANT(xpElement_RadioTower),
    SC_CONSTANT(xpElement_AircraftCarrier),
    SC_CONSTANT(xpElement_Fire),
    SC_CONSTANT(xpElement_MarkerRight),
    SC_CONSTANT(xpElement_CustomObject),
    SC_CONSTANT(xpElement_CoolingTower),
    SC_CONSTANT(xpElement_SmokeStack),
    SC_CONSTANT(xpElement_Building),
    SC_CONSTANT(xpElement_PowerLine),
    SC_CONSTANT(xpElement_CopyButtons),
    SC_CONSTANT(xpElement_CopyButtonsWithEditingGrid),
    SC_CONSTANT(xpElement_EditingGrid),
    SC_CONSTANT(xpElement_ScrollBar),
    SC_CONSTANT(xpElement_VORWithCompassRose),
    SC_CONSTANT(xpElement_Zoomer),
    SC_CONSTANT(xpElement_TextFieldMiddle),
    SC_CONSTANT(xpElement_LittleDownArrow),
    SC_CONSTANT(xpElement_LittleUpArrow),
    SC_CONSTANT(xpElement_WindowDragBar),
    SC_CONSTANT(xpElement_WindowDragBarSmooth),
    SC_CONSTANT(xpTrack_ScrollBar),
    SC_CONSTANT(xpTrack_Slider),
    SC_CONSTANT(xpTrack_Progress),};

}  // namespace

// Functions and constants are all this module has, so the module object that registration returns
// is not needed here.
void initXPUIGraphics() { SC_RegisterModule(&XPUIGraphicsModule, kUIGraphicsConstants); }
