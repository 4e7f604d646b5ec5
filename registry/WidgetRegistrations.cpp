// The widget rows of the script table: callables attached to widgets, and objects kept against
// widget ids. Lookups by widget id answer as the plain walk does (the last record holding a row for
// the widget owns it; within a record the first row counts), through the family index.
#include "WidgetFamilies.h"

namespace {

using CallbackRow = _WidgetCallbackTable;
using ObjectRow = _WidgetObjectTableStruct;

// The first row of a list for the widget, or null.
template <class Row>
const Row* FirstRowFor(const std::vector<Row>& list, void* widgetId) {
    for (const Row& row : list)
        if (row.widgetId == widgetId) return &row;
    return nullptr;
}

}  // namespace

void SC_ScriptTable::SetWidgetCallback(PyObject* script, void* widgetId, PyObject* callback) {
    const _SC_ScriptEntry* existing = FindEntry(script);
    const size_t before = existing ? existing->widgetCallbacks.size() : 0;
    CallbackRow row;
    row.widgetId = widgetId;
    row.callback = SC_Ref::Borrowed(callback);
    // Boxing can only fail for want of memory; the trampolines then box the id at each call.
    row.boxedWidget = SC_Ref::Stolen(PyLong_FromVoidPtr(widgetId));
    if (!row.boxedWidget) PyErr_Clear();
    // A callable is attached once per script, whatever widget its row is for.
    SetRow(SC_WidgetFamily, script, std::move(row),
           [](const CallbackRow& a, const CallbackRow& b) { return a.callback.get() == b.callback.get(); });
    const int record = FindEntryIndex(script);
    const std::vector<CallbackRow>& list = scripts[static_cast<size_t>(record)].widgetCallbacks;
    if (list.size() == before) return;
    SC_IndexAdd(rowIndex, SC_WidgetByCallableFamily.id, callback, record);
}

PyObject* SC_ScriptTable::GetScriptIdFromWidgetId(void* widgetId) const { return LookupRow(SC_WidgetFamily, widgetId); }

PyObject* SC_ScriptTable::GetCallbackFromWidgetId(void* widgetId, PyObject* script) const {
    const _SC_ScriptEntry* entry = FindEntry(script);
    const CallbackRow* row = entry ? FirstRowFor(entry->widgetCallbacks, widgetId) : nullptr;
    return row ? row->callback.get() : nullptr;
}

PyObject* SC_ScriptTable::GetScriptIdFromWidgetCallback(PyObject* callback) const {
    const int record = SC_IndexLastRecord(rowIndex, SC_WidgetByCallableFamily.id, callback);
    return record < 0 ? nullptr : scripts[static_cast<size_t>(record)].scriptId.get();
}

const _SC_ScriptEntry* SC_ScriptTable::FindWidgetTarget(void* widgetId, const _WidgetCallbackTable** rowOut) const {
    const _SC_ScriptEntry* entry = nullptr;
    if (!LookupRow(SC_WidgetFamily, widgetId, rowOut, &entry)) return nullptr;
    return entry;
}

void SC_ScriptTable::MakeWidgetCall(void* widgetId, SC_CallRecord& record) const {
    const _WidgetCallbackTable* row = nullptr;
    const _SC_ScriptEntry* entry = FindWidgetTarget(widgetId, &row);
    if (!entry) return;
    record.owner = entry->scriptId.get();
    record.enabled = entry->enabled;
    record.cost = entry->cost;
    record.callable = row->callback.get();
    record.boxedValue = row->boxedWidget.get();
}

void SC_ScriptTable::RemoveWidgetCallback(PyObject* script, void* widgetId) {
    const int record = FindEntryIndex(script);
    if (record < 0) return;
    const CallbackRow* row = FirstRowFor(scripts[static_cast<size_t>(record)].widgetCallbacks, widgetId);
    if (!row) return;
    // The callable index first: removing the row releases its callable, which can run Python code.
    SC_IndexRemove(rowIndex, SC_WidgetByCallableFamily.id, row->callback.get(), record);
    RemoveFirstRow(SC_WidgetFamily, script, [widgetId](const CallbackRow& r) { return r.widgetId == widgetId; });
}

void SC_ScriptTable::RemoveAllWidgetCallbacks(void* widgetId) {
    // Each removal may run Python code (a released callable's __del__), so the holder is looked up
    // afresh every time rather than walked over.
    for (;;) {
        const int record = SC_IndexLastRecord(rowIndex, SC_WidgetFamily.id, widgetId);
        if (record < 0) return;
        const uint64_t before = rowIndex.generation;
        RemoveWidgetCallback(scripts[static_cast<size_t>(record)].scriptId.get(), widgetId);
        if (rowIndex.generation == before) return;  // nothing removed: never spin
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
    const _SC_ScriptEntry* entry = FindEntry(script);
    const ObjectRow* row = entry ? FirstRowFor(entry->widgetObjects, widgetId) : nullptr;
    return row ? row->widgetObject.get() : Py_None;
}

void SC_ScriptTable::RemoveWidgetObject(PyObject* script, void* widgetId, int destroyChildren) {
    if (destroyChildren != 0) {
        RemoveAllRows(SC_WidgetObjectFamily, script);
        return;
    }
    RemoveFirstRow(SC_WidgetObjectFamily, script, [widgetId](const ObjectRow& r) { return r.widgetId == widgetId; });
}
