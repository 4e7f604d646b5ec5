// Scripts calling the SDK: each shape of binding, called from Python as a script calls it, against a
// limit module of METH_FASTCALL functions built here that make the same checks and call the same
// host functions with the same conversions, and nothing else (no guard). The one check of the entry
// step every binding must make, that the call comes on the host's thread, the limits make too, and a
// result the binding must give in a certain type (XPLMSetDatad's float 1.0) the limit gives in that
// type; the check of the two answers compares their types as well as their values. Both sides
// run the same Python loop in the same run, in alternating blocks; the ratio is the binding's time
// over the limit's, loop included on both sides.
//
// The shapes: no arguments (XPLMGetElapsedTime); a handle to a number (XPLMGetDatai, XPLMGetDataf,
// XPLMGetDatad); a handle and a number (XPLMSetDatai, XPLMSetDataf, XPLMSetDatad); an array into an
// out-list (XPLMGetDatavf, XPLMGetDatavi); an array from a list (XPLMSetDatavf); a text to a handle
// (XPLMFindDataRef); drawing a plain text with a colour (XPLMDrawString).
#include <Python.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "BenchSupport.h"
#include "Converters.h"
#include "HostThread.h"
#include "Plugins.h"
#include "XPLMDataAccess.h"
#include "XPLMGraphics.h"
#include "XPLMProcessing.h"

namespace {

// ---- the limits ---------------------------------------------------------------------------------
// The checks every binding makes, written plainly: the call comes on the host's thread, the argument
// count, a handle is an int of pointer width, numbers convert as Python's own "i", "f" and "d" do, a
// text is str (UTF-8) or bytes without a NUL, an out-list is a list or None.
bool OnHostThread() {
    if (SC_OnHostThread()) return true;
    PyErr_SetString(PyExc_RuntimeError, "called off the host's thread");
    return false;
}
// As a binding enters: the thread first, then the count.
bool Enter(Py_ssize_t nargs, Py_ssize_t expected) {
    if (!OnHostThread()) return false;
    if (nargs == expected) return true;
    PyErr_Format(PyExc_TypeError, "function takes exactly %zd arguments (%zd given)", expected, nargs);
    return false;
}
bool Handle(PyObject* object, void** handle) {
    if (!PyLong_Check(object)) {
        PyErr_SetString(PyExc_TypeError, "handle must be an int");
        return false;
    }
    *handle = PyLong_AsVoidPtr(object);
    return *handle || !PyErr_Occurred();
}
bool Long(PyObject* object, long* value) {
    *value = PyLong_AsLong(object);
    return !(*value == -1 && PyErr_Occurred());
}
bool Int(PyObject* object, int* value) {
    long wide = 0;
    if (!Long(object, &wide)) return false;
    if (wide > INT_MAX || wide < INT_MIN) {
        PyErr_SetString(PyExc_OverflowError, "signed integer out of range");
        return false;
    }
    *value = static_cast<int>(wide);
    return true;
}
bool Double(PyObject* object, double* value) {
    *value = PyFloat_AsDouble(object);
    return !(*value == -1.0 && PyErr_Occurred());
}
bool Text(PyObject* object, const char** text) {
    Py_ssize_t length = 0;
    if (PyUnicode_Check(object)) *text = PyUnicode_AsUTF8AndSize(object, &length);
    else if (PyBytes_Check(object)) *text = PyBytes_AS_STRING(object), length = PyBytes_GET_SIZE(object);
    else {
        PyErr_SetString(PyExc_TypeError, "expected str or bytes");
        return false;
    }
    if (!*text) return false;
    if (std::memchr(*text, '\0', static_cast<size_t>(length))) {
        PyErr_SetString(PyExc_ValueError, "embedded null character");
        return false;
    }
    return true;
}

PyObject* L_GetElapsedTime(PyObject*, PyObject* const*, Py_ssize_t) {
    if (!OnHostThread()) return nullptr;
    return PyFloat_FromDouble(XPLMGetElapsedTime());
}

template <class T, T (*Host)(XPLMDataRef)>
PyObject* L_Get(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    void* ref = nullptr;
    if (!Enter(nargs, 1) || !Handle(args[0], &ref)) return nullptr;
    if constexpr (std::is_same_v<T, int>) return PyLong_FromLong(Host(ref));
    else return PyFloat_FromDouble(Host(ref));
}

template <class T, void (*Host)(XPLMDataRef, T)>
PyObject* L_Set(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    void* ref = nullptr;
    if (!Enter(nargs, 2) || !Handle(args[0], &ref)) return nullptr;
    if constexpr (std::is_same_v<T, int>) {
        int value = 0;
        if (!Int(args[1], &value)) return nullptr;
        Host(ref, value);
    } else {
        double value = 0;
        if (!Double(args[1], &value)) return nullptr;
        if constexpr (std::is_same_v<T, float>) {
            Host(ref, SC_NarrowToFloat(value));
        } else {
            Host(ref, value);
            return PyFloat_FromDouble(1.0);  // the double setter answers a float
        }
    }
    return PyLong_FromLong(1);
}

// (ref, out-list or None, offset, max): the size first; then a buffer of the larger of size and max
// on the stack, filled by the host and appended to the list.
template <class T, int (*Host)(XPLMDataRef, T*, int, int)>
PyObject* L_GetArray(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    void* ref = nullptr;
    int offset = 0, max = 0;
    if (!Enter(nargs, 4) || !Handle(args[0], &ref) || !Int(args[2], &offset) || !Int(args[3], &max)) return nullptr;
    PyObject* out = args[1];
    if (out != Py_None && !PyList_Check(out)) {
        PyErr_SetString(PyExc_TypeError, "out-value must be a list or None");
        return nullptr;
    }
    const int size = Host(ref, nullptr, offset, max);
    if (out == Py_None) return PyLong_FromLong(size);
    T buffer[64];
    const int room = std::max({size, max, 0});
    if (room > 64) return PyErr_NoMemory();  // the benchmark's items are small
    std::memset(buffer, 0, sizeof(T) * static_cast<size_t>(room));
    const int copied = std::clamp(Host(ref, buffer, offset, max), 0, room);
    for (int i = 0; i < copied; ++i) {
        PyObject* item;
        if constexpr (std::is_same_v<T, int>) item = PyLong_FromLong(buffer[i]);
        else item = PyFloat_FromDouble(buffer[i]);
        if (!item || PyList_Append(out, item) != 0) {
            Py_XDECREF(item);
            return nullptr;
        }
        Py_DECREF(item);
    }
    return PyLong_FromLong(copied);
}

// (ref, list of floats, offset, count)
PyObject* L_SetDatavf(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    void* ref = nullptr;
    int offset = 0, count = 0;
    if (!Enter(nargs, 4) || !Handle(args[0], &ref) || !Int(args[2], &offset) || !Int(args[3], &count)) return nullptr;
    if (!PySequence_Check(args[1])) {  // a sequence, not any iterable
        PyErr_SetString(PyExc_TypeError, "expected sequence");
        return nullptr;
    }
    PyObject* fast = PySequence_Fast(args[1], "expected sequence");
    if (!fast) return nullptr;
    const Py_ssize_t n = PySequence_Fast_GET_SIZE(fast);
    float buffer[64];
    if (n > 64) {
        Py_DECREF(fast);
        return PyErr_NoMemory();
    }
    for (Py_ssize_t i = 0; i < n; ++i) {
        PyObject* item = PySequence_Fast_GET_ITEM(fast, i);
        if (!PyFloat_Check(item)) {
            Py_DECREF(fast);
            PyErr_SetString(PyExc_TypeError, "expected sequence of floats");
            return nullptr;
        }
        buffer[i] = SC_NarrowToFloat(PyFloat_AS_DOUBLE(item));
    }
    Py_DECREF(fast);
    if (count > n) {
        PyErr_SetString(PyExc_ValueError, "count is larger than the values given");
        return nullptr;
    }
    XPLMSetDatavf(ref, buffer, offset, count);
    return PyLong_FromLong(1);
}

PyObject* L_FindDataRef(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const char* name = nullptr;
    if (!Enter(nargs, 1) || !Text(args[0], &name)) return nullptr;
    return PyLong_FromVoidPtr(XPLMFindDataRef(name));
}

// (colour, x, y, text, wrap width, font); a wrap width of 0 hands the host none.
PyObject* L_DrawString(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    if (!Enter(nargs, 6)) return nullptr;
    float rgb[3];
    if (!PySequence_Check(args[0]) || PySequence_Size(args[0]) != 3) {
        PyErr_SetString(PyExc_TypeError, "colour must be a 3-item sequence");
        return nullptr;
    }
    for (Py_ssize_t i = 0; i < 3; ++i) {
        PyObject* item = PySequence_GetItem(args[0], i);
        double value = item ? PyFloat_AsDouble(item) : -1.0;
        Py_XDECREF(item);
        if (value == -1.0 && PyErr_Occurred()) return nullptr;
        rgb[i] = SC_NarrowToFloat(value);
    }
    int x = 0, y = 0, wrap = 0, font = 0;
    const char* text = nullptr;
    if (!Int(args[1], &x) || !Int(args[2], &y) || !Text(args[3], &text) || !Int(args[4], &wrap) || !Int(args[5], &font))
        return nullptr;
    XPLMDrawString(rgb, x, y, const_cast<char*>(text), wrap == 0 ? nullptr : &wrap, font);  // the host only reads it
    return PyLong_FromLong(1);
}

PyCFunction Fast(PyObject* (*function)(PyObject*, PyObject* const*, Py_ssize_t)) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

PyMethodDef kLimitMethods[] = {
    {"XPLMGetElapsedTime", Fast(L_GetElapsedTime), METH_FASTCALL, nullptr},
    {"XPLMGetDatai", Fast(L_Get<int, XPLMGetDatai>), METH_FASTCALL, nullptr},
    {"XPLMGetDataf", Fast(L_Get<float, XPLMGetDataf>), METH_FASTCALL, nullptr},
    {"XPLMGetDatad", Fast(L_Get<double, XPLMGetDatad>), METH_FASTCALL, nullptr},
    {"XPLMSetDatai", Fast(L_Set<int, XPLMSetDatai>), METH_FASTCALL, nullptr},
    {"XPLMSetDataf", Fast(L_Set<float, XPLMSetDataf>), METH_FASTCALL, nullptr},
    {"XPLMSetDatad", Fast(L_Set<double, XPLMSetDatad>), METH_FASTCALL, nullptr},
    {"XPLMGetDatavf", Fast(L_GetArray<float, XPLMGetDatavf>), METH_FASTCALL, nullptr},
    {"XPLMGetDatavi", Fast(L_GetArray<int, XPLMGetDatavi>), METH_FASTCALL, nullptr},
    {"XPLMSetDatavf", Fast(L_SetDatavf), METH_FASTCALL, nullptr},
    {"XPLMFindDataRef", Fast(L_FindDataRef), METH_FASTCALL, nullptr},
    {"XPLMDrawString", Fast(L_DrawString), METH_FASTCALL, nullptr},
    {nullptr, nullptr, 0, nullptr},
};
PyModuleDef kLimitModule = {PyModuleDef_HEAD_INIT, "sdk_limits", nullptr, -1, kLimitMethods,
                            nullptr, nullptr, nullptr, nullptr};

// ---- the Python side ----------------------------------------------------------------------------
constexpr int kCallsPerBlock = 64;

// One loop per shape, run with the binding module or the limit module: kCallsPerBlock calls.
const char* kLoops = R"(
import itertools, XPLMDataAccess, XPLMGraphics, XPLMProcessing
def shared(name, kind):
    return XPLMDataAccess.XPLMFindDataRef(name)
time_ref = XPLMDataAccess.XPLMFindDataRef('sim/time/total_running_time_sec')
paused_ref = XPLMDataAccess.XPLMFindDataRef('sim/time/paused')
int_ref = shared('bench/int', XPLMDataAccess.xplmType_Int)
float_ref = shared('bench/float', XPLMDataAccess.xplmType_Float)
double_ref = shared('bench/double', XPLMDataAccess.xplmType_Double)
floats_ref = shared('bench/floats', XPLMDataAccess.xplmType_FloatArray)
ints_ref = shared('bench/ints', XPLMDataAccess.xplmType_IntArray)
values = [0.5 * i for i in range(8)]
XPLMDataAccess.XPLMSetDatavf(floats_ref, values, 0, 8)
XPLMDataAccess.XPLMSetDatavi(ints_ref, list(range(8)), 0, 8)
white = [1.0, 1.0, 1.0]
N = %d
def elapsed(m):
    f = m.XPLMGetElapsedTime
    for _ in itertools.repeat(None, N): f()
def get_i(m):
    f = m.XPLMGetDatai
    for _ in itertools.repeat(None, N): f(paused_ref)
def get_f(m):
    f = m.XPLMGetDataf
    for _ in itertools.repeat(None, N): f(time_ref)
def get_d(m):
    f = m.XPLMGetDatad
    for _ in itertools.repeat(None, N): f(double_ref)
def set_i(m):
    f = m.XPLMSetDatai
    for _ in itertools.repeat(None, N): f(int_ref, 7)
def set_f(m):
    f = m.XPLMSetDataf
    for _ in itertools.repeat(None, N): f(float_ref, 2.5)
def set_d(m):
    f = m.XPLMSetDatad
    for _ in itertools.repeat(None, N): f(double_ref, 2.5)
def get_vf(m):
    f = m.XPLMGetDatavf
    for _ in itertools.repeat(None, N): f(floats_ref, [], 0, 8)
def get_vi(m):
    f = m.XPLMGetDatavi
    for _ in itertools.repeat(None, N): f(ints_ref, [], 0, 8)
def set_vf(m):
    f = m.XPLMSetDatavf
    for _ in itertools.repeat(None, N): f(floats_ref, values, 0, 8)
def find(m):
    f = m.XPLMFindDataRef
    for _ in itertools.repeat(None, N): f('sim/time/total_running_time_sec')
def draw(m):
    f = m.XPLMDrawString
    for _ in itertools.repeat(None, N): f(white, 10, 20, 'Altitude 1200 ft', 0, 0)
)";

struct Shape {
    const char* name;   // the benchmark's name
    const char* loop;   // the Python loop that calls it
    const char* check;  // a call whose result must be the same from the binding and the limit
};
const Shape kShapes[] = {
    {"XPLMGetElapsedTime()", "elapsed", "m.XPLMGetElapsedTime()"},
    {"XPLMGetDatai(ref)", "get_i", "m.XPLMGetDatai(paused_ref)"},
    {"XPLMGetDataf(ref)", "get_f", "m.XPLMGetDataf(time_ref)"},
    {"XPLMGetDatad(ref)", "get_d", "m.XPLMGetDatad(double_ref)"},
    {"XPLMSetDatai(ref, int)", "set_i", "m.XPLMSetDatai(int_ref, 7)"},
    {"XPLMSetDataf(ref, float)", "set_f", "m.XPLMSetDataf(float_ref, 2.5)"},
    {"XPLMSetDatad(ref, float)", "set_d", "m.XPLMSetDatad(double_ref, 2.5)"},
    {"XPLMGetDatavf(ref, list, 0, 8)", "get_vf", "(lambda l: (m.XPLMGetDatavf(floats_ref, l, 0, 8), l))([])"},
    {"XPLMGetDatavi(ref, list, 0, 8)", "get_vi", "(lambda l: (m.XPLMGetDatavi(ints_ref, l, 0, 8), l))([])"},
    {"XPLMSetDatavf(ref, list, 0, 8)", "set_vf", "m.XPLMSetDatavf(floats_ref, values, 0, 8)"},
    {"XPLMFindDataRef(name)", "find", "m.XPLMFindDataRef('sim/time/total_running_time_sec')"},
    {"XPLMDrawString(colour, x, y, text, 0, font)", "draw", "m.XPLMDrawString(white, 10, 20, 'Altitude 1200 ft', 0, 0)"},
};

constexpr double kBindingTarget = 1.10;

XPLMPluginID EnsureLoaded() {
    static XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
    if (plugin != XPLM_NO_PLUGIN_ID) return plugin;
    static bench::ScratchRoot root;  // no scripts: the plugin only registers its modules
    {
        bench::QuietStdout quiet;
        plugin = bench::LoadCorePlugin(root);
    }
    PyObject* limits = PyModule_Create(&kLimitModule);
    if (!limits || PyDict_SetItemString(PyImport_GetModuleDict(), "sdk_limits", limits) != 0)
        bench::Fail("the limit module");
    Py_DECREF(limits);
    simhost::PluginCall call(plugin);  // items are shared in the plugin's name
    const std::pair<const char*, XPLMDataTypeID> items[] = {{"bench/int", xplmType_Int},
                                                            {"bench/float", xplmType_Float},
                                                            {"bench/double", xplmType_Double},
                                                            {"bench/floats", xplmType_FloatArray},
                                                            {"bench/ints", xplmType_IntArray}};
    for (const auto& [name, type] : items)
        if (!XPLMShareData(name, type, nullptr, nullptr)) bench::Fail(std::string("cannot share ") + name);
    char source[8192];
    std::snprintf(source, sizeof(source), kLoops, kCallsPerBlock);
    bench::Exec(source);
    bench::Exec("import sdk_limits");
    return plugin;
}

void Binding(benchmark::State& state, const Shape* shape) {
    simhost::PluginCall call(EnsureLoaded());
    PyObject* loop = bench::Eval(shape->loop);
    PyObject* binding = bench::Eval(std::string("__import__('sys').modules['") +
                                    (shape->loop[0] == 'e' ? "XPLMProcessing" : shape->loop[0] == 'd' ? "XPLMGraphics" : "XPLMDataAccess") +
                                    "']");
    PyObject* limit = bench::Eval("sdk_limits");
    auto same = [&] {
        const std::string check = shape->check;
        bench::Exec("m = sys.modules['" + std::string(PyModule_GetName(binding)) + "']\nbound = " + check +
                    "\nm = sdk_limits\nlimited = " + check + "\n");
        PyObject* equal = bench::Eval("type(bound) is type(limited) and bound == limited");
        bool result = equal == Py_True;
        Py_DECREF(equal);
        return result;
    };
    bench::Exec("import sys");
    if (!same()) return state.SkipWithError("the binding and its limit answer differently");
    auto run = [](PyObject* fn, PyObject* module) {
        PyObject* result = PyObject_CallOneArg(fn, module);
        if (!result) bench::Fail("the loop raised");
        Py_DECREF(result);
    };
    bench::PairedTimes times =
        bench::TimePaired(state, [&] { run(loop, binding); }, [&] { run(loop, limit); }, 1);
    state.counters["binding_ns"] = times.bridgeSeconds / kCallsPerBlock * 1e9;
    state.counters["limit_ns"] = times.limitSeconds / kCallsPerBlock * 1e9;
    state.counters["ratio"] = times.ratio;
    state.counters["target"] = kBindingTarget;
    Py_DECREF(loop);
    Py_DECREF(binding);
    Py_DECREF(limit);
}

const bool kRegistered = [] {
    for (const Shape& shape : kShapes)
        bench::Paired(benchmark::RegisterBenchmark(shape.name, Binding, &shape), 1500, 15);
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
