// The eight callback families of the script table: the indexed lookups against the plain walk over
// long random sequences, and the counter rules of every family's entry points.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FreshScriptTable.h"
#include "PythonForTests.h"
#include "ScriptorionClass.h"
#include "WalkLookup.h"

using scriptorion_test::EnsurePython;
using scriptorion_test::FreshScriptTable;

namespace {

// One family seen through its public entry points, plus the plain walk over its rows.
struct FamilyOps {
    const char* name;
    std::function<void(SC_ScriptTable&, PyObject* script, PyObject* callback, intptr_t refCon, void* id)> set;
    std::function<PyObject*(const SC_ScriptTable&, PyObject* callback, intptr_t* refConOut)> lookup;
    // Removes by callback, or by id for hot keys and menus; every row of the script for removeAll.
    std::function<void(SC_ScriptTable&, PyObject* script, PyObject* callback, void* id)> remove;
    std::function<PyObject*(const SC_ScriptTable&, PyObject* callback, intptr_t* refConOut)> walk;
    // The trampolines' call record for the callback, found by the token the host holds for it.
    std::function<const SC_CallRecord&(const SC_ScriptTable&, PyObject* callback)> record;
    int (SC_ScriptTable::*counter)() const;
    bool removeAll;
    bool removeById;
    // The record the walk finds the owner in (two records may hold one instance).
    std::function<const _SC_ScriptEntry*(const SC_ScriptTable&, PyObject* callback)> owningRecord;
};

template <class Row>
std::function<const _SC_ScriptEntry*(const SC_ScriptTable&, PyObject*)> OwningRecord(const SC_RowFamily<Row>& family) {
    return [&family](const SC_ScriptTable& table, PyObject* callback) {
        const _SC_ScriptEntry* found = nullptr;
        for (const _SC_ScriptEntry& entry : table.Records())
            for (const Row& row : entry.*family.list)
                if (row.callback.get() == callback) found = &entry;
        return found;
    };
}

template <class Row>
std::function<const SC_CallRecord&(const SC_ScriptTable&, PyObject*)> Record(const SC_RowFamily<Row>& family) {
    return [&family](const SC_ScriptTable& table, PyObject* callback) -> const SC_CallRecord& {
        return table.TokenCall(family, SC_HoldHostToken(family.id, callback));
    };
}

template <class Row>
std::function<PyObject*(const SC_ScriptTable&, PyObject*, intptr_t*)> Walk(const SC_RowFamily<Row>& family) {
    return [&family](const SC_ScriptTable& table, PyObject* callback, intptr_t* refConOut) {
        const Row* row = nullptr;
        PyObject* owner = SC_WalkLookup(table, family, callback, &row);
        if (owner) *refConOut = row->refCon;
        return owner;
    };
}

#define SIMPLE_FAMILY(Kind, family)                                                                            \
    FamilyOps {                                                                                                \
        #Kind,                                                                                                 \
            [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void*) { t.Set##Kind##Callback(s, c, r); }, \
            [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFrom##Kind##Callback(c, r); }, \
            [](SC_ScriptTable& t, PyObject* s, PyObject* c, void*) { t.Remove##Kind##Callback(s, c); }, Walk(family), \
            Record(family), &SC_ScriptTable::GetNumberOf##Kind##ScriptUsers, false, false, OwningRecord(family)                 \
    }

std::vector<FamilyOps> AllFamilies() {
    return {
        SIMPLE_FAMILY(FlightLoop, SC_FlightLoopFamily),
        SIMPLE_FAMILY(Draw, SC_DrawFamily),
        SIMPLE_FAMILY(KeySniffer, SC_KeySnifferFamily),
        SIMPLE_FAMILY(SharedData, SC_SharedDataFamily),
        {"HotKey",
         [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void* id) { t.SetHotKeyCallback(s, id, c, r); },
         [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFromHotKeyCallback(c, r); },
         [](SC_ScriptTable& t, PyObject* s, PyObject*, void* id) { t.RemoveHotKeyCallback(s, id); },
         Walk(SC_HotKeyFamily), Record(SC_HotKeyFamily), &SC_ScriptTable::GetNumberOfHotKeyScriptUsers, false, true,
         OwningRecord(SC_HotKeyFamily)},
        {"Menu",
         [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void* id) { t.SetMenuCallback(s, id, c, r); },
         [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFromMenuCallback(c, r); },
         [](SC_ScriptTable& t, PyObject* s, PyObject*, void* id) { t.RemoveMenuCallback(s, id); },
         Walk(SC_MenuFamily), Record(SC_MenuFamily), &SC_ScriptTable::GetNumberOfMenuScriptUsers, false, true,
         OwningRecord(SC_MenuFamily)},
        {"CameraControl",
         [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void*) { t.SetCameraControlCallback(s, c, r); },
         [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFromCameraControlCallback(c, r); },
         [](SC_ScriptTable& t, PyObject* s, PyObject*, void*) { t.RemoveCameraControlCallback(s); },
         Walk(SC_CameraControlFamily), Record(SC_CameraControlFamily), &SC_ScriptTable::GetNumberOfCameraControlScriptUsers, true, false,
         OwningRecord(SC_CameraControlFamily)},
        {"PlanesAvailable",
         [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void*) { t.SetPlanesAvailableCallback(s, c, r); },
         [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFromPlanesAvailableCallback(c, r); },
         [](SC_ScriptTable& t, PyObject* s, PyObject*, void*) { t.RemovePlanesAvailableCallback(s); },
         Walk(SC_PlanesAvailableFamily), Record(SC_PlanesAvailableFamily), &SC_ScriptTable::GetNumberOfPlanesAvailableScriptUsers, true, false,
         OwningRecord(SC_PlanesAvailableFamily)},
    };
}

// Python objects standing for script instances and callables, released at the end.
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

void* IdFor(size_t callableIndex, int generation) {
    return reinterpret_cast<void*>(0x100000000ull + 0x10 * (callableIndex + 1) + 0x1000 * generation);
}

}  // namespace

TEST(CallbackRegistrations, IndexedLookupsAnswerExactlyAsThePlainWalkOverRandomSequences) {
    EnsurePython();
    constexpr intptr_t kUntouched = -424242;
    for (const FamilyOps& family : AllFamilies()) {
        SCOPED_TRACE(family.name);
        FreshScriptTable table;
        Objects scripts(7);    // scripts 0-4 are loaded; 5 and 6 get records only through registrations
        Objects callables(6);  // shared by every script, so several records hold the same callable
        std::mt19937 random(20261222u + static_cast<unsigned>(std::string(family.name).size()));
        auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
        int generation = 0;
        std::vector<void*> ids;  // hot-key and menu ids handed out, so removals can name them
        for (int step = 0; step < 6000; ++step) {
            size_t s = pick(scripts.size());
            size_t c = pick(callables.size());
            int what = static_cast<int>(random() % 100);
            if (what < 45) {
                void* id = IdFor(c, generation++);
                ids.push_back(id);
                family.set(table, scripts[s], callables[c], static_cast<intptr_t>(random() % 2000) - 1000, id);
            } else if (what < 85) {
                void* id = ids.empty() ? nullptr : ids[pick(ids.size())];
                family.remove(table, scripts[s], callables[c], id);
            } else if (what < 87) {
                table.ClearScriptTable();
                ids.clear();
            } else if (what < 92) {
                table.SetScriptEnabledStatus(scripts[s], static_cast<int>(random() % 2));
            } else if (what < 95) {
                // Two records may come to hold one instance: each keeps its rows and enabled state.
                table.SetScriptId(static_cast<int>(pick(static_cast<size_t>(table.GetScriptTableSize()) + 1)), scripts[s]);
            } else {
                table.AddScriptId(scripts[pick(5)], "SC_script");
            }
            for (size_t k = 0; k < callables.size(); ++k) {
                intptr_t indexed = kUntouched, walked = kUntouched;
                PyObject* indexedOwner = family.lookup(table, callables[k], &indexed);
                PyObject* walkedOwner = family.walk(table, callables[k], &walked);
                ASSERT_EQ(indexedOwner, walkedOwner) << "step " << step << " callable " << k;
                ASSERT_EQ(indexed, walked) << "step " << step << " callable " << k;
                // The call record, asked twice (made, then kept), says what the walk says.
                for (int again = 0; again < 2; ++again) {
                    const SC_CallRecord& record = family.record(table, callables[k]);
                    ASSERT_EQ(record.owner, walkedOwner) << "step " << step << " callable " << k;
                    if (!walkedOwner) continue;
                    ASSERT_EQ(record.enabled, family.owningRecord(table, callables[k])->enabled != 0) << "step " << step;
                    ASSERT_EQ(record.callable, callables[k]) << "step " << step;
                    ASSERT_EQ(PyLong_AsSsize_t(record.boxedValue), walked) << "step " << step;
                }
            }
        }
    }
}

TEST(CallbackRegistrations, CountersRiseOnlyForExistingRecordsFallToZeroAndSurviveClearing) {
    EnsurePython();
    std::vector<FamilyOps> families = AllFamilies();
    for (const FamilyOps& family : families) {
        SCOPED_TRACE(family.name);
        FreshScriptTable table;
        Objects objects(5);
        PyObject *early = objects[0], *loaded = objects[1], *stranger = objects[2], *first = objects[3],
                 *second = objects[4];
        void* firstId = IdFor(1, 0);
        void* secondId = IdFor(2, 0);
        auto counter = [&] { return (table.*family.counter)(); };
        auto othersAtZero = [&] {
            for (const FamilyOps& other : families)
                if (other.counter != family.counter && (table.*other.counter)() != 0) return false;
            return true;
        };

        // A registration for an instance without a record appends one; the counter does not move.
        family.set(table, early, first, 11, firstId);
        EXPECT_EQ(table.GetScriptTableSize(), 1);
        EXPECT_EQ(counter(), 0);
        // Rows added to an existing record count once per callable; a repeat keeps the first refCon.
        table.AddScriptId(loaded, "SC_loaded");
        family.set(table, loaded, first, 21, firstId);
        family.set(table, loaded, first, 99, secondId);
        family.set(table, loaded, second, 22, secondId);
        EXPECT_EQ(counter(), 2);
        EXPECT_TRUE(othersAtZero());
        intptr_t refCon = 0;
        EXPECT_EQ(family.lookup(table, first, &refCon), loaded);  // the later record wins
        EXPECT_EQ(refCon, 21);

        // Removing what a script never recorded changes nothing.
        family.remove(table, stranger, first, firstId);
        if (!family.removeAll) family.remove(table, loaded, stranger, IdFor(9, 9));
        EXPECT_EQ(counter(), 2);

        if (family.removeAll) {
            // Every row of the script goes and the counter falls once, even when the list was empty.
            family.remove(table, loaded, nullptr, nullptr);
            EXPECT_EQ(counter(), 1);
            EXPECT_EQ(family.lookup(table, second, &refCon), nullptr);
            family.remove(table, loaded, nullptr, nullptr);
            EXPECT_EQ(counter(), 0);
        } else {
            family.remove(table, loaded, first, firstId);
            EXPECT_EQ(counter(), 1);
            refCon = 0;
            EXPECT_EQ(family.lookup(table, first, &refCon), early);  // the other script's row remains
            EXPECT_EQ(refCon, 11);
            EXPECT_EQ(family.lookup(table, second, &refCon), loaded);
            EXPECT_EQ(refCon, 22);
            family.remove(table, loaded, second, secondId);
            family.remove(table, early, first, firstId);  // the record made by registration counted nothing
            EXPECT_EQ(counter(), 0);
        }
        family.remove(table, early, first, firstId);
        EXPECT_EQ(counter(), 0);  // floored

        family.set(table, loaded, second, 5, secondId);
        family.set(table, early, second, 6, firstId);
        EXPECT_EQ(counter(), 2);
        table.ClearScriptTable();
        EXPECT_EQ(counter(), 2);
        EXPECT_EQ(family.lookup(table, second, &refCon), nullptr);
        EXPECT_TRUE(othersAtZero());
    }
}

TEST(CallbackRegistrations, RowsHoldTheirCallablesUntilRemovedOrCleared) {
    EnsurePython();
    FreshScriptTable table;
    Objects objects(2);
    PyObject* callable = PyList_New(0);
    Py_ssize_t before = Py_REFCNT(callable);
    table.SetFlightLoopCallback(objects[0], callable, 1);
    table.SetHotKeyCallback(objects[0], IdFor(0, 0), callable, 1);
    EXPECT_EQ(Py_REFCNT(callable), before + 2);
    table.RemoveFlightLoopCallback(objects[0], callable);
    EXPECT_EQ(Py_REFCNT(callable), before + 1);
    table.ClearScriptTable();
    EXPECT_EQ(Py_REFCNT(callable), before);
    Py_DECREF(callable);
}

TEST(CallbackRegistrations, MenuLookupsByReferenceValue) {
    EnsurePython();
    FreshScriptTable table;
    Objects objects(4);
    PyObject *a = objects[0], *b = objects[1], *handler = objects[2], *other = objects[3];
    table.AddScriptId(a, "SC_a");
    table.AddScriptId(b, "SC_b");
    table.SetMenuCallback(a, IdFor(0, 0), other, 7);
    table.SetMenuCallback(b, IdFor(1, 0), handler, reinterpret_cast<intptr_t>(b));
    EXPECT_EQ(table.GetScriptIdFromMenuRef(7), a);
    EXPECT_EQ(table.GetScriptIdFromMenuRef(reinterpret_cast<intptr_t>(b)), b);
    EXPECT_EQ(table.GetScriptIdFromMenuRef(8), nullptr);
    EXPECT_EQ(table.GetCallbackFromScriptId(b), handler);
    EXPECT_EQ(table.GetCallbackFromScriptId(a), nullptr);  // its menu's refCon is not itself
}

// One callable handling two commands: each token's call record hands on its own row's command (at
// full width) and refCon, each boxed once, and is kept from call to call until its row goes.
TEST(CallbackRegistrations, CommandHandlerRecordsHoldTheirOwnCommandAndRefConBoxedOnce) {
    EnsurePython();
    FreshScriptTable table;
    Objects objects(2);
    PyObject *script = objects[0], *handler = objects[1];
    table.AddScriptId(script, "SC_commands");
    void* commands[] = {IdFor(0, 0), IdFor(1, 0)};
    const intptr_t refCons[] = {-7, 123456789};
    intptr_t tokens[2];
    for (int i = 0; i < 2; ++i) tokens[i] = table.SetCommandHandler(script, commands[i], handler, 1, refCons[i]);
    ASSERT_NE(tokens[0], tokens[1]);
    for (int i = 0; i < 2; ++i) {
        const void* token = reinterpret_cast<const void*>(tokens[i]);
        const SC_CallRecord& record = table.TokenCall(SC_CommandHandlerFamily, token);
        ASSERT_EQ(record.owner, script);
        EXPECT_EQ(record.callable, handler);
        ASSERT_NE(record.boxedHandle, nullptr);
        EXPECT_EQ(PyLong_AsVoidPtr(record.boxedHandle), commands[i]);
        EXPECT_EQ(PyLong_AsSsize_t(record.boxedValue), refCons[i]);
        EXPECT_NE(record.generation, 0u) << "kept for the next call";
    }
    EXPECT_EQ(table.RemoveCommandHandler(script, commands[0], handler, 1, refCons[0]), tokens[0]);
    EXPECT_EQ(table.TokenCall(SC_CommandHandlerFamily, reinterpret_cast<const void*>(tokens[0])).owner, nullptr);
    EXPECT_EQ(table.TokenCall(SC_CommandHandlerFamily, reinterpret_cast<const void*>(tokens[1])).owner, script);
}

// Flight-loop objects and command handlers hold a token per row: over a random sequence of creations
// (some refused), removals, instance moves and clears, each token's call record leads to its row's
// owner, callable and refCon while the row lives and nowhere after, loops are found by handle as the
// plain rows say, and the token pool holds exactly the living rows' tokens.
TEST(CallbackRegistrations, RowTokensLeadToTheirRowsAndGoBackExactlyOnceOverRandomSequences) {
    EnsurePython();
    FreshScriptTable table;
    Objects scripts(4), callables(3);
    struct Row {
        PyObject* script;  // the record's instance when the row was made (moves with SetScriptId below)
        size_t record;
        void* key;         // the loop, or the command
        PyObject* callable;
        intptr_t refCon, token;
        bool loop;
        int before = 0;  // a command handler's side
    };
    std::vector<Row> rows, gone;
    std::vector<PyObject*> records;  // the model's records: each one's instance
    auto firstRecord = [&](PyObject* script) -> int {
        for (size_t r = 0; r < records.size(); ++r)
            if (records[r] == script) return static_cast<int>(r);
        return -1;
    };
    const size_t poolBefore = SC_Tokens().LiveCount();
    std::mt19937 random(20270103u);
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
    for (int step = 0; step < 6000; ++step) {
        PyObject* script = scripts[pick(scripts.size())];
        PyObject* callable = callables[pick(callables.size())];
        void* key = IdFor(pick(4), 0);
        const intptr_t refCon = static_cast<intptr_t>(pick(50));
        const int what = static_cast<int>(random() % 100);
        auto recordFor = [&](PyObject* s) {
            int r = firstRecord(s);
            if (r < 0) {
                records.push_back(s);
                r = static_cast<int>(records.size()) - 1;
            }
            return static_cast<size_t>(r);
        };
        if (what < 30) {
            const intptr_t token = SC_Tokens().Take(SC_FlightLoopObjectFamily.id, nullptr);
            const int r = firstRecord(script);
            bool held = false;
            for (const Row& row : rows) held = held || (row.loop && r >= 0 && row.record == static_cast<size_t>(r) && row.key == key);
            table.SetFlightLoopObject(script, key, callable, refCon, token);
            if (held) gone.push_back({script, 0, key, callable, refCon, token, true});  // refused: the token went
            else rows.push_back({script, recordFor(script), key, callable, refCon, token, true});
        } else if (what < 50) {
            const int r = firstRecord(script);
            bool matched = false;
            for (size_t i = 0; i < rows.size() && !matched; ++i)
                if (rows[i].loop && r >= 0 && rows[i].record == static_cast<size_t>(r) && rows[i].key == key) {
                    gone.push_back(rows[i]);
                    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
                    matched = true;
                }
            ASSERT_EQ(table.RemoveFlightLoopObject(script, key), matched) << "step " << step;
        } else if (what < 65) {
            const int before = static_cast<int>(random() % 2);
            const intptr_t token = table.SetCommandHandler(script, key, callable, before, refCon);
            const int r = firstRecord(script);
            bool same = false;
            for (const Row& row : rows)
                same = same || (!row.loop && r >= 0 && row.record == static_cast<size_t>(r) && row.key == key &&
                                row.callable == callable && row.refCon == refCon && row.before == before);
            ASSERT_EQ(token == 0, same) << "step " << step;
            if (token) rows.push_back({script, recordFor(script), key, callable, refCon, token, false, before});
        } else if (what < 80) {
            const int before = static_cast<int>(random() % 2);
            const int r = firstRecord(script);
            intptr_t expected = 0;
            for (size_t i = 0; i < rows.size() && !expected; ++i)
                if (!rows[i].loop && r >= 0 && rows[i].record == static_cast<size_t>(r) && rows[i].key == key &&
                    rows[i].callable == callable && rows[i].refCon == refCon && rows[i].before == before) {
                    expected = rows[i].token;
                    gone.push_back(rows[i]);
                    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
                }
            ASSERT_EQ(table.RemoveCommandHandler(script, key, callable, before, refCon), expected) << "step " << step;
        } else if (what < 90) {
            const size_t index = pick(records.size() + 1);
            table.SetScriptId(static_cast<int>(index), script);
            if (index < records.size()) records[index] = script;
        } else if (what < 92) {
            table.ClearScriptTable();
            gone.insert(gone.end(), rows.begin(), rows.end());
            rows.clear();
            records.clear();
        } else {
            table.AddScriptId(script, "SC_script");
            recordFor(script);
        }
        ASSERT_EQ(SC_Tokens().LiveCount(), poolBefore + rows.size()) << "step " << step;
        for (const Row& row : rows) {
            const SC_CallRecord& record =
                row.loop ? table.TokenCall(SC_FlightLoopObjectFamily, reinterpret_cast<const void*>(row.token))
                         : table.TokenCall(SC_CommandHandlerFamily, reinterpret_cast<const void*>(row.token));
            ASSERT_EQ(record.owner, records[row.record]) << "step " << step;
            ASSERT_EQ(record.callable, row.callable) << "step " << step;
            ASSERT_EQ(PyLong_AsSsize_t(record.boxedValue), row.refCon) << "step " << step;
        }
        for (const Row& row : gone) {
            ASSERT_EQ(table.TokenCall(SC_FlightLoopObjectFamily, reinterpret_cast<const void*>(row.token)).owner, nullptr);
            ASSERT_EQ(table.TokenCall(SC_CommandHandlerFamily, reinterpret_cast<const void*>(row.token)).owner, nullptr);
        }
        for (int k = 0; k < 4; ++k) {
            bool any = false;
            for (const Row& row : rows) any = any || (row.loop && row.key == IdFor(static_cast<size_t>(k), 0));
            ASSERT_EQ(table.AnyRowHoldsFlightLoop(IdFor(static_cast<size_t>(k), 0)), any) << "step " << step;
        }
        if (gone.size() > 200) gone.erase(gone.begin(), gone.begin() + 100);
    }
}
