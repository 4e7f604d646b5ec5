// XPWidgetUtils for scripts: creating a set of widgets from rows in one call, moving a widget, and
// the four standard behaviours a widget callable can hand its messages to.
#include <Python.h>

#include <memory>
#include <vector>

#include "ConstantTables.h"
#include "DeliveredRecords.h"
#include "ModuleInits.h"
#include "PyRef.h"
#include "WrapperStyle.h"
#include "XPWidgetUtils.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPWidgetUtils", "Parameter Error"};

constexpr Py_ssize_t kRowItems = 9;

// A list's or tuple's items as they are now, in a tuple of their own: converting an int item runs the
// script's __index__, which may change the list, so the items are never read from the list itself.
SC_Ref ItemsAsPassed(PyObject* sequence) { return SC_Ref::Stolen(PySequence_Tuple(sequence)); }

// One row of XPUCreateWidgets checked and converted: nine items, the sixth a text, the others ints,
// the container index NO_PARENT, PARAM_PARENT or an earlier row. False with the Python error raised.
bool ReadRow(const SC_Call& call, PyObject* row, int index, XPWidgetCreate_t& out, SC_Text& descriptor) {
    if (!PyList_Check(row) && !PyTuple_Check(row)) {
        PyErr_Format(PyExc_TypeError, "%s() row %d must be a list of %d items, not %.50s", call.function, index,
                     static_cast<int>(kRowItems), Py_TYPE(row)->tp_name);
        return false;
    }
    const SC_Ref snapshot = ItemsAsPassed(row);
    if (!snapshot) return false;
    if (PyTuple_GET_SIZE(snapshot.get()) != kRowItems) {
        PyErr_Format(PyExc_ValueError, "%s() row %d must have %d items, not %zd", call.function, index,
                     static_cast<int>(kRowItems), PyTuple_GET_SIZE(snapshot.get()));
        return false;
    }
    PyObject** items = &PyTuple_GET_ITEM(snapshot.get(), 0);
    int* fields[] = {&out.left, &out.top, &out.right, &out.bottom, &out.visible,
                     nullptr, &out.isRoot, &out.containerIndex, &out.widgetClass};
    for (int i = 0; i < kRowItems; ++i) {
        const bool converted = fields[i] ? SC_Arg<int>::From(call, i + 1, items[i], *fields[i])
                                         : SC_TextFromObject(items[i], descriptor, false);
        if (!converted) {
            // Say where: the conversion's own error, prefixed with the row and item.
            PyObject *type, *value, *traceback;
            PyErr_Fetch(&type, &value, &traceback);
            PyErr_Format(type ? type : PyExc_TypeError, "%s() row %d item %d: %S", call.function, index, i,
                         value ? value : Py_None);
            Py_XDECREF(type);
            Py_XDECREF(value);
            Py_XDECREF(traceback);
            return false;
        }
    }
    out.descriptor = descriptor.c_str;
    const int container = out.containerIndex;
    if (container != NO_PARENT && container != PARAM_PARENT && (container < 0 || container >= index)) {
        PyErr_Format(PyExc_ValueError,
                     "%s() row %d: container index %d is not NO_PARENT, PARAM_PARENT or an earlier row",
                     call.function, index, container);
        return false;
    }
    return true;
}

// Every row is checked before the host is called: bad input creates nothing.
PyObject* PY_XPUCreateWidgets(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPUCreateWidgets");
    return SC_Wrap(call, args, nargs, [&](PyObject* rows, long count, SC_Handle parent, SC_List result) -> PyObject* {
        if (!PyList_Check(rows) && !PyTuple_Check(rows)) {
            PyErr_Format(PyExc_TypeError, "%s() argument 1 must be a list of rows, not %.50s", call.function,
                         Py_TYPE(rows)->tp_name);
            return nullptr;
        }
        const SC_Ref passed = ItemsAsPassed(rows);
        if (!passed) return nullptr;
        const Py_ssize_t available = PyTuple_GET_SIZE(passed.get());
        if (count < 0 || count > available) {
            PyErr_Format(PyExc_ValueError, "%s() count %ld is not between 0 and the %zd rows given", call.function,
                         count, available);
            return nullptr;
        }
        const size_t n = static_cast<size_t>(count);
        std::vector<XPWidgetCreate_t> records(n);
        std::unique_ptr<SC_Text[]> descriptors(new SC_Text[n ? n : 1]);
        for (size_t i = 0; i < n; ++i)
            if (!ReadRow(call, PyTuple_GET_ITEM(passed.get(), static_cast<Py_ssize_t>(i)), static_cast<int>(i), records[i],
                         descriptors[i]))
                return nullptr;
        std::vector<XPWidgetID> widgets(n, nullptr);
        const bool done = SC_GuardVoid(call, [&] {
            XPUCreateWidgets(records.data(), static_cast<int>(n), parent, widgets.data());
        });
        if (!done) return Py_BuildValue("(i)", 0);
        for (XPWidgetID widget : widgets)
            if (!SC_ExtendOutList(result, SC_HandleToPython(widget))) return nullptr;
        return Py_BuildValue("(i)", 1);
    });
}

// The layout reads the geometry change of a reshape, the drag the mouse state of a mouse message: a
// script's callable passes on what it was handed, and nothing else reaches the host.
PyObject* PY_XPUFixedLayout(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPUFixedLayout");
    return SC_Wrap(call, args, nargs, [&](int message, SC_Handle widget, long param1, long param2) -> PyObject* {
        if (SC_RefuseUndeliveredRecord(call, message, param1, param2)) return nullptr;
        return SC_Int(SC_Guard(call, 0, [&] {
            return XPUFixedLayout(message, static_cast<XPWidgetID>(widget.value), param1, param2);
        }));
    });
}

PyObject* PY_XPUDragWidget(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPUDragWidget");
    return SC_Wrap(call, args, nargs,
                   [&](int message, SC_Handle widget, long param1, long param2, int left, int top, int right,
                       int bottom) -> PyObject* {
                       if (SC_RefuseUndeliveredRecord(call, message, param1, param2)) return nullptr;
                       return SC_Int(SC_Guard(call, 0, [&] {
                           return XPUDragWidget(message, static_cast<XPWidgetID>(widget.value), param1, param2,
                                                left, top, right, bottom);
                       }));
                   });
}

PyMethodDef XPWidgetUtilsMethods[] = {
    SC_METHOD(XPUCreateWidgets, "Create an XPU widget."),
    SC_MirrorRow<XPUMoveWidgetBy, kStyle>("Move a widget."),
    SC_METHOD(XPUFixedLayout, "Fixed Layout."),
    SC_MirrorRow<XPUSelectIfNeeded, kStyle>("Select if needed."),
    SC_MirrorRow<XPUDefocusKeyboard, kStyle>("Defocus keyboard."),
    SC_METHOD(XPUDragWidget, "Drag widget."),
    SC_METHOD_END,
};

PyModuleDef XPWidgetUtilsModule = SC_MODULE_DEFINITION(kStyle.name, XPWidgetUtilsMethods);

const SC_IntConstant kWidgetUtilsConstants[] = {
    SC_CONSTANT(NO_PARENT),
    SC_CONSTANT(PARAM_PARENT),
};

}  // namespace

void initXPWidgetUtils() { SC_RegisterModule(&XPWidgetUtilsModule, kWidgetUtilsConstants); }
