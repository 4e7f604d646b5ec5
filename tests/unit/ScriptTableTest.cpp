/*
 * Checks what the script table answers about scripts known by their Python instance: lookups by
 * index, module name and signature, the enabled flag, the descriptions, the references it holds
 * and its counters. Each test starts Python first, fills its own fresh table through the public
 * calls and compares the answers, then gives back the references it created. The family-group
 * checks at the end are decided at compile time, so a failure there stops the build.
 */
#include <gtest/gtest.h>

#include "FreshScriptTable.h"
#include "PythonForTests.h"
#include "ScriptorionClass.h"

using scriptorion_test::EnsurePython;
using scriptorion_test::FreshScriptTable;

namespace {
// A fresh Python object to stand for a script instance.
PyObject* NewInstance() { return PyList_New(0); }
}  // namespace

TEST(ScriptTable, RecordsAreKeyedByInstanceIdentity) {
    EnsurePython();
    FreshScriptTable table;
    PyObject* a = NewInstance();
    PyObject* b = NewInstance();
    table.AddScriptId(a, "SC_first");
    table.AddScriptId(a, "SC_renamed");  // same instance: nothing changes
    table.AddScriptId(b, "SC_second");
    ASSERT_EQ(table.GetScriptTableSize(), 2);
    EXPECT_EQ(table.GetScriptIdFromModuleName("SC_first"), a);
    EXPECT_EQ(table.GetScriptIdFromModuleName("SC_renamed"), nullptr);
    EXPECT_EQ(table.GetScriptId(1), b);
    // Two records take indexes 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(table.GetScriptId(2), nullptr);
    EXPECT_EQ(table.GetScriptId(-1), nullptr);
    table.SetScriptId(5, a);  // outside the table: ignored
    EXPECT_EQ(table.GetScriptTableSize(), 2);
    Py_DECREF(a);
    Py_DECREF(b);
}

TEST(ScriptTable, EnabledStatusAnswersPreviousValueAndUnknownIsDisabled) {
    EnsurePython();
    FreshScriptTable table;
    PyObject* a = NewInstance();
    PyObject* stranger = NewInstance();
    table.AddScriptId(a, "SC_a");
    EXPECT_EQ(table.GetScriptEnabledStatus(a), 1);
    EXPECT_EQ(table.GetScriptEnabledStatus(stranger), 0);
    // Setting the flag of an unknown instance answers 0 and must not append a record, which the
    // size of 1 shows.
    EXPECT_EQ(table.SetScriptEnabledStatus(stranger, 1), 0);
    EXPECT_EQ(table.GetScriptTableSize(), 1);
    EXPECT_EQ(table.SetScriptEnabledStatus(a, 0), 1);
    EXPECT_EQ(table.SetScriptEnabledStatus(a, 1), 0);
    EXPECT_EQ(table.SetScriptEnabledStatus(a, 1), 1);
    Py_DECREF(a);
    Py_DECREF(stranger);
}

TEST(ScriptTable, DescriptionsAndSignatureLookup) {
    EnsurePython();
    FreshScriptTable table;
    PyObject* a = NewInstance();
    PyObject* b = NewInstance();
    table.AddScriptId(a, "SC_a");
    table.AddScriptId(b, "SC_b");
    // The strings start non-empty so that the empty result proves the call wrote to them: a known
    // record without descriptions gives empty text, while an unknown instance leaves them alone.
    std::string name = "x", signature = "y", description = "z";
    table.GetScriptDescriptions(a, name, signature, description);
    EXPECT_EQ(name + signature + description, "");
    table.SetScriptDescriptions(a, "A", "same.sig", "first");
    table.SetScriptDescriptions(b, "B", "same.sig", "second");
    table.GetScriptDescriptions(b, name, signature, description);
    EXPECT_EQ(name + "|" + signature + "|" + description, "B|same.sig|second");
    // Both records carry this signature; the earlier one in the table wins, and case counts.
    EXPECT_EQ(table.GetScriptIdFromSignature("same.sig"), a);
    EXPECT_EQ(table.GetScriptIdFromSignature("Same.sig"), nullptr);
    std::string keep = "kept";
    PyObject* stranger = NewInstance();
    table.GetScriptDescriptions(stranger, keep, keep, keep);
    EXPECT_EQ(keep, "kept");
    Py_DECREF(a);
    Py_DECREF(b);
    Py_DECREF(stranger);
}

TEST(ScriptTable, HoldsItsOwnReferencesUntilClearedAndKeepsCounters) {
    EnsurePython();
    FreshScriptTable table;
    PyObject* a = NewInstance();
    Py_ssize_t before = Py_REFCNT(a);
    table.AddScriptId(a, "SC_a");
    EXPECT_EQ(Py_REFCNT(a), before + 1);
    // Rows added to an existing record raise their family's counter.
    PyObject* callables[3] = {NewInstance(), NewInstance(), NewInstance()};
    for (PyObject* callable : callables) table.SetFlightLoopCallback(a, callable, 0);
    table.SetDrawCallback(a, callables[0], 0);
    table.ClearScriptTable();
    EXPECT_EQ(table.GetScriptTableSize(), 0);
    EXPECT_EQ(Py_REFCNT(a), before);
    // Clearing drops the rows but not the counters: three flight loop rows and one draw row still
    // count 3 and 1.
    EXPECT_EQ(table.GetNumberOfFlightLoopScriptUsers(), 3);
    EXPECT_EQ(table.GetNumberOfDrawScriptUsers(), 1);
    for (PyObject* callable : callables) Py_DECREF(callable);
    Py_DECREF(a);
}

TEST(ScriptTable, RecordAppendedForUnknownInstanceStartsEnabledAndKeepsItsModuleName) {
    EnsurePython();
    FreshScriptTable table;
    PyObject* a = NewInstance();
    table.SetFlightLoopCallback(a, Py_None, 0);  // a registration made while the script's class is being constructed
    // The registration above already appended a record for this instance, so this call finds it
    // and changes nothing; the name SC_late is never stored.
    table.AddScriptId(a, "SC_late");
    EXPECT_EQ(table.GetScriptEnabledStatus(a), 1);
    EXPECT_EQ(table.GetScriptIdFromModuleName("SC_late"), nullptr);
    Py_DECREF(a);
}

// The family-id check refuses groups that overlap or are empty, wherever they sit in the list.
namespace {
// The second number is exclusive: 9 ends the first group and starts the third, and they still
// count as apart.
constexpr SC_FamilyGroup kApart[] = {{1, 9}, {20, 26}, {9, 12}};
// Id 8 is in the first and third groups, so looking for shared ids between neighbours alone would
// miss it.
constexpr SC_FamilyGroup kOverlapping[] = {{1, 9}, {30, 42}, {8, 10}};
constexpr SC_FamilyGroup kInside[] = {{30, 42}, {35, 36}};
constexpr SC_FamilyGroup kEmpty[] = {{1, 9}, {20, 20}};
static_assert(SC_FamilyGroupsApart(kApart));
static_assert(!SC_FamilyGroupsApart(kOverlapping));
static_assert(!SC_FamilyGroupsApart(kInside));
static_assert(!SC_FamilyGroupsApart(kEmpty));
}  // namespace
