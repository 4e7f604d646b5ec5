// The window rows of the script table: recording, the three lookups (kind first), removal, the
// counter, and the indexed lookups against the plain walk over random tables.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "FreshScriptTable.h"
#include "PythonForTests.h"
#include "ScriptorionClass.h"

using scriptorion_test::EnsurePython;
using scriptorion_test::FreshScriptTable;

namespace {

// A new empty list on each call, as a new reference the caller owns. Lists are never shared the
// way small ints or the empty tuple are, so two calls give two distinct pointers and the tests can
// compare by identity and count references.
PyObject* NewObject() { return PyList_New(0); }
// Made-up handles, 0x10 apart and above the 32-bit range: Window(3) is 0x100000030. They are only
// compared here, never followed, and one cut down to 32 bits would no longer match.
void* Window(int n) { return reinterpret_cast<void*>(0x100000000ull + 0x10 * static_cast<unsigned>(n)); }

// The walks the lookups stand for: every row of every record in table order, the last match wins.
PyObject* WalkCallback(const SC_ScriptTable& t, int kind, void* window) {
    // A later row for the window replaces the result even when its callable of this kind is null.
    // The kind goes to SC_WindowCallable unchecked, unlike in the two walks below.
    PyObject* result = nullptr;
    for (const _SC_ScriptEntry& e : t.Records())
        for (const _DrawWindowCallbackTable& row : e.drawWindowCallbacks)
            if (row.windowId == window) result = SC_WindowCallable(row, kind);
    return result;
}
PyObject* WalkOwner(const SC_ScriptTable& t, int kind, PyObject* callback) {
    // The kind is checked before the comparison because callback may be null here: a null answer
    // for an unknown kind would otherwise count as a match. Within the range, a null callback does
    // match a row whose slot is empty. The result is borrowed.
    PyObject* result = nullptr;
    for (const _SC_ScriptEntry& e : t.Records())
        for (const _DrawWindowCallbackTable& row : e.drawWindowCallbacks)
            if (kind >= 0 && kind < kSC_WindowKinds && SC_WindowCallable(row, kind) == callback) result = e.scriptId.get();
    return result;
}
void* WalkWindow(const SC_ScriptTable& t, int kind, PyObject* callback) {
    // Matches rows as WalkOwner does, null callbacks included, but answers the handle of the last
    // matching row, so a callable shared by several windows gives the one latest in table order.
    void* result = nullptr;
    for (const _SC_ScriptEntry& e : t.Records())
        for (const _DrawWindowCallbackTable& row : e.drawWindowCallbacks)
            if (kind >= 0 && kind < kSC_WindowKinds && SC_WindowCallable(row, kind) == callback) result = row.windowId;
    return result;
}

// Holds the one reference each new object starts with and releases it at the end of the test. The
// tests declare it before the table, so it is destroyed after the table, and after EnsurePython,
// since making and releasing objects needs the interpreter.
struct Objects {
    std::vector<PyObject*> all;
    PyObject* New() {
        all.push_back(NewObject());
        return all.back();
    }
    ~Objects() {
        for (PyObject* o : all) Py_DECREF(o);
    }
};

}  // namespace

TEST(WindowRows, EachWindowFindsItsOwnCallablesAndAReusedDrawCallableGetsNoRow) {
    EnsurePython();
    Objects o;
    FreshScriptTable table;
    PyObject* script = o.New();
    PyObject *draw1 = o.New(), *key1 = o.New(), *mouse1 = o.New();
    PyObject *draw2 = o.New(), *key2 = o.New(), *mouse2 = o.New();
    table.AddScriptId(script, "SC_w");
    table.SetWindowId(script, Window(1), draw1, key1, mouse1);
    table.SetWindowId(script, Window(2), draw2, key2, mouse2);
    table.SetWindowId(script, Window(3), draw1, key2, mouse2);  // same draw callable: no row
    // Window(3) brought a new handle but an old draw callable, so three calls leave two users.
    EXPECT_EQ(table.GetNumberOfDrawWindowScriptUsers(), 2);

    struct Case {
        int kind;
        void* window;
        PyObject* callable;
    } cases[] = {
        {0, Window(1), draw1}, {1, Window(1), key1}, {2, Window(1), mouse1}, {0, Window(2), draw2},
        {1, Window(2), key2},  {2, Window(2), mouse2}, {0, Window(3), nullptr}, {3, Window(1), nullptr},
        {7, Window(1), nullptr}, {-1, Window(1), nullptr},
    };
    // Window(3) has no row, kind 3 is a slot SetWindowId leaves empty, and 7 and -1 lie outside
    // the range: all of them must answer null. The reverse lookups are asked only where there is a
    // callable to look for.
    for (const Case& c : cases) {
        EXPECT_EQ(table.GetCallbackFromWindowId(c.kind, c.window), c.callable) << c.kind;
        if (c.callable) {
            EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(c.kind, c.callable), script) << c.kind;
            EXPECT_EQ(table.GetWindowIdFromCallback(c.kind, c.callable), c.window) << c.kind;
        }
    }
    // Each kind compares its own field only.
    EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(1, mouse1), nullptr);
    EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(7, draw1), nullptr);

    // Destroying one window leaves the other's row.
    table.RemoveWindowId(script, Window(1));
    // The repeated removal finds no row and must not count down again: the counter goes from 2 to
    // 1, not to 0.
    table.RemoveWindowId(script, Window(1));
    EXPECT_EQ(table.GetCallbackFromWindowId(0, Window(1)), nullptr);
    EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(2, mouse1), nullptr);
    EXPECT_EQ(table.GetCallbackFromWindowId(2, Window(2)), mouse2);
    EXPECT_EQ(table.GetNumberOfDrawWindowScriptUsers(), 1);
    table.RemoveWindowId(script, Window(2));
    // Repeated once more on the last window, so the counter must stop at 0 and not go below.
    table.RemoveWindowId(script, Window(2));
    EXPECT_EQ(table.GetNumberOfDrawWindowScriptUsers(), 0);
}

TEST(WindowRows, ExtrasAreSeparateKindsAndANewRecordDoesNotRaiseTheCounter) {
    EnsurePython();
    Objects o;
    FreshScriptTable table;
    PyObject* script = o.New();
    PyObject *draw = o.New(), *key = o.New(), *mouse = o.New(), *extra = o.New();
    // AddScriptId was not called for this script, so this call has to make the record itself: the
    // table size becomes 1 while the counter stays 0.
    table.SetWindowIdEx(script, Window(1), draw, key, mouse, extra, extra);  // no record yet
    EXPECT_EQ(table.GetScriptTableSize(), 1);
    EXPECT_EQ(table.GetNumberOfDrawWindowScriptUsers(), 0);
    EXPECT_EQ(table.GetCallbackFromWindowId(3, Window(1)), extra);
    EXPECT_EQ(table.GetCallbackFromWindowId(4, Window(1)), extra);
    // The same object sits in kinds 3 and 4 but not in the mouse slot, so kind 2 must not find it.
    EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(2, extra), nullptr);
    EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(3, extra), script);
}

// Modern windows: two windows sharing one set of callables each get their row (they are told apart
// by handle), with the cursor, wheel and right click as kinds 3 to 5, None-given ones null.
TEST(WindowRows, ModernWindowsAreRowsByHandleWithSixKinds) {
    EnsurePython();
    Objects o;
    FreshScriptTable table;
    PyObject* script = o.New();
    PyObject *draw = o.New(), *key = o.New(), *click = o.New(), *cursor = o.New(), *right = o.New();
    table.AddScriptId(script, "SC_w");
    table.SetModernWindowId(script, Window(1), draw, key, click, cursor, nullptr, right);
    table.SetModernWindowId(script, Window(2), draw, key, click, nullptr, nullptr, nullptr);
    table.SetModernWindowId(script, Window(2), draw, key, click, cursor, cursor, cursor);  // same window: no row
    EXPECT_EQ(table.GetNumberOfDrawWindowScriptUsers(), 2);
    EXPECT_EQ(table.GetCallbackFromWindowId(0, Window(2)), draw);
    EXPECT_EQ(table.GetCallbackFromWindowId(kSC_WindowCursorKind, Window(1)), cursor);
    EXPECT_EQ(table.GetCallbackFromWindowId(kSC_WindowWheelKind, Window(1)), nullptr);
    EXPECT_EQ(table.GetCallbackFromWindowId(kSC_WindowRightClickKind, Window(1)), right);
    // Still null: the repeated call for Window(2) passed a cursor, but the first registration
    // stands unchanged.
    EXPECT_EQ(table.GetCallbackFromWindowId(kSC_WindowCursorKind, Window(2)), nullptr);
    EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(kSC_WindowRightClickKind, right), script);
    EXPECT_EQ(table.GetScriptIdFromDrawWindowCallback(2, right), nullptr);
    table.RemoveWindowId(script, Window(1));
    EXPECT_EQ(table.GetCallbackFromWindowId(kSC_WindowRightClickKind, Window(1)), nullptr);
    // Both windows share draw, so this shows that removal goes by handle and not by callable.
    EXPECT_EQ(table.GetCallbackFromWindowId(0, Window(2)), draw);
}

TEST(WindowRows, RowsHoldTheirCallablesUntilRemoved) {
    EnsurePython();
    Objects o;
    FreshScriptTable table;
    PyObject *script = o.New(), *draw = o.New();
    Py_ssize_t before = Py_REFCNT(draw);
    table.AddScriptId(script, "SC_w");
    // One object in three slots: each slot takes its own reference, so the count rises from 1 to 4
    // and removal must give all three back.
    table.SetWindowId(script, Window(1), draw, draw, draw);
    EXPECT_EQ(Py_REFCNT(draw), before + 3);
    table.RemoveWindowId(script, Window(1));
    EXPECT_EQ(Py_REFCNT(draw), before);
}

TEST(WindowRows, IndexedLookupsAgreeWithThePlainWalk) {
    EnsurePython();
    Objects o;
    std::vector<PyObject*> scripts, callables;
    for (int i = 0; i < 4; ++i) scripts.push_back(o.New());
    for (int i = 0; i < 6; ++i) callables.push_back(o.New());
    callables.push_back(nullptr);  // extras left empty are null
    // The fixed seed repeats the same draws on each run. Plain % is used because the standard
    // distributions may differ between libraries. The order in which the callable() arguments are
    // evaluated is still the compiler's choice, so slots may be filled differently elsewhere.
    std::mt19937 random(20261222);
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };

    FreshScriptTable table;
    for (int step = 0; step < 3000; ++step) {
        PyObject* script = scripts[pick(scripts.size())];
        void* window = Window(static_cast<int>(pick(5)));
        // Out of 100: 45 plain registrations, 15 with extras, 10 modern, 28 removals and 2
        // clearings. Few scripts, windows and callables make reuse and collisions frequent.
        const unsigned op = random() % 100;
        // size() - 1 leaves out the trailing null, so draw, key and mouse are always real objects;
        // the extras pick from the full list and may be null.
        auto callable = [&] { return callables[pick(callables.size() - 1)]; };
        if (op < 45) table.SetWindowId(script, window, callable(), callable(), callable());
        else if (op < 60) table.SetWindowIdEx(script, window, callable(), callable(), callable(),
                                              callables[pick(callables.size())], callables[pick(callables.size())]);
        else if (op < 70) table.SetModernWindowId(script, window, callable(), callable(), callable(),
                                                  callables[pick(callables.size())], callables[pick(callables.size())],
                                                  callables[pick(callables.size())]);
        else if (op < 98) table.RemoveWindowId(script, window);
        else table.ClearScriptTable();

        // Runs one below and one past the valid kinds, so out-of-range requests are compared too.
        for (int kind = -1; kind <= kSC_WindowKinds; ++kind) {
            for (int w = 0; w < 5; ++w) {
                PyObject* expected = WalkCallback(table, kind, Window(w));
                ASSERT_EQ(table.GetCallbackFromWindowId(kind, Window(w)), expected) << "step " << step << " kind " << kind;
                // The trampolines' cached lookup, asked twice: once filling its cache, once from it.
                for (int again = 0; again < 2; ++again) {
                    // A non-null marker that is never followed: the lookup has to overwrite it,
                    // with null as well, or the comparison below fails.
                    PyObject* callable = reinterpret_cast<PyObject*>(1);
                    PyObject* boxed = nullptr;
                    const _SC_ScriptEntry* owner = table.FindWindowTarget(kind, Window(w), &callable, &boxed);
                    if (expected) {
                        ASSERT_EQ(PyLong_AsVoidPtr(boxed), Window(w));
                    }
                    ASSERT_EQ(callable, expected) << "step " << step << " kind " << kind;
                    // The expected owner is found from the callable, not from the window's row: if
                    // several scripts registered it, the last record wins. Where expected is null,
                    // WalkOwner finds the last row with an empty slot of this kind, and the lookup
                    // must agree even then.
                    ASSERT_EQ(owner ? owner->scriptId.get() : nullptr, WalkOwner(table, kind, expected))
                        << "step " << step << " kind " << kind;
                }
            }
            for (PyObject* c : callables) {
                ASSERT_EQ(table.GetScriptIdFromDrawWindowCallback(kind, c), WalkOwner(table, kind, c))
                    << "step " << step << " kind " << kind;
                ASSERT_EQ(table.GetWindowIdFromCallback(kind, c), WalkWindow(table, kind, c))
                    << "step " << step << " kind " << kind;
            }
        }
    }
}
