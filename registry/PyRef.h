// A strong reference to a Python object, held by value in registry rows. Copying takes a new
// reference, moving hands it over, and destruction releases it. Code that removes a row moves it out
// of its list first, so the release (which can run Python code) happens when the table is consistent.
#pragma once

#include <Python.h>

#include <utility>

class SC_Ref {
public:
    SC_Ref() = default;
    // Takes a new reference of its own to a borrowed object (null allowed).
    static SC_Ref Borrowed(PyObject* object) {
        Py_XINCREF(object);
        return SC_Ref(object);
    }
    // Takes over a reference the caller owns.
    static SC_Ref Stolen(PyObject* object) { return SC_Ref(object); }

    SC_Ref(const SC_Ref& other) : object_(other.object_) { Py_XINCREF(object_); }
    SC_Ref(SC_Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    SC_Ref& operator=(SC_Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~SC_Ref() { Py_XDECREF(object_); }

    PyObject* get() const { return object_; }
    // Lets go now (the interpreter lock must be held), rather than when the holder goes.
    void reset() { Py_CLEAR(object_); }
    explicit operator bool() const { return object_ != nullptr; }

private:
    explicit SC_Ref(PyObject* object) : object_(object) {}
    PyObject* object_ = nullptr;
};
