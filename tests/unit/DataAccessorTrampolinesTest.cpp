// The data accessor trampolines as the host calls them: which callables are ever called, what each
// kind answers in every situation, and the lists setters hand on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataAccessorFamilies.h"
#include "DataAccessorTrampolines.h"
#include "TrampolineTestBase.h"


namespace {

// Fixture whose Script instances log each accessor call in `calls`, then raise their result if it
// is an exception and return it otherwise, so one class plays the well-behaved, the failing and
// the wrongly typed accessor. `plain` logs too, which would give away a call to a function that is
// no bound method.
class AccessorTrampolines : public scriptorion_test::TrampolineTestBase {
protected:
    void SetUp() override {
        SetUpWith("class Script:\n"
                  "    def __init__(self, result): self.result = result\n"
                  "    def accessor(self, *args):\n"
                  "        calls.append(args)\n"
                  "        if isinstance(self.result, BaseException): raise self.result\n"
                  "        return self.result\n"
                  "def plain(*args):\n"
                  "    calls.append(args)\n"
                  "    return 5\n");
    }
    // A registration whose twelve callables are all `callable`, recorded for `owner` (refCons 3, 4).
    SC_DataAccessorRegistration* Publish(PyObject* owner, PyObject* callable) {
        // The same six pointers serve both sides of Add, since the refCon tells the sides apart: a
        // logged 3 is a reader call, a 4 a writer call.
        PyObject* const all[6] = {callable, callable, callable, callable, callable, callable};
        SC_DataAccessorRegistration* r = table_->accessorBlocks.Add(all, all);
        r->dataRef = reinterpret_cast<void*>(0x100000010ull);
        for (const SC_AccessorFamily* family : kSC_AccessorFamilies) {
            const bool get = SC_IsGetSide(*family);
            table_->SetRow(*family, owner,
                           [&] {
                               SC_DataAccessorRow row = SC_MakeCallbackRow<SC_DataAccessorRow>(callable, get ? 3 : 4);
                               row.dataRef = r->dataRef;
                               row.accessors = get ? static_cast<const void*>(&r->get) : &r->set;
                               return row;
                           }(),
                           [](const SC_DataAccessorRow& a, const SC_DataAccessorRow& b) {
                               // Compares object identity, not Python equality: two bound methods
                               // fetched from one instance are equal in Python but are two objects
                               // here.
                               return a.callback.get() == b.callback.get();
                           });
        }
        return r;
    }
};

}  // namespace

TEST_F(AccessorTrampolines, OnlyABoundMethodOfItsEnabledOwnerIsEverCalled) {
    // The order is that of the columns in `expected`; kSituations comes last and so is the count,
    // 10, that sizes the array and ends the loop.
    enum Situation { kReturns, kRaises, kWrongType, kDisabled, kPlainFunction, kNone, kOtherScript, kStranger,
                     kCleared, kNotRunning, kSituations };
    struct Kind {
        const char* name;
        // Widening to double lets the int, float and double kinds share one table without losing a
        // digit. It is a std::function because the array kind captures `ints`.
        std::function<double(SC_DataAccessorRegistration*)> call;
        const char* returns;      // the accessor's result in kReturns
        // 0 means the call was turned away: owner disabled, callable not a bound method or bound
        // to an unrecorded instance, table cleared or absent. 1 is the answer when the accessor
        // raises or returns the wrong type, and when the method belongs to another recorded
        // script. Setters answer 1 on success too, whatever the accessor returns: in "set int" it
        // returns 0 and the answer is still 1.
        double expected[kSituations];
        const char* calledWith;   // the arguments of the one call in kReturns
    };
    int ints[2] = {0, 0};
    const std::vector<Kind> kinds = {
        {"get int", [](SC_DataAccessorRegistration* r) { return CallUserGetDatai_Callback(&r->get); }, "42",
         {42, 1, 1, 0, 0, 0, 1, 0, 0, 0}, "[(3,)]"},
        {"get float", [](SC_DataAccessorRegistration* r) { return CallUserGetDataf_Callback(&r->get); }, "2.5",
         {2.5, 1, 1, 0, 0, 0, 1, 0, 0, 0}, "[(3,)]"},
        {"get double", [](SC_DataAccessorRegistration* r) { return CallUserGetDatad_Callback(&r->get); }, "7",
         {7, 1, 1, 0, 0, 0, 1, 0, 0, 0}, "[(3,)]"},
        {"get int array", [&](SC_DataAccessorRegistration* r) { return CallUserGetDatavi_Callback(&r->get, ints, 1, 2); },
         "2", {2, 1, 1, 0, 0, 0, 1, 0, 0, 0}, "[(3, [], 1, 2)]"},
        {"set double", [](SC_DataAccessorRegistration* r) { return CallUserSetDatad_Callback(&r->set, 0.5); }, "None",
         {1, 1, 1, 0, 0, 0, 1, 0, 0, 0}, "[(4, 0.5)]"},
        {"set int", [](SC_DataAccessorRegistration* r) { return CallUserSetDatai_Callback(&r->set, -9); }, "0",
         {1, 1, 1, 0, 0, 0, 1, 0, 0, 0}, "[(4, -9)]"},
    };
    for (const Kind& kind : kinds) {
        for (int s = 0; s < kSituations; ++s) {
            SCOPED_TRACE(std::string(kind.name) + " situation " + std::to_string(s));
            RenewTable();  // each situation gets a table of its own
            // Only the owner's result varies; `other` would return a good value, so for "get int"
            // in kOtherScript an answer of 42 instead of 1 would show that the wrong script's
            // method had run.
            std::string result = s == kRaises ? "RuntimeError('x')" : s == kWrongType ? "'text'" : kind.returns;
            PyObject* owner = Eval("Script(" + result + ")");
            PyObject* other = Eval("Script(" + std::string(kind.returns) + ")");
            table_->AddScriptId(owner, "SC_owner");
            table_->AddScriptId(other, "SC_other");
            // Each arm yields a reference of its own, released below. In kStranger the bound
            // method alone keeps its instance alive, and that instance is never added to the
            // table.
            PyObject* callable = s == kPlainFunction ? Eval("plain")
                                 : s == kNone      ? Eval("None")
                                 : s == kOtherScript ? PyObject_GetAttrString(other, "accessor")
                                 : s == kStranger  ? Eval("Script(1).accessor")
                                                   : PyObject_GetAttrString(owner, "accessor");
            // Published while all is well; the state changes only afterwards, as the host can
            // still call with a block after its script is disabled, the table cleared or the
            // scripts stopped.
            SC_DataAccessorRegistration* r = Publish(owner, callable);
            if (s == kDisabled) table_->SetScriptEnabledStatus(owner, 0);
            if (s == kCleared) table_->ClearScriptTable();
            if (s == kNotRunning) SCTestTable = nullptr;
            EXPECT_EQ(kind.call(r), kind.expected[s]);
            std::string calls = Calls();
            // kRaises and kWrongType take neither branch: the accessor may run there, and only the
            // answer is checked. kOtherScript is named apart because it answers 1 without a call.
            if (s == kReturns) {
                EXPECT_EQ(calls, kind.calledWith);
            } else if (kind.expected[s] == 0 || s == kOtherScript) {
                EXPECT_EQ(calls, "[]");
            }
            SCTestTable = table_;
            Py_DECREF(callable);
            Py_DECREF(owner);
            Py_DECREF(other);
        }
    }
    RenewTable();
    EXPECT_EQ(CallUserGetDatai_Callback(nullptr), 0);
}

TEST_F(AccessorTrampolines, SettersHandTheHostsValuesOnAsAList) {
    PyObject* owner = Eval("Script(None)");
    table_->AddScriptId(owner, "SC_owner");
    PyObject* callable = PyObject_GetAttrString(owner, "accessor");
    SC_DataAccessorRegistration* r = Publish(owner, callable);
    int ints[3] = {1, -2, 3};
    float floats[2] = {0.25f, -1.5f};
    // Bytes are handed on as signed numbers: 'A' becomes 65, -1 stays -1, and a 0 is an item like
    // any other, not an end.
    signed char bytes[3] = {'A', -1, 0};
    // The offset is passed on as a number only: with offset 4 the list still holds ints[0] to
    // ints[2], count items from the start of the host's array.
    CallUserSetDatavi_Callback(&r->set, ints, 4, 3);
    CallUserSetDatavf_Callback(&r->set, floats, 0, 2);
    CallUserSetDatab_Callback(&r->set, bytes, 2, 3);
    // A null array becomes None even though the count is 3, while a real array with a negative
    // count becomes an empty list.
    CallUserSetDatavi_Callback(&r->set, nullptr, 0, 3);
    CallUserSetDatavf_Callback(&r->set, floats, 0, -1);
    EXPECT_EQ(Calls(), "[(4, [1, -2, 3], 4, 3), (4, [0.25, -1.5], 0, 2), (4, [65, -1, 0], 2, 3), (4, None, 0, 3), "
                       "(4, [], 0, -1)]");
    // A size query hands None and passes the answer on unchanged.
    PyObject* sizer = Eval("Script(123)");
    table_->AddScriptId(sizer, "SC_sizer");
    PyObject* sizerCallable = PyObject_GetAttrString(sizer, "accessor");
    SC_DataAccessorRegistration* s = Publish(sizer, sizerCallable);
    EXPECT_EQ(CallUserGetDatavf_Callback(&s->get, nullptr, 0, 0), 123);
    EXPECT_EQ(CallUserGetDatab_Callback(&s->get, nullptr, 0, 0), 123);
    EXPECT_EQ(Calls(), "[(3, None, 0, 0), (3, None, 0, 0)]");
    Py_DECREF(sizerCallable);
    Py_DECREF(sizer);
    Py_DECREF(callable);
    Py_DECREF(owner);
}

// This test's process never starts Python: every kind must answer without touching it.
TEST(AccessorTrampolinesWithoutPython, EveryKindAnswersZeroBeforeTheInterpreterExists) {
    // ASSERT, since the remaining checks say nothing once an interpreter runs. This is a plain
    // TEST because the fixture's SetUp runs Python code.
    ASSERT_FALSE(Py_IsInitialized());
    _DataAccessorGetCallbacks get;
    _DataAccessorSetCallbacks set;
    // Filled with 9 so that a getter writing to the start of its array would show in the sum
    // below: 9 + 9 + 9 = 27.
    int ints[2] = {9, 9};
    float floats[2] = {9, 9};
    char bytes[2] = {9, 9};
    EXPECT_EQ(CallUserGetDatai_Callback(&get), 0);
    EXPECT_EQ(CallUserGetDataf_Callback(&get), 0.0f);
    EXPECT_EQ(CallUserGetDatad_Callback(&get), 0.0);
    EXPECT_EQ(CallUserGetDatavi_Callback(&get, ints, 0, 2), 0);
    EXPECT_EQ(CallUserGetDatavf_Callback(&get, floats, 0, 2), 0);
    EXPECT_EQ(CallUserGetDatab_Callback(&get, bytes, 0, 2), 0);
    EXPECT_EQ(CallUserSetDatai_Callback(&set, 1), 0);
    EXPECT_EQ(CallUserSetDataf_Callback(&set, 1), 0);
    EXPECT_EQ(CallUserSetDatad_Callback(&set, 1), 0);
    EXPECT_EQ(CallUserSetDatavi_Callback(&set, ints, 0, 2), 0);
    EXPECT_EQ(CallUserSetDatavf_Callback(&set, floats, 0, 2), 0);
    EXPECT_EQ(CallUserSetDatab_Callback(&set, bytes, 0, 2), 0);
    EXPECT_EQ(ints[0] + floats[0] + bytes[0], 27);
}

// Copying a float array back runs no script code: an int whose __float__ empties the list must not
// leave the copy reading items that are gone.
TEST_F(AccessorTrampolines, FloatCopyBackRunsNoScriptCodeWhileItWalksTheList) {
    // `kept` is the very list the trampoline copies from, so clearing it in __float__ would pull
    // the items away in mid-copy. Emptying is an int subclass, whose value can be read without
    // calling __float__.
    Run("class Emptying(int):\n"
        "    def __float__(self):\n"
        "        kept.clear()\n"
        "        return -1.0\n"
        "class Filler:\n"
        "    def accessor(self, refCon, values, offset, count):\n"
        "        global kept\n"
        "        kept = values\n"
        "        values.extend([Emptying(1), Emptying(2), 3.5])\n"
        "        return 3\n");
    PyObject* owner = Eval("Filler()");
    table_->AddScriptId(owner, "SC_owner");
    PyObject* callable = PyObject_GetAttrString(owner, "accessor");
    SC_DataAccessorRegistration* r = Publish(owner, callable);
    float floats[4] = {9, 9, 9, 9};
    EXPECT_EQ(CallUserGetDatavf_Callback(&r->get, floats, 0, 4), 3);
    // 1 and 2 are the ints' own values; -1 would mean __float__ had run. The list has three items
    // for a count of 4, so the last element keeps its 9.
    EXPECT_EQ(std::vector<float>(floats, floats + 4), (std::vector<float>{1, 2, 3.5f, 9}));
    Py_DECREF(callable);
    Py_DECREF(owner);
}

// A float array takes every item Python turns into a float, as a scalar reader does; an item whose
// __float__ changes the list ends the copy at the list's new length (even when the list held the
// last reference to that item), and a text stops it.
TEST_F(AccessorTrampolines, FloatCopyBackTakesWhatPythonTurnsIntoAFloat) {
    Run("from fractions import Fraction\n"
        "from decimal import Decimal\n"
        "class Floaty:\n"
        "    def __float__(self):\n"
        "        return 7.0\n"
        "class Shrinking:\n"
        "    def __float__(self):\n"
        "        del kept[1:]\n"
        "        return 4.0\n"
        "class Clearing:\n"
        "    def __float__(self):\n"
        "        kept.clear()\n"
        "        return 6.0\n"
        "class Filler:\n"
        "    def __init__(self, items):\n"
        "        self.items = items\n"
        "    def accessor(self, refCon, values, offset, count):\n"
        "        global kept\n"
        "        kept = values\n"
        "        values.extend(self.items)\n"
        "        self.items = []  # the list holds the only references now\n"
        "        return len(values)\n");
    struct Case {
        const char* items;
        // All five array elements, with 9 where the copy wrote nothing. Shrinking leaves one item,
        // so its 4 is stored and the copy ends; Clearing leaves none, yet its 6 is stored too, as
        // the value of an item already being converted still counts. After 'x' even the valid 3.0
        // is not copied.
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"[Fraction(1, 2), Decimal('0.25'), Floaty(), True, 5]", {0.5f, 0.25f, 7, 1, 5}},
        {"[1.5, 'x', 3.0, 4.0, 5.0]", {1.5f, 9, 9, 9, 9}},
        {"[Shrinking(), 2.0, 3.0, 4.0, 5.0]", {4, 9, 9, 9, 9}},
        {"[Clearing(), 2.0, 3.0, 4.0, 5.0]", {6, 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        PyObject* owner = Eval(std::string("Filler(") + c.items + ")");
        table_->AddScriptId(owner, "SC_owner");
        PyObject* callable = PyObject_GetAttrString(owner, "accessor");
        SC_DataAccessorRegistration* r = Publish(owner, callable);
        float floats[5] = {9, 9, 9, 9, 9};
        CallUserGetDatavf_Callback(&r->get, floats, 0, 5);
        EXPECT_EQ(std::vector<float>(floats, floats + 5), c.expected) << c.items;
        // Turning 'x' into a float raises in Python; that error must not stay pending, or it would
        // surface in unrelated Python code run later.
        EXPECT_FALSE(PyErr_Occurred());
        Py_DECREF(callable);
        Py_DECREF(owner);
    }
}
