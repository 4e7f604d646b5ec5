// XPLMInstance for scripts: instances of a loaded object placed in the world with values for their own
// data items. An instance is its script's: it is destroyed when the script stops, and its number of data
// items is kept with it, so that a position always carries exactly one value per item. A handle that is
// no script's instance never reaches the host.
#include <Python.h>

#include <memory>
#include <vector>

#include "ModuleInits.h"
#include "WorldOwnership.h"
#include "WrapperStyle.h"
#include "XPLMInstance.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMInstance", "Parameter Error"};

// The data item names: a list or tuple of texts, ended by a null entry for the host.
struct Names {
    std::unique_ptr<SC_Text[]> texts;  // each holds the object its text is in
    std::vector<const char*> pointers;
};
bool ReadNames(const SC_Call& call, int position, PyObject* names, Names& out) {
    PyObject* items = PySequence_Fast(names, "");
    if (!items) {
        PyErr_Format(PyExc_TypeError, "%s() argument %d must be a list of data item names, not %.50s", call.function,
                     position, Py_TYPE(names)->tp_name);
        return false;
    }
    const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
    out.texts.reset(new SC_Text[static_cast<size_t>(count)]);
    for (Py_ssize_t i = 0; i < count; ++i) {
        if (!SC_TextFromObject(PySequence_Fast_GET_ITEM(items, i), out.texts[static_cast<size_t>(i)])) {
            Py_DECREF(items);
            return SC_NameArgumentError(call, position);
        }
        out.pointers.push_back(out.texts[static_cast<size_t>(i)].c_str);
    }
    out.pointers.push_back(nullptr);
    Py_DECREF(items);
    return true;
}

// The values for the instance's data items: a sequence of numbers, as many as the instance has items.
bool ReadValues(const SC_Call& call, int position, PyObject* values, int expected, std::vector<float>& out) {
    PyObject* items = PySequence_Fast(values, "");
    if (!items) {
        PyErr_Format(PyExc_TypeError, "%s() argument %d must be a list of numbers, not %.50s", call.function, position,
                     Py_TYPE(values)->tp_name);
        return false;
    }
    const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
    bool read = true;
    if (count != expected) {
        PyErr_Format(PyExc_ValueError, "%s() argument %d: %zd values given, the instance has %d data items",
                     call.function, position, count, expected);
        read = false;
    }
    for (Py_ssize_t i = 0; read && i < count; ++i) {
        const double value = PyFloat_AsDouble(PySequence_Fast_GET_ITEM(items, i));
        if (value == -1.0 && PyErr_Occurred()) read = SC_NameArgumentError(call, position);
        out.push_back(SC_NarrowToFloat(value));
    }
    Py_DECREF(items);
    return read;
}

// The instance's row, or null with a ValueError naming the argument.
const _WorldRow* InstanceRow(const SC_Call& call, void* instance) {
    const _WorldRow* row = SC_WorldRowOf(SC_InstanceFamily, instance);
    if (!row) PyErr_Format(PyExc_ValueError, "%s() argument 1: not an instance a script created", call.function);
    return row;
}

PyObject* PY_XPLMCreateInstance(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCreateInstance");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_Handle object, PyObject* names) -> PyObject* {
        Names read;
        if (!ReadNames(call, 3, names, read)) return nullptr;
        const int count = static_cast<int>(read.pointers.size()) - 1;
        return SC_HandleToPython(SC_Guard(call, XPLMInstanceRef(nullptr), [&]() -> XPLMInstanceRef {
            XPLMInstanceRef instance = XPLMCreateInstance(object, read.pointers.data());
            if (instance && !SC_OwnWorldHandle(SC_InstanceFamily, script, instance, count)) {
                XPLMDestroyInstance(instance);
                return nullptr;
            }
            return instance;
        }));
    });
}

// Only an instance of the script's goes to the host.
PyObject* PY_XPLMDestroyInstance(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDestroyInstance");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_Handle instance) -> PyObject* {
        if (!SC_DisownWorldHandle(SC_InstanceFamily, script, instance)) {
            PyErr_Format(PyExc_ValueError, "%s() argument 2: not an instance of this script", call.function);
            return nullptr;
        }
        return SC_Done(call, [&] { XPLMDestroyInstance(instance); });
    });
}

// The position as the structure's fields in order, then the data item values.
PyObject* PY_XPLMInstanceSetPosition(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMInstanceSetPosition");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle instance, float x, float y, float z, float pitch, float heading, float roll,
                       PyObject* values) -> PyObject* {
        const _WorldRow* row = InstanceRow(call, instance);
        std::vector<float> data;
        if (!row || !ReadValues(call, 8, values, row->count, data)) return nullptr;
        const XPLMDrawInfo_t position{static_cast<int>(sizeof(XPLMDrawInfo_t)), x, y, z, pitch, heading, roll};
        return SC_Done(call, [&] { XPLMInstanceSetPosition(instance, &position, data.empty() ? nullptr : data.data()); });
    });
}

PyObject* PY_XPLMInstanceSetPositionDouble(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMInstanceSetPositionDouble");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle instance, double x, double y, double z, double pitch, double heading, double roll,
                       PyObject* values) -> PyObject* {
        const _WorldRow* row = InstanceRow(call, instance);
        std::vector<float> data;
        if (!row || !ReadValues(call, 8, values, row->count, data)) return nullptr;
        const XPLMDrawInfoDouble_t position{static_cast<int>(sizeof(XPLMDrawInfoDouble_t)), x, y, z, pitch, heading, roll};
        return SC_Done(call, [&] {
            XPLMInstanceSetPositionDouble(instance, &position, data.empty() ? nullptr : data.data());
        });
    });
}

PyObject* PY_XPLMInstanceSetAutoShift(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMInstanceSetAutoShift");
    return SC_Wrap(call, args, nargs, [&](SC_Handle instance) -> PyObject* {
        if (!InstanceRow(call, instance)) return nullptr;
        return SC_Done(call, [&] { XPLMInstanceSetAutoShift(instance); });
    });
}

PyMethodDef XPLMInstanceMethods[] = {
    SC_METHOD(XPLMCreateInstance, "Create an Instance of a Loaded Object."),
    SC_METHOD(XPLMDestroyInstance, "Destroy an Instance."),
    SC_METHOD(XPLMInstanceSetPosition, "Set an Instance's Position and Data Item Values."),
    SC_METHOD(XPLMInstanceSetPositionDouble, "Set an Instance's Position in Double Precision."),
    SC_METHOD(XPLMInstanceSetAutoShift, "Let an Instance Follow the Local Origin."),
    SC_METHOD_END,
};

PyModuleDef XPLMInstanceModule = SC_MODULE_DEFINITION(kStyle.name, XPLMInstanceMethods);

}  // namespace

void initXPLMInstance() { SC_RegisterModule(&XPLMInstanceModule); }
