// The wrapper style's argument types against PyArg_ParseTuple itself: for every number format the
// fast parse replaced, the same objects must be accepted with the same values and refused with the
// same errors; count errors read as the parser's own, with the function's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PythonForTests.h"
#include "WrapperStyle.h"

namespace {

// A compile-time constant, because SC_MirrorRow takes it as a template argument below.
constexpr SC_ModuleStyle kStyle{"SC_StyleTest", "Parameter Error"};

// Evaluates in a fresh namespace that also knows Index, which has only __index__, and Real, which
// has only __float__. Gives a new reference, or null after printing the error.
PyObject* Eval(const char* expression) {
    PyObject* globals = PyDict_New();
    PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    PyRun_String(
        "class Index:\n"
        "    def __index__(self): return 7\n"
        "class Real:\n"
        "    def __float__(self): return 2.5\n",
        Py_file_input, globals, globals);
    PyObject* value = PyRun_String(expression, Py_eval_input, globals, globals);
    // The value holds its own reference, and an instance keeps its class alive, so the namespace
    // can go.
    Py_DECREF(globals);
    if (!value) PyErr_Print();
    return value;
}

// "ok <value>" or "<error type>: <message>", with the error cleared.
template <class T>
std::string Outcome(bool ok, T value) {
    // Comparing as text lets a NaN equal another NaN and keeps -0.0 ("-0.000000") apart from 0. An
    // unsigned char is promoted to int, so 255 prints as a number.
    if (ok) return "ok " + std::to_string(value);
    PyObject *type, *error, *traceback;
    // Clears the error and hands over three references, of which the traceback may be null. The
    // error need not be normalised yet, so the type's name is read from type and not from the
    // value.
    PyErr_Fetch(&type, &error, &traceback);
    PyObject* text = PyObject_Str(error);
    std::string outcome = std::string(reinterpret_cast<PyTypeObject*>(type)->tp_name) + ": " + PyUnicode_AsUTF8(text);
    Py_XDECREF(text);
    Py_XDECREF(type);
    Py_XDECREF(error);
    Py_XDECREF(traceback);
    return outcome;
}

template <class T>
std::string ByStyle(PyObject* object) {
    // Calls the converter alone, without SC_Wrap, so only the conversion is compared.
    T value{};
    bool ok = SC_Arg<T>::From(kStyle.Call("f"), 1, object, value);
    return Outcome(ok, value);
}

template <class T>
std::string ByParser(PyObject* object, const char* format) {
    // The format letter must fit T: the parser writes through a bare pointer and cannot check its
    // type. The text after the colon names the function in errors.
    T value{};
    PyObject* args = PyTuple_Pack(1, object);
    bool ok = PyArg_ParseTuple(args, format, &value) != 0;
    Py_DECREF(args);
    return Outcome(ok, value);
}

// Values on both sides of the limits: 255 and 256 for unsigned char, 2**31 - 1 and 2**31 for int,
// 1e300 within double but beyond float, 2**1100 beyond double. Each goes through all five formats.
const char* const kObjects[] = {
    "0",         "-1",    "255",   "256",    "2**31 - 1", "2**31", "-2**31 - 1", "2**63",   "True",
    "Index()",   "1.5",   "-0.0",  "1e300",  "float('nan')", "Real()", "'3'",   "None",     "2**1100",
};

TEST(WrapperStyle, NumbersConvertExactlyAsTheParserFormatsDid) {
    scriptorion_test::EnsurePython();
    for (const char* expression : kObjects) {
        PyObject* object = Eval(expression);
        ASSERT_NE(object, nullptr) << expression;
        EXPECT_EQ(ByStyle<int>(object), ByParser<int>(object, "i:f")) << expression;
        EXPECT_EQ(ByStyle<long>(object), ByParser<long>(object, "l:f")) << expression;
        EXPECT_EQ(ByStyle<unsigned char>(object), ByParser<unsigned char>(object, "b:f")) << expression;
        EXPECT_EQ(ByStyle<float>(object), ByParser<float>(object, "f:f")) << expression;
        EXPECT_EQ(ByStyle<double>(object), ByParser<double>(object, "d:f")) << expression;
        Py_DECREF(object);
    }
}

// Host functions of the test's own, mirrored by their C types.
int Add(int a, float b) { return a + static_cast<int>(b); }
// Handles travel as Python ints, so Echo(2**40) must come back as 1099511627776, with nothing cut
// to 32 bits.
void* Echo(void* handle) { return handle; }
int Length(const char* text) { return static_cast<int>(std::string(text).size()); }

PyObject* PY_Anything(PyObject*, PyObject* const*, Py_ssize_t) {
    return SC_WrapIgnoringArguments(kStyle.Call("Anything"), [] { return SC_Int(5); });
}

// A run of objects in the middle: the arguments after it keep their places.
PyObject* PY_Run(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    // The run takes arguments 2 to 4, so last is argument 5, also in its error. The run's items
    // are borrowed while SC_Tuple takes over what it is given, hence Py_NewRef.
    return SC_Wrap(kStyle.Call("Run"), args, nargs, [](int first, SC_Objects<3> run, int last) {
        return SC_Tuple(SC_Int(first), Py_NewRef(run[0]), Py_NewRef(run[2]), SC_Int(last));
    });
}

// Python keeps pointers into this table, so it needs static storage.
PyMethodDef SC_StyleTestMethods[] = {
    SC_MirrorRow<Add, kStyle>(nullptr), SC_MirrorRow<Echo, kStyle>(nullptr), SC_MirrorRow<Length, kStyle>(nullptr),
    SC_METHOD(Anything, nullptr), SC_METHOD(Run, nullptr),
    SC_METHOD_END,
};
PyModuleDef kModule = SC_MODULE_DEFINITION(kStyle.name, SC_StyleTestMethods);

// What each call printed: its result, or its error as "Type: message".
std::string RunCalls(const char* calls) {
    // The calls are split at every ';', so none may contain one. A call that raises gives a line
    // of its own and the rest still run.
    PyObject* globals = PyDict_New();
    PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    PyDict_SetItemString(globals, "calls", PyUnicode_FromString(calls));
    PyObject* done = PyRun_String(
        "import SC_StyleTest as m\n"
        "out = []\n"
        "for c in calls.split(';'):\n"
        "    try: out.append(repr(eval('m.' + c)))\n"
        "    except Exception as e: out.append(type(e).__name__ + ': ' + str(e))\n"
        "result = '\\n'.join(out)\n",
        Py_file_input, globals, globals);
    if (!done) PyErr_Print();
    Py_XDECREF(done);
    // The dictionary lends the text, so it is copied before the dictionary is released.
    std::string result = PyUnicode_AsUTF8(PyDict_GetItemString(globals, "result"));
    Py_DECREF(globals);
    return result;
}

TEST(WrapperStyle, MirroredFunctionsTakeAndGiveTheHostTypesAndNameThemselvesInErrors) {
    scriptorion_test::EnsurePython();
    // Has to come first, since the script in RunCalls imports the module by name.
    ASSERT_NE(SC_RegisterModule(&kModule), nullptr);
    // The doubled backslashes leave the escapes to eval(), so the NUL in 'a\0b' does not end the C
    // string early. Add(2, 3.75) cuts 3.75 to 3 and gives 5.
    EXPECT_EQ(RunCalls("Add(2, 3.75);Add(2);Add(1, 2, 3);Add(1.0, 2);Add(x=1);Echo(2**40);Echo(1.0);Length('ab\\u00e9');"
                  "Length(b'abc');Length('a\\udcff');Length('a\\0b');Length(3);Anything(1, 2, 3);Anything();"
                  "Run(1, 'x', None, 'z', 2);Run(1, 2, 3);Run(1, 'x', 'y', 'z', 'w')"),
              "5\n"
              "TypeError: Add() takes exactly 2 arguments (1 given)\n"
              "TypeError: Add() takes exactly 2 arguments (3 given)\n"
              "TypeError: Add() argument 1: 'float' object cannot be interpreted as an integer\n"
              "TypeError: SC_StyleTest.Add() takes no keyword arguments\n"
              "1099511627776\n"
              "TypeError: Echo() argument 1: handle must be an int, not float\n"
              "4\n"
              "3\n"
              "2\n"
              "ValueError: Length() argument 1: embedded null character\n"
              "TypeError: Length() argument 1: expected str or bytes, got int\n"
              "5\n"
              "5\n"
              "(1, 'x', 'z', 2)\n"
              "TypeError: Run() takes exactly 5 arguments (3 given)\n"
              "TypeError: Run() argument 5: 'str' object cannot be interpreted as an integer");
}

}  // namespace
