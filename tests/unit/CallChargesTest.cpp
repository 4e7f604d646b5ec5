// Every call that reaches a script is charged to its script and kind exactly once, however the
// table changes between calls and during them (the counts wait in the call records the trampolines
// read, and go to the cost records when those are made again, when the table is cleared, and
// before the cost table is read).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "ScriptCost.h"
#include "TrampolineTestBase.h"
#include "WidgetTrampolines.h"
#include "WindowTrampolines.h"

namespace {

void* Handle(uintptr_t n) { return reinterpret_cast<void*>((uintptr_t{1} << 32) + n * 16); }

// Script "SC_<s>" has window Handle(s) (its draw and mouse click callables) and widget Handle(10 + s).
constexpr int kScripts = 3;

class CallCharges : public scriptorion_test::TrampolineTestBase {
protected:
    void SetUp() override {
        SC_ResetCosts();
        SetUpWith("class Script: pass\n"
                  "counts = {}\n"
                  "change = None\n"
                  "def counter(name):\n"
                  "    def callback(*args):\n"
                  "        counts[name] = counts.get(name, 0) + 1\n"
                  "        if change: change()\n"
                  "        return 0\n"
                  "    return callback\n");
        active_ = this;
        static PyMethodDef change{"change", Change, METH_NOARGS, nullptr};
        PyObject* function = PyCFunction_New(&change, nullptr);
        PyDict_SetItemString(globals_, "change", function);
        Py_DECREF(function);
        for (int s = 0; s < kScripts; ++s) {
            const std::string name = "SC_" + std::to_string(s);
            scripts_[s] = Eval("Script()");
            table_->AddScriptId(scripts_[s], name);
            Record(s);
        }
    }
    void TearDown() override {
        active_ = nullptr;
        for (PyObject*& script : scripts_) Py_CLEAR(script);
        TrampolineTestBase::TearDown();
    }

    PyObject* Counter(int s, const char* kind) {
        return Eval("counter('SC_" + std::to_string(s) + " " + kind + "')");
    }
    // The script's window and widget rows, with new callables.
    void Record(int s) {
        PyObject* draw = Counter(s, "window-draw");
        PyObject* mouse = Counter(s, "window-mouse");
        PyObject* widget = Counter(s, "widget");
        table_->SetWindowId(scripts_[s], Handle(s), draw, nullptr, mouse);
        table_->SetWidgetCallback(scripts_[s], Handle(10 + s), widget);
        Py_DECREF(draw);
        Py_DECREF(mouse);
        Py_DECREF(widget);
    }
    void Call(int s, int kind) {
        switch (kind) {
            case 0: SC_DrawWindowCallback(Handle(s), nullptr); break;
            case 1: SC_MouseClickCallback(Handle(s), 1, 2, 1, nullptr); break;
            default: CallUserCustomWidgetCallback(1, Handle(10 + s), 0, 0); break;
        }
    }
    // A change of the table: a script disabled or enabled, its rows removed or recorded again.
    void ChangeTable() {
        const int s = static_cast<int>(random_() % kScripts);
        switch (random_() % 3) {
            case 0: table_->SetScriptEnabledStatus(scripts_[s], !table_->GetScriptEnabledStatus(scripts_[s])); break;
            case 1:
                table_->RemoveWindowId(scripts_[s], Handle(s));
                table_->RemoveWidgetCallback(scripts_[s], Handle(10 + s));
                break;
            default: Record(s); break;
        }
    }
    // Called by every callable while it runs: now and then a nested call, or a change of the table.
    static PyObject* Change(PyObject*, PyObject*) {
        CallCharges& test = *active_;
        const unsigned roll = test.random_() % 8;
        if (roll == 0 && test.depth_ < 3) {
            ++test.depth_;
            test.Call(static_cast<int>(test.random_() % kScripts), static_cast<int>(test.random_() % 3));
            --test.depth_;
        } else if (roll == 1) {
            test.ChangeTable();
        }
        Py_RETURN_NONE;
    }

    // What reached the callables, by "SC_<s> <kind>".
    std::map<std::string, uint64_t> Reached() {
        std::map<std::string, uint64_t> reached;
        PyObject* counts = PyDict_GetItemString(globals_, "counts");
        PyObject *key, *value;
        Py_ssize_t at = 0;
        while (PyDict_Next(counts, &at, &key, &value))
            reached[PyUnicode_AsUTF8(key)] = static_cast<uint64_t>(PyLong_AsLong(value));
        return reached;
    }
    std::map<std::string, uint64_t> Charged() {
        std::map<std::string, uint64_t> charged;
        for (const SC_CostRow& row : SC_CostRows()) charged[row.script + " " + row.kind] = row.calls;
        return charged;
    }

    static CallCharges* active_;
    PyObject* scripts_[kScripts] = {};
    std::mt19937 random_{20261222};
    int depth_ = 0;
};
CallCharges* CallCharges::active_ = nullptr;

}  // namespace

TEST_F(CallCharges, EveryCallIsChargedOnceAcrossTableChangesBetweenAndDuringCalls) {
    for (int step = 0; step < 20000; ++step) {
        if (random_() % 16 == 0) ChangeTable();
        Call(static_cast<int>(random_() % kScripts), static_cast<int>(random_() % 3));
        if (step % 5000 == 4999) {
            EXPECT_EQ(Charged(), Reached()) << "read in the middle, at step " << step;
        }
    }
    const std::map<std::string, uint64_t> reached = Reached();
    EXPECT_EQ(reached.size(), size_t{3 * kScripts});  // every script and kind was reached
    EXPECT_EQ(Charged(), reached);
    // Cleared (as at every stop of the interpreter): the counts its records held are kept.
    table_->ClearScriptTable();
    EXPECT_EQ(Charged(), reached);
}
