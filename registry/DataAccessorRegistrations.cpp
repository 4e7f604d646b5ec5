// The twelve data accessor families: each operation is one line naming its family; recording, lookup
// and removal are written once below.
#include "DataAccessorFamilies.h"

namespace {

// Picks the record's flag for a family's side as a pointer to member, so the caller can apply it
// to whichever record it has just looked up. The flag is per side and not per kind: the int reader
// and the byte data reader both lead to getAccessorsRegistered.
int _SC_ScriptEntry::*SideFlag(const SC_AccessorFamily& family) {
    return SC_IsGetSide(family) ? &_SC_ScriptEntry::getAccessorsRegistered : &_SC_ScriptEntry::setAccessorsRegistered;
}

// Answers the owner of the callable within one family, or null when no row holds it. On a miss
// *refConOut keeps the value the caller put there, so the returned owner has to be tested before
// the refCon is used; refConOut itself may be null.
PyObject* OwnerOf(const SC_ScriptTable& table, const SC_AccessorFamily& family, PyObject* callback,
                  intptr_t* refConOut) {
    const SC_DataAccessorRow* row = nullptr;
    PyObject* owner = table.LookupRow(family, callback, &row);
    if (owner && refConOut) *refConOut = row->refCon;
    return owner;
}

}  // namespace

// Fills a call record for an accessor, keeping it for later calls only when the callable is a
// method bound to the very script that the registry names as owner. A callable shared between
// scripts can be owned by another one in the table, and a plain function has no instance to
// compare, so both fall through to the ownerless answer.
void SC_ScriptTable::MakeAccessorCall(const SC_AccessorFamily& family, PyObject* callable, SC_CallRecord& record) const {
    PyObject* instance = SC_BoundInstance(callable);
    if (instance) FillCallRecord(family, callable, record);
    if (instance && record.owner == instance) return;
    // Not the usual case: no owner, for this call only; the trampoline decides by the callable.
    record.owner = nullptr;
    // The index generation starts at 1 and only moves up, so a record at 0 never passes for a
    // current one. With the index at 7, the next lookup compares 0 with 7, misses and makes the
    // record again.
    record.generation = 0;
}

void SC_ScriptTable::SetAccessorRow(const SC_AccessorFamily& family, PyObject* script, PyObject* callback,
                                    intptr_t refCon, void* dataRef, const void* block) {
    SC_DataAccessorRow row = SC_MakeCallbackRow<SC_DataAccessorRow>(callback, refCon);
    row.dataRef = dataRef;
    row.accessors = block;
    // A callable the script already holds in the family records nothing and leaves the flag alone.
    if (!SetRowUnlessHeld(family, script, std::move(row), family.id, callback)) return;
    EntryFor(script).*SideFlag(family) = 1;
}

// Matches by the host's data reference and takes out the first such row only. When nothing
// matches, the flag stays as it was.
void SC_ScriptTable::RemoveAccessorRow(const SC_AccessorFamily& family, PyObject* script, void* dataRef) {
    bool removed = RemoveFirstRow(family, script, [dataRef](const SC_DataAccessorRow& row) { return row.dataRef == dataRef; });
    // The removed row's release may have run Python code; look the record up again.
    if (_SC_ScriptEntry* entry = removed ? MutableEntry(script) : nullptr) entry->*SideFlag(family) = 0;
}

// Records one registration in all twelve families. callables runs parallel to
// kSC_AccessorFamilies, unlike the separate reader and writer arrays that SC_AccessorBlocks::Add
// takes. registration->dataRef must already be set: Add leaves it null, and rows recorded with
// null would not be found later by the host's real reference.
void SC_ScriptTable::SetDataAccessorRows(PyObject* script, PyObject* const callables[kSC_AccessorFamilyCount],
                                         intptr_t readRefCon, intptr_t writeRefCon,
                                         SC_DataAccessorRegistration* registration) {
    for (int k = 0; k < kSC_AccessorFamilyCount; ++k) {
        const SC_AccessorFamily& family = *kSC_AccessorFamilies[k];
        const bool get = SC_IsGetSide(family);
        // The two blocks have unrelated types, so one arm is cast to const void* to give the
        // conditional a common type. All rows of a side share the one address.
        const void* block = get ? static_cast<const void*>(&registration->get) : &registration->set;
        SetAccessorRow(family, script, callables[k], get ? readRefCon : writeRefCon, registration->dataRef, block);
    }
}

void SC_ScriptTable::RemoveDataAccessorRows(PyObject* script, void* dataRef) {
    for (const SC_AccessorFamily* family : kSC_AccessorFamilies) RemoveAccessorRow(*family, script, dataRef);
}

// ---- the operations of every family, from its row in SC_ACCESSOR_FAMILIES ------------------------

#define SC_DEFINE_ACCESSOR_FAMILY(Name, Side)                                                               \
    void SC_ScriptTable::Set##Name##Callback(PyObject* script, PyObject* callback, intptr_t refCon,          \
                                             void* dataRef, _DataAccessor##Side##Callbacks* block) {        \
        SetAccessorRow(SC_##Name##Family, script, callback, refCon, dataRef, block);                        \
    }                                                                                                       \
    PyObject* SC_ScriptTable::GetScriptIdFrom##Name##Callback(PyObject* callback, intptr_t* refConOut) const { \
        return OwnerOf(*this, SC_##Name##Family, callback, refConOut);                                      \
    }                                                                                                       \
    void SC_ScriptTable::Remove##Name##Callback(PyObject* script, void* dataRef) {                          \
        RemoveAccessorRow(SC_##Name##Family, script, dataRef);                                              \
    }

SC_ACCESSOR_FAMILIES(SC_DEFINE_ACCESSOR_FAMILY)
