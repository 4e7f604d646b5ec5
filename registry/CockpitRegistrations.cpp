// Avionics registrations and error callbacks over the row-family template, found by their tokens.
#include "ScriptorionClass.h"

void SC_ScriptTable::SetAvionics(PyObject* script, _AvionicsTable row) {
    SetRow(SC_AvionicsFamily, script, std::move(row), [](const auto&, const auto&) { return false; });
}

bool SC_ScriptTable::RemoveAvionics(PyObject* script, void* handle, bool created) {
    return handle && RemoveFirstRow(SC_AvionicsFamily, script, [&](const _AvionicsTable& row) {
        return row.handle == handle && row.created == created;
    });
}

const SC_CallRecord& SC_ScriptTable::MissedAvionicsCall(int kind, const void* token) const {
    return MakeHandleCall(AvionicsCallFamily(kind), token, [&](SC_CallRecord& record) {
        const _AvionicsTable* row = nullptr;
        const _SC_ScriptEntry* entry = nullptr;
        if (kind < 0 || kind >= kSC_AvionicsKinds || !LookupRow(SC_AvionicsFamily, token, &row, &entry)) return;
        record.owner = entry->scriptId.get();
        record.enabled = entry->enabled;
        record.cost = entry->cost;
        record.callable = row->callables[kind].get();
        record.boxedValue = SC_RowBoxedRefCon(*row);
        if (!record.boxedValue) record.generation = 0;  // boxed again at the next call
    });
}

void SC_ScriptTable::SetErrorCallback(PyObject* script, PyObject* callback) {
    RemoveAllRows(SC_ErrorCallbackFamily, script);
    if (!callback) return;
    _ErrorCallbackTable row = SC_MakeCallbackRow<_ErrorCallbackTable>(callback, 0);
    row.token = SC_Tokens().Take(SC_ErrorCallbackFamily.id, nullptr);
    SetRow(SC_ErrorCallbackFamily, script, std::move(row), [](const auto&, const auto&) { return false; });
}

std::vector<intptr_t> SC_ScriptTable::ErrorCallbackTokens() const {
    std::vector<intptr_t> tokens;
    for (const _SC_ScriptEntry& entry : scripts)
        for (const _ErrorCallbackTable& row : entry.errorCallbacks) tokens.push_back(row.token);
    return tokens;
}
