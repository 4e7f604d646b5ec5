// The widget rows of the script table: the indexed lookups against a plain model of the rows over
// long random sequences, and the rules of recording, finding and removing that scripts rely on.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "FreshScriptTable.h"
#include "PythonForTests.h"
#include "WalkLookup.h"
#include "WidgetFamilies.h"

using scriptorion_test::EnsurePython;
using scriptorion_test::FreshScriptTable;

namespace {

// Owns one reference to each of a number of fresh lists and drops them at the end of the test.
// Empty lists compare equal in Python, but the table and the model go by pointer, so each list
// stands for a separate script, callable or object.
struct Objects {
    std::vector<PyObject*> items;
    explicit Objects(int count) {
        for (int i = 0; i < count; ++i) items.push_back(PyList_New(0));
    }
    ~Objects() {
        for (PyObject* item : items) Py_DECREF(item);
    }
    PyObject* operator[](size_t i) const { return items[i]; }
    size_t size() const { return items.size(); }
};

// Made-up handles, compared but never dereferenced here. They lie above 2^32, as Widget(1) is
// 0x100000040, so a handle cut to 32 bits would no longer match.
void* Widget(int n) { return reinterpret_cast<void*>(0x100000000ull + 0x40ull * static_cast<unsigned>(n)); }

// The rows as the plain algorithms keep them: records in table order, rows in order.
struct Model {
    struct Record {
        PyObject* script;
        std::vector<std::pair<void*, PyObject*>> callbacks, objects;
        // Runs parallel to callbacks: slots[i] belongs to callbacks[i], so both must grow and
        // shrink at the same index.
        std::vector<int> slots;  // of each callback row
    };
    std::vector<Record> records;
    // Not the number of rows: a row that comes with a new record is not counted, and clearing the
    // records leaves the value as it is.
    int counter = 0;

    // Two records can hold the same instance after a SetScriptId step; the first one answers here,
    // whereas the owner lookups take the last. The pointer may go stale once records grows.
    Record* find(PyObject* script) {
        for (Record& r : records)
            if (r.script == script) return &r;
        return nullptr;
    }
    void add(PyObject* script) {
        if (!find(script)) records.push_back({script, {}, {}, {}});
    }
    // Looks at the object only, not at the widget, which is what limits a callable to one row per
    // record.
    static bool holds(const std::vector<std::pair<void*, PyObject*>>& rows, PyObject* object) {
        for (auto& row : rows)
            if (row.second == object) return true;
        return false;
    }
    // With a record present, callable c for widget 1 adds a row and raises the counter; c again
    // for widget 2 is dropped. Without a record, one is appended holding the row, and the counter
    // stays.
    void setCallback(PyObject* script, void* widget, PyObject* callback, int slot) {
        Record* r = find(script);
        if (!r) return records.push_back({script, {{widget, callback}}, {}, {slot}});
        if (holds(r->callbacks, callback)) return;
        r->callbacks.push_back({widget, callback});
        r->slots.push_back(slot);
        ++counter;
    }
    void setObject(PyObject* script, void* widget, PyObject* object) {
        Record* r = find(script);
        if (!r) return records.push_back({script, {}, {{widget, object}}, {}});
        if (!holds(r->objects, object)) r->objects.push_back({widget, object});
    }
    // Removes the first row for the widget, and with a slot of 0 or more only a row of that slot.
    // A slot filter needs the slots vector; the default of -1 short-circuits before slots is read,
    // so the object rows can pass none.
    static bool eraseFirst(std::vector<std::pair<void*, PyObject*>>& rows, void* widget,
                           std::vector<int>* slots = nullptr, int slot = -1) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].first == widget && (slot < 0 || (*slots)[i] == slot)) {
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
                if (slots) slots->erase(slots->begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    // Stops at zero because rows that came with a new record were never counted: removing such a
    // row at counter 0 must not give -1.
    void lower() { counter = counter - 1 > 0 ? counter - 1 : 0; }
    void removeCallback(PyObject* script, void* widget) {
        Record* r = find(script);
        if (r && eraseFirst(r->callbacks, widget, &r->slots)) lower();
    }
    void removeAllCallbacks(void* widget) {
        for (Record& r : records)
            while (eraseFirst(r.callbacks, widget, &r.slots)) lower();
    }
    void removeSlotRows(void* widget, int slot) {
        for (Record& r : records)
            while (eraseFirst(r.callbacks, widget, &r.slots, slot)) lower();
    }
    // The last record holding a row of the slot for the widget, and its first such row's callable.
    std::pair<Record*, PyObject*> slotOwner(void* widget, int slot) {
        std::pair<Record*, PyObject*> result{nullptr, nullptr};
        for (Record& r : records)
            for (size_t i = 0; i < r.callbacks.size(); ++i)
                if (r.callbacks[i].first == widget && r.slots[i] == slot) {
                    // The break leaves only the inner loop: the first matching row of a record
                    // counts, but a later record still replaces the result.
                    result = {&r, r.callbacks[i].second};
                    break;
                }
        return result;
    }
    // With destroyChildren set, the widget is ignored and the script's whole object list goes;
    // otherwise just the first row for the widget does.
    void removeObject(PyObject* script, void* widget, int destroyChildren) {
        Record* r = find(script);
        if (!r) return;
        if (destroyChildren) r->objects.clear();
        else eraseFirst(r->objects, widget);
    }
    static PyObject* first(const std::vector<std::pair<void*, PyObject*>>& rows, void* widget) {
        for (auto& row : rows)
            if (row.first == widget) return row.second;
        return nullptr;
    }
    // Returns the record, not its script, because a record whose instance was set to null can
    // still own the widget.
    Record* ownerRecord(void* widget) {
        Record* result = nullptr;
        for (Record& r : records)
            if (first(r.callbacks, widget)) result = &r;
        return result;
    }
    PyObject* owner(void* widget) {
        Record* r = ownerRecord(widget);
        return r ? r->script : nullptr;
    }
    PyObject* ownerOfCallable(PyObject* callback) {
        PyObject* result = nullptr;
        for (Record& r : records)
            if (holds(r.callbacks, callback)) result = r.script;
        return result;
    }
};

}  // namespace

// Applies 8000 random operations to the table and to the model alike, and after each one compares
// the counter, the number of records and the answers for the widgets, slots, scripts and callables
// in use. The small pools make shared widgets, repeated callables and removals of missing rows
// frequent, which is where an index can drift from the rows.
TEST(WidgetRegistrations, IndexedLookupsAnswerAsThePlainRowsOverRandomSequences) {
    EnsurePython();
    FreshScriptTable table;
    Model model;
    Objects scripts(6);    // 0-3 are loaded scripts; 4 and 5 get records only through registrations
    Objects callables(5);  // shared by every script, as are the widgets
    // The seed is fixed and the modulo below replaces the standard distributions, whose results
    // may differ between libraries, so a failing step number can be reproduced.
    std::mt19937 random(20261222u);
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
    constexpr int kWidgets = 6;
    constexpr size_t kSlots = 3;  // trampolines of the widget's chain; several rows of a record share one
    for (int step = 0; step < 8000; ++step) {
        PyObject* script = scripts[pick(scripts.size())];
        PyObject* callable = callables[pick(callables.size())];
        void* widget = Widget(static_cast<int>(pick(kWidgets)));
        const int what = static_cast<int>(random() % 100);
        if (what < 30) {
            const int slot = static_cast<int>(pick(kSlots));
            table.SetWidgetCallback(script, widget, callable, slot);
            model.setCallback(script, widget, callable, slot);
        } else if (what < 34) {
            // Two records may come to hold one instance, or none: each keeps its rows.
            const int index = static_cast<int>(pick(model.records.size() + 1));
            PyObject* instance = random() % 5 == 0 ? nullptr : script;
            table.SetScriptId(index, instance);
            // The index can be one past the end, which the table ignores, so the model must skip
            // it too; with no records, index 0 is already outside.
            if (index < static_cast<int>(model.records.size())) model.records[static_cast<size_t>(index)].script = instance;
        } else if (what < 38) {
            const int slot = static_cast<int>(pick(kSlots));
            table.RemoveWidgetSlotRows(widget, slot);
            model.removeSlotRows(widget, slot);
        } else if (what < 50) {
            table.RemoveWidgetCallback(script, widget);
            model.removeCallback(script, widget);
        } else if (what < 55) {
            table.RemoveAllWidgetCallbacks(widget);
            model.removeAllCallbacks(widget);
        } else if (what < 75) {
            table.SetWidgetObject(script, widget, callable);
            model.setObject(script, widget, callable);
        } else if (what < 90) {
            const int destroyChildren = random() % 4 == 0 ? 1 : 0;
            table.RemoveWidgetObject(script, widget, destroyChildren);
            model.removeObject(script, widget, destroyChildren);
        } else if (what < 92) {
            table.ClearScriptTable();
            model.records.clear();  // the counter keeps its value
        } else {
            PyObject* loaded = scripts[pick(4)];
            table.AddScriptId(loaded, "SC_script");
            model.add(loaded);
        }
        ASSERT_EQ(table.GetNumberOfWidgetScriptUsers(), model.counter) << "step " << step;
        ASSERT_EQ(table.GetScriptTableSize(), static_cast<int>(model.records.size())) << "step " << step;
        for (int w = 0; w < kWidgets; ++w) {
            void* id = Widget(w);
            // One owner is asked for in several ways: through the table's lookup, from the model,
            // through SC_WalkLookup and through FindWidgetTarget. Null is also right when the
            // owning record has a null instance.
            PyObject* owner = table.GetScriptIdFromWidgetId(id);
            ASSERT_EQ(owner, model.owner(id)) << "step " << step << " widget " << w;
            ASSERT_EQ(owner, SC_WalkLookup(table, SC_WidgetFamily, static_cast<const void*>(id)));
            const _WidgetCallbackTable* row = nullptr;
            const _SC_ScriptEntry* target = table.FindWidgetTarget(id, &row);
            ASSERT_EQ(target ? target->scriptId.get() : nullptr, owner);
            if (owner) {
                ASSERT_EQ(row->callback.get(), model.first(model.ownerRecord(id)->callbacks, id));
            }
            for (int slot = 0; slot < static_cast<int>(kSlots); ++slot) {
                const auto [holder, callback] = model.slotOwner(id, slot);
                const SC_CallRecord& call = table.FindWidgetCall(id, slot);
                ASSERT_EQ(call.owner, holder ? holder->script : nullptr) << "step " << step << " slot " << slot;
                if (call.owner) {
                    ASSERT_EQ(call.callable, callback) << "step " << step << " slot " << slot;
                }
            }
            for (size_t s = 0; s < scripts.size(); ++s) {
                // Per-script lookups use the first record with the instance, and their misses
                // differ: null for a callback, Py_None for an object.
                Model::Record* record = model.find(scripts[s]);
                PyObject* callback = record ? Model::first(record->callbacks, id) : nullptr;
                ASSERT_EQ(table.GetCallbackFromWidgetId(id, scripts[s]), callback) << "step " << step;
                PyObject* object = record ? Model::first(record->objects, id) : nullptr;
                ASSERT_EQ(table.GetWidgetObjectFromWidgetId(id, scripts[s]), object ? object : Py_None)
                    << "step " << step;
            }
        }
        for (size_t c = 0; c < callables.size(); ++c)
            ASSERT_EQ(table.GetScriptIdFromWidgetCallback(callables[c]), model.ownerOfCallable(callables[c]))
                << "step " << step << " callable " << c;
    }
}

TEST(WidgetRegistrations, ACallableIsAttachedOncePerScriptAndTheFirstRowForAWidgetWins) {
    EnsurePython();
    FreshScriptTable table;
    Objects o(6);
    PyObject *script = o[0], *other = o[1], *first = o[2], *second = o[3];
    table.AddScriptId(script, "SC_a");
    table.SetWidgetCallback(script, Widget(1), first);
    table.SetWidgetCallback(script, Widget(2), first);  // same callable, second widget: not recorded
    EXPECT_EQ(table.GetScriptIdFromWidgetId(Widget(2)), nullptr);
    table.SetWidgetCallback(script, Widget(1), second);  // a second callable for the same widget
    EXPECT_EQ(table.GetCallbackFromWidgetId(Widget(1), script), first);
    // Both rows were added to an existing record, so both count; the refused one for widget 2 did
    // not.
    EXPECT_EQ(table.GetNumberOfWidgetScriptUsers(), 2);

    // A script without a record gets one holding only this row; the counter does not move.
    table.SetWidgetCallback(other, Widget(1), second);
    EXPECT_EQ(table.GetScriptTableSize(), 2);
    EXPECT_EQ(table.GetNumberOfWidgetScriptUsers(), 2);
    EXPECT_EQ(table.GetScriptIdFromWidgetId(Widget(1)), other);  // the later record owns it
    EXPECT_EQ(table.GetScriptIdFromWidgetCallback(first), script);

    // The widget is destroyed: every row for it goes, whoever holds it.
    table.RemoveAllWidgetCallbacks(Widget(1));
    EXPECT_EQ(table.GetScriptIdFromWidgetId(Widget(1)), nullptr);
    EXPECT_EQ(table.GetCallbackFromWidgetId(Widget(1), script), nullptr);
    // Three rows went but two had been counted, so the counter ran 2, 1, 0 and then stayed at 0.
    EXPECT_EQ(table.GetNumberOfWidgetScriptUsers(), 0);
    table.RemoveWidgetCallback(script, Widget(1));  // nothing left: the counter stays at 0
    EXPECT_EQ(table.GetNumberOfWidgetScriptUsers(), 0);
}

TEST(WidgetRegistrations, ObjectsAreFoundPerScriptAndDestroyChildrenEmptiesOnlyTheCallersList) {
    EnsurePython();
    FreshScriptTable table;
    Objects o(5);
    PyObject *a = o[0], *b = o[1], *x = o[2], *y = o[3], *z = o[4];
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(1), a), Py_None);
    table.SetWidgetObject(a, Widget(1), x);
    table.SetWidgetObject(a, Widget(1), y);  // a second object for the widget is kept, never found
    table.SetWidgetObject(a, Widget(2), x);  // the same object again: not recorded
    table.SetWidgetObject(a, Widget(3), z);
    table.SetWidgetObject(b, Widget(1), z);
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(1), a), x);
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(2), a), Py_None);
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(1), b), z);

    table.RemoveWidgetObject(a, Widget(1), 0);  // only the first row of that widget
    // Rows keep their order, so with x gone the second object becomes the first row and is found
    // at last.
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(1), a), y);
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(3), a), z);
    // Widget(9) has no row, which shows the widget plays no part once destroyChildren is set.
    table.RemoveWidgetObject(a, Widget(9), 1);  // any widget: all of a's objects go
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(1), a), Py_None);
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(3), a), Py_None);
    EXPECT_EQ(table.GetWidgetObjectFromWidgetId(Widget(1), b), z);
}

TEST(WidgetRegistrations, RowsHoldTheirCallablesAndObjectsUntilRemovedOrCleared) {
    EnsurePython();
    FreshScriptTable table;
    Objects o(1);
    PyObject* callable = PyList_New(0);
    PyObject* object = PyList_New(0);
    const Py_ssize_t before = Py_REFCNT(callable);
    table.SetWidgetCallback(o[0], Widget(1), callable);
    // The same list stands as a callable here and as an object below; the two rows hold a
    // reference each, hence before + 2.
    table.SetWidgetCallback(o[0], Widget(2), object);
    table.SetWidgetObject(o[0], Widget(1), object);
    EXPECT_EQ(Py_REFCNT(callable), before + 1);
    EXPECT_EQ(Py_REFCNT(object), before + 2);
    table.RemoveWidgetCallback(o[0], Widget(1));
    table.RemoveWidgetObject(o[0], Widget(1), 0);
    EXPECT_EQ(Py_REFCNT(callable), before);
    EXPECT_EQ(Py_REFCNT(object), before + 1);
    // Rows removed by callable: the index by callable forgets the callable too.
    EXPECT_EQ(table.GetScriptIdFromWidgetCallback(callable), nullptr);
    table.ClearScriptTable();
    EXPECT_EQ(Py_REFCNT(object), before);
    Py_DECREF(callable);
    Py_DECREF(object);
}

namespace {

// A release that re-enters the table: a dying callable's finalizer records a row for another widget
// and removes a row of the widget whose rows are being removed.
FreshScriptTable* gReentered = nullptr;
// The finalizer calls its hook without arguments, so the hook reaches the table and the scripts
// through these globals. They must be set before a removal can run it.
PyObject *gReenteringScript = nullptr, *gOtherScript = nullptr;
// Runs inside the removal under test. Its new row goes to the other script in slot 1 of widget 2,
// and its removal takes a row of the very widget the outer call may be working through, so
// positions or pointers held across a release could go stale.
PyObject* Reenter(PyObject*, PyObject*) {
    PyObject* fresh = PyList_New(0);
    gReentered->SetWidgetCallback(gOtherScript, Widget(2), fresh, 1);
    Py_DECREF(fresh);
    gReentered->RemoveWidgetCallback(gReenteringScript, Widget(1));
    Py_RETURN_NONE;
}
// Has static storage because a function object keeps a pointer to its definition.
PyMethodDef kReenter{"reenter", Reenter, METH_NOARGS, nullptr};

// The owner and callable of a widget's slot as the plain rows say.
std::pair<PyObject*, PyObject*> WalkSlot(const SC_ScriptTable& table, void* widget, int slot) {
    std::pair<PyObject*, PyObject*> found{nullptr, nullptr};
    for (const _SC_ScriptEntry& entry : table.Records())
        for (const _WidgetCallbackTable& row : entry.widgetCallbacks)
            if (row.widgetId == widget && row.slot == slot) {
                found = {entry.scriptId.get(), row.callback.get()};
                break;
            }
    return found;
}

}  // namespace

TEST(WidgetRegistrations, ARemovalWhoseReleaseReentersTheTableLeavesEveryLookupAsThePlainRows) {
    EnsurePython();
    PyObject* globals = PyDict_New();
    PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    PyObject* hook = PyCFunction_New(&kReenter, nullptr);
    PyDict_SetItemString(globals, "reenter", hook);
    Py_DECREF(hook);
    PyObject* defined = PyRun_String("class Dying:\n"
                                     "    def __call__(self, *args): return 0\n"
                                     "    def __del__(self): reenter()\n",
                                     Py_file_input, globals, globals);
    ASSERT_NE(defined, nullptr);
    Py_DECREF(defined);
    // Each entry removes through a different call, and each of them must release the dying
    // callable while it works. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Case {
        const char* what;
        void (*remove)(SC_ScriptTable&, PyObject* script);
    } cases[] = {
        {"one row", [](SC_ScriptTable& t, PyObject* s) { t.RemoveWidgetCallback(s, Widget(1)); }},
        {"the widget's rows", [](SC_ScriptTable& t, PyObject*) { t.RemoveAllWidgetCallbacks(Widget(1)); }},
        {"a slot's rows", [](SC_ScriptTable& t, PyObject*) { t.RemoveWidgetSlotRows(Widget(1), 1); }},
        {"the table", [](SC_ScriptTable& t, PyObject*) { t.ClearScriptTable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshScriptTable table;
        Objects o(4);
        gReentered = &table;
        gReenteringScript = o[0];
        gOtherScript = o[1];
        table.AddScriptId(o[0], "SC_a");
        table.AddScriptId(o[1], "SC_b");
        PyObject* dying = PyRun_String("Dying()", Py_eval_input, globals, globals);
        ASSERT_NE(dying, nullptr);
        table.SetWidgetCallback(o[0], Widget(1), dying, 1);  // first: the one a removal takes first
        Py_DECREF(dying);                                     // the row holds it alone
        // Three more rows for the widget: another in slot 1, one in slot 2, and one in slot 1 of
        // the other script, so a nested removal can change rows that the outer one still has to
        // visit or keep.
        table.SetWidgetCallback(o[0], Widget(1), o[2], 1);
        table.SetWidgetCallback(o[0], Widget(1), o[3], 2);
        table.SetWidgetCallback(o[1], Widget(1), o[2], 1);
        // The dying row is released in here, so the finalizer changes the table midway through the
        // call. Even when the whole table is cleared, the row it records for the other script must
        // still be there afterwards.
        c.remove(table, o[0]);
        for (int w = 1; w <= 2; ++w) {
            // Expected answers come from the rows that are left, not from fixed values, so the
            // check holds whichever row the nested removal took.
            ASSERT_EQ(table.GetScriptIdFromWidgetId(Widget(w)), SC_WalkLookup(table, SC_WidgetFamily, Widget(w))) << w;
            for (int slot = 1; slot <= 2; ++slot) {
                const SC_CallRecord& call = table.FindWidgetCall(Widget(w), slot);
                const auto [owner, callable] = WalkSlot(table, Widget(w), slot);
                ASSERT_EQ(call.owner, owner) << w << " " << slot;
                if (owner) {
                    ASSERT_EQ(call.callable, callable) << w << " " << slot;
                }
            }
        }
        // The finalizer ran, and its own row is where the plain rows say.
        EXPECT_EQ(WalkSlot(table, Widget(2), 1).first, o[1]);
    }
    // The last table ended with the loop, so the pointer must not outlive it.
    gReentered = nullptr;
    Py_DECREF(globals);
}
