// The one style of every Python function that mirrors a host function.
//
// How to write a wrapper
//   A wrapper is four steps: parse -> call -> convert -> return, on Python's fast calling convention
//   (METH_FASTCALL: the arguments arrive as an array, no tuple is built and no format is parsed).
//     1. Enter and parse: SC_Wrap(call, args, nargs, body) checks the argument count (an error that
//        names the function, "XPLMGetDatai() takes exactly 1 argument (0 given)") and converts each
//        argument to the type of the body's parameter in that place (the table below), left to right,
//        stopping at the first failure with the Python error raised.
//     2. Call: the body calls the host inside the module's catch-all guard, SC_Guard or SC_GuardVoid,
//        which report a caught failure as "Module - ..., Function - ..., Error = ..." and answer the
//        fallback.
//     3. Convert: the host's result to Python (SC_Int, SC_ToPython, SC_FillOutList, ...).
//     4. Return the new reference, or null with a Python error raised.
//   Where the host function's own C types say it all, SC_Mirror<HostFunction> does the four steps, and
//   the function is one row of its module's method table (below), SC_MirrorRow: no wrapper is written.
//   Otherwise the body says it:
//       PyObject* PY_XPLMSetDatad(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
//           const SC_Call call = kStyle.Call("XPLMSetDatad");
//           return SC_Wrap(call, args, nargs, [&](SC_Handle ref, double value) {
//               return SC_GuardVoid(call, [&] { XPLMSetDatad(ref, value); }) ? PyFloat_FromDouble(1.0) : SC_Int(0);
//           });
//       }
//   A function that never read its arguments keeps not reading them: SC_WrapIgnoringArguments.
//   Every wrapper goes through SC_Enter (inside SC_Wrap and SC_WrapIgnoringArguments): checks that
//   every call must pass, such as the thread a call comes from, belong there and nowhere else.
//
// How a module declares itself
//   constexpr SC_ModuleStyle kStyle{"XPLMDataAccess", "Parameter Error"};   // its name and error word
//   PyMethodDef XPLMDataAccessMethods[] = {
//       SC_MirrorRow<XPLMGetDatai, kStyle>("Get Integer Dataref."),   // a mirror: the host function
//       SC_METHOD(XPLMSetDatad, "Set Double Dataref."),               // a wrapper: PY_ and the Python name
//       SC_METHOD_END,
//   };
//   PyModuleDef XPLMDataAccessModule = SC_MODULE_DEFINITION(kStyle.name, XPLMDataAccessMethods);
//   A mirror's row names the host function once: its Python name and the name its errors give are the
//   host function's own. Its caught failures carry the style's error word (a module with another word
//   for some functions declares a second style); a host whose "nothing" is another value than 0 gives
//   it after the style, SC_MirrorRow<XPLMGetNextNavAid, kStyle, XPLM_NAV_NOT_FOUND>("Get Next Nav Aid.").
//   Constants are SC_CONSTANT rows of an SC_IntConstant table (ConstantTables.h).
//   A wrapper whose failures carry another error word says so in its call: kStyle.Call(name, word).
//
// How to add a shape or an argument type
//   An argument type is a specialisation of SC_Arg<T> with
//       static bool From(const SC_Call&, int position, PyObject* object, T& value)
//   that converts or raises (a type error the parse makes itself names the function and the position,
//   as Python's own do). A repeated shape is a template over the host function (like SC_Mirror) that
//   ends in SC_Wrap, so it parses and enters like every other wrapper.
#pragma once

#include <Python.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Converters.h"
#include "ErrorPrinter.h"
#include "HostThread.h"
#include "ModuleRegistration.h"

// ---- who is calling -----------------------------------------------------------------------------

// One call of one wrapper: what the guard reports and the argument errors name.
struct SC_Call {
    const char* module;
    const char* function;
    const char* errorWord;
    bool anyThread = false;  // true only for what never reaches the host (the consoles and the catchers)
};

// A module's name and the error word of its guard, declared once per module.
struct SC_ModuleStyle {
    const char* name;
    const char* errorWord;
    bool anyThread = false;
    constexpr SC_Call Call(const char* function) const { return {name, function, errorWord, anyThread}; }
    constexpr SC_Call Call(const char* function, const char* word) const { return {name, function, word, anyThread}; }
};

// Raises the RuntimeError that refuses a call made on a thread other than the host's.
void SC_RefuseOffHostThread(const SC_Call& call);

// The entry step of every wrapper, before anything is parsed: false with a Python error raised refuses
// the call. The host may only be called on its own thread: a script's own thread is refused here.
inline bool SC_Enter(const SC_Call& call) {
    if (call.anyThread || SC_OnHostThread()) return true;
    SC_RefuseOffHostThread(call);
    return false;
}

// ---- the guard around host calls ----------------------------------------------------------------

// The host call inside the catch-all guard: a caught failure is reported with PrintException (the
// module, the function, the error word) and the fallback is answered.
template <class Result, class Host>
Result SC_Guard(const SC_Call& call, Result fallback, Host&& host) {
    try {
        return host();
    } catch (...) {
        PrintException(call.module, call.function, call.errorWord);
        return fallback;
    }
}

// For host functions without a result: true when the call returned normally.
template <class Host>
bool SC_GuardVoid(const SC_Call& call, Host&& host) {
    try {
        host();
        return true;
    } catch (...) {
        PrintException(call.module, call.function, call.errorWord);
        return false;
    }
}

// A wrapper's whole work, Python results included, inside the guard: a caught failure releases what
// the work made and answers int 0.
template <class Work>
PyObject* SC_GuardedResult(const SC_Call& call, Work&& work) {
    PyObject* result = nullptr;
    if (SC_GuardVoid(call, [&] { result = work(); })) return result;
    Py_XDECREF(result);
    return SC_Int(0);
}

// ---- argument types -----------------------------------------------------------------------------
// Each converts as the PyArg_ParseTuple format named beside it did, with the same errors.

template <class T, class = void>
struct SC_Arg;

// "O": any object, borrowed.
template <>
struct SC_Arg<PyObject*> {
    static bool From(const SC_Call&, int, PyObject* object, PyObject*& value) {
        value = object;
        return true;
    }
};

// "l": anything with __index__.
template <>
struct SC_Arg<long> {
    static bool From(const SC_Call&, int, PyObject* object, long& value) {
        value = PyLong_AsLong(object);
        return !(value == -1 && PyErr_Occurred());
    }
};

// "i": as "l", within the range of an int.
template <>
struct SC_Arg<int> {
    static bool From(const SC_Call& call, int position, PyObject* object, int& value) {
        long wide = 0;
        if (!SC_Arg<long>::From(call, position, object, wide)) return false;
        if (wide > INT_MAX || wide < INT_MIN) {
            PyErr_SetString(PyExc_OverflowError, wide > INT_MAX ? "signed integer is greater than maximum"
                                                                : "signed integer is less than minimum");
            return false;
        }
        value = static_cast<int>(wide);
        return true;
    }
};

// "b": as "l", within 0 to 255.
template <>
struct SC_Arg<unsigned char> {
    static bool From(const SC_Call& call, int position, PyObject* object, unsigned char& value) {
        long wide = 0;
        if (!SC_Arg<long>::From(call, position, object, wide)) return false;
        if (wide < 0 || wide > UCHAR_MAX) {
            PyErr_SetString(PyExc_OverflowError, wide < 0 ? "unsigned byte integer is less than minimum"
                                                          : "unsigned byte integer is greater than maximum");
            return false;
        }
        value = static_cast<unsigned char>(wide);
        return true;
    }
};

// "d": anything with __float__ or __index__.
template <>
struct SC_Arg<double> {
    static bool From(const SC_Call&, int, PyObject* object, double& value) {
        value = PyFloat_AsDouble(object);
        return !(value == -1.0 && PyErr_Occurred());
    }
};

// "f": as "d", narrowed (beyond the float range: infinite).
template <>
struct SC_Arg<float> {
    static bool From(const SC_Call& call, int position, PyObject* object, float& value) {
        double wide = 0;
        if (!SC_Arg<double>::From(call, position, object, wide)) return false;
        value = SC_NarrowToFloat(wide);
        return true;
    }
};

// A host handle: "O&" with SC_HandleConverter.
struct SC_Handle {
    void* value = nullptr;
    operator void*() const { return value; }
};
template <>
struct SC_Arg<SC_Handle> {
    static bool From(const SC_Call&, int, PyObject* object, SC_Handle& value) {
        return SC_HandleFromObject(object, &value.value);
    }
};

// A text: "O&" with SC_TextConverter (str or bytes, no embedded NUL).
template <>
struct SC_Arg<SC_Text> {
    static bool From(const SC_Call&, int, PyObject* object, SC_Text& value) {
        return SC_TextFromObject(object, value, false);
    }
};

// A text whose embedded NULs are kept, for output written by its length: "O&" with SC_RawTextConverter.
struct SC_RawText : SC_Text {};
template <>
struct SC_Arg<SC_RawText> {
    static bool From(const SC_Call&, int, PyObject* object, SC_RawText& value) {
        return SC_TextFromObject(object, value, true);
    }
};

// An out-value: "O&" with SC_OutListConverter (a list, or None for no place).
struct SC_OutList {
    PyObject* list = nullptr;  // null for None
    operator PyObject*() const { return list; }
    explicit operator bool() const { return list != nullptr; }
};
template <>
struct SC_Arg<SC_OutList> {
    static bool From(const SC_Call&, int, PyObject* object, SC_OutList& value) {
        return SC_OutListConverter(object, &value.list) != 0;
    }
};

// A list, nothing else: "O!" with the list type.
struct SC_List {
    PyObject* list = nullptr;
    operator PyObject*() const { return list; }
};
template <>
struct SC_Arg<SC_List> {
    static bool From(const SC_Call& call, int position, PyObject* object, SC_List& value) {
        if (!PyList_Check(object)) {
            PyErr_Format(PyExc_TypeError, "%.200s() argument %d must be list, not %.50s", call.function, position,
                         Py_TYPE(object)->tp_name);
            return false;
        }
        value.list = object;
        return true;
    }
};

// A script's callable: anything that cannot be called is refused before the host or the registry is
// touched ("O&" with SC_CallableConverter).
struct SC_Callable {
    PyObject* object = nullptr;
    operator PyObject*() const { return object; }
};
template <>
struct SC_Arg<SC_Callable> {
    static bool From(const SC_Call&, int, PyObject* object, SC_Callable& value) {
        if (!PyCallable_Check(object)) {
            PyErr_Format(PyExc_TypeError, "callback must be callable, not %.200s", Py_TYPE(object)->tp_name);
            return false;
        }
        value.object = object;
        return true;
    }
};

// A callable the script may leave out with None (then null); anything else that cannot be called is
// refused as SC_Callable refuses it.
struct SC_OptionalCallable {
    PyObject* object = nullptr;
    operator PyObject*() const { return object; }
};
template <>
struct SC_Arg<SC_OptionalCallable> {
    static bool From(const SC_Call& call, int position, PyObject* object, SC_OptionalCallable& value) {
        if (object == Py_None) {
            value.object = nullptr;
            return true;
        }
        SC_Callable callable;
        if (!SC_Arg<SC_Callable>::From(call, position, object, callable)) return false;
        value.object = callable.object;
        return true;
    }
};

// The calling script's own instance, the first argument of every function that registers something for
// it: taken as it is, like PyObject*; its own type only so that a wrong count of arguments can say
// that the first one is `self`.
struct SC_Instance {
    PyObject* object = nullptr;
    operator PyObject*() const { return object; }
};
template <>
struct SC_Arg<SC_Instance> {
    static bool From(const SC_Call&, int, PyObject* object, SC_Instance& value) {
        value.object = object;
        return true;
    }
};

// ---- parse and enter ----------------------------------------------------------------------------

// Raises PyArg_ParseTuple's count error, with the function's name; for a function whose first argument
// is the script's instance, the error says so (the argument most often left out).
void SC_RaiseArgumentCount(const SC_Call& call, Py_ssize_t given, Py_ssize_t expected, bool instanceFirst = false);

// Puts the function's name and the argument's position in front of the pending conversion error
// ("XPLMGetDatai() argument 1: 'float' object cannot be interpreted as an integer"), keeping its
// type; an error that already names the function stays as it is. Answers false.
bool SC_NameArgumentError(const SC_Call& call, int position);

// The parse is a few instructions per argument: inlined into every wrapper, not left as shared
// out-of-line steps the compiler would call once per argument.
#if defined(__GNUC__)
#define SC_PARSE_INLINE __attribute__((always_inline)) inline
#else
#define SC_PARSE_INLINE inline
#endif

namespace sc_style {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
    using Values = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (C::*)(A...) const> {};

// How many Python arguments a parameter of type T takes: one, except for a run (SC_Objects).
template <class T>
struct Width : std::integral_constant<size_t, 1> {};

// Where each parameter's arguments start.
template <class... T>
constexpr std::array<size_t, sizeof...(T) + 1> Offsets() {
    constexpr size_t widths[] = {Width<T>::value..., 0};
    std::array<size_t, sizeof...(T) + 1> offsets{};
    for (size_t i = 0; i < sizeof...(T); ++i) offsets[i + 1] = offsets[i] + widths[i];
    return offsets;
}

template <class T>
SC_PARSE_INLINE bool ParseOne(const SC_Call& call, PyObject* const* at, size_t offset, T& value) {
    const int position = static_cast<int>(offset) + 1;
    bool parsed;
    if constexpr (Width<T>::value == 1)
        parsed = SC_Arg<T>::From(call, position, at[offset], value);
    else
        parsed = SC_Arg<T>::FromRun(call, position, at + offset, value);
    return parsed || SC_NameArgumentError(call, position);
}

template <class... T, size_t... I>
SC_PARSE_INLINE bool ParseEach([[maybe_unused]] const SC_Call& call, [[maybe_unused]] PyObject* const* args,
               [[maybe_unused]] std::tuple<T...>& values, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr auto offsets = Offsets<T...>();
    return (ParseOne(call, args, offsets[I], std::get<I>(values)) && ...);
}

template <class... T>
constexpr size_t ArgumentCount(const std::tuple<T...>*) {
    return Offsets<T...>()[sizeof...(T)];
}

template <class... T>
constexpr bool InstanceFirst(const std::tuple<T...>*) {
    if constexpr (sizeof...(T) == 0) return false;
    else return std::is_same_v<std::tuple_element_t<0, std::tuple<T...>>, SC_Instance>;
}

}  // namespace sc_style

// A run of N arguments taken as they are ("O" N times), for a host function that takes a table of
// callables in a fixed order.
template <size_t N>
struct SC_Objects {
    PyObject* items[N] = {};
    PyObject* operator[](size_t i) const { return items[i]; }
};
template <size_t N>
struct sc_style::Width<SC_Objects<N>> : std::integral_constant<size_t, N> {};
template <size_t N>
struct SC_Arg<SC_Objects<N>> {
    static bool FromRun(const SC_Call&, int, PyObject* const* objects, SC_Objects<N>& value) {
        for (size_t i = 0; i < N; ++i) value.items[i] = objects[i];
        return true;
    }
};

// Enter, check the count, convert each argument to the body's parameter type, then run the body with
// them. The body returns the wrapper's result (a new reference, or null with an error raised).
template <class Body>
PyObject* SC_Wrap(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs, Body&& body) {
    if (!SC_Enter(call)) return nullptr;
    using Values = typename sc_style::Signature<std::decay_t<Body>>::Values;
    constexpr size_t kCount = sc_style::ArgumentCount(static_cast<const Values*>(nullptr));
    if (nargs != static_cast<Py_ssize_t>(kCount)) {
        SC_RaiseArgumentCount(call, nargs, static_cast<Py_ssize_t>(kCount),
                              sc_style::InstanceFirst(static_cast<const Values*>(nullptr)));
        return nullptr;
    }
    Values values;
    if (!sc_style::ParseEach(call, args, values, std::make_index_sequence<std::tuple_size_v<Values>>{}))
        return nullptr;
    return std::apply(body, values);
}

// For the functions that accept whatever arguments they are given and read none.
template <class Body>
PyObject* SC_WrapIgnoringArguments(const SC_Call& call, Body&& body) {
    if (!SC_Enter(call)) return nullptr;
    return body();
}

// ---- results ------------------------------------------------------------------------------------

inline PyObject* SC_ToPython(int value) { return SC_Int(value); }
inline PyObject* SC_ToPython(float value) { return PyFloat_FromDouble(value); }
inline PyObject* SC_ToPython(double value) { return PyFloat_FromDouble(value); }
inline PyObject* SC_ToPython(const void* handle) { return SC_HandleToPython(handle); }
// A text the host owns ("s"); a null text is "". Without this a text would convert as a handle.
inline PyObject* SC_ToPython(const char* text) { return SC_TextToPython(text); }

// A tuple of new references, which it takes over: null, with every item released, when any item is
// null (its error raised) or the tuple cannot be made.
template <class... Items>
PyObject* SC_Tuple(Items... items) {
    PyObject* values[] = {static_cast<PyObject*>(items)...};
    bool complete = true;
    for (PyObject* value : values) complete = complete && value != nullptr;
    PyObject* tuple = complete ? PyTuple_New(static_cast<Py_ssize_t>(sizeof...(Items))) : nullptr;
    for (size_t i = 0; i < sizeof...(Items); ++i) {
        if (tuple)
            PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), values[i]);
        else
            Py_XDECREF(values[i]);
    }
    return tuple;
}

// A host call without a result answers int 1, or 0 when the guard caught a failure.
template <class Host>
PyObject* SC_Done(const SC_Call& call, Host&& host) {
    return SC_Int(SC_GuardVoid(call, std::forward<Host>(host)) ? 1 : 0);
}

// ---- the mirror of a host function --------------------------------------------------------------
// Each host parameter is taken by its C type (int: "i", float: "f", double: "d", const char*: a text,
// any other pointer: a handle); the result is given back by its C type (int, float, double, a text, a
// handle; none: 1), and a caught failure answers 0, or the fallback given (for hosts whose "nothing" is
// another value, such as -1).

namespace sc_style {

template <class P, class = void>
struct ArgFor {
    using type = P;
    static P Pass(const P& value) { return value; }
};
template <>
struct ArgFor<const char*> {
    using type = SC_Text;
    static const char* Pass(const SC_Text& text) { return text.c_str; }
};
template <class P>
struct ArgFor<P*, std::enable_if_t<!std::is_same_v<std::remove_cv_t<P>, char>>> {
    using type = SC_Handle;
    static P* Pass(const SC_Handle& handle) { return static_cast<P*>(handle.value); }
};

template <auto Host, class F = decltype(Host)>
struct Mirror;
template <auto Host, class R, class... P>
struct Mirror<Host, R (*)(P...)> {
    using Fallback = std::conditional_t<std::is_void_v<R>, int, R>;
    static PyObject* Call(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs, Fallback fallback = {}) {
        return SC_Wrap(call, args, nargs, [&](const typename ArgFor<P>::type&... values) -> PyObject* {
            if constexpr (std::is_void_v<R>) {
                return SC_Done(call, [&] { Host(ArgFor<P>::Pass(values)...); });
            } else {
                return SC_ToPython(SC_Guard(call, fallback, [&] { return Host(ArgFor<P>::Pass(values)...); }));
            }
        });
    }
};

}  // namespace sc_style

template <auto Host>
PyObject* SC_Mirror(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return sc_style::Mirror<Host>::Call(call, args, nargs);
}
template <auto Host>
PyObject* SC_Mirror(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs,
                    typename sc_style::Mirror<Host>::Fallback fallback) {
    return sc_style::Mirror<Host>::Call(call, args, nargs, fallback);
}

// ---- buffers ------------------------------------------------------------------------------------

// A zero-filled array of count items for the host to fill or read: on the stack up to Small items,
// otherwise on the heap (calloc, so a large maximum costs only what the host touches). data is null
// when the heap had no room.
template <class T, size_t Small = 64>
class SC_ZeroedArray {
public:
    explicit SC_ZeroedArray(size_t count)
        : count_(count), data_(count <= Small ? small_ : static_cast<T*>(std::calloc(count, sizeof(T)))) {
        // Only the items in use are zeroed, a block of constant size at a time: a zeroing of a size
        // known only at run time becomes a string store, which costs more than the call at these sizes.
        if (data_ == small_)
            for (size_t i = 0; i < count; i += kBlock) std::memset(small_ + i, 0, sizeof(T) * kBlock);
    }
    ~SC_ZeroedArray() {
        if (data_ != small_) std::free(data_);
    }
    SC_ZeroedArray(const SC_ZeroedArray&) = delete;
    SC_ZeroedArray& operator=(const SC_ZeroedArray&) = delete;
    T* data() const { return data_; }
    size_t size() const { return count_; }
    T& operator[](size_t i) const { return data_[i]; }

private:
    static constexpr size_t kBlock = 8;
    static_assert(Small % kBlock == 0, "the stack buffer is zeroed in whole blocks");
    static_assert(std::is_trivial_v<T>, "the host fills plain values");
    T small_[Small];
    size_t count_;
    T* data_;
};

// ---- method tables ------------------------------------------------------------------------------

using SC_FastFunction = PyObject* (*)(PyObject*, PyObject* const*, Py_ssize_t);

inline PyCFunction SC_AsMethod(SC_FastFunction function) { return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function)); }

// One row of a module's method table: the Python name is the wrapper's name without "PY_".
#define SC_METHOD(name, doc) \
    { #name, SC_AsMethod(PY_##name), METH_FASTCALL, doc }
#define SC_METHOD_END \
    { nullptr, nullptr, 0, nullptr }

// ---- a mirrored function's row ------------------------------------------------------------------

namespace sc_style {

constexpr bool IsNameCharacter(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The host function's own name, as the compiler spells the template argument in the function's
// signature (GCC "[with auto Host = XPLMGetDatai; ...]", Clang "[Host = &XPLMGetDatai]"), without a
// namespace. C++ has no other way to a function's name, and a name written out beside the function
// could name another.
template <auto Host>
constexpr std::string_view SpelledName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "Host = ";
    const size_t at = signature.find(marker);
    if (at == std::string_view::npos) return {};
    std::string_view spelled = signature.substr(at + marker.size());
    spelled = spelled.substr(0, spelled.find_first_of(";]"));
    const size_t scope = spelled.rfind("::");
    if (scope != std::string_view::npos) spelled.remove_prefix(scope + 2);
    if (!spelled.empty() && spelled.front() == '&') spelled.remove_prefix(1);
    for (char c : spelled)
        if (!IsNameCharacter(c)) return {};
    return spelled;
}

// The name as a text with its end, for the method table and the errors of the call.
template <auto Host>
struct HostName {
    static constexpr std::string_view spelled = SpelledName<Host>();
    static_assert(!spelled.empty() && !(spelled[0] >= '0' && spelled[0] <= '9'),
                  "the compiler does not spell the host function's name as expected");
    static constexpr std::array<char, spelled.size() + 1> Ended() {
        std::array<char, spelled.size() + 1> text{};
        for (size_t i = 0; i < spelled.size(); ++i) text[i] = spelled[i];
        return text;
    }
    static constexpr std::array<char, spelled.size() + 1> text = Ended();
};

template <auto Host, const SC_ModuleStyle& Style, auto... Fallback>
PyObject* MirrorMethod(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    static_assert(sizeof...(Fallback) <= 1, "a mirror has at most one fallback");
    return SC_Mirror<Host>(Style.Call(HostName<Host>::text.data()), args, nargs, Fallback...);
}

}  // namespace sc_style

// The whole of a mirrored function: its row in the module's method table, named as the host function
// is, with SC_Mirror<Host> as its wrapper, whose errors name the function and carry the style's error
// word. A fallback after the style is what a caught failure answers instead of 0. (Not constexpr: the
// table's slot takes the wrapper only through a cast, which no constant expression may make.)
template <auto Host, const SC_ModuleStyle& Style, auto... Fallback>
PyMethodDef SC_MirrorRow(const char* doc) {
    return {sc_style::HostName<Host>::text.data(), SC_AsMethod(sc_style::MirrorMethod<Host, Style, Fallback...>),
            METH_FASTCALL, doc};
}
