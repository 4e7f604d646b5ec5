/*
 * Raises the errors with which a wrapper refuses a call, in the order it meets them: wrong thread,
 * wrong argument count, then a failed conversion, whose pending error is reworded.
 */
#include "WrapperStyle.h"

#include <cstring>

void SC_RaiseArgumentCount(const SC_Call& call, Py_ssize_t given, Py_ssize_t expected, bool instanceFirst) {
    PyErr_Format(PyExc_TypeError, "%.150s() takes exactly %zd argument%s (%zd given)%s", call.function, expected,
                 expected == 1 ? "" : "s", given,
                 instanceFirst ? "; the first argument is the script's own instance, `self`" : "");
}

bool SC_NameArgumentError(const SC_Call& call, int position) {
    if (!PyErr_Occurred() || !call.function) return false;
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    // The three references are owned here from now on, so each path below must restore or release
    // them.
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    // Only the plain errors a conversion raises are renamed: a subclass (UnicodeEncodeError) carries
    // more than its message, and callers may catch it by its own type.
    const bool plain = type == PyExc_TypeError || type == PyExc_ValueError || type == PyExc_OverflowError;
    PyObject* text = (plain && value) ? PyObject_Str(value) : nullptr;
    const char* message = text ? PyUnicode_AsUTF8(text) : nullptr;
    const size_t nameLength = std::strlen(call.function);
    // A null message covers subclasses and a failed text conversion; a matching start, as in
    // SC_List's own error, means the name is already there.
    if (!message || std::strncmp(message, call.function, nameLength) == 0) {
        Py_XDECREF(text);
        // Drops an error raised by PyObject_Str or PyUnicode_AsUTF8, so the original one comes
        // back.
        PyErr_Clear();
        PyErr_Restore(type, value, traceback);
        return false;
    }
    PyErr_Format(type, "%.150s() argument %d: %s", call.function, position, message);
    // message points into text, so text must outlive the formatting.
    Py_DECREF(text);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return false;
}

void SC_RefuseOffHostThread(const SC_Call& call) {
    PyErr_Format(PyExc_RuntimeError,
                 "%.150s() called from a script's own thread: the simulator may only be called on its main thread",
                 call.function);
}
