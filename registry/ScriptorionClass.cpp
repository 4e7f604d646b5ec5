#include "ScriptorionClass.h"

#include "ErrorScene.h"

SC_ScriptTable* SCTestTable = nullptr;

SC_ScriptTable::SC_ScriptTable() = default;

void SC_InstallTableSeams() {
    // Error lines name the script they come from by its module, which its record holds.
    SC_SetSceneModuleFinder([](PyObject* instance) {
        const _SC_ScriptEntry* entry = SCTestTable ? SCTestTable->FindEntry(instance) : nullptr;
        return entry ? entry->moduleName : std::string();
    });
    // The calls the live table's call records counted and have not yet added to the cost records.
    SC_SetPendingCallFolder([](bool forget) {
        if (SCTestTable) SCTestTable->FoldCallCounts(forget);
    });
}

void SC_ScriptTable::FoldCallCounts(bool forget) const {
    auto fold = [forget](SC_CallRecord& record) {
        if (forget) {
            record.calls = 0;
            record.countedKind = kSC_NotCounting;
        } else {
            SC_FoldCallCount(record);
        }
    };
    SC_Tokens().ForEach(fold);
    handleCalls_.ForEach(fold);
}

SC_ScriptTable::~SC_ScriptTable() { ClearScriptTable(); }

int SC_ScriptTable::FindEntryIndex(PyObject* instance) const {
    auto found = recordOf_.find(instance);
    return found == recordOf_.end() ? -1 : found->second;
}

_SC_ScriptEntry* SC_ScriptTable::MutableEntry(PyObject* instance) {
    int i = FindEntryIndex(instance);
    return i < 0 ? nullptr : &scripts[static_cast<size_t>(i)];
}

const _SC_ScriptEntry* SC_ScriptTable::FindEntry(PyObject* instance) const {
    int i = FindEntryIndex(instance);
    return i < 0 ? nullptr : &scripts[static_cast<size_t>(i)];
}

_SC_ScriptEntry& SC_ScriptTable::EntryFor(PyObject* instance) {
    if (_SC_ScriptEntry* found = MutableEntry(instance)) return *found;
    _SC_ScriptEntry entry;
    entry.scriptId = SC_Ref::Borrowed(instance);
    entry.enabled = 1;
    entry.cost = SC_CostOf("");
    RecordsChanged();
    recordOf_[instance] = static_cast<int>(scripts.size());
    scripts.push_back(std::move(entry));
    return scripts.back();
}

void SC_ScriptTable::AddScriptId(PyObject* instance, const std::string& moduleName) {
    if (FindEntry(instance)) return;
    _SC_ScriptEntry& entry = EntryFor(instance);
    entry.moduleName = moduleName;
    entry.cost = SC_CostOf(moduleName);
}

void SC_ScriptTable::SetScriptCost(PyObject* instance, SC_ScriptCost* cost) {
    _SC_ScriptEntry* entry = MutableEntry(instance);
    if (!entry) return;
    entry->cost = cost;
    RecordsChanged();
}

int SC_ScriptTable::SetScriptEnabledStatus(PyObject* instance, int status) {
    _SC_ScriptEntry* entry = MutableEntry(instance);
    if (!entry) return 0;
    int previous = entry->enabled;
    entry->enabled = status;
    RecordsChanged();
    return previous;
}

int SC_ScriptTable::GetScriptEnabledStatus(PyObject* instance) const {
    const _SC_ScriptEntry* entry = FindEntry(instance);
    return entry ? entry->enabled : 0;
}

void SC_ScriptTable::SetScriptDescriptions(PyObject* instance, const std::string& name,
                                           const std::string& signature, const std::string& description) {
    _SC_ScriptEntry* entry = MutableEntry(instance);
    if (!entry) return;
    entry->name = name;
    entry->signature = signature;
    entry->description = description;
}

void SC_ScriptTable::GetScriptDescriptions(PyObject* instance, std::string& name, std::string& signature,
                                           std::string& description) const {
    const _SC_ScriptEntry* entry = FindEntry(instance);
    if (!entry) return;
    name = entry->name;
    signature = entry->signature;
    description = entry->description;
}

PyObject* SC_ScriptTable::GetScriptIdFromSignature(const std::string& signature) const {
    for (const _SC_ScriptEntry& entry : scripts)
        if (entry.signature == signature) return entry.scriptId.get();
    return nullptr;
}

PyObject* SC_ScriptTable::GetScriptIdFromModuleName(const std::string& moduleName) const {
    for (const _SC_ScriptEntry& entry : scripts)
        if (entry.moduleName == moduleName) return entry.scriptId.get();
    return nullptr;
}

void SC_ScriptTable::SetScriptId(int index, PyObject* instance) {
    if (index < 0 || index >= GetScriptTableSize()) return;
    SC_Ref& slot = scripts[static_cast<size_t>(index)].scriptId;
    if (slot.get() == instance) return;
    // The call records go stale first: the old instance is released once the slot holds the new one,
    // which can run Python code that calls a trampoline.
    RecordsChanged();
    // Each instance leads to the first record holding it.
    PyObject* previous = slot.get();
    auto old = recordOf_.find(previous);
    if (old != recordOf_.end() && old->second == index) {
        recordOf_.erase(old);
        for (size_t i = static_cast<size_t>(index) + 1; i < scripts.size(); ++i)
            if (scripts[i].scriptId.get() == previous) {
                recordOf_[previous] = static_cast<int>(i);
                break;
            }
    }
    auto now = recordOf_.find(instance);
    if (instance && (now == recordOf_.end() || now->second > index)) recordOf_[instance] = index;
    slot = SC_Ref::Borrowed(instance);
}

PyObject* SC_ScriptTable::GetScriptId(int index) const {
    if (index < 0 || index >= GetScriptTableSize()) return nullptr;
    return scripts[static_cast<size_t>(index)].scriptId.get();
}

void SC_ScriptTable::ClearScriptTable() {
    // Take the records out first: releasing a reference can run Python code that uses the table.
    std::vector<_SC_ScriptEntry> removed;
    removed.swap(scripts);
    recordOf_.clear();
    rowIndex.clear();
    SC_RowsChanged();
    FoldCallCounts(false);
    handleCalls_.Clear();
    // The rows' own tokens go back with the rows, when `removed` goes.
    // The host keeps what the scripts left registered; its tokens now stand for nothing.
    SC_ReleaseAllForHost();
    // The host may still call with the accessor blocks: they stay, empty, until unregistered.
    std::vector<SC_Ref> blockCallables;
    accessorBlocks.Empty(blockCallables);
    // Rows and instances release their references when `removed` goes.
}
