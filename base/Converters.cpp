/*
 * Carries values between Python and the host in both directions. The functions returning int
 * follow the "O&" protocol, 1 for success and 0 with a Python error pending, and mostly wrap a
 * bool form that does the work. A converted text points into an object that its SC_Text keeps
 * alive by a reference, whereas an out-list is handed on as a borrowed pointer for the two list
 * functions to fill later.
 */
#include "Converters.h"

#include <cstring>

bool SC_TextFromObject(PyObject* object, SC_Text& text, bool allowNul) {
    PyObject* owner = nullptr;
    const char* data = nullptr;
    Py_ssize_t length = 0;
    if (PyUnicode_Check(object)) {
        data = PyUnicode_AsUTF8AndSize(object, &length);
        if (data) {
            // The UTF-8 form is cached inside the str, so this reference is what keeps data valid.
            Py_INCREF(object);
            owner = object;
        } else {
            // Lone surrogates: the escaped bytes of a text that was not UTF-8 go back as they were.
            if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) return false;
            PyErr_Clear();
            // U+DCE9 becomes the single byte E9 again. A surrogate outside U+DC80 to U+DCFF fails
            // here too, and that error stays pending.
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
    // Checked before text is touched, so a refused argument leaves its earlier contents intact.
    if (!allowNul && std::memchr(data, '\0', static_cast<size_t>(length))) {
        Py_DECREF(owner);
        PyErr_SetString(PyExc_ValueError, "embedded null character");
        return false;
    }
    // Releases what an earlier conversion left in text. The new reference is already held, so
    // converting the same object twice is harmless.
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
    return PyUnicode_DecodeUTF8(text ? text : "", static_cast<Py_ssize_t>(text ? length : 0), "surrogateescape");
}

PyObject* SC_TextToPython(const char* text) { return SC_TextToPython(text, text ? std::strlen(text) : 0); }

int SC_HandleConverter(PyObject* object, void* handle) {
    return SC_HandleFromObject(object, static_cast<void**>(handle)) ? 1 : 0;
}

PyObject* SC_HandleToPython(const void* handle) { return PyLong_FromVoidPtr(const_cast<void*>(handle)); }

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
    // A null value means its builder failed with an error pending, so callers can pass a builder's
    // result straight in.
    if (!value) return false;
    if (!list) {
        Py_DECREF(value);
        return true;
    }
    if (PyList_GET_SIZE(list) == 0) {
        // PyList_Append takes its own reference, so the caller's is released whether or not it
        // succeeds.
        int failed = PyList_Append(list, value);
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
    // With [1, 2] and 3 this gives [1, 2, 3], where the fill form gives [3, 2].
    int failed = PyList_Append(list, value);
    Py_DECREF(value);
    return failed == 0;
}
