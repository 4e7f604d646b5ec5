// Converters between Python objects and the texts, handles, numbers and out-values the host uses.
// The "O&" converters serve argument parsing; the builders make the objects handed to Python.
#pragma once

#include <Python.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

// ---- texts ------------------------------------------------------------------------------------
// A text argument: a str (encoded UTF-8 with surrogateescape) or bytes (taken as they are).
// An embedded NUL is refused with ValueError. Use with "O&": SC_TextConverter, &text.
// A str that is plain UTF-8 lends its own UTF-8 form (no new object); only a str that needs
// surrogateescape (bytes that were not UTF-8, decoded by SC_TextToPython) is encoded anew.
struct SC_Text {
    PyObject* owner = nullptr;  // holds the object c_str points into: the str, the bytes, or the encoding
    const char* c_str = "";
    Py_ssize_t length = 0;
    SC_Text() = default;
    SC_Text(const SC_Text&) = delete;
    SC_Text& operator=(const SC_Text&) = delete;
    ~SC_Text() { Py_XDECREF(owner); }
};
int SC_TextConverter(PyObject* object, void* text);
// The same, but embedded NULs are kept (for output that is written by length).
int SC_RawTextConverter(PyObject* object, void* text);
// Converts one object into an SC_Text outside argument parsing; false with a Python error pending.
bool SC_TextFromObject(PyObject* object, SC_Text& text, bool allowNul = false);

// Text handed to Python: UTF-8 decoded with surrogateescape, so bytes that are not UTF-8 round-trip.
PyObject* SC_TextToPython(const char* text);
PyObject* SC_TextToPython(const char* text, size_t length);

// ---- handles ----------------------------------------------------------------------------------
// Host handles cross into Python as ints of full pointer width and come back through this one
// converter ("O&": SC_HandleConverter, &voidPointer). An int (bool included), or anything else that
// is an int to Python (has __index__, as a numpy integer does), that fits a pointer is accepted;
// anything else raises TypeError or OverflowError.
int SC_HandleConverter(PyObject* object, void* handle);
PyObject* SC_HandleToPython(const void* handle);
// The rare road of the converter, out of line: an object that is not an int itself.
bool SC_HandleFromIndex(PyObject* object, void** handle);
// The converter's work, inline: every handle argument of every call passes through it.
inline bool SC_HandleFromObject(PyObject* object, void** handle) {
    if (!PyLong_Check(object)) [[unlikely]]
        return SC_HandleFromIndex(object, handle);
    void* pointer = PyLong_AsVoidPtr(object);
    if (!pointer && PyErr_Occurred()) return false;
    *handle = pointer;
    return true;
}

// ---- out-lists --------------------------------------------------------------------------------
// An out-value argument: None (the host gets no place for the value) or a list. Anything else raises
// TypeError. Use with "O&": SC_OutListConverter, &listOrNull (null for None).
int SC_OutListConverter(PyObject* object, void* list);
// Fill form: an empty list gets the value appended, otherwise item 0 is replaced. Steals value.
// No-op (value released) when list is null. False with a Python error pending on failure.
bool SC_FillOutList(PyObject* list, PyObject* value);
// Extend form: the value is always appended. Steals value.
bool SC_ExtendOutList(PyObject* list, PyObject* value);

// ---- numbers ----------------------------------------------------------------------------------
// A double as a float: beyond the float range it is infinite (a plain conversion would be undefined).
inline float SC_NarrowToFloat(double value) {
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

// The values of an int or float array, from any sequence or buffer of numbers (a list, a tuple, an
// array.array, a memoryview, a numpy array of any numeric type). An int item is anything with
// __index__ that fits an int; a float item anything with __float__ or __index__. A contiguous or
// strided one-dimensional buffer of a native number format is read straight from memory; anything
// else item by item. Errors are TypeError ("expected a sequence or buffer of numbers, not str",
// "item 1 must be an int, not float"), OverflowError ("item 1 does not fit a C int") or what reading
// the sequence raised.
class SC_NumberSequence {
public:
    SC_NumberSequence() = default;
    ~SC_NumberSequence() {
        Py_XDECREF(fast_);
        if (viewing_) PyBuffer_Release(&view_);
    }
    SC_NumberSequence(const SC_NumberSequence&) = delete;
    SC_NumberSequence& operator=(const SC_NumberSequence&) = delete;

    // False with a Python error raised when the object holds no numbers to read.
    bool Open(PyObject* values) {
        if (PyList_Check(values) || PyTuple_Check(values)) [[likely]] {
            Py_INCREF(values);
            fast_ = values;
            count_ = PySequence_Fast_GET_SIZE(values);
            return true;
        }
        return OpenOther(values);
    }
    Py_ssize_t size() const { return count_; }
    // Every item, converted into place; false with a Python error raised at the first that fails.
    bool Read(int* into) const;
    bool Read(float* into) const;

private:
    bool OpenOther(PyObject* values);

    PyObject* fast_ = nullptr;   // a list or tuple whose items are read, or null
    Py_buffer view_{};           // the buffer read from memory, when viewing
    bool viewing_ = false;
    Py_ssize_t count_ = 0;
};

// ---- results ----------------------------------------------------------------------------------
inline PyObject* SC_Int(long value) { return PyLong_FromLong(value); }
inline PyObject* SC_None() { Py_RETURN_NONE; }
