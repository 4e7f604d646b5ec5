/*
 * Moves texts, handles, out-values and number arrays between Python objects and C values. Failures
 * are reported the C API way: a false, 0 or null result with a Python exception pending, so
 * callers must hold the GIL and pass the failure on. Number arrays take two steps: opening picks
 * either a direct view of the object's memory or a list or tuple of items, and Read then converts
 * from whichever was chosen. Much of the care goes into references, because converting an item can
 * run Python code.
 */
#include "Converters.h"

#include <climits>
#include <cstring>

// On failure the SC_Text keeps its earlier contents, because its fields are assigned only after
// the last check. On success it owns a reference to the object that holds the bytes, so c_str
// stays valid as long as the SC_Text does.
bool SC_TextFromObject(PyObject* object, SC_Text& text, bool allowNul) {
    PyObject* owner = nullptr;
    const char* data = nullptr;
    Py_ssize_t length = 0;
    if (PyUnicode_Check(object)) {
        data = PyUnicode_AsUTF8AndSize(object, &length);
        if (data) {
            // The UTF-8 form is cached inside the str itself, so holding the str is enough to keep
            // data alive.
            Py_INCREF(object);
            owner = object;
        } else {
            // Lone surrogates: the escaped bytes of a text that was not UTF-8 go back as they were.
            if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) return false;
            PyErr_Clear();
            owner = PyUnicode_AsEncodedString(object, "utf-8", "surrogateescape");
            if (!owner) return false;
            data = PyBytes_AS_STRING(owner);
            length = PyBytes_GET_SIZE(owner);
        }
    } else if (PyBytes_Check(object)) {
        Py_INCREF(object);
        owner = object;
        data = PyBytes_AS_STRING(object);
        length = PyBytes_GET_SIZE(object);
    } else {
        PyErr_Format(PyExc_TypeError, "expected str or bytes, got %.200s", Py_TYPE(object)->tp_name);
        return false;
    }
    // Readers of c_str as a C string would stop at an inner NUL and lose the rest. The new owner
    // is released here because text has not taken it over yet.
    if (!allowNul && std::memchr(data, '\0', static_cast<size_t>(length))) {
        Py_DECREF(owner);
        PyErr_SetString(PyExc_ValueError, "embedded null character");
        return false;
    }
    // The old owner goes only after the new reference is held, so converting the very object text
    // already holds does not free it in between.
    Py_XDECREF(text.owner);
    text.owner = owner;
    text.c_str = data;
    text.length = length;
    return true;
}

int SC_TextConverter(PyObject* object, void* text) {
    return SC_TextFromObject(object, *static_cast<SC_Text*>(text), false) ? 1 : 0;
}

int SC_RawTextConverter(PyObject* object, void* text) {
    return SC_TextFromObject(object, *static_cast<SC_Text*>(text), true) ? 1 : 0;
}

PyObject* SC_TextToPython(const char* text, size_t length) {
    // A null text becomes an empty str whatever length says.
    return PyUnicode_DecodeUTF8(text ? text : "", static_cast<Py_ssize_t>(text ? length : 0), "surrogateescape");
}

PyObject* SC_TextToPython(const char* text) { return SC_TextToPython(text, text ? std::strlen(text) : 0); }

bool SC_HandleFromIndex(PyObject* object, void** handle) {
    if (!PyIndex_Check(object)) {
        PyErr_Format(PyExc_TypeError, "handle must be an int, not %.200s", Py_TYPE(object)->tp_name);
        return false;
    }
    PyObject* number = PyNumber_Index(object);
    if (!number) return false;
    void* pointer = PyLong_AsVoidPtr(number);
    Py_DECREF(number);
    // Null alone is no failure: the int 0 converts to a null handle, and only a pending exception
    // tells the two apart.
    if (!pointer && PyErr_Occurred()) return false;
    *handle = pointer;
    return true;
}

int SC_HandleConverter(PyObject* object, void* handle) {
    return SC_HandleFromObject(object, static_cast<void**>(handle)) ? 1 : 0;
}

PyObject* SC_HandleToPython(const void* handle) { return PyLong_FromVoidPtr(const_cast<void*>(handle)); }

// The list is stored as a borrowed reference, so it is valid only while the caller's arguments
// keep it alive.
int SC_OutListConverter(PyObject* object, void* list) {
    if (object == Py_None) {
        *static_cast<PyObject**>(list) = nullptr;
        return 1;
    }
    if (!PyList_Check(object)) {
        PyErr_Format(PyExc_TypeError, "out value must be a list or None, not %.200s", Py_TYPE(object)->tp_name);
        return 0;
    }
    *static_cast<PyObject**>(list) = object;
    return 1;
}

bool SC_FillOutList(PyObject* list, PyObject* value) {
    // Lets a caller pass a builder's result straight in: a null value means the builder failed,
    // and its exception stays pending.
    if (!value) return false;
    if (!list) {
        Py_DECREF(value);
        return true;
    }
    if (PyList_GET_SIZE(list) == 0) {
        int failed = PyList_Append(list, value);
        // PyList_Append takes a reference of its own, so the one handed in is released whether or
        // not the append worked.
        Py_DECREF(value);
        return failed == 0;
    }
    return PyList_SetItem(list, 0, value) == 0;  // steals value
}

bool SC_ExtendOutList(PyObject* list, PyObject* value) {
    if (!value) return false;
    if (!list) {
        Py_DECREF(value);
        return true;
    }
    int failed = PyList_Append(list, value);
    Py_DECREF(value);
    return failed == 0;
}

// ---- number sequences ---------------------------------------------------------------------------

namespace {

// The native number formats a buffer is read in straight from memory ("@" and none: native).
enum class Stored { None, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double, Bool };

// Decides whether items can be copied straight from memory. Only a single format character, after
// an optional '@', qualifies: "i" does, while "<i" and "2i" give None. A missing format means
// unsigned bytes, as the buffer protocol defines it.
Stored StoredAs(const Py_buffer& view) {
    const char* format = view.format ? view.format : "B";
    if (*format == '@') ++format;
    if (!format[0] || format[1]) return Stored::None;
    Stored stored = Stored::None;
    size_t size = 0;
    switch (format[0]) {
        case 'b': stored = Stored::Int8; size = 1; break;
        case 'B': stored = Stored::UInt8; size = 1; break;
        case '?': stored = Stored::Bool; size = sizeof(bool); break;
        case 'h': stored = Stored::Int16; size = sizeof(short); break;
        case 'H': stored = Stored::UInt16; size = sizeof(unsigned short); break;
        case 'i': stored = Stored::Int32; size = sizeof(int); break;
        case 'I': stored = Stored::UInt32; size = sizeof(unsigned int); break;
        case 'l': case 'q': case 'n': stored = Stored::Int64; size = sizeof(long long); break;
        case 'L': case 'Q': case 'N': stored = Stored::UInt64; size = sizeof(unsigned long long); break;
        case 'f': stored = Stored::Float; size = sizeof(float); break;
        case 'd': stored = Stored::Double; size = sizeof(double); break;
        default: return Stored::None;
    }
    // The size check guards the shared cases: where long has 4 bytes, an 'l' item does not match
    // the 8 bytes of long long and gives None instead of being read too wide.
    return static_cast<size_t>(view.itemsize) == size ? stored : Stored::None;
}

template <class T>
T At(const char* item) {
    // Copied with memcpy because a buffer item need not be aligned for T.
    T value;
    std::memcpy(&value, item, sizeof(T));
    return value;
}

bool IsFloatStored(Stored stored) { return stored == Stored::Float || stored == Stored::Double; }

// One stored item as a whole number, or as a double for the float formats.
void StoredValue(Stored stored, const char* item, long long* whole, unsigned long long* wide, double* real) {
    *wide = 0;
    switch (stored) {
        case Stored::Int8: *whole = At<signed char>(item); break;
        case Stored::UInt8: *whole = At<unsigned char>(item); break;
        case Stored::Bool: *whole = At<bool>(item) ? 1 : 0; break;
        case Stored::Int16: *whole = At<short>(item); break;
        case Stored::UInt16: *whole = At<unsigned short>(item); break;
        case Stored::Int32: *whole = At<int>(item); break;
        case Stored::UInt32: *whole = At<unsigned int>(item); break;
        case Stored::Int64: *whole = At<long long>(item); break;
        // A value above LLONG_MAX is clamped in whole, which is still far too big for FitsInt to
        // accept, while wide keeps the exact value for the conversion to double.
        case Stored::UInt64: *wide = At<unsigned long long>(item); *whole = *wide > LLONG_MAX ? LLONG_MAX : static_cast<long long>(*wide); break;
        case Stored::Float: *real = At<float>(item); break;
        case Stored::Double: *real = At<double>(item); break;
        case Stored::None: break;
    }
    if (!IsFloatStored(stored)) *real = stored == Stored::UInt64 ? static_cast<double>(*wide) : static_cast<double>(*whole);
}

bool FitsInt(long long value, Py_ssize_t i, int* into) {
    if (value < INT_MIN || value > INT_MAX) {
        PyErr_Format(PyExc_OverflowError, "item %zd does not fit a C int", i);
        return false;
    }
    *into = static_cast<int>(value);
    return true;
}

bool IntItem(PyObject* item, Py_ssize_t i, int* into) {
    PyObject* number = nullptr;
    // Either branch leaves number as a new reference, so one release below serves both.
    // PyLong_Check also lets bool and int subclasses through.
    if (PyLong_Check(item)) {
        Py_INCREF(item);
        number = item;
    } else if (PyIndex_Check(item)) {
        number = PyNumber_Index(item);
        if (!number) return false;
    } else {
        PyErr_Format(PyExc_TypeError, "item %zd must be an int, not %.200s", i, Py_TYPE(item)->tp_name);
        return false;
    }
    int overflow = 0;
    const long long value = PyLong_AsLongLongAndOverflow(number, &overflow);
    Py_DECREF(number);
    if (value == -1 && PyErr_Occurred()) return false;
    // On overflow the returned value is -1, which would fit an int; the matching extreme is passed
    // instead so that FitsInt raises its error with the item's index.
    if (overflow) return FitsInt(overflow > 0 ? LLONG_MAX : LLONG_MIN, i, into);
    return FitsInt(value, i, into);
}

bool FloatItem(PyObject* item, Py_ssize_t i, float* into) {
    if (PyFloat_CheckExact(item)) {
        *into = SC_NarrowToFloat(PyFloat_AS_DOUBLE(item));
        return true;
    }
    PyNumberMethods* number = Py_TYPE(item)->tp_as_number;
    // Checked ahead of PyFloat_AsDouble so that the TypeError names the item's index.
    if (!PyFloat_Check(item) && !PyLong_Check(item) && !(number && (number->nb_float || number->nb_index))) {
        PyErr_Format(PyExc_TypeError, "item %zd must be a number, not %.200s", i, Py_TYPE(item)->tp_name);
        return false;
    }
    const double value = PyFloat_AsDouble(item);
    // -1.0 is also an ordinary value, so only a pending exception makes it a failure.
    if (value == -1.0 && PyErr_Occurred()) return false;
    *into = SC_NarrowToFloat(value);
    return true;
}

// An item's __index__ or __float__ is Python code, which may change the very list being read: an item
// of any other type than int or float is held while it converts, and each item is looked up afresh.
// The plain items convert inline; everything else out of line.
bool ChangedSize() {
    PyErr_SetString(PyExc_ValueError, "the sequence changed size while it was read");
    return false;
}

template <class T, bool (*Convert)(PyObject*, Py_ssize_t, T*)>
__attribute__((noinline)) bool HeldItem(PyObject* item, Py_ssize_t i, T* into) {
    // The item is a reference borrowed from the list. If its conversion removes it from that list,
    // this reference keeps it from being freed midway.
    Py_INCREF(item);
    const bool converted = Convert(item, i, into);
    Py_DECREF(item);
    return converted;
}

bool ReadFast(PyObject* fast, Py_ssize_t count, float* into) {
    for (Py_ssize_t i = 0; i < count; ++i) {
        // The size is read again for each item because the macro below checks no bounds, and
        // converting an earlier item may have shortened the list.
        if (i >= PySequence_Fast_GET_SIZE(fast)) [[unlikely]] return ChangedSize();
        PyObject* item = PySequence_Fast_GET_ITEM(fast, i);
        if (PyFloat_CheckExact(item)) [[likely]] {
            into[i] = SC_NarrowToFloat(PyFloat_AS_DOUBLE(item));
        } else if (!HeldItem<float, FloatItem>(item, i, &into[i])) {
            return false;
        }
    }
    return true;
}

bool ReadFast(PyObject* fast, Py_ssize_t count, int* into) {
    for (Py_ssize_t i = 0; i < count; ++i) {
        if (i >= PySequence_Fast_GET_SIZE(fast)) [[unlikely]] return ChangedSize();
        PyObject* item = PySequence_Fast_GET_ITEM(fast, i);
        int overflow = 0;
        const long value = PyLong_CheckExact(item) ? PyLong_AsLongAndOverflow(item, &overflow) : 0;
        // The type is tested again because value is also 0 for items that are not exact ints. An
        // int out of range, such as 2147483648, takes the slower road, where IntItem raises the
        // OverflowError.
        if (PyLong_CheckExact(item) && !overflow && value >= INT_MIN && value <= INT_MAX) [[likely]] {
            into[i] = static_cast<int>(value);
        } else if (!HeldItem<int, IntItem>(item, i, &into[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool SC_NumberSequence::OpenOther(PyObject* values) {
    // Texts are sequences and buffers too, but of characters, not of numbers.
    if (PyUnicode_Check(values) || PyBytes_Check(values) || PyByteArray_Check(values)) {
        PyErr_Format(PyExc_TypeError, "expected a sequence or buffer of numbers, not %.200s", Py_TYPE(values)->tp_name);
        return false;
    }
    if (PyObject_CheckBuffer(values)) {
        if (PyObject_GetBuffer(values, &view_, PyBUF_RECORDS_RO) == 0) {
            if (view_.ndim == 1 && StoredAs(view_) != Stored::None) {
                // Tells the destructor to release view_. A view that is not used is released right
                // below instead, with the flag still false.
                viewing_ = true;
                count_ = view_.shape[0];
                return true;
            }
            PyBuffer_Release(&view_);
        } else {
            PyErr_Clear();  // a layout this reader does not take: read it item by item instead
        }
    }
    PyObject* source = values;
    PyObject* memory = nullptr;
    if (!PySequence_Check(values)) {
        if (!PyObject_CheckBuffer(values)) {
            PyErr_Format(PyExc_TypeError, "expected a sequence or buffer of numbers, not %.200s",
                         Py_TYPE(values)->tp_name);
            return false;
        }
        // An object that exports a buffer but is no sequence is wrapped in a memoryview, whose
        // items can be iterated.
        memory = PyMemoryView_FromObject(values);
        if (!memory) return false;
        source = memory;
    }
    fast_ = PySequence_Fast(source, "expected a sequence or buffer of numbers");
    // The memoryview can go now: PySequence_Fast has built a list of its items, which fast_ owns.
    Py_XDECREF(memory);
    if (!fast_) return false;
    count_ = PySequence_Fast_GET_SIZE(fast_);
    return true;
}

// The caller provides room for size() values. On failure the items before the failing one have
// already been written.
bool SC_NumberSequence::Read(int* into) const {
    if (fast_) return ReadFast(fast_, count_, into);
    const Stored stored = StoredAs(view_);
    for (Py_ssize_t i = 0; i < count_; ++i) {
        // Tested inside the loop, so an empty float buffer still reads as zero ints without an
        // error.
        if (IsFloatStored(stored)) {
            PyErr_Format(PyExc_TypeError, "item %zd must be an int, not float", i);
            return false;
        }
        long long whole = 0;
        unsigned long long wide = 0;
        double real = 0;
        // The step is the stride, not the item size, and may be negative: in a reversed view of
        // 4-byte ints the stride is -4 and item 2 lies 8 bytes before buf.
        StoredValue(stored, static_cast<const char*>(view_.buf) + i * view_.strides[0], &whole, &wide, &real);
        if (!FitsInt(whole, i, &into[i])) return false;
    }
    return true;
}

bool SC_NumberSequence::Read(float* into) const {
    if (fast_) return ReadFast(fast_, count_, into);
    const Stored stored = StoredAs(view_);
    for (Py_ssize_t i = 0; i < count_; ++i) {
        long long whole = 0;
        unsigned long long wide = 0;
        double real = 0;
        StoredValue(stored, static_cast<const char*>(view_.buf) + i * view_.strides[0], &whole, &wide, &real);
        // StoredValue fills real for the integer formats as well, so one path serves them all, and
        // a double such as 1e300 becomes infinity rather than an error.
        into[i] = SC_NarrowToFloat(real);
    }
    return true;
}
