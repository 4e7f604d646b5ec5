// The twelve data accessor families: rows recorded and removed per registration, the side flags, the
// blocks that belong to their registration, and the indexed lookups against the plain walk.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "DataAccessorFamilies.h"
#include "WalkLookup.h"
#include "FreshScriptTable.h"
#include "PythonForTests.h"

using scriptorion_test::EnsurePython;
using scriptorion_test::FreshScriptTable;

namespace {

// Owns `count` fresh empty lists, one reference each, released on destruction. The tests need only
// distinct object addresses, so a list serves as a callable or as a script instance alike. The
// interpreter must be running before one is built, and a copy would release the same references
// twice.
struct Objects {
    std::vector<PyObject*> items;
    explicit Objects(int count) {
        for (int i = 0; i < count; ++i) items.push_back(PyList_New(0));
    }
    ~Objects() {
        for (PyObject* item : items) Py_DECREF(item);
    }
    PyObject* operator[](size_t i) const { return items[i]; }
};

// Distinct, non-null data references that nothing here reads through: Ref(1) is 0x100000010,
// Ref(2) is 0x100000020. They lie above 4 GiB, so a reference squeezed through 32 bits would no
// longer compare equal.
void* Ref(int n) { return reinterpret_cast<void*>(0x100000000ull + 0x10 * static_cast<uintptr_t>(n)); }

// Records the twelve rows of one registration as the module does: readers with readRefCon on the get
// block, writers with writeRefCon on the set block, in the host's order.
SC_DataAccessorRegistration* Register(SC_ScriptTable& t, PyObject* script, PyObject* const callables[12], void* ref,
                                      intptr_t readRefCon, intptr_t writeRefCon) {
    // The callables alternate reader and writer within each kind, so even indexes go to the get
    // block and odd ones to the set block: 4 and 5 are the double pair, readers[2] and writers[2].
    PyObject* const readers[6] = {callables[0], callables[2], callables[4], callables[6], callables[8], callables[10]};
    PyObject* const writers[6] = {callables[1], callables[3], callables[5], callables[7], callables[9], callables[11]};
    SC_DataAccessorRegistration* r = t.accessorBlocks.Add(readers, writers);
    r->dataRef = ref;
    t.SetGetDataiCallback(script, callables[0], readRefCon, ref, &r->get);
    t.SetSetDataiCallback(script, callables[1], writeRefCon, ref, &r->set);
    t.SetGetDatafCallback(script, callables[2], readRefCon, ref, &r->get);
    t.SetSetDatafCallback(script, callables[3], writeRefCon, ref, &r->set);
    t.SetGetDatadCallback(script, callables[4], readRefCon, ref, &r->get);
    t.SetSetDatadCallback(script, callables[5], writeRefCon, ref, &r->set);
    t.SetGetDataviCallback(script, callables[6], readRefCon, ref, &r->get);
    t.SetSetDataviCallback(script, callables[7], writeRefCon, ref, &r->set);
    t.SetGetDatavfCallback(script, callables[8], readRefCon, ref, &r->get);
    t.SetSetDatavfCallback(script, callables[9], writeRefCon, ref, &r->set);
    t.SetGetDatabCallback(script, callables[10], readRefCon, ref, &r->get);
    t.SetSetDatabCallback(script, callables[11], writeRefCon, ref, &r->set);
    return r;
}

// Takes the rows of one (script, data reference) pair out of all twelve families, then the blocks.
// The blocks go last because the rows point into them. The script matters only for the rows: the
// blocks are freed by data reference alone.
void Unregister(SC_ScriptTable& t, PyObject* script, void* ref) {
    t.RemoveGetDataiCallback(script, ref);
    t.RemoveSetDataiCallback(script, ref);
    t.RemoveGetDatafCallback(script, ref);
    t.RemoveSetDatafCallback(script, ref);
    t.RemoveGetDatadCallback(script, ref);
    t.RemoveSetDatadCallback(script, ref);
    t.RemoveGetDataviCallback(script, ref);
    t.RemoveSetDataviCallback(script, ref);
    t.RemoveGetDatavfCallback(script, ref);
    t.RemoveSetDatavfCallback(script, ref);
    t.RemoveGetDatabCallback(script, ref);
    t.RemoveSetDatabCallback(script, ref);
    t.accessorBlocks.Free(ref);
}

// Adds up the script's rows over the twelve families; a script without an entry counts as 0, the
// same as one whose rows have all gone.
size_t RowCount(const SC_ScriptTable& t, PyObject* script) {
    const _SC_ScriptEntry* entry = t.FindEntry(script);
    size_t n = 0;
    for (const SC_AccessorFamily* family : kSC_AccessorFamilies) n += entry ? (entry->*family->list).size() : 0;
    return n;
}

}  // namespace

TEST(DataAccessorRegistrations, OneRegistrationRecordsTwelveRowsOnTheRightBlocksAndItsRemovalTakesThemAll) {
    EnsurePython();
    FreshScriptTable table;
    Objects script(1), callables(12);
    table.AddScriptId(script[0], "SC_a");
    SC_DataAccessorRegistration* r = Register(table, script[0], callables.items.data(), Ref(1), 11, 22);
    const _SC_ScriptEntry* entry = table.FindEntry(script[0]);
    EXPECT_EQ(RowCount(table, script[0]), 12u);
    EXPECT_EQ(entry->getAccessorsRegistered, 1);
    EXPECT_EQ(entry->setAccessorsRegistered, 1);
    // The family table must run in the order Register takes its callables, reader before writer in
    // each kind. For k = 5, the double writer, the row must carry refCon 22 and the address of the
    // set block.
    for (int k = 0; k < 12; ++k) {
        const SC_AccessorFamily& family = *kSC_AccessorFamilies[k];
        const SC_DataAccessorRow* row = nullptr;
        EXPECT_EQ(table.LookupRow(family, callables[static_cast<size_t>(k)], &row), script[0]) << k;
        EXPECT_EQ(row->refCon, k % 2 == 0 ? 11 : 22) << k;
        EXPECT_EQ(row->accessors, k % 2 == 0 ? static_cast<const void*>(&r->get) : &r->set) << k;
        EXPECT_EQ(row->dataRef, Ref(1));
    }
    intptr_t refCon = -1;
    EXPECT_EQ(table.GetScriptIdFromGetDatabCallback(callables[10], &refCon), script[0]);
    EXPECT_EQ(refCon, 11);
    EXPECT_EQ(table.GetScriptIdFromSetDatavfCallback(callables[9], &refCon), script[0]);
    EXPECT_EQ(refCon, 22);

    // A removal for a data reference the script never registered changes nothing.
    Unregister(table, script[0], Ref(9));
    EXPECT_EQ(RowCount(table, script[0]), 12u);
    EXPECT_EQ(entry->getAccessorsRegistered, 1);
    EXPECT_EQ(table.accessorBlocks.Size(), 1u);

    Unregister(table, script[0], Ref(1));
    EXPECT_EQ(RowCount(table, script[0]), 0u);
    EXPECT_EQ(entry->getAccessorsRegistered, 0);
    EXPECT_EQ(entry->setAccessorsRegistered, 0);
    EXPECT_EQ(table.accessorBlocks.Size(), 0u);
    // A marker, since a lookup that finds nothing must return null and also leave the caller's
    // refCon as it was.
    refCon = -1;
    EXPECT_EQ(table.GetScriptIdFromGetDataiCallback(callables[0], &refCon), nullptr);
    EXPECT_EQ(refCon, -1);
}

TEST(DataAccessorRegistrations, SharedCallablesRowOnlyOnceAndEachRegistrationKeepsItsOwnBlocks) {
    EnsurePython();
    FreshScriptTable table;
    Objects script(1), first(12), second(12);
    // Both registrations serve the float kinds with the same two objects (None in real scripts).
    for (size_t k : {2u, 3u}) {
        // `second` takes its own reference to the shared object before it lets go of the list it
        // replaces, so both Objects can release all twelve items when they are destroyed. Indexes
        // 2 and 3 are the float reader and writer.
        Py_INCREF(first[k]);
        Py_DECREF(second.items[k]);
        second.items[k] = first[k];
    }
    SC_DataAccessorRegistration* one = Register(table, script[0], first.items.data(), Ref(1), 1, 10);
    SC_DataAccessorRegistration* two = Register(table, script[0], second.items.data(), Ref(2), 2, 20);
    // 12 + 12 - 2: a callable the script already has in a family gets no second row there, which
    // happens here in the two float families.
    EXPECT_EQ(RowCount(table, script[0]), 22u);
    intptr_t refCon = 0;
    EXPECT_EQ(table.GetScriptIdFromGetDatafCallback(first[2], &refCon), script[0]);
    // The existing row stays as the first registration made it: refCon 1, not 2.
    EXPECT_EQ(refCon, 1);

    // The second removed first: its blocks go, the first's rows and blocks stay and are found.
    Unregister(table, script[0], Ref(2));
    // 22 - 10: the shared float rows carry Ref(1), so removing Ref(2) does not touch them.
    EXPECT_EQ(RowCount(table, script[0]), 12u);
    EXPECT_TRUE(table.accessorBlocks.Holds(&one->get));
    EXPECT_TRUE(table.accessorBlocks.Holds(&one->set));
    EXPECT_FALSE(table.accessorBlocks.Holds(&two->get));
    EXPECT_EQ(table.GetScriptIdFromGetDataiCallback(first[0], &refCon), script[0]);
    EXPECT_EQ(refCon, 1);
    EXPECT_EQ(one->get.getDatai.get(), first[0]);

    // The flags are per record: 0 now, though the first registration's rows are still there; its
    // own removal still frees its own blocks.
    EXPECT_EQ(table.FindEntry(script[0])->getAccessorsRegistered, 0);
    Unregister(table, script[0], Ref(1));
    EXPECT_EQ(RowCount(table, script[0]), 0u);
    EXPECT_EQ(table.accessorBlocks.Size(), 0u);
}

TEST(DataAccessorRegistrations, ClearingTheTableEmptiesTheBlocksButKeepsThemForTheHost) {
    EnsurePython();
    FreshScriptTable table;
    Objects script(1), callables(12);
    Py_ssize_t before = Py_REFCNT(callables[0]);
    SC_DataAccessorRegistration* r = Register(table, script[0], callables.items.data(), Ref(1), 0, 0);
    EXPECT_EQ(Py_REFCNT(callables[0]), before + 2);  // the row's reference and the block's
    // Clearing must give back both references, yet the blocks' addresses stay known: a host that
    // still holds &r->get reaches a block whose callables are null.
    table.ClearScriptTable();
    EXPECT_EQ(Py_REFCNT(callables[0]), before);
    EXPECT_TRUE(table.accessorBlocks.Holds(&r->get));
    EXPECT_EQ(r->get.getDatai.get(), nullptr);
    EXPECT_EQ(r->set.setDatab.get(), nullptr);
    // A record made by a registration for an unknown instance starts with its side's flag set.
    table.SetSetDatadCallback(script[0], callables[5], 0, Ref(3), &r->set);
    EXPECT_EQ(table.FindEntry(script[0])->setAccessorsRegistered, 1);
    EXPECT_EQ(table.FindEntry(script[0])->getAccessorsRegistered, 0);
}

TEST(DataAccessorRegistrations, IndexedLookupsAnswerExactlyAsThePlainWalkOverRandomSequences) {
    EnsurePython();
    // Lies outside the refCons drawn below (-1000 to 999), so a refCon left alone cannot be
    // mistaken for one a lookup wrote.
    constexpr intptr_t kUntouched = -424242;
    FreshScriptTable table;
    Objects scripts(6), callables(8);  // callables shared by every script and every family
    // The fixed seed gives the same sequence on each run, so a failing step can be reproduced by
    // its number. Adding, dropping or reordering a draw changes the sequence from there on.
    std::mt19937 random(20261222u);
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
    // All rows share these two blocks: the comparison looks only at owner and refCon, and no block
    // is added to accessorBlocks.
    _DataAccessorGetCallbacks getBlock;
    _DataAccessorSetCallbacks setBlock;
    for (int step = 0; step < 8000; ++step) {
        const SC_AccessorFamily& family = *kSC_AccessorFamilies[pick(12)];
        PyObject* script = scripts[pick(6)];
        // Out of 100: 0 to 49 record a row, 50 to 89 remove, 90 and 91 clear the table, 92 to 99
        // add a script. Clearing comes up rarely, which lets rows pile up in between.
        int what = static_cast<int>(random() % 100);
        void* ref = Ref(static_cast<int>(pick(5)));
        if (what < 50) {
            intptr_t refCon = static_cast<intptr_t>(random() % 2000) - 1000;
            // With eight callables for six scripts, the same callable can end up with several
            // scripts in one family; the index must then name the same owner as the walk.
            PyObject* callable = callables[pick(8)];
            // Through the thin entry points of the chosen family.
            switch (family.id) {
                case 30: table.SetGetDataiCallback(script, callable, refCon, ref, &getBlock); break;
                case 31: table.SetSetDataiCallback(script, callable, refCon, ref, &setBlock); break;
                case 32: table.SetGetDatafCallback(script, callable, refCon, ref, &getBlock); break;
                case 33: table.SetSetDatafCallback(script, callable, refCon, ref, &setBlock); break;
                case 34: table.SetGetDatadCallback(script, callable, refCon, ref, &getBlock); break;
                case 35: table.SetSetDatadCallback(script, callable, refCon, ref, &setBlock); break;
                case 36: table.SetGetDataviCallback(script, callable, refCon, ref, &getBlock); break;
                case 37: table.SetSetDataviCallback(script, callable, refCon, ref, &setBlock); break;
                case 38: table.SetGetDatavfCallback(script, callable, refCon, ref, &getBlock); break;
                case 39: table.SetSetDatavfCallback(script, callable, refCon, ref, &setBlock); break;
                case 40: table.SetGetDatabCallback(script, callable, refCon, ref, &getBlock); break;
                default: table.SetSetDatabCallback(script, callable, refCon, ref, &setBlock); break;
            }
        } else if (what < 90) {
            // Removes the pair's rows in all twelve families, not just in the one drawn; there may
            // be none, which must leave the index intact.
            Unregister(table, script, ref);
        } else if (what < 92) {
            table.ClearScriptTable();
        } else {
            table.AddScriptId(scripts[pick(4)], "SC_script");
        }
        // All 12 * 8 = 96 pairs are compared after each step, so an index gone stale shows at the
        // step that caused it, not at a later one that happens to touch it.
        for (const SC_AccessorFamily* f : kSC_AccessorFamilies) {
            for (PyObject* callable : callables.items) {
                const SC_DataAccessorRow* walkedRow = nullptr;
                PyObject* walked = SC_WalkLookup(table, *f, callable, &walkedRow);
                intptr_t indexed = kUntouched;
                PyObject* owner = nullptr;
                switch (f->id) {
                    case 30: owner = table.GetScriptIdFromGetDataiCallback(callable, &indexed); break;
                    case 31: owner = table.GetScriptIdFromSetDataiCallback(callable, &indexed); break;
                    case 32: owner = table.GetScriptIdFromGetDatafCallback(callable, &indexed); break;
                    case 33: owner = table.GetScriptIdFromSetDatafCallback(callable, &indexed); break;
                    case 34: owner = table.GetScriptIdFromGetDatadCallback(callable, &indexed); break;
                    case 35: owner = table.GetScriptIdFromSetDatadCallback(callable, &indexed); break;
                    case 36: owner = table.GetScriptIdFromGetDataviCallback(callable, &indexed); break;
                    case 37: owner = table.GetScriptIdFromSetDataviCallback(callable, &indexed); break;
                    case 38: owner = table.GetScriptIdFromGetDatavfCallback(callable, &indexed); break;
                    case 39: owner = table.GetScriptIdFromSetDatavfCallback(callable, &indexed); break;
                    case 40: owner = table.GetScriptIdFromGetDatabCallback(callable, &indexed); break;
                    default: owner = table.GetScriptIdFromSetDatabCallback(callable, &indexed); break;
                }
                // ASSERT rather than EXPECT: once index and walk disagree, the following steps
                // could only pile up failures from the same cause.
                ASSERT_EQ(owner, walked) << "step " << step << " family " << f->id;
                ASSERT_EQ(indexed, walkedRow ? walkedRow->refCon : kUntouched) << "step " << step;
            }
        }
    }
}
