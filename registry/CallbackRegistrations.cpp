// The eight callback kinds over the row-family template: each operation is one line naming its
// family; recording, lookup and removal are the same for all of them.
#include "ScriptorionClass.h"

namespace {

template <class Row>
void SetCallback(SC_ScriptTable& table, const SC_RowFamily<Row>& family, PyObject* script, Row row) {
    // A script holds at most one row per callable; only the callable is compared.
    PyObject* callable = row.callback.get();
    table.SetRowUnlessHeld(family, script, std::move(row), family.id, callable);
}

template <class Row>
PyObject* OwnerOf(const SC_ScriptTable& table, const SC_RowFamily<Row>& family, PyObject* callback,
                  intptr_t* refConOut) {
    const Row* row = nullptr;
    PyObject* owner = table.LookupRow(family, callback, &row);
    if (owner && refConOut) *refConOut = row->refCon;
    return owner;
}

template <class Row>
bool RemoveCallback(SC_ScriptTable& table, const SC_RowFamily<Row>& family, PyObject* script, PyObject* callback) {
    return table.RemoveRowWithKey(family, script, callback);
}

template <class Row>
Row WithId(Row row, void* Row::*idField, void* id) {
    row.*idField = id;
    return row;
}

}  // namespace

// ---- recording ----------------------------------------------------------------------------------

void SC_ScriptTable::SetFlightLoopCallback(PyObject* script, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_FlightLoopFamily, script, SC_MakeCallbackRow<_FlightLoopCallbackTable>(callback, refCon));
}
void SC_ScriptTable::SetDrawCallback(PyObject* script, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_DrawFamily, script, SC_MakeCallbackRow<_DrawCallbackTable>(callback, refCon));
}
void SC_ScriptTable::SetKeySnifferCallback(PyObject* script, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_KeySnifferFamily, script, SC_MakeCallbackRow<_KeySnifferCallbackTable>(callback, refCon));
}
void SC_ScriptTable::SetHotKeyCallback(PyObject* script, void* hotKeyId, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_HotKeyFamily, script,
                WithId(SC_MakeCallbackRow<_HotKeyCallbackTable>(callback, refCon), &_HotKeyCallbackTable::hotKeyId,
                       hotKeyId));
}
void SC_ScriptTable::SetSharedDataCallback(PyObject* script, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_SharedDataFamily, script, SC_MakeCallbackRow<_SharedDataCallbackTable>(callback, refCon));
}
void SC_ScriptTable::SetMenuCallback(PyObject* script, void* menuId, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_MenuFamily, script,
                WithId(SC_MakeCallbackRow<_MenuCallbackTable>(callback, refCon), &_MenuCallbackTable::menuId, menuId));
}
void SC_ScriptTable::SetCameraControlCallback(PyObject* script, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_CameraControlFamily, script,
                SC_MakeCallbackRow<_CameraControlCallbackTable>(callback, refCon));
}
void SC_ScriptTable::SetPlanesAvailableCallback(PyObject* script, PyObject* callback, intptr_t refCon) {
    SetCallback(*this, SC_PlanesAvailableFamily, script, SC_MakeCallbackRow<_PlanesAvailableTable>(callback, refCon));
}

// ---- lookups ------------------------------------------------------------------------------------

PyObject* SC_ScriptTable::GetScriptIdFromFlightLoopCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_FlightLoopFamily, callback, refConOut);
}
PyObject* SC_ScriptTable::GetScriptIdFromDrawCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_DrawFamily, callback, refConOut);
}
PyObject* SC_ScriptTable::GetScriptIdFromKeySnifferCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_KeySnifferFamily, callback, refConOut);
}
PyObject* SC_ScriptTable::GetScriptIdFromHotKeyCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_HotKeyFamily, callback, refConOut);
}
PyObject* SC_ScriptTable::GetScriptIdFromSharedDataCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_SharedDataFamily, callback, refConOut);
}
PyObject* SC_ScriptTable::GetScriptIdFromMenuCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_MenuFamily, callback, refConOut);
}
PyObject* SC_ScriptTable::GetScriptIdFromCameraControlCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_CameraControlFamily, callback, refConOut);
}
PyObject* SC_ScriptTable::GetScriptIdFromPlanesAvailableCallback(PyObject* callback, intptr_t* refConOut) const {
    return OwnerOf(*this, SC_PlanesAvailableFamily, callback, refConOut);
}

// Rarely used menu lookups by reference value: plain walks.
PyObject* SC_ScriptTable::GetScriptIdFromMenuRef(intptr_t menuRef) const {
    for (const _SC_ScriptEntry& entry : scripts)
        for (const _MenuCallbackTable& row : entry.menuCallbacks)
            if (row.refCon == menuRef) return entry.scriptId.get();
    return nullptr;
}

PyObject* SC_ScriptTable::GetCallbackFromScriptId(PyObject* script) const {
    const _SC_ScriptEntry* entry = FindEntry(script);
    if (!entry) return nullptr;
    for (const _MenuCallbackTable& row : entry->menuCallbacks)
        if (row.refCon == reinterpret_cast<intptr_t>(script)) return row.callback.get();
    return nullptr;
}

// ---- removal ------------------------------------------------------------------------------------

bool SC_ScriptTable::RemoveFlightLoopCallback(PyObject* script, PyObject* callback) {
    return RemoveCallback(*this, SC_FlightLoopFamily, script, callback);
}
bool SC_ScriptTable::RemoveDrawCallback(PyObject* script, PyObject* callback) {
    return RemoveCallback(*this, SC_DrawFamily, script, callback);
}
bool SC_ScriptTable::RemoveKeySnifferCallback(PyObject* script, PyObject* callback) {
    return RemoveCallback(*this, SC_KeySnifferFamily, script, callback);
}
void SC_ScriptTable::RemoveHotKeyCallback(PyObject* script, void* hotKeyId) {
    RemoveFirstRow(SC_HotKeyFamily, script, [hotKeyId](const _HotKeyCallbackTable& row) { return row.hotKeyId == hotKeyId; });
}
bool SC_ScriptTable::RemoveSharedDataCallback(PyObject* script, PyObject* callback) {
    return RemoveCallback(*this, SC_SharedDataFamily, script, callback);
}
void SC_ScriptTable::RemoveMenuCallback(PyObject* script, void* menuId) {
    RemoveFirstRow(SC_MenuFamily, script, [menuId](const _MenuCallbackTable& row) { return row.menuId == menuId; });
}
void SC_ScriptTable::RemoveCameraControlCallback(PyObject* script) { RemoveAllRows(SC_CameraControlFamily, script); }
void SC_ScriptTable::RemovePlanesAvailableCallback(PyObject* script) { RemoveAllRows(SC_PlanesAvailableFamily, script); }
