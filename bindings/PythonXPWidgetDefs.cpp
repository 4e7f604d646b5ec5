// XPWidgetDefs for scripts: the widget constants, and the decoders of the host records that widget
// messages point to (mouse state, key state, geometry change).
//
// A decoder is handed an address as a plain int. It reads only a record the host itself is handing
// to a widget callable right now, and only as the kind of record that message carries
// (WidgetMessageRecords.h); any other address raises ValueError without touching memory.
#include <Python.h>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WidgetMessageRecords.h"
#include "WrapperStyle.h"
#include "XPWidgetDefs.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPWidgetDefs", "Parameter Error"};

// The record at the address, when it is one being delivered as that kind; else ValueError.
template <class Record>
const Record* DeliveredRecord(const SC_Call& call, long address, SC_WidgetRecordKind kind, const char* what) {
    if (!SC_IsDeliveredWidgetRecord(static_cast<intptr_t>(address), kind)) {
        PyErr_Format(PyExc_ValueError, "%s() argument is not the %s of a widget message being delivered",
                     call.function, what);
        return nullptr;
    }
    return reinterpret_cast<const Record*>(address);
}

PyObject* PY_SC_GetMouseState(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("SC_GetMouseState");
    return SC_Wrap(call, args, nargs, [&](long address) -> PyObject* {
        auto* state = DeliveredRecord<XPMouseState_t>(call, address, SC_WidgetRecordKind::MouseState, "mouse state");
        return state ? Py_BuildValue("(iii)", state->x, state->y, state->button) : nullptr;
    });
}

// The character and the virtual key are bytes: handed over sign-extended, as the host's char holds them.
PyObject* PY_SC_GetKeyState(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("SC_GetKeyState");
    return SC_Wrap(call, args, nargs, [&](long address) -> PyObject* {
        auto* state = DeliveredRecord<XPKeyState_t>(call, address, SC_WidgetRecordKind::KeyState, "key state");
        if (!state) return nullptr;
        return Py_BuildValue("(iii)", static_cast<int>(static_cast<signed char>(state->key)),
                             static_cast<int>(state->flags), static_cast<int>(static_cast<signed char>(state->vkey)));
    });
}

PyObject* PY_SC_GetWidgetGeometryChange(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("SC_GetWidgetGeometryChange");
    return SC_Wrap(call, args, nargs, [&](long address) -> PyObject* {
        auto* change = DeliveredRecord<XPWidgetGeometryChange_t>(call, address, SC_WidgetRecordKind::GeometryChange,
                                                                 "geometry change");
        return change ? Py_BuildValue("(iiii)", change->dx, change->dy, change->dwidth, change->dheight) : nullptr;
    });
}

PyMethodDef XPWidgetDefsMethods[] = {
    SC_METHOD(SC_GetMouseState, "Get the mouse state from param1."),
    SC_METHOD(SC_GetKeyState, "Get the key state from param1."),
    SC_METHOD(SC_GetWidgetGeometryChange, "Get the widget geometry changes from param1."),
    SC_METHOD_END,
};

PyModuleDef XPWidgetDefsModule = SC_MODULE_DEFINITION(kStyle.name, XPWidgetDefsMethods);

const SC_IntConstant kWidgetDefsConstants[] = {
    SC_CONSTANT(xpProperty_Refcon),
    SC_CONSTANT(xpProperty_Dragging),
    SC_CONSTANT(xpProperty_DragXOff),
    SC_CONSTANT(xpProperty_DragYOff),
    SC_CONSTANT(xpProperty_Hilited),
    SC_CONSTANT(xpProperty_Object),
    SC_CONSTANT(xpProperty_Clip),
    SC_CONSTANT(xpProperty_Enabled),
    SC_CONSTANT(xpProperty_UserStart),
    SC_CONSTANT(xpMode_Direct),
    SC_CONSTANT(xpMode_UpChain),
    SC_CONSTANT(xpMode_Recursive),
    SC_CONSTANT(xpMode_DirectAllCallbacks),
    SC_CONSTANT(xpMode_Once),
    SC_CONSTANT(xpWidgetClass_None),
    SC_CONSTANT(xpMsg_None),
    SC_CONSTANT(xpMsg_Create),
    SC_CONSTANT(xpMsg_Destroy),
    SC_CONSTANT(xpMsg_Paint),
    SC_CONSTANT(xpMsg_Draw),
    SC_CONSTANT(xpMsg_KeyPress),
    SC_CONSTANT(xpMsg_KeyTakeFocus),
    SC_CONSTANT(xpMsg_KeyLoseFocus),
    SC_CONSTANT(xpMsg_MouseDown),
    SC_CONSTANT(xpMsg_MouseDrag),
    SC_CONSTANT(xpMsg_MouseUp),
    SC_CONSTANT(xpMsg_Reshape),
    SC_CONSTANT(xpMsg_ExposedChanged),
    SC_CONSTANT(xpMsg_AcceptChild),
    SC_CONSTANT(xpMsg_LoseChild),
    SC_CONSTANT(xpMsg_AcceptParent),
    SC_CONSTANT(xpMsg_Shown),
    SC_CONSTANT(xpMsg_Hidden),
    SC_CONSTANT(xpMsg_DescriptorChanged),
    SC_CONSTANT(xpMsg_PropertyChanged),
    SC_CONSTANT(xpMsg_UserStart),};

}  // namespace

void initXPWidgetDefs() { SC_RegisterModule(&XPWidgetDefsModule, kWidgetDefsConstants); }
