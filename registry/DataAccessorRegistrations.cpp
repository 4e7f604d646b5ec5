// The twelve data accessor families: each operation is one line naming its family; recording, lookup
// and removal are written once below.
#include "DataAccessorFamilies.h"

namespace {

int _SC_ScriptEntry::*SideFlag(const SC_AccessorFamily& family) {
    return SC_IsGetSide(family) ? &_SC_ScriptEntry::getAccessorsRegistered : &_SC_ScriptEntry::setAccessorsRegistered;
}

PyObject* OwnerOf(const SC_ScriptTable& table, const SC_AccessorFamily& family, PyObject* callback,
                  intptr_t* refConOut) {
    const SC_DataAccessorRow* row = nullptr;
    PyObject* owner = table.LookupRow(family, callback, &row);
    if (owner && refConOut) *refConOut = row->refCon;
    return owner;
}

}  // namespace

void SC_ScriptTable::MakeAccessorCall(const SC_AccessorFamily& family, PyObject* callable, SC_CallRecord& record) const {
    PyObject* instance = SC_BoundInstance(callable);
    if (instance) FillCallRecord(family, callable, record);
    if (instance && record.owner == instance) return;
    // Not the usual case: no owner, for this call only; the trampoline decides by the callable.
    record.owner = nullptr;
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

void SC_ScriptTable::RemoveAccessorRow(const SC_AccessorFamily& family, PyObject* script, void* dataRef) {
    bool removed = RemoveFirstRow(family, script, [dataRef](const SC_DataAccessorRow& row) { return row.dataRef == dataRef; });
    // The removed row's release may have run Python code; look the record up again.
    if (_SC_ScriptEntry* entry = removed ? MutableEntry(script) : nullptr) entry->*SideFlag(family) = 0;
}

void SC_ScriptTable::SetDataAccessorRows(PyObject* script, PyObject* const callables[kSC_AccessorFamilyCount],
                                         intptr_t readRefCon, intptr_t writeRefCon,
                                         SC_DataAccessorRegistration* registration) {
    for (int k = 0; k < kSC_AccessorFamilyCount; ++k) {
        const SC_AccessorFamily& family = *kSC_AccessorFamilies[k];
        const bool get = SC_IsGetSide(family);
        const void* block = get ? static_cast<const void*>(&registration->get) : &registration->set;
        SetAccessorRow(family, script, callables[k], get ? readRefCon : writeRefCon, registration->dataRef, block);
    }
}

void SC_ScriptTable::RemoveDataAccessorRows(PyObject* script, void* dataRef) {
    for (const SC_AccessorFamily* family : kSC_AccessorFamilies) RemoveAccessorRow(*family, script, dataRef);
}

// ---- recording ----------------------------------------------------------------------------------

void SC_ScriptTable::SetGetDataiCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorGetCallbacks* b) {
    SetAccessorRow(SC_GetDataiFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetSetDataiCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorSetCallbacks* b) {
    SetAccessorRow(SC_SetDataiFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetGetDatafCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorGetCallbacks* b) {
    SetAccessorRow(SC_GetDatafFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetSetDatafCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorSetCallbacks* b) {
    SetAccessorRow(SC_SetDatafFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetGetDatadCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorGetCallbacks* b) {
    SetAccessorRow(SC_GetDatadFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetSetDatadCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorSetCallbacks* b) {
    SetAccessorRow(SC_SetDatadFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetGetDataviCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorGetCallbacks* b) {
    SetAccessorRow(SC_GetDataviFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetSetDataviCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorSetCallbacks* b) {
    SetAccessorRow(SC_SetDataviFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetGetDatavfCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorGetCallbacks* b) {
    SetAccessorRow(SC_GetDatavfFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetSetDatavfCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorSetCallbacks* b) {
    SetAccessorRow(SC_SetDatavfFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetGetDatabCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorGetCallbacks* b) {
    SetAccessorRow(SC_GetDatabFamily, s, c, r, d, b);
}
void SC_ScriptTable::SetSetDatabCallback(PyObject* s, PyObject* c, intptr_t r, void* d, _DataAccessorSetCallbacks* b) {
    SetAccessorRow(SC_SetDatabFamily, s, c, r, d, b);
}

// ---- lookups ------------------------------------------------------------------------------------

PyObject* SC_ScriptTable::GetScriptIdFromGetDataiCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_GetDataiFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromSetDataiCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_SetDataiFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromGetDatafCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_GetDatafFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromSetDatafCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_SetDatafFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromGetDatadCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_GetDatadFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromSetDatadCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_SetDatadFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromGetDataviCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_GetDataviFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromSetDataviCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_SetDataviFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromGetDatavfCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_GetDatavfFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromSetDatavfCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_SetDatavfFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromGetDatabCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_GetDatabFamily, c, r);
}
PyObject* SC_ScriptTable::GetScriptIdFromSetDatabCallback(PyObject* c, intptr_t* r) const {
    return OwnerOf(*this, SC_SetDatabFamily, c, r);
}

// ---- removal ------------------------------------------------------------------------------------

void SC_ScriptTable::RemoveGetDataiCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_GetDataiFamily, s, d); }
void SC_ScriptTable::RemoveSetDataiCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_SetDataiFamily, s, d); }
void SC_ScriptTable::RemoveGetDatafCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_GetDatafFamily, s, d); }
void SC_ScriptTable::RemoveSetDatafCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_SetDatafFamily, s, d); }
void SC_ScriptTable::RemoveGetDatadCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_GetDatadFamily, s, d); }
void SC_ScriptTable::RemoveSetDatadCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_SetDatadFamily, s, d); }
void SC_ScriptTable::RemoveGetDataviCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_GetDataviFamily, s, d); }
void SC_ScriptTable::RemoveSetDataviCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_SetDataviFamily, s, d); }
void SC_ScriptTable::RemoveGetDatavfCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_GetDatavfFamily, s, d); }
void SC_ScriptTable::RemoveSetDatavfCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_SetDatavfFamily, s, d); }
void SC_ScriptTable::RemoveGetDatabCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_GetDatabFamily, s, d); }
void SC_ScriptTable::RemoveSetDatabCallback(PyObject* s, void* d) { RemoveAccessorRow(SC_SetDatabFamily, s, d); }
