// The wrapper style's results: what a mirrored host function answers when its guard catches a
// failure (0, or the fallback the module gives), texts the host returns, result tuples that lose
// an item, and texts taken whole with their NULs.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "ConsoleText.h"
#include "PythonForTests.h"
#include "WrapperStyle.h"

namespace {

constexpr SC_ModuleStyle kStyle{"SC_ResultTest", "Parameter Error"};

// Host functions of the test's own.
int Refuse(int) { throw std::runtime_error("host failed"); }
void RefuseCommand(int) { throw std::runtime_error("host failed"); }
const char* Named(int which) { return which ? "named" : nullptr; }

PyObject* PY_Refuse(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Mirror<Refuse>(kStyle.Call("Refuse"), args, nargs, -1);
}
PyObject* PY_RefuseCommand(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Mirror<RefuseCommand>(kStyle.Call("RefuseCommand", "Function Error"), args, nargs);
}
PyObject* PY_Named(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Mirror<Named>(kStyle.Call("Named"), args, nargs);
}
PyObject* PY_RawLength(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("RawLength"), args, nargs,
                   [](const SC_RawText& text) { return SC_Int(static_cast<long>(text.length)); });
}

// repr() of what a wrapper answered for one int argument; the reference is released.
template <PyObject* (*Wrapper)(PyObject*, PyObject* const*, Py_ssize_t)>
std::string Answer(PyObject* argument) {
    PyObject* args[] = {argument};
    PyObject* result = Wrapper(nullptr, args, 1);
    Py_DECREF(argument);
    if (!result) {
        PyErr_Clear();
        return "<error>";
    }
    PyObject* text = PyObject_Repr(result);
    std::string answer = PyUnicode_AsUTF8(text);
    Py_DECREF(text);
    Py_DECREF(result);
    return answer;
}

}  // namespace

TEST(WrapperResults, ACaughtHostFailureAnswersTheFallbackAndIsReportedWithItsErrorWord) {
    scriptorion_test::EnsurePython();
    SC_ResetConsoleText();
    EXPECT_EQ(Answer<PY_Refuse>(PyLong_FromLong(1)), "-1");
    EXPECT_EQ(Answer<PY_RefuseCommand>(PyLong_FromLong(1)), "0");
    // Each report is one PrintException line on the console.
    SC_PendingLines console = SC_PeekPendingLines(SC_Console::Print);
    EXPECT_EQ(std::vector<std::string>(console.lines.begin(), console.lines.end()),
              (std::vector<std::string>{"Module - SC_ResultTest, Function - Refuse, Error = Parameter Error",
                                        "Module - SC_ResultTest, Function - RefuseCommand, Error = Function Error"}));
}

TEST(WrapperResults, TextsTheHostReturnsArriveAsTextsAndANullTextAsEmpty) {
    scriptorion_test::EnsurePython();
    EXPECT_EQ(Answer<PY_Named>(PyLong_FromLong(1)), "'named'");
    EXPECT_EQ(Answer<PY_Named>(PyLong_FromLong(0)), "''");
}

TEST(WrapperResults, RawTextsKeepTheirNuls) {
    scriptorion_test::EnsurePython();
    EXPECT_EQ(Answer<PY_RawLength>(PyUnicode_FromStringAndSize("a\0b", 3)), "3");
    EXPECT_EQ(Answer<PY_RawLength>(PyBytes_FromStringAndSize("\0\0", 2)), "2");
    EXPECT_EQ(Answer<PY_RawLength>(PyLong_FromLong(1)), "<error>");
}

TEST(WrapperResults, ATupleMissingAnItemReleasesTheOthers) {
    scriptorion_test::EnsurePython();
    PyObject* kept = PyUnicode_FromString("kept by the test");
    const Py_ssize_t before = Py_REFCNT(kept);
    Py_INCREF(kept);  // the reference the tuple is handed
    PyErr_SetString(PyExc_MemoryError, "an item could not be made");
    EXPECT_EQ(SC_Tuple(kept, static_cast<PyObject*>(nullptr)), nullptr);
    EXPECT_EQ(Py_REFCNT(kept), before);
    EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_MemoryError));
    PyErr_Clear();

    Py_INCREF(kept);
    PyObject* pair = SC_Tuple(SC_Int(7), kept);
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(PyTuple_GET_SIZE(pair), 2);
    EXPECT_EQ(PyLong_AsLong(PyTuple_GET_ITEM(pair, 0)), 7);
    EXPECT_EQ(PyTuple_GET_ITEM(pair, 1), kept);
    Py_DECREF(pair);
    EXPECT_EQ(Py_REFCNT(kept), before);
    Py_DECREF(kept);
}
