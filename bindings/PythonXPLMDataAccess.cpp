// XPLMDataAccess for scripts: finding data items, reading and writing them in every type, publishing
// items served by the script's own bound methods, and sharing items with a change notification.
//
// Buffers handed to the host are always at least as large as the host may fill or read: getters
// allocate the larger of the item's size and the script's maximum (zeroed), setters refuse a count
// larger than the values given, or a byte length above the buffer, before anything is sent.
#include <Python.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BindingSupport.h"
#include "CallbackTrampolines.h"
#include "DataAccessorFamilies.h"
#include "DataAccessorTrampolines.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "XPLMDataAccess.h"

namespace {

constexpr const char* kModule = "XPLMDataAccess";
constexpr const char* kError = "Parameter Error";
// The byte setter prepares a buffer of this many bytes, zero-filled.
constexpr int kByteSetterBuffer = 1024;

// A wrapper's work inside the catch-all guard; a caught failure answers the int 0.
template <class Work>
PyObject* Guarded(const char* function, Work&& work) {
    PyObject* result = nullptr;
    if (SC_GuardedHostVoidCall(kModule, function, kError, [&] { result = work(); })) return result;
    Py_XDECREF(result);
    return SC_Int(0);
}

// A zero-filled buffer of count items (calloc, so a large maximum costs only what the host touches).
template <class T>
struct ZeroedBuffer {
    explicit ZeroedBuffer(size_t n) : count(n), data(static_cast<T*>(std::calloc(n ? n : 1, sizeof(T)))) {}
    ~ZeroedBuffer() { std::free(data); }
    ZeroedBuffer(const ZeroedBuffer&) = delete;
    ZeroedBuffer& operator=(const ZeroedBuffer&) = delete;
    size_t count;
    T* data;
};

int ClampCount(int count, size_t allocated) {
    return static_cast<int>(std::clamp<long long>(count, 0, static_cast<long long>(allocated)));
}

// ---- array and byte getters ---------------------------------------------------------------------

// The size query first; with an out-list, a buffer of the larger of the size and the maximum, the
// values the host copied appended to the list (ints, or floats widened from single precision).
template <class T, class Host, class Box>
PyObject* GetArray(Host host, void* ref, PyObject* out, int offset, int max, Box box) {
    const int size = host(ref, nullptr, offset, max);
    if (!out) return SC_Int(size);
    ZeroedBuffer<T> buffer(static_cast<size_t>(std::max({size, max, 0})));
    if (!buffer.data) return PyErr_NoMemory();
    const int copied = ClampCount(host(ref, buffer.data, offset, max), buffer.count);
    for (int i = 0; i < copied; ++i)
        if (!SC_ExtendOutList(out, box(buffer.data[i]))) return nullptr;
    return SC_Int(copied);
}

// The same for byte data: one more byte, so the text always ends; one str appended, made of the
// copied bytes up to the first zero.
PyObject* GetBytes(void* ref, PyObject* out, int offset, int max) {
    const int size = XPLMGetDatab(ref, nullptr, offset, max);
    if (!out) return SC_Int(size);
    ZeroedBuffer<char> buffer(static_cast<size_t>(std::max({size, max, 0})) + 1);
    if (!buffer.data) return PyErr_NoMemory();
    const int copied = ClampCount(XPLMGetDatab(ref, buffer.data, offset, max), buffer.count - 1);
    const size_t length = strnlen(buffer.data, static_cast<size_t>(copied));
    if (!SC_ExtendOutList(out, SC_TextToPython(buffer.data, length))) return nullptr;
    return SC_Int(copied);
}

// ---- array and byte setters ---------------------------------------------------------------------

bool RaiseTypeError(const char* message) {
    PyErr_SetString(PyExc_TypeError, message);
    return false;
}

// Every item of a sequence, each of the one type (checked before anything is converted).
template <class T, class Convert>
bool ReadSequence(PyObject* values, bool (*isType)(PyObject*), const char* typeMessage, Convert convert,
                  std::vector<T>* out) {
    if (!PySequence_Check(values)) return RaiseTypeError("expected sequence");
    PyObject* fast = PySequence_Fast(values, "expected sequence");
    if (!fast) return false;
    const Py_ssize_t n = PySequence_Fast_GET_SIZE(fast);
    bool ok = true;
    for (Py_ssize_t i = 0; ok && i < n; ++i) {
        PyObject* item = PySequence_Fast_GET_ITEM(fast, i);
        T value;
        ok = isType(item) ? convert(item, &value) : RaiseTypeError(typeMessage);
        if (ok) out->push_back(value);
    }
    Py_DECREF(fast);
    return ok;
}

bool IsInt(PyObject* item) { return PyLong_Check(item); }
bool IsFloat(PyObject* item) { return PyFloat_Check(item); }

bool IntValue(PyObject* item, int* value) {
    int overflow = 0;
    long wide = PyLong_AsLongAndOverflow(item, &overflow);
    if (overflow || wide < INT32_MIN || wide > INT32_MAX) {
        PyErr_SetString(PyExc_OverflowError, "sequence item does not fit a C int");
        return false;
    }
    *value = static_cast<int>(wide);
    return true;
}

bool FloatValue(PyObject* item, float* value) {
    *value = SC_NarrowToFloat(PyFloat_AS_DOUBLE(item));
    return true;
}

// The host reads count values: never more than were given.
bool CountFits(int count, size_t given) {
    if (count <= 0 || static_cast<size_t>(count) <= given) return true;
    PyErr_Format(PyExc_ValueError, "count %d is larger than the %zu values given", count, given);
    return false;
}

template <class T, class Host, class Convert>
PyObject* SetArray(Host host, void* ref, PyObject* values, int offset, int count, bool (*isType)(PyObject*),
                   const char* typeMessage, Convert convert) {
    std::vector<T> buffer;
    if (!ReadSequence(values, isType, typeMessage, convert, &buffer)) return nullptr;
    if (!CountFits(count, buffer.size())) return nullptr;
    // An empty sequence still gives the host a place: a null pointer would tell a published item's
    // writer that no values came at all.
    T none{};
    host(ref, buffer.empty() ? &none : buffer.data(), offset, count);
    return SC_Int(1);
}

bool IsText(PyObject* object) {
    return PyUnicode_Check(object) || PyBytes_Check(object) || PyByteArray_Check(object);
}

// A text's bytes (str as UTF-8, bytes and bytearray as they are) at the start of the buffer, at most
// limit of them.
bool CopyText(PyObject* object, unsigned char* buffer, size_t limit) {
    if (PyByteArray_Check(object)) {
        std::memcpy(buffer, PyByteArray_AS_STRING(object),
                    std::min(limit, static_cast<size_t>(PyByteArray_GET_SIZE(object))));
        return true;
    }
    SC_Text text;
    if (!SC_TextFromObject(object, text, true)) return false;
    std::memcpy(buffer, text.c_str, std::min(limit, static_cast<size_t>(text.length)));
    return true;
}

PyObject* SetBytes(void* ref, PyObject* values, int offset, int length) {
    if (!PySequence_Check(values)) {
        RaiseTypeError("expected sequence");
        return nullptr;
    }
    const Py_ssize_t n = PySequence_Size(values);
    if (n < 0) return nullptr;
    if (n == 0) {
        RaiseTypeError("expected sequence of bytes");
        return nullptr;
    }
    std::array<unsigned char, kByteSetterBuffer> buffer{};
    const size_t limit = static_cast<size_t>(std::clamp(length, 0, kByteSetterBuffer));
    if (IsText(values)) {
        if (!CopyText(values, buffer.data(), limit)) return nullptr;
    } else if (n == 1) {
        PyObject* item = PySequence_GetItem(values, 0);
        if (!item) return nullptr;
        bool ok = !IsText(item) || CopyText(item, buffer.data(), limit);  // any other single item: no bytes
        Py_DECREF(item);
        if (!ok) return nullptr;
    } else {
        // Item i gives byte i, the low 8 bits of its int value; other items leave their byte 0.
        for (Py_ssize_t i = 0; i < std::min<Py_ssize_t>(n, kByteSetterBuffer); ++i) {
            PyObject* item = PySequence_GetItem(values, i);
            if (!item) return nullptr;
            if (PyLong_Check(item)) buffer[static_cast<size_t>(i)] = static_cast<unsigned char>(PyLong_AsUnsignedLongMask(item));
            Py_DECREF(item);
        }
    }
    if (length > kByteSetterBuffer) {
        PyErr_Format(PyExc_ValueError, "length %d is larger than the %d bytes XPLMSetDatab sends", length,
                     kByteSetterBuffer);
        return nullptr;
    }
    XPLMSetDatab(ref, buffer.data(), offset, length);
    return SC_Int(1);
}

// ---- the shapes of the methods ------------------------------------------------------------------

// (data reference): read the item; read(ref) answers the new Python value.
template <class Read>
PyObject* OnItem(PyObject* args, const char* function, Read read) {
    void* ref = nullptr;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &ref)) return nullptr;
    return Guarded(function, [&] { return read(ref); });
}

// (data reference, value), the value parsed with format's last letter ("i", "f" or "d"); answered
// with answer() once the host has it.
template <class T, class Answer>
PyObject* SetValue(PyObject* args, const char* format, const char* function, void (*write)(void*, T),
                   Answer answer) {
    void* ref = nullptr;
    T value{};
    if (!PyArg_ParseTuple(args, format, SC_HandleConverter, &ref, &value)) return nullptr;
    return Guarded(function, [&] {
        write(ref, value);
        return answer();
    });
}

// (data reference, out-list or None, offset, maximum).
template <class Read>
PyObject* GetValues(PyObject* args, const char* function, Read read) {
    void* ref = nullptr;
    PyObject* out = nullptr;
    int offset = 0, max = 0;
    if (!PyArg_ParseTuple(args, "O&O&ii", SC_HandleConverter, &ref, SC_OutListConverter, &out, &offset, &max))
        return nullptr;
    return Guarded(function, [&] { return read(ref, out, offset, max); });
}

// (data reference, values, offset, count).
template <class Write>
PyObject* SetValues(PyObject* args, const char* function, Write write) {
    void* ref = nullptr;
    PyObject* values = nullptr;
    int offset = 0, count = 0;
    if (!PyArg_ParseTuple(args, "O&Oii", SC_HandleConverter, &ref, &values, &offset, &count)) return nullptr;
    return Guarded(function, [&] { return write(ref, values, offset, count); });
}

PyObject* One() { return SC_Int(1); }

// ---- the methods --------------------------------------------------------------------------------

PyObject* PY_XPLMFindDataRef(PyObject*, PyObject* args) {
    SC_Text name;
    if (!PyArg_ParseTuple(args, "O&", SC_TextConverter, &name)) return nullptr;
    return Guarded("XPLMFindDataRef", [&] { return SC_HandleToPython(XPLMFindDataRef(name.c_str)); });
}

PyObject* PY_XPLMCanWriteDataRef(PyObject*, PyObject* args) {
    return OnItem(args, "XPLMCanWriteDataRef", [](void* ref) { return SC_Int(XPLMCanWriteDataRef(ref)); });
}

PyObject* PY_XPLMGetDataRefTypes(PyObject*, PyObject* args) {
    return OnItem(args, "XPLMGetDataRefTypes", [](void* ref) { return SC_Int(XPLMGetDataRefTypes(ref)); });
}

PyObject* PY_XPLMGetDatai(PyObject*, PyObject* args) {
    return OnItem(args, "XPLMGetDatai", [](void* ref) { return SC_Int(XPLMGetDatai(ref)); });
}

PyObject* PY_XPLMSetDatai(PyObject*, PyObject* args) {
    return SetValue<int>(args, "O&i", "XPLMSetDatai", XPLMSetDatai, One);
}

PyObject* PY_XPLMGetDataf(PyObject*, PyObject* args) {
    return OnItem(args, "XPLMGetDataf", [](void* ref) { return PyFloat_FromDouble(XPLMGetDataf(ref)); });
}

PyObject* PY_XPLMSetDataf(PyObject*, PyObject* args) {
    return SetValue<float>(args, "O&f", "XPLMSetDataf", XPLMSetDataf, One);
}

PyObject* PY_XPLMGetDatad(PyObject*, PyObject* args) {
    return OnItem(args, "XPLMGetDatad", [](void* ref) { return PyFloat_FromDouble(XPLMGetDatad(ref)); });
}

// Answers the float 1.0, where the int and float setters answer the int 1.
PyObject* PY_XPLMSetDatad(PyObject*, PyObject* args) {
    return SetValue<double>(args, "O&d", "XPLMSetDatad", XPLMSetDatad, [] { return PyFloat_FromDouble(1.0); });
}

PyObject* PY_XPLMGetDatavi(PyObject*, PyObject* args) {
    return GetValues(args, "XPLMGetDatavi", [](void* ref, PyObject* out, int offset, int max) {
        return GetArray<int>(XPLMGetDatavi, ref, out, offset, max, [](int v) { return SC_Int(v); });
    });
}

PyObject* PY_XPLMSetDatavi(PyObject*, PyObject* args) {
    return SetValues(args, "XPLMSetDatavi", [](void* ref, PyObject* values, int offset, int count) {
        return SetArray<int>(XPLMSetDatavi, ref, values, offset, count, IsInt, "expected sequence of integers",
                             IntValue);
    });
}

PyObject* PY_XPLMGetDatavf(PyObject*, PyObject* args) {
    return GetValues(args, "XPLMGetDatavf", [](void* ref, PyObject* out, int offset, int max) {
        return GetArray<float>(XPLMGetDatavf, ref, out, offset, max, [](float v) { return PyFloat_FromDouble(v); });
    });
}

PyObject* PY_XPLMSetDatavf(PyObject*, PyObject* args) {
    return SetValues(args, "XPLMSetDatavf", [](void* ref, PyObject* values, int offset, int count) {
        return SetArray<float>(XPLMSetDatavf, ref, values, offset, count, IsFloat, "expected sequence of floats",
                               FloatValue);
    });
}

PyObject* PY_XPLMGetDatab(PyObject*, PyObject* args) { return GetValues(args, "XPLMGetDatab", GetBytes); }

PyObject* PY_XPLMSetDatab(PyObject*, PyObject* args) { return SetValues(args, "XPLMSetDatab", SetBytes); }

// The host gets all twelve trampolines and the registration's own pair of blocks; the script's rows
// are recorded in the host's order once the data reference is known.
PyObject* PY_XPLMRegisterDataAccessor(PyObject*, PyObject* args) {
    PyObject* script = nullptr;
    SC_Text name;
    int types = 0, writable = 0;
    PyObject* c[12] = {};
    long readRefCon = 0, writeRefCon = 0;
    if (!PyArg_ParseTuple(args, "OO&iiOOOOOOOOOOOOll", &script, SC_TextConverter, &name, &types, &writable, &c[0],
                          &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10], &c[11], &readRefCon,
                          &writeRefCon))
        return nullptr;
    return Guarded("XPLMRegisterDataAccessor", [&]() -> PyObject* {
        if (!SCTestTable) return PyErr_Format(PyExc_RuntimeError, "the script table is not there");
        PyObject* const readers[6] = {c[0], c[2], c[4], c[6], c[8], c[10]};
        PyObject* const writers[6] = {c[1], c[3], c[5], c[7], c[9], c[11]};
        SC_DataAccessorRegistration* registration = SCTestTable->accessorBlocks.Add(readers, writers);
        void* ref = XPLMRegisterDataAccessor(
            name.c_str, types, writable, SC_GetDatai_Callback, SC_SetDatai_Callback, SC_GetDataf_Callback,
            SC_SetDataf_Callback, SC_GetDatad_Callback, SC_SetDatad_Callback, SC_GetDatavi_Callback,
            SC_SetDatavi_Callback, SC_GetDatavf_Callback, SC_SetDatavf_Callback, SC_GetDatab_Callback,
            SC_SetDatab_Callback, &registration->get, &registration->set);
        registration->dataRef = ref;
        SCTestTable->SetDataAccessorRows(script, c, readRefCon, writeRefCon, registration);
        return SC_HandleToPython(ref);
    });
}

// The rows go first, then the host forgets the item, and only then are its blocks freed.
PyObject* PY_XPLMUnregisterDataAccessor(PyObject*, PyObject* args) {
    PyObject* script = nullptr;
    void* ref = nullptr;
    if (!PyArg_ParseTuple(args, "OO&", &script, SC_HandleConverter, &ref)) return nullptr;
    return Guarded("XPLMUnregisterDataAccessor", [&]() -> PyObject* {
        if (!SCTestTable) return PyErr_Format(PyExc_RuntimeError, "the script table is not there");
        SC_ScriptTable& table = *SCTestTable;
        table.RemoveDataAccessorRows(script, ref);
        XPLMUnregisterDataAccessor(ref);
        table.accessorBlocks.Free(ref);
        return SC_Int(1);
    });
}

// What the host tells a shared-data registration by: the trampoline's reference value (the callable),
// the item's type and name.
SC_HostRegistration SharedRegistration(PyObject* callable, int type, const char* name) {
    SC_HostRegistration registration;
    registration.kind = SC_SharedDataFamily.id;
    registration.address = callable;
    registration.detail = type;
    registration.name = name;
    return registration;
}

// (script, name, type, callable, refCon), the arguments of sharing and unsharing alike.
struct SharedArgs {
    PyObject* script = nullptr;
    SC_Text name;
    int type = 0;
    PyObject* callable = nullptr;
    long refCon = 0;
    bool Parse(PyObject* args) {
        return PyArg_ParseTuple(args, "OO&iOl", &script, SC_TextConverter, &name, &type, &callable, &refCon) != 0;
    }
    SC_HostRegistration Registration() const { return SharedRegistration(callable, type, name.c_str); }
};

PyObject* PY_XPLMShareData(PyObject*, PyObject* args) {
    SharedArgs a;
    if (!a.Parse(args)) return nullptr;
    return Guarded("XPLMShareData", [&]() -> PyObject* {
        if (!SCTestTable) return PyErr_Format(PyExc_RuntimeError, "the script table is not there");
        int result = XPLMShareData(a.name.c_str, a.type, SC_SharedDataCallback, a.callable);
        // While the host carries the callable's address, the callable stays alive.
        if (result) SC_HoldForHost(a.Registration(), a.callable);
        SCTestTable->SetSharedDataCallback(a.script, a.callable, a.refCon);
        return SC_Int(result);
    });
}

// The host is asked to unshare once no script holds the callable any more; until then the answer is 0.
PyObject* PY_XPLMUnshareData(PyObject*, PyObject* args) {
    SharedArgs a;
    if (!a.Parse(args)) return nullptr;
    return Guarded("XPLMUnshareData", [&]() -> PyObject* {
        if (!SCTestTable) return PyErr_Format(PyExc_RuntimeError, "the script table is not there");
        SC_Ref keep = SC_Ref::Borrowed(a.callable);  // the row's release must not free it under us
        SCTestTable->RemoveSharedDataCallback(a.script, a.callable);
        if (SCTestTable->AnyRowHolds(SC_SharedDataFamily, a.callable)) return SC_Int(0);
        int result = XPLMUnshareData(a.name.c_str, a.type, SC_SharedDataCallback, a.callable);
        SC_ReleaseForHost(a.Registration());
        return SC_Int(result);
    });
}

PyMethodDef XPLMDataAccessMethods[] = {
    {"XPLMFindDataRef", PY_XPLMFindDataRef, METH_VARARGS, "Find Dataref."},
    {"XPLMCanWriteDataRef", PY_XPLMCanWriteDataRef, METH_VARARGS, "Test for writable Dataref."},
    {"XPLMGetDataRefTypes", PY_XPLMGetDataRefTypes, METH_VARARGS, "Get the Dataref Type."},
    {"XPLMGetDatai", PY_XPLMGetDatai, METH_VARARGS, "Get Integer Dataref."},
    {"XPLMSetDatai", PY_XPLMSetDatai, METH_VARARGS, "Set Integer Dataref."},
    {"XPLMGetDataf", PY_XPLMGetDataf, METH_VARARGS, "Get Float Dataref."},
    {"XPLMSetDataf", PY_XPLMSetDataf, METH_VARARGS, "Set Float Dataref."},
    {"XPLMGetDatad", PY_XPLMGetDatad, METH_VARARGS, "Get Double Dataref."},
    {"XPLMSetDatad", PY_XPLMSetDatad, METH_VARARGS, "Set Double Dataref."},
    {"XPLMGetDatavi", PY_XPLMGetDatavi, METH_VARARGS, "Get Integer Array Dataref."},
    {"XPLMSetDatavi", PY_XPLMSetDatavi, METH_VARARGS, "Set Integer Array Dataref."},
    {"XPLMGetDatavf", PY_XPLMGetDatavf, METH_VARARGS, "Get Float Array Dataref."},
    {"XPLMSetDatavf", PY_XPLMSetDatavf, METH_VARARGS, "Set Float Array Dataref."},
    {"XPLMGetDatab", PY_XPLMGetDatab, METH_VARARGS, "Get Byte Array Dataref."},
    {"XPLMSetDatab", PY_XPLMSetDatab, METH_VARARGS, "Set Byte Array Dataref."},
    {"XPLMRegisterDataAccessor", PY_XPLMRegisterDataAccessor, METH_VARARGS, "Register data accessor."},
    {"XPLMUnregisterDataAccessor", PY_XPLMUnregisterDataAccessor, METH_VARARGS, "Unregister data accessor."},
    {"XPLMShareData", PY_XPLMShareData, METH_VARARGS, "Share Data."},
    {"XPLMUnshareData", PY_XPLMUnshareData, METH_VARARGS, "Unshare Data."},
    {nullptr, nullptr, 0, nullptr},
};

const SC_IntConstant kDataAccessConstants[] = {
    {"xplmType_Unknown", xplmType_Unknown}, {"xplmType_Int", xplmType_Int},
    {"xplmType_Float", xplmType_Float},     {"xplmType_Double", xplmType_Double},
    {"xplmType_FloatArray", xplmType_FloatArray}, {"xplmType_IntArray", xplmType_IntArray},
    {"xplmType_Data", xplmType_Data},
};

PyModuleDef XPLMDataAccessModule = SC_MODULE_DEFINITION("XPLMDataAccess", XPLMDataAccessMethods);

}  // namespace

void initXPLMDataAccess() { SC_RegisterModule(&XPLMDataAccessModule, kDataAccessConstants); }
