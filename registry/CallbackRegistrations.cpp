// The eight callback kinds over the row-family template: every operation is made from the family's
// row in SC_CALLBACK_FAMILIES (FamilyLists.h); recording, lookup and removal are the same for all.
#include "ScriptorionClass.h"

namespace {

template <class Row>
void SetCallback(SC_ScriptTable& table, const SC_RowFamily<Row>& family, PyObject* script, Row row) {
    // A script holds at most one row per callable; only the callable is compared.
    PyObject* callable = row.callback.get();
    table.SetRowUnlessHeld(family, script, std::move(row), family.id, callable);
}

// Returns the owning script, or null when LookupRow finds none. In that case refConOut is left as
// it was, so a caller must test the result before it reads the value. A null refConOut is allowed
// for callers that want only the owner.
template <class Row>
PyObject* OwnerOf(const SC_ScriptTable& table, const SC_RowFamily<Row>& family, PyObject* callback,
                  intptr_t* refConOut) {
    const Row* row = nullptr;
    PyObject* owner = table.LookupRow(family, callback, &row);
    // The row pointer starts null and is followed only once an owner has come back.
    if (owner && refConOut) *refConOut = row->refCon;
    return owner;
}

template <class Family>
using RowOf = typename Family::Row;

}  // namespace

// ---- the operations of every family, from its row in SC_CALLBACK_FAMILIES ------------------------

#define SC_DEFINE_SET_Callable(Name, field)                                                          \
    void SC_ScriptTable::Set##Name##Callback(PyObject* script, PyObject* callback, intptr_t refCon) { \
        SetCallback(*this, SC_##Name##Family, script,                                                \
                    SC_MakeCallbackRow<RowOf<decltype(SC_##Name##Family)>>(callback, refCon));       \
    }
#define SC_DEFINE_SET_Single(Name, field) SC_DEFINE_SET_Callable(Name, field)
#define SC_DEFINE_SET_Handle(Name, field)                                                             \
    void SC_ScriptTable::Set##Name##Callback(PyObject* script, void* handle, PyObject* callback,      \
                                             intptr_t refCon) {                                       \
        auto row = SC_MakeCallbackRow<RowOf<decltype(SC_##Name##Family)>>(callback, refCon);          \
        row.field = handle;                                                                           \
        SetCallback(*this, SC_##Name##Family, script, std::move(row));                                \
    }
#define SC_DEFINE_REMOVE_Callable(Name, field)                                           \
    bool SC_ScriptTable::Remove##Name##Callback(PyObject* script, PyObject* callback) { \
        return RemoveRowWithKey(SC_##Name##Family, script, callback);                    \
    }
// Hot keys and menus are removed by the host's handle, which the index is not keyed by: a walk of the
// script's rows (a script holds few).
#define SC_DEFINE_REMOVE_Handle(Name, field)                                                        \
    void SC_ScriptTable::Remove##Name##Callback(PyObject* script, void* handle) {                   \
        RemoveFirstRow(SC_##Name##Family, script, [handle](const auto& row) { return row.field == handle; }); \
    }
#define SC_DEFINE_REMOVE_Single(Name, field) \
    void SC_ScriptTable::Remove##Name##Callback(PyObject* script) { RemoveAllRows(SC_##Name##Family, script); }
#define SC_DEFINE_CALLBACK_FAMILY(Name, Shape, field)                                                          \
    SC_DEFINE_SET_##Shape(Name, field)                                                                         \
    PyObject* SC_ScriptTable::GetScriptIdFrom##Name##Callback(PyObject* callback, intptr_t* refConOut) const { \
        return OwnerOf(*this, SC_##Name##Family, callback, refConOut);                                         \
    }                                                                                                          \
    SC_DEFINE_REMOVE_##Shape(Name, field)

SC_CALLBACK_FAMILIES(SC_DEFINE_CALLBACK_FAMILY)

// Rarely used menu lookups by reference value: plain walks.
PyObject* SC_ScriptTable::GetScriptIdFromMenuRef(intptr_t menuRef) const {
    // The first match wins, by script order and then row order, so if two menus carry the same
    // reference value the later one is not reached.
    for (const _SC_ScriptEntry& entry : scripts)
        for (const _MenuCallbackTable& row : entry.menuCallbacks)
            if (row.refCon == menuRef) return entry.scriptId.get();
    return nullptr;
}

// Finds the script's menu callable only if that menu was recorded with the script object's own
// address as its reference value. A menu with another reference value is passed over, and an
// unknown script gives null. The returned pointer is not a new reference.
PyObject* SC_ScriptTable::GetCallbackFromScriptId(PyObject* script) const {
    const _SC_ScriptEntry* entry = FindEntry(script);
    if (!entry) return nullptr;
    for (const _MenuCallbackTable& row : entry->menuCallbacks)
        if (row.refCon == reinterpret_cast<intptr_t>(script)) return row.callback.get();
    return nullptr;
}
