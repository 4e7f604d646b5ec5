// The window rows of the script table. One row serves seven lookups (by window handle, and by the
// callable of each of the six kinds), so every row is entered in seven indexes: one family by window,
// one by the callable of each of kinds 0 to 5. The window family carries the counter.
#include "ScriptorionClass.h"

namespace {

using Row = _DrawWindowCallbackTable;

const void* WindowKey(const Row& row) { return row.windowId; }
template <int Kind>
const void* KindKey(const Row& row) { return SC_WindowCallable(row, Kind); }

const SC_RowFamily<Row> kByWindow{kSC_WindowFamily, &_SC_ScriptEntry::drawWindowCallbacks,
                                  &SC_UsageCounters::drawWindowScriptUsers, WindowKey};
const SC_RowFamily<Row> kByKind[kSC_WindowKinds] = {
    {kSC_WindowDrawFamily, &_SC_ScriptEntry::drawWindowCallbacks, nullptr, KindKey<0>},
    {kSC_WindowKeyFamily, &_SC_ScriptEntry::drawWindowCallbacks, nullptr, KindKey<1>},
    {kSC_WindowMouseClickFamily, &_SC_ScriptEntry::drawWindowCallbacks, nullptr, KindKey<2>},
    {kSC_WindowExtra1Family, &_SC_ScriptEntry::drawWindowCallbacks, nullptr, KindKey<3>},
    {kSC_WindowExtra2Family, &_SC_ScriptEntry::drawWindowCallbacks, nullptr, KindKey<4>},
    {kSC_WindowRightClickFamily, &_SC_ScriptEntry::drawWindowCallbacks, nullptr, KindKey<5>},
};
static_assert(kSC_WindowFamiliesEnd - kSC_WindowDrawFamily == kSC_WindowKinds, "one family per window kind");

bool ValidKind(int kind) { return kind >= 0 && kind < kSC_WindowKinds; }

}  // namespace

namespace {

Row MakeWindowRow(void* window, PyObject* const (&callables)[kSC_WindowKinds]) {
    Row row;
    row.windowId = window;
    row.drawCallback = SC_Ref::Borrowed(callables[0]);
    row.keyCallback = SC_Ref::Borrowed(callables[1]);
    row.mouseClickCallback = SC_Ref::Borrowed(callables[2]);
    row.extraCallback1 = SC_Ref::Borrowed(callables[3]);
    row.extraCallback2 = SC_Ref::Borrowed(callables[4]);
    row.rightClickCallback = SC_Ref::Borrowed(callables[5]);
    // Boxing can only fail for want of memory; the trampolines then box the handle at each call.
    row.boxedWindow = SC_Ref::Stolen(PyLong_FromVoidPtr(window));
    if (!row.boxedWindow) PyErr_Clear();
    return row;
}

}  // namespace

void SC_ScriptTable::SetWindowIdEx(PyObject* script, void* window, PyObject* draw, PyObject* key,
                                   PyObject* mouseClick, PyObject* extra1, PyObject* extra2) {
    AddWindowRow(script, MakeWindowRow(window, {draw, key, mouseClick, extra1, extra2, nullptr}), false);
}

// Modern scripts often give several windows one callable: a modern window is told apart by its handle.
void SC_ScriptTable::SetModernWindowId(PyObject* script, void* window, PyObject* draw, PyObject* key,
                                       PyObject* mouseClick, PyObject* cursor, PyObject* wheel, PyObject* rightClick) {
    AddWindowRow(script, MakeWindowRow(window, {draw, key, mouseClick, cursor, wheel, rightClick}), true);
}

void SC_ScriptTable::AddWindowRow(PyObject* script, _DrawWindowCallbackTable row, bool byHandle) {
    const void* held = byHandle ? row.windowId : static_cast<const void*>(row.drawCallback.get());
    const bool added = SetRowUnlessHeld(kByWindow, script, std::move(row), byHandle ? kByWindow.id : kByKind[0].id, held);
    if (!added) return;  // the script had such a row already
    const int record = FindEntryIndex(script);
    const SC_RowList<Row>& list = scripts[static_cast<size_t>(record)].drawWindowCallbacks;
    const SC_RowPlace place = SC_PlaceOf<Row>(std::prev(const_cast<SC_RowList<Row>&>(list).end()));
    for (const SC_RowFamily<Row>& family : kByKind) IndexAdd(family.id, family.lookupKey(list.back()), record, place);
}

void SC_ScriptTable::LeaveExtraIndexes(const _DrawWindowCallbackTable& row, int record, const SC_RowList<Row>& list) {
    for (const SC_RowFamily<Row>& family : kByKind)
        IndexRemove<Row>(family.id, family.lookupKey, family.lookupKey(row), record, list);
}

void SC_ScriptTable::SetWindowId(PyObject* script, void* window, PyObject* draw, PyObject* key,
                                 PyObject* mouseClick) {
    SetWindowIdEx(script, window, draw, key, mouseClick, nullptr, nullptr);
}

const _DrawWindowCallbackTable* SC_ScriptTable::LastWindowRow(void* window) const {
    const SC_KeyHolders* holders = HoldersOf(kByWindow.id, window);
    return holders ? &*SC_RowAt<Row>(holders->Last().last) : nullptr;
}

PyObject* SC_ScriptTable::GetCallbackFromWindowId(int kind, void* window) const {
    const Row* row = ValidKind(kind) ? LastWindowRow(window) : nullptr;
    return row ? SC_WindowCallable(*row, kind) : nullptr;
}

const _SC_ScriptEntry* SC_ScriptTable::WindowOwnerEntry(int kind, PyObject* callback) const {
    if (!ValidKind(kind)) return nullptr;
    const SC_KeyHolders* holders = HoldersOf(kByKind[kind].id, callback);
    return holders ? &scripts[static_cast<size_t>(holders->Last().record)] : nullptr;
}

PyObject* SC_ScriptTable::GetScriptIdFromDrawWindowCallback(int kind, PyObject* callback) const {
    const _SC_ScriptEntry* entry = WindowOwnerEntry(kind, callback);
    return entry ? entry->scriptId.get() : nullptr;
}

// The owner's last row with the callable of the kind.
void* SC_ScriptTable::GetWindowIdFromCallback(int kind, PyObject* callback) const {
    const SC_KeyHolders* holders = ValidKind(kind) ? HoldersOf(kByKind[kind].id, callback) : nullptr;
    return holders ? SC_RowAt<Row>(holders->Last().last)->windowId : nullptr;
}

void SC_ScriptTable::RemoveWindowId(PyObject* script, void* window) { RemoveRowWithKey(kByWindow, script, window); }

static_assert(kSC_WindowKinds < 8, "every window kind has its own call records (the family's low bits)");

void SC_ScriptTable::MakeWindowCall(int kind, void* window, SC_CallRecord& record) const {
    // As the two lookups answer in turn: a window without a row has no callable, and the owner is
    // then whoever holds a null callable.
    const Row* row = ValidKind(kind) ? LastWindowRow(window) : nullptr;
    record.callable = row ? SC_WindowCallable(*row, kind) : nullptr;
    record.boxedValue = row ? row->boxedWindow.get() : nullptr;
    const _SC_ScriptEntry* owner = WindowOwnerEntry(kind, record.callable);
    if (!owner) return;
    record.owner = owner->scriptId.get();
    record.enabled = owner->enabled;
    record.cost = owner->cost;
}

const _SC_ScriptEntry* SC_ScriptTable::FindWindowTarget(int kind, void* window, PyObject** callable,
                                                        PyObject** boxedWindow) const {
    const SC_CallRecord& record = FindWindowCall(kind, window);
    *callable = record.callable;
    *boxedWindow = record.boxedValue;
    return record.owner ? FindEntry(record.owner) : nullptr;
}
