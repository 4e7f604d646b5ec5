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

// The mirrors, as their modules' rows make them: a fallback, another error word, a text result.
constexpr SC_ModuleStyle kFunctionErrorStyle{kStyle.name, "Function Error"};
const PyMethodDef kRefuse = SC_MirrorRow<Refuse, kStyle, -1>(nullptr);
const PyMethodDef kRefuseCommand = SC_MirrorRow<RefuseCommand, kFunctionErrorStyle>(nullptr);
const PyMethodDef kNamed = SC_MirrorRow<Named, kStyle>(nullptr);
PyObject* PY_RawLength(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("RawLength"), args, nargs,
                   [](const SC_RawText& text) { return SC_Int(static_cast<long>(text.length)); });
}

// repr() of what a wrapper answered for one argument; the reference is released.
std::string Answer(SC_FastFunction wrapper, PyObject* argument) {
    PyObject* args[] = {argument};
    PyObject* result = wrapper(nullptr, args, 1);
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

std::string Answer(const PyMethodDef& row, PyObject* argument) {
    return Answer(reinterpret_cast<SC_FastFunction>(reinterpret_cast<void (*)()>(row.ml_meth)), argument);
}

}  // namespace

TEST(WrapperResults, ACaughtHostFailureAnswersTheFallbackAndIsReportedWithItsErrorWord) {
    scriptorion_test::EnsurePython();
    SC_ResetConsoleText();
    EXPECT_EQ(Answer(kRefuse, PyLong_FromLong(1)), "-1");
    EXPECT_EQ(Answer(kRefuseCommand, PyLong_FromLong(1)), "0");
    // Each report is one PrintException line on the console.
    SC_PendingLines console = SC_PeekPendingLines(SC_Console::Print);
    EXPECT_EQ(std::vector<std::string>(console.lines.begin(), console.lines.end()),
              (std::vector<std::string>{"Module - SC_ResultTest, Function - Refuse, Error = Parameter Error",
                                        "Module - SC_ResultTest, Function - RefuseCommand, Error = Function Error"}));
}

TEST(WrapperResults, TextsTheHostReturnsArriveAsTextsAndANullTextAsEmpty) {
    scriptorion_test::EnsurePython();
    EXPECT_EQ(Answer(kNamed, PyLong_FromLong(1)), "'named'");
    EXPECT_EQ(Answer(kNamed, PyLong_FromLong(0)), "''");
}

TEST(WrapperResults, RawTextsKeepTheirNuls) {
    scriptorion_test::EnsurePython();
    EXPECT_EQ(Answer(PY_RawLength, PyUnicode_FromStringAndSize("a\0b", 3)), "3");
    EXPECT_EQ(Answer(PY_RawLength, PyBytes_FromStringAndSize("\0\0", 2)), "2");
    EXPECT_EQ(Answer(PY_RawLength, PyLong_FromLong(1)), "<error>");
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
