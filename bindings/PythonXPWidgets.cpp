// XPWidgets for scripts: creating and destroying widgets, their hierarchy, geometry, descriptors,
// properties, keyboard focus and messages, and attaching a script's callable to a widget.
//
// The host hands widget callbacks no reference value, so attaching a callable gives the host one of
// the two fixed widget trampolines and records (widget, callable) for the script in the registry.
// Rows never outlive their widget (the widget trampolines drop them when the host destroys it), so a
// later widget the host gives the same id never reaches an old callable.
#include <Python.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "DeliveredRecords.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "WidgetMessageRecords.h"
#include "WidgetTrampolines.h"
#include "WrapperStyle.h"
#include "XPWidgets.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPWidgets", "Parameter Error"};
constexpr const char* kFunctionError = "Function Error";
// Descriptor buffers up to this size are given to the host as asked, without asking for the length first.
constexpr int kDescriptorRoom = 8192;

PyObject* WidgetToPython(XPWidgetID widget) { return SC_HandleToPython(widget); }

// Every widget below this one, collected before the host destroys them together.
void CollectDescendants(XPWidgetID widget, std::vector<XPWidgetID>& out) {
    const int count = XPCountChildWidgets(widget);
    for (int i = 0; i < count; ++i) {
        XPWidgetID child = XPGetNthChildWidget(widget, i);
        if (!child) continue;
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

// ---- creation and destruction -------------------------------------------------------------------

PyObject* PY_XPCreateWidget(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPCreateWidget");
    return SC_Wrap(call, args, nargs,
                   [&](int left, int top, int right, int bottom, int visible, const SC_Text& descriptor, int isRoot,
                       SC_Handle container, int widgetClass) {
                       XPWidgetID widget = SC_Guard(call, XPWidgetID{}, [&] {
                           return XPCreateWidget(left, top, right, bottom, visible, descriptor.c_str, isRoot,
                                                 container, widgetClass);
                       });
                       return WidgetToPython(widget);
                   });
}

PyObject* PY_XPCreateCustomWidget(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPCreateCustomWidget");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, int left, int top, int right, int bottom, int visible, const SC_Text& descriptor,
                       int isRoot, SC_Handle container, SC_Callable callable) {
                       XPWidgetID widget = SC_Guard(call, XPWidgetID{}, [&] {
                           // Whatever the host sends the widget while creating it finds no row yet and
                           // is answered 0; the callable hears of its creation once the row exists.
                           XPWidgetID created = XPCreateCustomWidget(left, top, right, bottom, visible,
                                                                     descriptor.c_str, isRoot, container,
                                                                     SC_CustomWidgetCallback);
                           if (!created) return created;
                           if (SCTestTable) SCTestTable->SetWidgetCallback(script, created, callable);
                           XPSendMessageToWidget(created, xpMsg_Create, xpMode_Once, 1, 0);
                           return created;
                       });
                       return WidgetToPython(widget);
                   });
}

// The script's rows for the widget go before the host destroys it, so the messages of its destruction
// do not reach the script; the rows of the children destroyed with it go right after, so each child
// still hears its own destruction. With destroyChildren set, every widget object of the script goes.
PyObject* PY_XPDestroyWidget(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPDestroyWidget");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle widget, int destroyChildren) {
        return SC_Done(call, [&] {
            std::vector<XPWidgetID> descendants;
            if (destroyChildren) CollectDescendants(widget, descendants);
            // Every row of the script for it: with one gone, a second would take its place.
            while (SCTestTable && SCTestTable->GetCallbackFromWidgetId(widget, script))
                SCTestTable->RemoveWidgetCallback(script, widget);
            if (SCTestTable) SCTestTable->RemoveWidgetObject(script, widget, destroyChildren);
            XPDestroyWidget(widget, destroyChildren);
            SC_ForgetWidgetSlots(widget);
            for (XPWidgetID child : descendants) SC_ForgetWidgetSlots(child);
            if (!SCTestTable) return;
            SCTestTable->RemoveAllWidgetCallbacks(widget);
            for (XPWidgetID child : descendants) SCTestTable->RemoveAllWidgetCallbacks(child);
        });
    });
}

// ---- messages -----------------------------------------------------------------------------------

// The host delivers this message for the script: its parameters name no record of the host's, unless
// they pass on the very record the host is delivering to the script now (anything else would have the
// host read memory a script named).
PyObject* PY_XPSendMessageToWidget(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPSendMessageToWidget");
    return SC_Wrap(call, args, nargs, [&](SC_Handle widget, int message, int mode, long param1, long param2) -> PyObject* {
        if (SC_RefuseUndeliveredRecord(call, message, param1, param2)) return nullptr;
        return SC_Int(SC_Guard(call, 0, [&] {
            SC_ScriptSentWidgetMessage sent(message, param1, param2);
            return XPSendMessageToWidget(widget, message, mode, param1, param2);
        }));
    });
}

// ---- geometry out-lists -------------------------------------------------------------------------

// The four edges through out-lists: None gives the host no place for that edge.
template <void (*Host)(XPWidgetID, int*, int*, int*, int*)>
PyObject* GeometryOutLists(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle widget, SC_OutList left, SC_OutList top, SC_OutList right,
                       SC_OutList bottom) -> PyObject* {
                       int edges[4] = {0, 0, 0, 0};
                       const SC_OutList lists[4] = {left, top, right, bottom};
                       auto place = [&](int i) { return lists[i] ? &edges[i] : nullptr; };
                       if (!SC_GuardVoid(call, [&] { Host(widget, place(0), place(1), place(2), place(3)); }))
                           return SC_Int(0);
                       for (int i = 0; i < 4; ++i)
                           if (!SC_FillOutList(lists[i], SC_Int(edges[i]))) return nullptr;
                       return SC_Int(1);
                   });
}

PyObject* PY_XPGetWidgetGeometry(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GeometryOutLists<XPGetWidgetGeometry>(kStyle.Call("XPGetWidgetGeometry"), args, nargs);
}

PyObject* PY_XPGetWidgetExposedGeometry(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GeometryOutLists<XPGetWidgetExposedGeometry>(kStyle.Call("XPGetWidgetExposedGeometry"), args, nargs);
}

// ---- descriptor and properties ------------------------------------------------------------------

// The descriptor is appended to the list (whatever it holds already), read only within the bytes
// given to the host, whether or not the host ended it with a zero. None asks only for the length.
PyObject* PY_XPGetWidgetDescriptor(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPGetWidgetDescriptor");
    return SC_Wrap(call, args, nargs, [&](SC_Handle widget, SC_OutList list, int maxLength) -> PyObject* {
        if (maxLength < 0) {
            PyErr_Format(PyExc_ValueError, "%s() maximum length must not be negative", call.function);
            return nullptr;
        }
        std::vector<char> buffer;
        int length = 0;
        const bool done = SC_GuardVoid(call, [&] {
            int room = maxLength;
            // A large maximum is no reason for a large buffer: the descriptor fills at most its length
            // and the end, so no more is asked for (what the host copies is the same either way).
            if (list && room > kDescriptorRoom) {
                const long long needed = static_cast<long long>(XPGetWidgetDescriptor(widget, nullptr, 0)) + 1;
                room = static_cast<int>(std::clamp<long long>(needed, 1, room));
            }
            if (list) buffer.assign(static_cast<size_t>(room), '\0');
            length = XPGetWidgetDescriptor(widget, list ? buffer.data() : nullptr, room);
        });
        if (!done) return Py_BuildValue("(is)", 0, "");
        if (list) {
            const size_t used = buffer.empty() ? 0 : strnlen(buffer.data(), buffer.size());
            if (!SC_ExtendOutList(list, SC_TextToPython(buffer.data(), used))) return nullptr;
        }
        return SC_Int(length);
    });
}

// exists 0 gives the host no place to say whether the property exists; any other value gives it a
// place of the wrapper's own, which is then ignored (a script's int is never an address).
PyObject* PY_XPGetWidgetProperty(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPGetWidgetProperty");
    return SC_Wrap(call, args, nargs, [&](SC_Handle widget, int property, int exists) {
        int ignored = 0;
        const intptr_t value = SC_Guard(call, intptr_t{0}, [&] {
            return XPGetWidgetProperty(widget, property, exists ? &ignored : nullptr);
        });
        return PyLong_FromSsize_t(value);
    });
}

// ---- focus and classes --------------------------------------------------------------------------

PyObject* PY_XPGetWidgetWithFocus(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPGetWidgetWithFocus", kFunctionError);
    return SC_WrapIgnoringArguments(call, [&] { return WidgetToPython(SC_Guard(call, XPWidgetID{}, XPGetWidgetWithFocus)); });
}

PyObject* PY_XPGetWidgetClassFunc(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPGetWidgetClassFunc", kFunctionError);
    return SC_Wrap(call, args, nargs, [&](int widgetClass) {
        XPWidgetFunc_t function = SC_Guard(call, XPWidgetFunc_t{}, [&] { return XPGetWidgetClassFunc(widgetClass); });
        return PyLong_FromVoidPtr(reinterpret_cast<void*>(function));
    });
}

// ---- a script's callables and objects -----------------------------------------------------------

// The row goes first: the host tells the new callback of its attachment at once. Each added callable
// gets a trampoline of its own (its slot in the widget's chain), so every callable on the widget is
// offered a message once. A callable the script attached to another widget already is not recorded
// again, and its trampoline then finds no row of the script (the callback is still added). The host
// tells a function added to a widget that exists at once: a widget id it does not tell of is no
// widget, and nothing is kept for it.
PyObject* PY_XPAddWidgetCallback(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPAddWidgetCallback");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle widget, SC_Callable callable) -> PyObject* {
        const int slot = SC_TakeAddedWidgetSlot(widget);
        if (!slot)
            return PyErr_Format(PyExc_ValueError, "%s(): widget %zd holds %d added callables already, the most it can",
                                call.function, reinterpret_cast<Py_ssize_t>(widget.value), kSC_WidgetSlots - 1);
        if (SCTestTable) SCTestTable->SetWidgetCallback(script, widget, callable, slot);
        bool told = false;
        if (!SC_GuardVoid(call, [&] { told = SC_AttachWidgetCallback(widget, slot); })) return SC_Int(0);
        if (told) return SC_Int(1);
        if (SCTestTable) SCTestTable->RemoveWidgetSlotRows(widget, slot);
        if (!SCTestTable || !SCTestTable->GetScriptIdFromWidgetId(widget)) SC_ForgetWidgetSlots(widget);
        return PyErr_Format(PyExc_ValueError, "%s(): no widget %zd", call.function,
                            reinterpret_cast<Py_ssize_t>(widget.value));
    });
}

PyObject* PY_SetWidgetObject(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("SetWidgetObject");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle widget, PyObject* object) {
        if (SCTestTable) SCTestTable->SetWidgetObject(script, widget, object);
        return SC_Int(1);
    });
}

PyObject* PY_GetWidgetObject(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("GetWidgetObject");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle widget) {
        PyObject* object = SCTestTable ? SCTestTable->GetWidgetObjectFromWidgetId(widget, script) : Py_None;
        Py_INCREF(object);
        return object;
    });
}

PyMethodDef XPWidgetsMethods[] = {
    SC_METHOD(XPCreateWidget, "Create a widget."),
    SC_METHOD(XPCreateCustomWidget, "Create a custom widget."),
    SC_METHOD(XPDestroyWidget, "Destroy a widget."),
    SC_METHOD(XPSendMessageToWidget, "Send message to widget."),
    SC_MirrorRow<XPPlaceWidgetWithin, kStyle>("Place within another widget."),
    SC_MirrorRow<XPCountChildWidgets, kStyle>("Count child widgets."),
    SC_MirrorRow<XPGetNthChildWidget, kStyle>("Get Nth child."),
    SC_MirrorRow<XPGetParentWidget, kStyle>("Get parent."),
    SC_MirrorRow<XPShowWidget, kStyle>("Show widget."),
    SC_MirrorRow<XPHideWidget, kStyle>("Hide widget."),
    SC_MirrorRow<XPIsWidgetVisible, kStyle>("Is the widget visible."),
    SC_MirrorRow<XPFindRootWidget, kStyle>("Find the root widget."),
    SC_MirrorRow<XPBringRootWidgetToFront, kStyle>("Bring root widget to front."),
    SC_MirrorRow<XPIsWidgetInFront, kStyle>("Is the widget in front."),
    SC_METHOD(XPGetWidgetGeometry, "Get the widget geometry."),
    SC_MirrorRow<XPSetWidgetGeometry, kStyle>("Set the widget geometry."),
    SC_MirrorRow<XPGetWidgetForLocation, kStyle>("Get widget for location."),
    SC_METHOD(XPGetWidgetExposedGeometry, "Get widget exposed geometry."),
    SC_MirrorRow<XPSetWidgetDescriptor, kStyle>("Set widget descriptor."),
    SC_METHOD(XPGetWidgetDescriptor, "Get widget descriptor."),
    SC_MirrorRow<XPSetWidgetProperty, kStyle>("Set the widget property."),
    SC_METHOD(XPGetWidgetProperty, "Get the widget property."),
    SC_MirrorRow<XPSetKeyboardFocus, kStyle>("Set keyboard focus."),
    SC_MirrorRow<XPLoseKeyboardFocus, kStyle>("Lose keyboard focuse."),
    SC_METHOD(XPGetWidgetWithFocus, "Get widget with focus."),
    SC_METHOD(XPAddWidgetCallback, "Add widget callback."),
    SC_METHOD(XPGetWidgetClassFunc, "Get widget class function."),
    SC_METHOD(SetWidgetObject, "Set the widget object."),
    SC_METHOD(GetWidgetObject, "Get the widget object."),
    SC_MirrorRow<XPGetWidgetUnderlyingWindow, kStyle>("Get the widget's underlying window."),
    SC_METHOD_END,
};

PyModuleDef XPWidgetsModule = SC_MODULE_DEFINITION(kStyle.name, XPWidgetsMethods);

}  // namespace

void initXPWidgets() { SC_RegisterModule(&XPWidgetsModule); }
