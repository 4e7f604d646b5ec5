// The twelve data accessor kinds: each is its values, the arguments it boxes and what it makes of the
// result. The road from the host's block to the script's bound method is SC_CallScript (CallPath.h),
// found by block.
#include "DataAccessorTrampolines.h"

#include <algorithm>
#include <cstring>

#include "Converters.h"
#include "ErrorPrinter.h"
#include "DataAccessorFamilies.h"
#include "CallPath.h"

namespace {

// Data accessors by block: the host hands back the registration's block of its side, and the kind's
// callable is taken out of it. It must be a bound method (else notFound), and the registry's owner of
// that callable (none: notFound) must be the instance it is bound to (another instance: notFound when
// that instance is no enabled script, else the default). The block is read before the call: the
// callable may unregister its own item and free the block.
//
// The usual answer is kept by the block (FindAccessorCall): the callable's record, owned by the
// instance it is bound to, found inline. Everything else is decided by the callable, out of line.
template <class Result>
SC_LOOKUP_OUT_OF_LINE const SC_CallRecord* FindByCallable(PyObject* callable, const SC_AccessorFamily& family,
                                                          Result defaultValue, Result* answer) {
    PyObject* instance = SC_BoundInstance(callable);
    if (!instance) return nullptr;
    const SC_CallRecord& record = SCTestTable->FindCallRecord(family, callable);
    if (record.owner && instance != record.owner) {
        if (SCTestTable->GetScriptEnabledStatus(instance)) *answer = defaultValue;
        return nullptr;
    }
    return &record;  // no owner: not found
}

template <class Block, class Result>
auto FindByBlock(const void* block, SC_Ref Block::*field, const SC_AccessorFamily& family, Result defaultValue) {
    return [block, field, &family, defaultValue](Result* answer) SC_ALWAYS_INLINE -> const SC_CallRecord* {
        if (!block) return nullptr;
        const SC_CallRecord& byBlock = SCTestTable->FindAccessorCall(family, block, field);
        if (byBlock.owner) [[likely]]
            return &byBlock;
        return FindByCallable((static_cast<const Block*>(block)->*field).get(), family, defaultValue, answer);
    };
}

template <class Block, class Result, class Box, class Finish>
SC_ALWAYS_INLINE inline Result CallAccessor(const void* block, SC_Ref Block::*field, const SC_AccessorFamily& family,
                    const SC_KindValues<Result>& values, Box&& box, Finish&& finish) {
    return SC_CallScript(values, FindByBlock(block, field, family, values.defaultValue), std::forward<Box>(box),
                         std::forward<Finish>(finish));
}

template <class Result>
constexpr SC_KindValues<Result> Getter(const char* missing, const char* what) {
    return {Result(1), Result(0), Result(0), missing, SC_CostKind::DataRead, what};
}
constexpr SC_KindValues<int> Setter(const char* missing, const char* what) {
    return {1, 0, 0, missing, SC_CostKind::DataWrite, what};
}

constexpr auto kGetDatai = Getter<int>("Cannot find method UserGetDataiCallback\n", "data accessor int reader");
constexpr auto kSetDatai = Setter("Cannot find method UserSetDatai_Callback\n", "data accessor int writer");
constexpr auto kGetDataf = Getter<float>("Cannot find method UserGetDataf_Callback\n", "data accessor float reader");
constexpr auto kSetDataf = Setter("Cannot find method UserSetDataf_Callback\n", "data accessor float writer");
constexpr auto kGetDatad = Getter<double>("Cannot find method UserGetDatad_Callback\n", "data accessor double reader");
constexpr auto kSetDatad = Setter("Cannot find method UserSetDatad_Callback\n", "data accessor double writer");
constexpr auto kGetDatavi = Getter<int>("Cannot find method UserGetDatavi_Callback\n",
                                        "data accessor int array reader");
constexpr auto kSetDatavi = Setter("Cannot find method UserSetDatavi_Callback\n", "data accessor int array writer");
constexpr auto kGetDatavf = Getter<int>("Cannot find method UserGetDatavf_Callback\n",
                                        "data accessor float array reader");
constexpr auto kSetDatavf = Setter("Cannot find method UserSetDatavf_Callback\n", "data accessor float array writer");
constexpr auto kGetDatab = Getter<int>("Cannot find method UserGetDatab_Callback\n", "data accessor data reader");
constexpr auto kSetDatab = Setter("Cannot find method UserSetDatab_Callback\n", "data accessor data writer");

// ---- the kinds' pieces ----------------------------------------------------------------------------

auto RefConOnly() {
    return [](const SC_CallRecord& target, PyObject** args) {
        args[0] = SC_BoxRowRefCon(target);
        return size_t{1};
    };
}

template <class Boxer>
auto RefConAnd(Boxer boxValue) {
    return [boxValue](const SC_CallRecord& target, PyObject** args) {
        args[0] = SC_BoxRowRefCon(target);
        args[1] = boxValue();
        return size_t{2};
    };
}

// (refCon, list, offset, count). The list is made only once the call is sure to happen (no Python is
// touched before the entry guard and the owner checks), and kept in `list` for the copy back.
template <class MakeList>
auto RefConListOffsetCount(SC_Ref& list, MakeList makeList, int offset, int count) {
    return [&list, makeList, offset, count](const SC_CallRecord& target, PyObject** args) {
        args[0] = SC_BoxRowRefCon(target);
        list = makeList();
        args[1] = SC_Boxed(list.get());
        args[2] = SC_BoxInt(offset);
        args[3] = SC_BoxInt(count);
        return size_t{4};
    };
}

// The list a getter hands its callable: empty to fill, or None when the host asks for the size.
SC_Ref GetterList(const void* buffer) {
    return buffer ? SC_Ref::Stolen(PyList_New(0)) : SC_Ref::Borrowed(Py_None);
}

// The list a setter hands its callable: the host's values, or None for a null pointer.
template <class T, class BoxItem>
SC_Ref SetterList(const T* values, int count, BoxItem boxItem) {
    if (!values) return SC_Ref::Borrowed(Py_None);
    const int n = std::max(count, 0);
    PyObject* list = PyList_New(n);
    for (int i = 0; list && i < n; ++i) {
        PyObject* item = boxItem(values[i]);
        if (!item) {
            Py_CLEAR(list);
            break;
        }
        PyList_SET_ITEM(list, i, item);
    }
    return SC_Ref::Stolen(list);
}

bool ItemFails(Py_ssize_t i, const char* expected, PyObject* item) {
    PyErr_Format(PyExc_TypeError, "list item %zd must be %s, not %.200s", i, expected, Py_TYPE(item)->tp_name);
    return false;
}

// An item Python means as an int: an int, or anything with __index__ (numpy's integers). Only the
// latter runs script code, which may change the list: the item is held while it does, and its int
// is answered (null with the error set when it has none).
SC_LOOKUP_OUT_OF_LINE SC_Ref ItemIndexOtherwise(Py_ssize_t i, PyObject* item) {
    if (!PyIndex_Check(item)) {
        ItemFails(i, "an int", item);
        return SC_Ref();
    }
    SC_Ref held = SC_Ref::Borrowed(item);
    return SC_Ref::Stolen(PyNumber_Index(item));
}

bool ItemToInt(Py_ssize_t i, PyObject* item, int* value) {
    SC_Ref index;
    if (!PyLong_Check(item)) [[unlikely]] {
        index = ItemIndexOtherwise(i, item);
        if (!index) return false;
        item = index.get();
    }
    int overflow = 0;
    long wide = PyLong_AsLongAndOverflow(item, &overflow);
    if (overflow || wide < INT32_MIN || wide > INT32_MAX) {
        PyErr_Format(PyExc_OverflowError, "list item %zd does not fit a C int", i);
        return false;
    }
    *value = static_cast<int>(wide);
    return true;
}

// Every item Python turns into a float counts, as for a scalar reader: floats and ints directly,
// anything else (Fraction, Decimal, numpy scalars) through its __float__ or __index__. Only that
// last road runs script code, which may change the list: the item is held while it does.
// A plain float, what nearly every list holds, is read inline; the rest out of line.
SC_LOOKUP_OUT_OF_LINE bool ItemToFloatOtherwise(Py_ssize_t i, PyObject* item, float* value) {
    double wide;
    if (PyFloat_Check(item)) {
        wide = PyFloat_AS_DOUBLE(item);
    } else if (PyLong_Check(item)) {
        wide = PyLong_AsDouble(item);
        if (wide == -1.0 && PyErr_Occurred()) return false;  // too large for a double
    } else {
        SC_Ref held = SC_Ref::Borrowed(item);
        wide = PyFloat_AsDouble(item);
        if (wide == -1.0 && PyErr_Occurred()) {
            if (!PyErr_ExceptionMatches(PyExc_TypeError)) return false;
            PyErr_Clear();
            return ItemFails(i, "a number", item);
        }
    }
    *value = SC_NarrowToFloat(wide);
    return true;
}

inline bool ItemToFloat(Py_ssize_t i, PyObject* item, float* value) {
    if (PyFloat_CheckExact(item)) [[likely]] {
        *value = SC_NarrowToFloat(PyFloat_AS_DOUBLE(item));
        return true;
    }
    return ItemToFloatOtherwise(i, item, value);
}

bool ItemToByte(Py_ssize_t i, PyObject* item, unsigned char* value) {
    SC_Ref index;
    if (!PyLong_Check(item)) [[unlikely]] {
        index = ItemIndexOtherwise(i, item);
        if (!index) return false;
        item = index.get();
    }
    *value = static_cast<unsigned char>(PyLong_AsUnsignedLongMask(item) & 0xFF);
    return true;
}

// Copies the list's items to the host's buffer: at most max of them, and no more than the list
// holds. At the first item that does not convert the copy stops (error printed), leaving the rest
// of the buffer as it was. A conversion can run script code (an item's __float__) that changes the
// list: a converter holds its item while it may run code, and the list's length is read again for
// every item.
template <class T, class Convert>
void CopyItemsBack(PyObject* list, T* buffer, int max, Convert convert) {
    if (!PyList_Check(list)) return;
    const Py_ssize_t n = std::max(max, 0);
    for (Py_ssize_t i = 0; i < n && i < PyList_GET_SIZE(list); ++i) {
        T value;
        if (!convert(i, PyList_GET_ITEM(list, i), &value)) {
            SC_PrintPythonError();
            return;
        }
        buffer[i] = value;
    }
}

// Byte data: a text (str as UTF-8, bytes or bytearray as they are) at item 0 gives its bytes and a
// closing zero, else each item gives one byte; never more than max bytes.
void CopyBytesBack(PyObject* list, unsigned char* buffer, int max) {
    if (!PyList_Check(list) || PyList_GET_SIZE(list) == 0 || max <= 0) return;
    PyObject* first = PyList_GET_ITEM(list, 0);
    if (PyByteArray_Check(first)) {
        const size_t length = static_cast<size_t>(PyByteArray_GET_SIZE(first));
        const size_t copied = std::min(length, static_cast<size_t>(max));
        std::memcpy(buffer, PyByteArray_AS_STRING(first), copied);
        if (copied < static_cast<size_t>(max)) buffer[copied] = 0;
        return;
    }
    if (PyUnicode_Check(first) || PyBytes_Check(first)) {
        SC_Text text;
        if (!SC_TextFromObject(first, text, true)) {
            SC_PrintPythonError();
            return;
        }
        const size_t copied = std::min(static_cast<size_t>(text.length), static_cast<size_t>(max));
        std::memcpy(buffer, text.c_str, copied);
        if (copied < static_cast<size_t>(max)) buffer[copied] = 0;
        return;
    }
    CopyItemsBack(list, buffer, max, ItemToByte);
}

// A getter with a buffer: the callable's count (or the default) never claims more than the host's
// maximum, and never less than 0; the items are copied back when the call returned a result. The
// list is let go inside the call, while the interpreter lock is held.
template <class Copy>
auto FinishGetter(const void* buffer, int max, SC_Ref& list, Copy copy) {
    return [buffer, max, &list, copy](PyObject* result, int* value) {
        int count = 0;
        if (result && SC_ResultToInt(result, &count)) *value = count;
        if (buffer) {
            if (result) copy(list.get());
            *value = std::clamp(*value, 0, std::max(max, 0));
        }
        list.reset();
    };
}

// A setter's finish: its result is not read, its list is let go inside the call.
auto FinishSetter(SC_Ref& list) {
    return [&list](PyObject*, int*) { list.reset(); };
}

}  // namespace

// ---- workers ------------------------------------------------------------------------------------

int CallUserGetDatai_Callback(void* inRefcon) {
    return CallAccessor(inRefcon, &_DataAccessorGetCallbacks::getDatai, SC_GetDataiFamily, kGetDatai, RefConOnly(),
                        SC_ConvertResult<SC_ResultToInt>());
}

int CallUserSetDatai_Callback(void* inRefcon, int inValue) {
    return CallAccessor(inRefcon, &_DataAccessorSetCallbacks::setDatai, SC_SetDataiFamily, kSetDatai,
                        RefConAnd([inValue] { return SC_BoxInt(inValue); }), SC_IgnoreResult());
}

float CallUserGetDataf_Callback(void* inRefcon) {
    return CallAccessor(inRefcon, &_DataAccessorGetCallbacks::getDataf, SC_GetDatafFamily, kGetDataf, RefConOnly(),
                        SC_ConvertResult<SC_ResultToFloat>());
}

int CallUserSetDataf_Callback(void* inRefcon, float inValue) {
    return CallAccessor(inRefcon, &_DataAccessorSetCallbacks::setDataf, SC_SetDatafFamily, kSetDataf,
                        RefConAnd([inValue] { return SC_BoxFloat(inValue); }), SC_IgnoreResult());
}

double CallUserGetDatad_Callback(void* inRefcon) {
    return CallAccessor(inRefcon, &_DataAccessorGetCallbacks::getDatad, SC_GetDatadFamily, kGetDatad, RefConOnly(),
                        SC_ConvertResult<SC_ResultToDouble>());
}

int CallUserSetDatad_Callback(void* inRefcon, double inValue) {
    return CallAccessor(inRefcon, &_DataAccessorSetCallbacks::setDatad, SC_SetDatadFamily, kSetDatad,
                        RefConAnd([inValue] { return SC_BoxFloat(inValue); }), SC_IgnoreResult());
}

int CallUserGetDatavi_Callback(void* inRefcon, int* outValues, int inOffset, int inMax) {
    SC_Ref list;
    return CallAccessor(inRefcon, &_DataAccessorGetCallbacks::getDatavi, SC_GetDataviFamily, kGetDatavi,
                        RefConListOffsetCount(list, [&] { return GetterList(outValues); }, inOffset, inMax),
                        FinishGetter(outValues, inMax, list, [&](PyObject* l) {
                            CopyItemsBack(l, outValues, inMax, ItemToInt);
                        }));
}

int CallUserSetDatavi_Callback(void* inRefcon, int* inValues, int inOffset, int inCount) {
    SC_Ref list;
    auto values = [&] { return SetterList(inValues, inCount, [](int v) { return SC_BoxInt(v); }); };
    return CallAccessor(inRefcon, &_DataAccessorSetCallbacks::setDatavi, SC_SetDataviFamily, kSetDatavi,
                        RefConListOffsetCount(list, values, inOffset, inCount), FinishSetter(list));
}

int CallUserGetDatavf_Callback(void* inRefcon, float* outValues, int inOffset, int inMax) {
    SC_Ref list;
    return CallAccessor(inRefcon, &_DataAccessorGetCallbacks::getDatavf, SC_GetDatavfFamily, kGetDatavf,
                        RefConListOffsetCount(list, [&] { return GetterList(outValues); }, inOffset, inMax),
                        FinishGetter(outValues, inMax, list, [&](PyObject* l) {
                            CopyItemsBack(l, outValues, inMax, ItemToFloat);
                        }));
}

int CallUserSetDatavf_Callback(void* inRefcon, float* inValues, int inOffset, int inCount) {
    SC_Ref list;
    auto values = [&] { return SetterList(inValues, inCount, [](float v) { return SC_BoxFloat(v); }); };
    return CallAccessor(inRefcon, &_DataAccessorSetCallbacks::setDatavf, SC_SetDatavfFamily, kSetDatavf,
                        RefConListOffsetCount(list, values, inOffset, inCount), FinishSetter(list));
}

int CallUserGetDatab_Callback(void* inRefcon, void* outValue, int inOffset, int inMaxLength) {
    SC_Ref list;
    return CallAccessor(inRefcon, &_DataAccessorGetCallbacks::getDatab, SC_GetDatabFamily, kGetDatab,
                        RefConListOffsetCount(list, [&] { return GetterList(outValue); }, inOffset, inMaxLength),
                        FinishGetter(outValue, inMaxLength, list, [&](PyObject* l) {
                            CopyBytesBack(l, static_cast<unsigned char*>(outValue), inMaxLength);
                        }));
}

// Each byte reaches the callable as a signed value, -128 to 127.
int CallUserSetDatab_Callback(void* inRefcon, void* inValue, int inOffset, int inLength) {
    SC_Ref list;
    auto values = [&] {
        return SetterList(static_cast<const signed char*>(inValue), inLength, [](signed char v) { return SC_BoxInt(v); });
    };
    return CallAccessor(inRefcon, &_DataAccessorSetCallbacks::setDatab, SC_SetDatabFamily, kSetDatab,
                        RefConListOffsetCount(list, values, inOffset, inLength), FinishSetter(list));
}

// ---- trampolines --------------------------------------------------------------------------------

int SC_GetDatai_Callback(void* inRefcon) { return CallUserGetDatai_Callback(inRefcon); }
void SC_SetDatai_Callback(void* inRefcon, int inValue) { CallUserSetDatai_Callback(inRefcon, inValue); }
float SC_GetDataf_Callback(void* inRefcon) { return CallUserGetDataf_Callback(inRefcon); }
void SC_SetDataf_Callback(void* inRefcon, float inValue) { CallUserSetDataf_Callback(inRefcon, inValue); }
double SC_GetDatad_Callback(void* inRefcon) { return CallUserGetDatad_Callback(inRefcon); }
void SC_SetDatad_Callback(void* inRefcon, double inValue) { CallUserSetDatad_Callback(inRefcon, inValue); }
int SC_GetDatavi_Callback(void* inRefcon, int* outValues, int inOffset, int inMax) {
    return CallUserGetDatavi_Callback(inRefcon, outValues, inOffset, inMax);
}
void SC_SetDatavi_Callback(void* inRefcon, int* inValues, int inOffset, int inCount) {
    CallUserSetDatavi_Callback(inRefcon, inValues, inOffset, inCount);
}
int SC_GetDatavf_Callback(void* inRefcon, float* outValues, int inOffset, int inMax) {
    return CallUserGetDatavf_Callback(inRefcon, outValues, inOffset, inMax);
}
void SC_SetDatavf_Callback(void* inRefcon, float* inValues, int inOffset, int inCount) {
    CallUserSetDatavf_Callback(inRefcon, inValues, inOffset, inCount);
}
int SC_GetDatab_Callback(void* inRefcon, void* outValue, int inOffset, int inMaxLength) {
    return CallUserGetDatab_Callback(inRefcon, outValue, inOffset, inMaxLength);
}
void SC_SetDatab_Callback(void* inRefcon, void* inValue, int inOffset, int inLength) {
    CallUserSetDatab_Callback(inRefcon, inValue, inOffset, inLength);
}
