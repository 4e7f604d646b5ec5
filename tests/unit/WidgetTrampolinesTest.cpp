// The widget trampolines as the host calls them: what they answer in every situation, the arguments
// the callable gets, and that each callable on a widget is reached through its own slot's trampoline.
#include <gtest/gtest.h>

#include <string>

#include "TrampolineTestBase.h"
#include "WidgetTrampolines.h"

namespace {

class WidgetTrampolines : public scriptorion_test::TrampolineTestBase {
protected:
    void SetUp() override {
        SetUpWith("class Script: pass\n"
                  "def recorder(result, name=''):\n"
                  "    def callback(*args):\n"
                  "        calls.append((name,) + args if name else args)\n"
                  "        if isinstance(result, BaseException): raise result\n"
                  "        return result\n"
                  "    return callback\n");
        script_ = Eval("Script()");
        table_->AddScriptId(script_, "SC_test");
    }
    void TearDown() override {
        Py_XDECREF(script_);
        TrampolineTestBase::TearDown();
    }
    PyObject* script_ = nullptr;
};

// Handles at or above 2^32, as the host hands them out.
XPWidgetID Widget(int n) { return reinterpret_cast<XPWidgetID>(0x100000000ull + 0x40ull * static_cast<unsigned>(n)); }

using Trampoline = int (*)(XPWidgetMessage, XPWidgetID, intptr_t, intptr_t);
// A custom widget's own trampoline (slot 0) and the first added one (slot 1).
struct SlotTrampoline {
    int slot;
    Trampoline trampoline;
};
const SlotTrampoline kBoth[] = {{1, SC_WidgetCallback}, {0, SC_CustomWidgetCallback}};

}  // namespace

TEST_F(WidgetTrampolines, AnswerTheCallablesIntOrTheirValueForEverySituation) {
    struct Case {
        const char* result;  // what the callable returns or raises
        bool disable;
        int expected;
        bool called;
    };
    const Case cases[] = {
        {"1", false, 1, true},
        {"0", false, 0, true},
        {"True", false, 1, true},
        {"RuntimeError('boom')", false, 1, true},  // printed, the host gets 1
        {"None", false, 1, true},                  // not an int: printed, 1
        {"2.5", false, 1, true},                   // floats are not ints
        {"1", true, 0, false},                     // disabled: 0 without Python
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const SlotTrampoline& each : kBoth) {
            SCOPED_TRACE(std::string(c.result) + (c.disable ? " disabled" : ""));
            PyObject* callable = Eval(std::string("recorder(") + c.result + ")");
            ASSERT_NE(callable, nullptr);
            XPWidgetID widget = Widget(++n);
            table_->SetWidgetCallback(script_, widget, callable, each.slot);
            table_->SetScriptEnabledStatus(script_, c.disable ? 0 : 1);
            EXPECT_EQ(each.trampoline(xpMsg_MouseDown, widget, 0, 0), c.expected);
            EXPECT_EQ(Calls() != "[]", c.called);
            EXPECT_FALSE(PyErr_Occurred());
            Py_DECREF(callable);
        }
    }
    table_->SetScriptEnabledStatus(script_, 1);
    // A widget without a row, and any widget while the plugin is not running, answer 0.
    EXPECT_EQ(SC_WidgetCallback(xpMsg_Paint, Widget(999), 0, 0), 0);
    SCTestTable = nullptr;
    EXPECT_EQ(SC_CustomWidgetCallback(xpMsg_Paint, Widget(1), 0, 0), 0);
    SCTestTable = table_;
    EXPECT_EQ(Calls(), "[]");
}

TEST_F(WidgetTrampolines, TheCallableGetsTheWidgetIdAndParametersAtFullWidth) {
    PyObject* callable = Eval("recorder(1)");
    table_->SetWidgetCallback(script_, Widget(1), callable);
    const intptr_t big = static_cast<intptr_t>(0x123456789abull);
    EXPECT_EQ(SC_CustomWidgetCallback(1400, Widget(1), big, -5), 1);
    EXPECT_EQ(Calls(), "[(1400, 4294967360, 1250999896491, -5)]");
    Py_DECREF(callable);
}

TEST_F(WidgetTrampolines, EachCallableOnAWidgetIsReachedThroughItsOwnSlotOnly) {
    PyObject* custom = Eval("recorder(1, 'custom')");
    PyObject* added = Eval("recorder(0, 'added')");
    PyObject* other = Eval("Script()");
    PyObject* theirs = Eval("recorder(0, 'theirs')");
    table_->SetWidgetCallback(script_, Widget(1), custom, 0);
    table_->SetWidgetCallback(script_, Widget(1), added, 1);
    table_->SetWidgetCallback(other, Widget(1), theirs, 2);  // another script's, on the same widget
    table_->SetWidgetCallback(script_, Widget(2), custom, 0);  // already attached: not recorded
    EXPECT_EQ(SC_WidgetCallback(xpMsg_Draw, Widget(1), 0, 0), 0);
    EXPECT_EQ(SC_CustomWidgetCallback(xpMsg_Draw, Widget(1), 0, 0), 1);
    EXPECT_EQ(SC_CustomWidgetCallback(xpMsg_Draw, Widget(2), 0, 0), 0);
    EXPECT_EQ(Calls(), "[('added', 4, 4294967360, 0, 0), ('custom', 4, 4294967360, 0, 0)]");
    // Slot 2's trampoline is the host's third function on the widget: only the host has it.
    EXPECT_EQ(table_->GetScriptIdFromWidgetCallback(theirs), other);
    // A destroy told to one slot's trampoline takes that slot's rows alone.
    table_->RemoveWidgetSlotRows(Widget(1), 1);
    EXPECT_EQ(SC_WidgetCallback(xpMsg_Draw, Widget(1), 0, 0), 0);
    EXPECT_EQ(SC_CustomWidgetCallback(xpMsg_Draw, Widget(1), 0, 0), 1);
    EXPECT_EQ(table_->GetScriptIdFromWidgetCallback(theirs), other);
    for (PyObject* o : {custom, added, other, theirs}) Py_DECREF(o);
}

TEST_F(WidgetTrampolines, ACallableMayDestroyItsOwnRowDuringTheCall) {
    // The callable removes its own row (as XPDestroyWidget does) and is the only one holding itself.
    Run("def make(table_remove):\n"
        "    def callback(*args):\n"
        "        calls.append(args[0]); table_remove()\n"
        "        return 0\n"
        "    return callback\n");
    static PyMethodDef removeRows{"remove",
                                  [](PyObject*, PyObject*) -> PyObject* {
                                      SCTestTable->RemoveAllWidgetCallbacks(Widget(1));
                                      Py_RETURN_NONE;
                                  },
                                  METH_NOARGS, nullptr};
    PyObject* remove = PyCFunction_New(&removeRows, nullptr);
    PyObject* callable = PyObject_CallFunctionObjArgs(PyDict_GetItemString(globals_, "make"), remove, nullptr);
    table_->SetWidgetCallback(script_, Widget(1), callable, 1);
    Py_DECREF(callable);  // the row holds the only reference
    EXPECT_EQ(SC_WidgetCallback(xpMsg_MouseUp, Widget(1), 0, 0), 0);
    EXPECT_EQ(SC_WidgetCallback(xpMsg_MouseUp, Widget(1), 0, 0), 0);  // the row is gone
    EXPECT_EQ(Calls(), "[10]");
    Py_DECREF(remove);
}
