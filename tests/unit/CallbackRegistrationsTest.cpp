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
    // One signature serves all eight families; those that record no id ignore the last argument.
    std::function<void(SC_ScriptTable&, PyObject* script, PyObject* callback, intptr_t refCon, void* id)> set;
    std::function<PyObject*(const SC_ScriptTable&, PyObject* callback, intptr_t* refConOut)> lookup;
    // Removes by callback, or by id for hot keys and menus; every row of the script for removeAll.
    std::function<void(SC_ScriptTable&, PyObject* script, PyObject* callback, void* id)> remove;
    std::function<PyObject*(const SC_ScriptTable&, PyObject* callback, intptr_t* refConOut)> walk;
    // The trampolines' call record for the callback, found by the token the host holds for it.
    std::function<const SC_CallRecord&(const SC_ScriptTable&, PyObject* callback)> record;
    // A pointer to the member function, so it also identifies the family: the counter test
    // compares these pointers to tell a family from the others.
    int (SC_ScriptTable::*counter)() const;
    // True where the removal names only the script, so all its rows go together; the counter test
    // then expects one fall per removal instead of one per row.
    bool removeAll;
    bool removeById;
};

template <class Row>
std::function<const SC_CallRecord&(const SC_ScriptTable&, PyObject*)> Record(const SC_RowFamily<Row>& family) {
    // The lambda keeps a reference to the family, which therefore has to outlive it. The return
    // type is spelled out because a deduced one would drop the reference and copy the record.
    return [&family](const SC_ScriptTable& table, PyObject* callback) -> const SC_CallRecord& {
        return table.TokenCall(family, SC_HoldHostToken(family.id, callback));
    };
}

template <class Row>
std::function<PyObject*(const SC_ScriptTable&, PyObject*, intptr_t*)> Walk(const SC_RowFamily<Row>& family) {
    // The refCon is written only when an owner is found. A miss leaves the caller's value alone,
    // which lets the random test check that the indexed lookup does the same.
    return [&family](const SC_ScriptTable& table, PyObject* callback, intptr_t* refConOut) {
        const Row* row = nullptr;
        PyObject* owner = SC_WalkLookup(table, family, callback, &row);
        if (owner) *refConOut = row->refCon;
        return owner;
    };
}

// Builds the entry for a family whose rows are set and removed by callable alone. Kind is pasted
// into the method names: FlightLoop gives SetFlightLoopCallback,
// GetScriptIdFromFlightLoopCallback, RemoveFlightLoopCallback and
// GetNumberOfFlightLoopScriptUsers, so it has to match their spelling exactly.
#define SIMPLE_FAMILY(Kind, family)                                                                            \
    FamilyOps {                                                                                                \
        #Kind,                                                                                                 \
            [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void*) { t.Set##Kind##Callback(s, c, r); }, \
            [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFrom##Kind##Callback(c, r); }, \
            [](SC_ScriptTable& t, PyObject* s, PyObject* c, void*) { t.Remove##Kind##Callback(s, c); }, Walk(family), \
            Record(family), &SC_ScriptTable::GetNumberOf##Kind##ScriptUsers, false, false                                       \
    }

// Families that take an id, or that remove by script alone, are written out because their calls
// have other arguments than the macro's.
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
         Walk(SC_HotKeyFamily), Record(SC_HotKeyFamily), &SC_ScriptTable::GetNumberOfHotKeyScriptUsers, false, true},
        {"Menu",
         [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void* id) { t.SetMenuCallback(s, id, c, r); },
         [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFromMenuCallback(c, r); },
         [](SC_ScriptTable& t, PyObject* s, PyObject*, void* id) { t.RemoveMenuCallback(s, id); },
         Walk(SC_MenuFamily), Record(SC_MenuFamily), &SC_ScriptTable::GetNumberOfMenuScriptUsers, false, true},
        {"CameraControl",
         [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void*) { t.SetCameraControlCallback(s, c, r); },
         [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFromCameraControlCallback(c, r); },
         [](SC_ScriptTable& t, PyObject* s, PyObject*, void*) { t.RemoveCameraControlCallback(s); },
         Walk(SC_CameraControlFamily), Record(SC_CameraControlFamily), &SC_ScriptTable::GetNumberOfCameraControlScriptUsers, true, false},
        {"PlanesAvailable",
         [](SC_ScriptTable& t, PyObject* s, PyObject* c, intptr_t r, void*) { t.SetPlanesAvailableCallback(s, c, r); },
         [](const SC_ScriptTable& t, PyObject* c, intptr_t* r) { return t.GetScriptIdFromPlanesAvailableCallback(c, r); },
         [](SC_ScriptTable& t, PyObject* s, PyObject*, void*) { t.RemovePlanesAvailableCallback(s); },
         Walk(SC_PlanesAvailableFamily), Record(SC_PlanesAvailableFamily), &SC_ScriptTable::GetNumberOfPlanesAvailableScriptUsers, true, false},
    };
}

// Python objects standing for script instances and callables, released at the end.
struct Objects {
    std::vector<PyObject*> items;
    // Each item is a new empty list, so no two share an address and a lookup can be checked by
    // pointer. The interpreter has to be running already.
    explicit Objects(int count) {
        for (int i = 0; i < count; ++i) items.push_back(PyList_New(0));
    }
    // Drops only the references taken here. In the tests Objects is declared after the table and
    // so goes first; the rows hold their own references to the callables until the table goes.
    ~Objects() {
        for (PyObject* item : items) Py_DECREF(item);
    }
    PyObject* operator[](size_t i) const { return items[i]; }
    size_t size() const { return items.size(); }
};

// Makes distinct made-up handles: IdFor(1, 0) is 0x100000020 and IdFor(1, 1) is 0x100001020. A
// generation moves the id by 0x1000, far more than the callables' 0x10 steps cover, so ids don't
// meet. They need more than 32 bits, so a handle cut to an int would show.
void* IdFor(size_t callableIndex, int generation) {
    return reinterpret_cast<void*>(0x100000000ull + 0x10 * (callableIndex + 1) + 0x1000 * generation);
}

}  // namespace

TEST(CallbackRegistrations, IndexedLookupsAnswerExactlyAsThePlainWalkOverRandomSequences) {
    EnsurePython();
    // Lies outside the refCons drawn below, -1000 to 999. When neither lookup finds an owner both
    // values stay at this number, and a stray write by the index would show as a difference.
    constexpr intptr_t kUntouched = -424242;
    for (const FamilyOps& family : AllFamilies()) {
        SCOPED_TRACE(family.name);
        FreshScriptTable table;
        Objects scripts(7);    // scripts 0-4 are loaded; 5 and 6 get records only through registrations
        Objects callables(6);  // shared by every script, so several records hold the same callable
        // The fixed seed makes a failure repeatable. Only the name's length varies it, so families
        // with names of equal length, such as Draw and Menu, get the same sequence.
        std::mt19937 random(20261222u + static_cast<unsigned>(std::string(family.name).size()));
        auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
        int generation = 0;
        std::vector<void*> ids;  // hot-key and menu ids handed out, so removals can name them
        // Of a hundred steps about 45 register, 40 remove, 2 clear the table, 7 set a script's
        // enabled status and 6 add a script. Clearing is kept rare so that rows can pile up in
        // between.
        for (int step = 0; step < 6000; ++step) {
            size_t s = pick(scripts.size());
            size_t c = pick(callables.size());
            int what = static_cast<int>(random() % 100);
            if (what < 45) {
                // A new id even when the script already holds this callable, so repeated
                // registrations arrive with an id that differs from the first one.
                void* id = IdFor(c, generation++);
                ids.push_back(id);
                family.set(table, scripts[s], callables[c], static_cast<intptr_t>(random() % 2000) - 1000, id);
            } else if (what < 85) {
                // Drawn without regard to the script or callable chosen above, so many removals
                // name an id that belongs to another script or is already gone. Those have to
                // leave index and walk in agreement too.
                void* id = ids.empty() ? nullptr : ids[pick(ids.size())];
                family.remove(table, scripts[s], callables[c], id);
            } else if (what < 87) {
                table.ClearScriptTable();
                // The rows these ids named are gone; keeping them would make most later removals
                // by id miss.
                ids.clear();
            } else if (what < 94) {
                table.SetScriptEnabledStatus(scripts[s], static_cast<int>(random() % 2));
            } else {
                // Picks again among the first five instead of using s, so scripts 5 and 6 are
                // never added here. The script chosen may well have a record already.
                table.AddScriptId(scripts[pick(5)], "SC_script");
            }
            // All six callables are checked after each step, not just the one touched, because
            // removing or adding one row can change where the index has to find the others.
            for (size_t k = 0; k < callables.size(); ++k) {
                intptr_t indexed = kUntouched, walked = kUntouched;
                PyObject* indexedOwner = family.lookup(table, callables[k], &indexed);
                PyObject* walkedOwner = family.walk(table, callables[k], &walked);
                ASSERT_EQ(indexedOwner, walkedOwner) << "step " << step << " callable " << k;
                ASSERT_EQ(indexed, walked) << "step " << step << " callable " << k;
                // The call record, asked twice (made, then kept), says what the walk says.
                for (int again = 0; again < 2; ++again) {
                    // Records kept from the previous step are asked for again here, so one that
                    // outlived a change to the table shows up as a wrong owner, status or value.
                    const SC_CallRecord& record = family.record(table, callables[k]);
                    ASSERT_EQ(record.owner, walkedOwner) << "step " << step << " callable " << k;
                    // Without an owner only the null owner is checked; the record's other fields
                    // are not looked at.
                    if (!walkedOwner) continue;
                    ASSERT_EQ(record.enabled, table.GetScriptEnabledStatus(walkedOwner)) << "step " << step;
                    ASSERT_EQ(record.callable, callables[k]) << "step " << step;
                    ASSERT_EQ(PyLong_AsSsize_t(record.boxedValue), walked) << "step " << step;
                }
            }
        }
    }
}

// Runs the same steps over each family, following two scripts: early, whose record comes from a
// registration, and loaded, which is added first and registers afterwards. The steps build on each
// other, so the expected counts hold only in this order.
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
        // Checks that working on one family leaves the other seven counters alone; the family
        // itself is recognised by its counter's member pointer.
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
        // The repeat differs in both refCon and id, yet adds nothing: the count reaches 2 through
        // first and second, and the lookup below still gives 21, not 99.
        family.set(table, loaded, first, 99, secondId);
        family.set(table, loaded, second, 22, secondId);
        EXPECT_EQ(counter(), 2);
        EXPECT_TRUE(othersAtZero());
        intptr_t refCon = 0;
        EXPECT_EQ(family.lookup(table, first, &refCon), loaded);  // the later record wins
        EXPECT_EQ(refCon, 21);

        // Removing what a script never recorded changes nothing.
        family.remove(table, stranger, first, firstId);
        // Skipped for removeAll families: their removal ignores the callable, so this call would
        // take the rows of loaded instead of missing.
        if (!family.removeAll) family.remove(table, loaded, stranger, IdFor(9, 9));
        EXPECT_EQ(counter(), 2);

        if (family.removeAll) {
            // Every row of the script goes and the counter falls once, even when the list was empty.
            family.remove(table, loaded, nullptr, nullptr);
            EXPECT_EQ(counter(), 1);
            // Only loaded registered second, so finding no owner shows that this row went too,
            // although the removal named no callable.
            EXPECT_EQ(family.lookup(table, second, &refCon), nullptr);
            family.remove(table, loaded, nullptr, nullptr);
            EXPECT_EQ(counter(), 0);
        } else {
            family.remove(table, loaded, first, firstId);
            EXPECT_EQ(counter(), 1);
            // Reset so that the 11 checked below has to come from this lookup and not from an
            // earlier one.
            refCon = 0;
            EXPECT_EQ(family.lookup(table, first, &refCon), early);  // the other script's row remains
            EXPECT_EQ(refCon, 11);
            EXPECT_EQ(family.lookup(table, second, &refCon), loaded);
            EXPECT_EQ(refCon, 22);
            family.remove(table, loaded, second, secondId);
            // The counter is already 0 after the line above. This removes a row that was never
            // counted, and the count has to stay at 0 rather than go to -1.
            family.remove(table, early, first, firstId);  // the record made by registration counted nothing
            EXPECT_EQ(counter(), 0);
        }
        family.remove(table, early, first, firstId);
        EXPECT_EQ(counter(), 0);  // floored

        // Both scripts have records by now, even though their rows were removed, so both
        // registrations count, including the one for early that didn't count the first time.
        family.set(table, loaded, second, 5, secondId);
        family.set(table, early, second, 6, firstId);
        EXPECT_EQ(counter(), 2);
        table.ClearScriptTable();
        // Clearing drops the rows, as the failed lookup below shows, but doesn't touch the
        // counter.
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
    // Taken before registering, so it covers just the reference held here, and the differences
    // below are the table's own.
    Py_ssize_t before = Py_REFCNT(callable);
    table.SetFlightLoopCallback(objects[0], callable, 1);
    // A row in a second family holds its own reference. It also outlasts the flight loop removal,
    // which leaves one for ClearScriptTable to release.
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
    // The refCon is the script's own address as a number. GetCallbackFromScriptId finds a menu's
    // handler by that match, so b gives its handler while a, registered with 7, gives null.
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
    // One value is negative, so a refCon that lost its sign on the way into the Python integer
    // would show.
    const intptr_t refCons[] = {-7, 123456789};
    intptr_t tokens[2];
    // The returned token stands for this one registration. Script and handler are the same both
    // times, so the token is what tells the two commands apart.
    for (int i = 0; i < 2; ++i) tokens[i] = table.SetCommandHandler(script, commands[i], handler, 1, refCons[i]);
    ASSERT_NE(tokens[0], tokens[1]);
    for (int i = 0; i < 2; ++i) {
        const void* token = reinterpret_cast<const void*>(tokens[i]);
        const SC_CallRecord& record = table.TokenCall(SC_CommandHandlerFamily, token);
        ASSERT_EQ(record.owner, script);
        EXPECT_EQ(record.callable, handler);
        // Has to stop the test here, since the next line converts the object and can't be given
        // null.
        ASSERT_NE(record.boxedHandle, nullptr);
        EXPECT_EQ(PyLong_AsVoidPtr(record.boxedHandle), commands[i]);
        EXPECT_EQ(PyLong_AsSsize_t(record.boxedValue), refCons[i]);
        EXPECT_NE(record.generation, 0u) << "kept for the next call";
    }
    // Removal names the same command, handler and refCon as the registration and returns that
    // row's token. The checks after it show that the first token no longer has an owner while the
    // second still does, although both rows share a handler.
    EXPECT_EQ(table.RemoveCommandHandler(script, commands[0], handler, 1, refCons[0]), tokens[0]);
    EXPECT_EQ(table.TokenCall(SC_CommandHandlerFamily, reinterpret_cast<const void*>(tokens[0])).owner, nullptr);
    EXPECT_EQ(table.TokenCall(SC_CommandHandlerFamily, reinterpret_cast<const void*>(tokens[1])).owner, script);
}
