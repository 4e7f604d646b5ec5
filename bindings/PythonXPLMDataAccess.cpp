// XPLMDataAccess for scripts: finding data items, reading and writing them in every type, publishing
// items served by the script's own bound methods, and sharing items with a change notification.
//
// Buffers handed to the host are always at least as large as the host may fill or read: getters
// allocate the larger of the item's size and the script's maximum (zeroed), setters refuse a count
// larger than the values given, or a byte length above the buffer, before anything is sent.
#include <Python.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "CallbackTrampolines.h"
#include "ConstantTables.h"
#include "DataAccessorFamilies.h"
#include "DataAccessorTrampolines.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "PyRef.h"
#include "WrapperStyle.h"
#include "XPLMDataAccess.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMDataAccess", "Parameter Error"};
// The byte setter prepares a buffer of this many bytes, zero-filled.
constexpr int kByteSetterBuffer = 1024;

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
    SC_ZeroedArray<T> buffer(static_cast<size_t>(std::max({size, max, 0})));
    if (!buffer.data()) return PyErr_NoMemory();
    const int copied = ClampCount(host(ref, buffer.data(), offset, max), buffer.size());
    for (int i = 0; i < copied; ++i)
        if (!SC_ExtendOutList(out, box(buffer[i]))) return nullptr;
    return SC_Int(copied);
}

// The same for byte data: one more byte, so the text always ends; one str appended, made of the
// copied bytes up to the first zero.
PyObject* GetBytes(void* ref, PyObject* out, int offset, int max) {
    const int size = XPLMGetDatab(ref, nullptr, offset, max);
    if (!out) return SC_Int(size);
    SC_ZeroedArray<char, 256> buffer(static_cast<size_t>(std::max({size, max, 0})) + 1);
    if (!buffer.data()) return PyErr_NoMemory();
    const int copied = ClampCount(XPLMGetDatab(ref, buffer.data(), offset, max), buffer.size() - 1);
    const size_t length = strnlen(buffer.data(), static_cast<size_t>(copied));
    if (!SC_ExtendOutList(out, SC_TextToPython(buffer.data(), length))) return nullptr;
    return SC_Int(copied);
}

// ---- array and byte setters ---------------------------------------------------------------------

PyObject* RaiseTypeError(const char* message) {
    PyErr_SetString(PyExc_TypeError, message);
    return nullptr;
}

// The host reads count values: never more than were given.
bool CountFits(int count, size_t given) {
    if (count <= 0 || static_cast<size_t>(count) <= given) return true;
    PyErr_Format(PyExc_ValueError, "count %d is larger than the %zu values given", count, given);
    return false;
}

// Every value of a sequence or buffer of numbers, converted before anything is sent, handed to the
// host. A refusal names the function and the argument. An empty sequence still gives the host a
// place: a null pointer would tell a published item's writer that no values came at all.
template <class T, class Host>
PyObject* SetArray(const SC_Call& call, Host host, void* ref, PyObject* values, int offset, int count) {
    SC_NumberSequence numbers;
    if (!numbers.Open(values)) return SC_NameArgumentError(call, 2), nullptr;
    SC_ZeroedArray<T> buffer(static_cast<size_t>(numbers.size()));
    if (!buffer.data()) return PyErr_NoMemory();
    if (!numbers.Read(buffer.data())) return SC_NameArgumentError(call, 2), nullptr;
    if (!CountFits(count, buffer.size())) return SC_NameArgumentError(call, 4), nullptr;
    host(ref, buffer.data(), offset, count);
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
    if (!PySequence_Check(values)) return RaiseTypeError("expected sequence");
    const Py_ssize_t n = PySequence_Size(values);
    if (n < 0) return nullptr;
    if (n == 0) return RaiseTypeError("expected sequence of bytes");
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

// ---- the methods --------------------------------------------------------------------------------

// Answers the float 1.0, where the int and float setters answer the int 1.
PyObject* PY_XPLMSetDatad(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetDatad");
    return SC_Wrap(call, args, nargs, [&](SC_Handle ref, double value) {
        return SC_GuardVoid(call, [&] { XPLMSetDatad(ref, value); }) ? PyFloat_FromDouble(1.0) : SC_Int(0);
    });
}

// (data reference, out-list or None, offset, maximum).
template <class Read>
PyObject* GetValues(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs, Read read) {
    return SC_Wrap(call, args, nargs, [&](SC_Handle ref, SC_OutList out, int offset, int max) {
        return SC_GuardedResult(call, [&] { return read(ref, out, offset, max); });
    });
}

// (data reference, values, offset, count).
template <class Write>
PyObject* SetValues(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs, Write write) {
    return SC_Wrap(call, args, nargs, [&](SC_Handle ref, PyObject* values, int offset, int count) {
        return SC_GuardedResult(call, [&] { return write(ref, values, offset, count); });
    });
}

PyObject* PY_XPLMGetDatavi(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetValues(kStyle.Call("XPLMGetDatavi"), args, nargs, [](void* ref, PyObject* out, int offset, int max) {
        return GetArray<int>(XPLMGetDatavi, ref, out, offset, max, [](int v) { return SC_Int(v); });
    });
}

PyObject* PY_XPLMSetDatavi(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetDatavi");
    return SetValues(call, args, nargs, [&](void* ref, PyObject* values, int offset, int count) {
        return SetArray<int>(call, XPLMSetDatavi, ref, values, offset, count);
    });
}

PyObject* PY_XPLMGetDatavf(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetValues(kStyle.Call("XPLMGetDatavf"), args, nargs, [](void* ref, PyObject* out, int offset, int max) {
        return GetArray<float>(XPLMGetDatavf, ref, out, offset, max, [](float v) { return PyFloat_FromDouble(v); });
    });
}

PyObject* PY_XPLMSetDatavf(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetDatavf");
    return SetValues(call, args, nargs, [&](void* ref, PyObject* values, int offset, int count) {
        return SetArray<float>(call, XPLMSetDatavf, ref, values, offset, count);
    });
}

PyObject* PY_XPLMGetDatab(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return GetValues(kStyle.Call("XPLMGetDatab"), args, nargs, GetBytes);
}

PyObject* PY_XPLMSetDatab(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SetValues(kStyle.Call("XPLMSetDatab"), args, nargs, SetBytes);
}

PyObject* NoScriptTable() { return PyErr_Format(PyExc_RuntimeError, "the script table is not there"); }

// The twelve callables of an accessor, in the order they are passed.
constexpr const char* kAccessorCallables[12] = {
    "int reader",         "int writer",         "float reader", "float writer",
    "double reader",      "double writer",      "int array reader", "int array writer",
    "float array reader", "float array writer", "data reader",  "data writer",
};

// Only a bound method of the registering script is ever called by the accessor's trampolines, so
// anything else (a plain function, a lambda, another object's method) is refused here, before the
// host or the registry are touched, rather than accepted and silently never called. None stays
// allowed for the types the script does not serve.
bool AccessorCallablesServe(const SC_Call& call, PyObject* script, const SC_Objects<12>& callables) {
    for (size_t i = 0; i < 12; ++i) {
        PyObject* callable = callables[i];
        if (callable == Py_None || (PyMethod_Check(callable) && PyMethod_GET_SELF(callable) == script)) continue;
        const bool otherMethod = PyMethod_Check(callable);
        PyErr_Format(PyExc_TypeError,
                     "%s() argument %d (the %s) must be a method of the registering script, passed as "
                     "self.method, or None, not %s%.200s",
                     call.function, static_cast<int>(i) + 5, kAccessorCallables[i],
                     otherMethod ? "a method of another object" : "",
                     otherMethod ? "" : Py_TYPE(callable)->tp_name);
        return false;
    }
    return true;
}

// The host gets all twelve trampolines and the registration's own pair of blocks; the script's rows
// are recorded in the host's order once the data reference is known. The twelve callables come in
// the host's order: each type's reader, then its writer (int, float, double, int array, float array,
// byte data).
PyObject* PY_XPLMRegisterDataAccessor(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterDataAccessor");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, const SC_Text& name, int types, int writable, SC_Objects<12> c,
                       long readRefCon, long writeRefCon) -> PyObject* {
        if (!AccessorCallablesServe(call, script, c)) return nullptr;
        return SC_GuardedResult(call, [&]() -> PyObject* {
            if (!SCTestTable) return NoScriptTable();
            PyObject* const readers[6] = {c[0], c[2], c[4], c[6], c[8], c[10]};
            PyObject* const writers[6] = {c[1], c[3], c[5], c[7], c[9], c[11]};
            SC_DataAccessorRegistration* registration = SCTestTable->accessorBlocks.Add(readers, writers);
            void* ref = XPLMRegisterDataAccessor(
                name.c_str, types, writable, SC_GetDatai_Callback, SC_SetDatai_Callback, SC_GetDataf_Callback,
                SC_SetDataf_Callback, SC_GetDatad_Callback, SC_SetDatad_Callback, SC_GetDatavi_Callback,
                SC_SetDatavi_Callback, SC_GetDatavf_Callback, SC_SetDatavf_Callback, SC_GetDatab_Callback,
                SC_SetDatab_Callback, &registration->get, &registration->set);
            registration->dataRef = ref;
            SCTestTable->SetDataAccessorRows(script, c.items, readRefCon, writeRefCon, registration);
            return SC_HandleToPython(ref);
        });
    });
}

// The rows go first, then the host forgets the item, and only then are its blocks freed.
PyObject* PY_XPLMUnregisterDataAccessor(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnregisterDataAccessor");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle ref) {
        return SC_GuardedResult(call, [&]() -> PyObject* {
            if (!SCTestTable) return NoScriptTable();
            SC_ScriptTable& table = *SCTestTable;
            table.RemoveDataAccessorRows(script, ref);
            XPLMUnregisterDataAccessor(ref);
            table.accessorBlocks.Free(ref);
            return SC_Int(1);
        });
    });
}

// What the host tells a shared-data registration by: the callable (whose token is the trampoline's
// reference value), the item's type and name.
SC_HostRegistration SharedRegistration(PyObject* callable, int type, const char* name) {
    SC_HostRegistration registration;
    registration.kind = SC_SharedDataFamily.id;
    registration.address = callable;
    registration.detail = type;
    registration.name = name;
    return registration;
}

PyObject* PY_XPLMShareData(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMShareData");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, const SC_Text& name, int type, PyObject* callable, long refCon) {
        return SC_GuardedResult(call, [&]() -> PyObject* {
            if (!SCTestTable) return NoScriptTable();
            SC_HostTokenClaim token(SC_SharedDataFamily.id, callable);
            int result = XPLMShareData(name.c_str, type, SC_SharedDataCallback, token.RefCon());
            if (result) token.Keep(SharedRegistration(callable, type, name.c_str));
            SCTestTable->SetSharedDataCallback(script, callable, refCon);
            return SC_Int(result);
        });
    });
}

// The host is asked to unshare once no script holds the callable any more; until then the answer is 0.
PyObject* PY_XPLMUnshareData(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnshareData");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, const SC_Text& name, int type, PyObject* callable, long /*refCon*/) {
        return SC_GuardedResult(call, [&]() -> PyObject* {
            if (!SCTestTable) return NoScriptTable();
            SC_Ref keep = SC_Ref::Borrowed(callable);  // the row's release must not free it under us
            if (!SCTestTable->RemoveSharedDataCallback(script, callable))
                SC_ReportUnmatchedUnregistration(call.function);
            if (SCTestTable->AnyRowHolds(SC_SharedDataFamily, callable)) return SC_Int(0);
            int result = XPLMUnshareData(name.c_str, type, SC_SharedDataCallback,
                                         SC_HostRefConOf(SC_SharedDataFamily.id, callable));
            SC_ReleaseForHost(SharedRegistration(callable, type, name.c_str));
            return SC_Int(result);
        });
    });
}

// ---- listing the data items ----------------------------------------------------------------------

// The handles are appended to refs. The host is asked for no more than it has from offset on, so a
// large count costs nothing and the host never writes past what exists.
PyObject* PY_XPLMGetDataRefsByIndex(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetDataRefsByIndex");
    return SC_Wrap(call, args, nargs, [&](int offset, int count, SC_List refs) -> PyObject* {
        return SC_GuardedResult(call, [&]() -> PyObject* {
            const int total = XPLMCountDataRefs();
            const int wanted = offset < 0 || offset >= total ? 0 : std::min(count, total - offset);
            if (wanted <= 0) return SC_Int(1);
            SC_ZeroedArray<XPLMDataRef> handles(static_cast<size_t>(wanted));
            if (!handles.data()) return PyErr_NoMemory();
            XPLMGetDataRefsByIndex(offset, wanted, handles.data());
            for (int i = 0; i < wanted; ++i) {
                PyObject* handle = SC_HandleToPython(handles[static_cast<size_t>(i)]);
                const bool appended = handle && PyList_Append(refs, handle) == 0;
                Py_XDECREF(handle);
                if (!appended) return nullptr;
            }
            return SC_Int(1);
        });
    });
}

// (name, type, writable, owner); an item the host does not know gives ("", 0, 0, -1).
PyObject* PY_XPLMGetDataRefInfo(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetDataRefInfo");
    return SC_Wrap(call, args, nargs, [&](SC_Handle ref) -> PyObject* {
        XPLMDataRefInfo_t info{};
        info.structSize = sizeof(info);
        info.owner = XPLM_NO_PLUGIN_ID;
        if (!SC_GuardVoid(call, [&] { XPLMGetDataRefInfo(ref, &info); })) return SC_Int(0);
        return SC_Tuple(SC_TextToPython(info.name ? info.name : ""), SC_Int(info.type), SC_Int(info.writable),
                        SC_Int(info.owner));
    });
}

PyMethodDef XPLMDataAccessMethods[] = {
    SC_MirrorRow<XPLMFindDataRef, kStyle>("Find Dataref."),
    SC_MirrorRow<XPLMCanWriteDataRef, kStyle>("Test for writable Dataref."),
    SC_MirrorRow<XPLMGetDataRefTypes, kStyle>("Get the Dataref Type."),
    SC_MirrorRow<XPLMGetDatai, kStyle>("Get Integer Dataref."),
    SC_MirrorRow<XPLMSetDatai, kStyle>("Set Integer Dataref."),
    SC_MirrorRow<XPLMGetDataf, kStyle>("Get Float Dataref."),
    SC_MirrorRow<XPLMSetDataf, kStyle>("Set Float Dataref."),
    SC_MirrorRow<XPLMGetDatad, kStyle>("Get Double Dataref."),
    SC_METHOD(XPLMSetDatad, "Set Double Dataref."),
    SC_METHOD(XPLMGetDatavi, "Get Integer Array Dataref."),
    SC_METHOD(XPLMSetDatavi, "Set Integer Array Dataref."),
    SC_METHOD(XPLMGetDatavf, "Get Float Array Dataref."),
    SC_METHOD(XPLMSetDatavf, "Set Float Array Dataref."),
    SC_METHOD(XPLMGetDatab, "Get Byte Array Dataref."),
    SC_METHOD(XPLMSetDatab, "Set Byte Array Dataref."),
    SC_METHOD(XPLMRegisterDataAccessor, "Register data accessor."),
    SC_METHOD(XPLMUnregisterDataAccessor, "Unregister data accessor."),
    SC_METHOD(XPLMShareData, "Share Data."),
    SC_METHOD(XPLMUnshareData, "Unshare Data."),
    SC_MirrorRow<XPLMCountDataRefs, kStyle>("Count the Datarefs."),
    SC_METHOD(XPLMGetDataRefsByIndex, "Get Datarefs by Index."),
    SC_METHOD(XPLMGetDataRefInfo, "Get Dataref Info."),
    SC_MirrorRow<XPLMIsDataRefGood, kStyle>("Is the DataRef Good."),
    SC_METHOD_END,
};

const SC_IntConstant kDataAccessConstants[] = {
    SC_CONSTANT(xplmType_Unknown),    SC_CONSTANT(xplmType_Int),      SC_CONSTANT(xplmType_Float),
    SC_CONSTANT(xplmType_Double),     SC_CONSTANT(xplmType_FloatArray), SC_CONSTANT(xplmType_IntArray),
    SC_CONSTANT(xplmType_Data),
};

PyModuleDef XPLMDataAccessModule = SC_MODULE_DEFINITION(kStyle.name, XPLMDataAccessMethods);

}  // namespace

void initXPLMDataAccess() { SC_RegisterModule(&XPLMDataAccessModule, kDataAccessConstants); }
