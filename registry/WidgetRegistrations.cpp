// The widget rows of the script table: callables attached to widgets, and objects kept against
// widget ids. Lookups by widget id answer as the plain walk does (the last record holding a row for
// the widget owns it; within a record the first row counts), through the family index.
#include "WidgetFamilies.h"

namespace {

using CallbackRow = _WidgetCallbackTable;
using ObjectRow = _WidgetObjectTableStruct;

}  // namespace

// The record's first row for the widget in the index `family`, or null.
template <class Row>
static const Row* FirstRowOf(const SC_KeyHolders* holders, int record) {
    const SC_KeyHolder* held = holders && record >= 0 ? holders->Of(record) : nullptr;
    return held ? &*SC_RowAt<Row>(held->first) : nullptr;
}

bool SC_ScriptTable::SetWidgetCallback(PyObject* script, void* widgetId, PyObject* callback, int slot) {
    if (slot < 0 || slot >= kSC_WidgetSlots) return false;
    CallbackRow row;
    row.slot = slot;
    row.widgetId = widgetId;
    row.callback = SC_Ref::Borrowed(callback);
    // Boxing can only fail for want of memory; the trampolines then box the id at each call.
    row.boxedWidget = SC_Ref::Stolen(PyLong_FromVoidPtr(widgetId));
    if (!row.boxedWidget) PyErr_Clear();
    // A callable is attached once per script, whatever widget its row is for.
    if (!SetRowUnlessHeld(SC_WidgetFamily, script, std::move(row), SC_WidgetByCallableFamily.id, callback)) return false;
    const int record = FindEntryIndex(script);
    auto& list = scripts[static_cast<size_t>(record)].widgetCallbacks;
    const SC_RowPlace place = SC_PlaceOf<CallbackRow>(std::prev(list.end()));
    IndexAdd(SC_WidgetByCallableFamily.id, callback, record, place);
    IndexAdd(kSC_WidgetSlotFamily + slot, widgetId, record, place);
    return true;
}

void SC_ScriptTable::LeaveExtraIndexes(const _WidgetCallbackTable& row, int record,
                                       const SC_RowList<_WidgetCallbackTable>& list) {
    IndexRemove<CallbackRow>(SC_WidgetByCallableFamily.id, SC_WidgetByCallableFamily.lookupKey, row.callback.get(),
                             record, list);
    const int slot = row.slot;
    IndexRemove<CallbackRow>(
        kSC_WidgetSlotFamily + slot,
        [slot](const CallbackRow& r) -> const void* { return r.slot == slot ? r.widgetId : nullptr; }, row.widgetId,
        record, list);
}

PyObject* SC_ScriptTable::GetScriptIdFromWidgetId(void* widgetId) const { return LookupRow(SC_WidgetFamily, widgetId); }

PyObject* SC_ScriptTable::GetCallbackFromWidgetId(void* widgetId, PyObject* script) const {
    const CallbackRow* row = FirstRowOf<CallbackRow>(HoldersOf(SC_WidgetFamily.id, widgetId), FindEntryIndex(script));
    return row ? row->callback.get() : nullptr;
}

PyObject* SC_ScriptTable::GetScriptIdFromWidgetCallback(PyObject* callback) const {
    const SC_KeyHolders* holders = HoldersOf(SC_WidgetByCallableFamily.id, callback);
    return holders ? scripts[static_cast<size_t>(holders->Last().record)].scriptId.get() : nullptr;
}

const _SC_ScriptEntry* SC_ScriptTable::FindWidgetTarget(void* widgetId, const _WidgetCallbackTable** rowOut) const {
    const _SC_ScriptEntry* entry = nullptr;
    if (!LookupRow(SC_WidgetFamily, widgetId, rowOut, &entry)) return nullptr;
    return entry;
}

void SC_ScriptTable::MakeWidgetCall(int slotFamily, void* widgetId, SC_CallRecord& record) const {
    const SC_KeyHolders* holders = HoldersOf(slotFamily, widgetId);
    if (!holders) return;
    const _SC_ScriptEntry* entry = &scripts[static_cast<size_t>(holders->Last().record)];
    const CallbackRow* row = &*SC_RowAt<CallbackRow>(holders->Last().first);
    record.owner = entry->scriptId.get();
    record.enabled = entry->enabled;
    record.cost = entry->cost;
    record.callable = row->callback.get();
    record.boxedValue = row->boxedWidget.get();
}

void SC_ScriptTable::RemoveWidgetCallback(PyObject* script, void* widgetId) {
    RemoveRowWithKey(SC_WidgetFamily, script, widgetId);
}

void SC_ScriptTable::RemoveWidgetSlotRows(void* widgetId, int slot) {
    if (slot < 0 || slot >= kSC_WidgetSlots) return;
    // As for every row of the widget: looked up afresh after each removal, which may run Python code.
    for (;;) {
        const SC_KeyHolders* holders = HoldersOf(kSC_WidgetSlotFamily + slot, widgetId);
        if (!holders) return;
        const SC_KeyHolder& held = holders->Last();
        EraseRow(SC_WidgetFamily, held.record, SC_RowAt<CallbackRow>(held.first));
        LowerCounter(SC_WidgetFamily);
    }
}

void SC_ScriptTable::RemoveAllWidgetCallbacks(void* widgetId) {
    // Each removal may run Python code (a released callable's __del__), so the holder is looked up
    // afresh every time rather than walked over. The row goes by its record, not by its record's
    // instance: an instance leads to its first record only, and a record may hold none.
    for (;;) {
        const SC_KeyHolders* holders = HoldersOf(SC_WidgetFamily.id, widgetId);
        if (!holders) return;
        const SC_KeyHolder& held = holders->Last();
        EraseRow(SC_WidgetFamily, held.record, SC_RowAt<CallbackRow>(held.first));
        LowerCounter(SC_WidgetFamily);
    }
}

void SC_ScriptTable::SetWidgetObject(PyObject* script, void* widgetId, PyObject* widgetObject) {
    ObjectRow row;
    row.widgetId = widgetId;
    row.widgetObject = SC_Ref::Borrowed(widgetObject);
    SetRow(SC_WidgetObjectFamily, script, std::move(row),
           [](const ObjectRow& a, const ObjectRow& b) { return a.widgetObject.get() == b.widgetObject.get(); });
}

PyObject* SC_ScriptTable::GetWidgetObjectFromWidgetId(void* widgetId, PyObject* script) const {
    const ObjectRow* row = FirstRowOf<ObjectRow>(HoldersOf(SC_WidgetObjectFamily.id, widgetId), FindEntryIndex(script));
    return row ? row->widgetObject.get() : Py_None;
}

void SC_ScriptTable::RemoveWidgetObject(PyObject* script, void* widgetId, int destroyChildren) {
    if (destroyChildren != 0) {
        RemoveAllRows(SC_WidgetObjectFamily, script);
        return;
    }
    RemoveRowWithKey(SC_WidgetObjectFamily, script, widgetId);
}
