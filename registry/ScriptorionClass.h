// The script registry: one record per loaded script instance, keyed by the identity of the instance.
// Records are plain structures held by value; the table owns them and holds a strong reference to
// every Python object it stores, so nothing a script registered is ever used after it was freed.
#pragma once

#include <Python.h>

#include <string>
#include <vector>

#include "PyRef.h"
#include "RowFamily.h"
#include "WindowRows.h"

struct _SC_ScriptEntry {
    PyObject* scriptId = nullptr;  // the script instance (strong reference held by the table)
    int enabled = 0;
    int getAccessorsRegistered = 0;
    int setAccessorsRegistered = 0;
    std::string moduleName;
    std::string name;
    std::string signature;
    std::string description;
    // Row lists of the registration families are added here, one member per family.
    std::vector<_DrawWindowCallbackTable> drawWindowCallbacks;
};

class SC_ScriptTable {
public:
    SC_ScriptTable();
    ~SC_ScriptTable();
    SC_ScriptTable(const SC_ScriptTable&) = delete;
    SC_ScriptTable& operator=(const SC_ScriptTable&) = delete;

    void AddScriptId(PyObject* instance, const std::string& moduleName);
    int SetScriptEnabledStatus(PyObject* instance, int status);
    int GetScriptEnabledStatus(PyObject* instance) const;
    void SetScriptDescriptions(PyObject* instance, const std::string& name, const std::string& signature,
                               const std::string& description);
    void GetScriptDescriptions(PyObject* instance, std::string& name, std::string& signature,
                               std::string& description) const;
    PyObject* GetScriptIdFromSignature(const std::string& signature) const;
    PyObject* GetScriptIdFromModuleName(const std::string& moduleName) const;
    // Index outside the table: SetScriptId does nothing, GetScriptId answers null.
    void SetScriptId(int index, PyObject* instance);
    PyObject* GetScriptId(int index) const;
    int GetScriptTableSize() const { return static_cast<int>(scripts.size()); }
    // Removes every record and then releases the references they held; counters keep their values.
    void ClearScriptTable();

    int GetNumberOfCameraControlScriptUsers() const { return cameraControlScriptUsers; }
    int GetNumberOfDrawScriptUsers() const { return drawScriptUsers; }
    int GetNumberOfDrawWindowScriptUsers() const { return drawWindowScriptUsers; }
    int GetNumberOfFlightLoopScriptUsers() const { return flightLoopScriptUsers; }
    int GetNumberOfHotKeyScriptUsers() const { return hotKeyScriptUsers; }
    int GetNumberOfKeySnifferScriptUsers() const { return keySnifferScriptUsers; }
    int GetNumberOfMenuScriptUsers() const { return menuScriptUsers; }
    int GetNumberOfPlanesAvailableScriptUsers() const { return planesAvailableScriptUsers; }
    int GetNumberOfSharedDataScriptUsers() const { return sharedDataScriptUsers; }
    int GetNumberOfWidgetScriptUsers() const { return widgetScriptUsers; }

    // The record of an instance, or null. Records added by registrations start enabled.
    _SC_ScriptEntry* FindEntry(PyObject* instance);
    const _SC_ScriptEntry* FindEntry(PyObject* instance) const;
    int FindEntryIndex(PyObject* instance) const;
    // The record of an instance, appended (enabled, with the table's own reference) when missing.
    _SC_ScriptEntry& EntryFor(PyObject* instance);

    std::vector<_SC_ScriptEntry> scripts;
    int cameraControlScriptUsers = 0;
    int drawScriptUsers = 0;
    int drawWindowScriptUsers = 0;
    int flightLoopScriptUsers = 0;
    int hotKeyScriptUsers = 0;
    int keySnifferScriptUsers = 0;
    int menuScriptUsers = 0;
    int planesAvailableScriptUsers = 0;
    int sharedDataScriptUsers = 0;
    int widgetScriptUsers = 0;

    // ---- row families (see RowFamily.h) --------------------------------------------------------
    // Records the row for the script, unless one of its rows already matches (same(existing, row)):
    // then nothing changes. A row added to an existing record raises the family's counter; a row
    // for an instance without a record appends a new record holding only that row.
    template <class Row, class Same>
    void SetRow(const SC_RowFamily<Row>& family, PyObject* script, Row row, Same same);
    // The owner of the key: of all records holding a row with it, the last; within it, the first
    // such row (rowOut) and the record (entryOut). Null when no row holds the key.
    template <class Row>
    PyObject* LookupRow(const SC_RowFamily<Row>& family, const void* key, const Row** rowOut = nullptr,
                        const _SC_ScriptEntry** entryOut = nullptr) const;
    // Removes the script's first row that matches; lowers the counter (floored at 0). False when none.
    template <class Row, class Match>
    bool RemoveFirstRow(const SC_RowFamily<Row>& family, PyObject* script, Match match);
    // Empties the script's list of the family and lowers the counter once (floored at 0) whenever
    // the script has a record. False when it has none.
    template <class Row>
    bool RemoveAllRows(const SC_RowFamily<Row>& family, PyObject* script);
    // True while any record holds a row with the key.
    template <class Row>
    bool AnyRowHolds(const SC_RowFamily<Row>& family, const void* key) const {
        return SC_IndexLastRecord(rowIndex, family.id, key) >= 0;
    }

    // ---- windows (WindowRegistrations.cpp) -----------------------------------------------------
    // A script's window and its callables; nothing changes when one of the script's rows already has
    // this draw callable (whatever window it is for).
    void SetWindowId(PyObject* script, void* window, PyObject* draw, PyObject* key, PyObject* mouseClick);
    void SetWindowIdEx(PyObject* script, void* window, PyObject* draw, PyObject* key, PyObject* mouseClick,
                       PyObject* extra1, PyObject* extra2);
    // The kind comes first. Each answers as a walk over every row of every record in table order
    // would: the last matching row gives the result; null when none matches or the kind is not 0-4.
    PyObject* GetCallbackFromWindowId(int kind, void* window) const;
    PyObject* GetScriptIdFromDrawWindowCallback(int kind, PyObject* callback) const;
    void* GetWindowIdFromCallback(int kind, PyObject* callback) const;
    // The record GetScriptIdFromDrawWindowCallback answers from, or null (the trampolines read its
    // enabled state without a second search).
    const _SC_ScriptEntry* WindowOwnerEntry(int kind, PyObject* callback) const;
    // Removes the script's first row for the window (the counter lowered, floored at 0).
    void RemoveWindowId(PyObject* script, void* window);

    SC_RowIndex rowIndex;
};

// ---- row family operations ----------------------------------------------------------------------

template <class Row, class Same>
void SC_ScriptTable::SetRow(const SC_RowFamily<Row>& family, PyObject* script, Row row, Same same) {
    int record = FindEntryIndex(script);
    bool newRecord = record < 0;
    if (!newRecord) {
        for (const Row& existing : scripts[static_cast<size_t>(record)].*family.list)
            if (same(existing, row)) return;
    }
    _SC_ScriptEntry& entry = EntryFor(script);
    if (newRecord) record = GetScriptTableSize() - 1;
    const void* key = family.lookupKey(row);
    (entry.*family.list).push_back(std::move(row));
    SC_IndexAdd(rowIndex, family.id, key, record);
    if (!newRecord && family.counter) ++(this->*family.counter);
}

template <class Row>
PyObject* SC_ScriptTable::LookupRow(const SC_RowFamily<Row>& family, const void* key, const Row** rowOut,
                                    const _SC_ScriptEntry** entryOut) const {
    int record = SC_IndexLastRecord(rowIndex, family.id, key);
    if (record < 0) return nullptr;
    const _SC_ScriptEntry& entry = scripts[static_cast<size_t>(record)];
    for (const Row& row : entry.*family.list) {
        if (family.lookupKey(row) != key) continue;
        if (rowOut) *rowOut = &row;
        if (entryOut) *entryOut = &entry;
        return entry.scriptId;
    }
    return nullptr;
}

template <class Row, class Match>
bool SC_ScriptTable::RemoveFirstRow(const SC_RowFamily<Row>& family, PyObject* script, Match match) {
    int record = FindEntryIndex(script);
    if (record < 0) return false;
    std::vector<Row>& list = scripts[static_cast<size_t>(record)].*family.list;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!match(list[i])) continue;
        // Out of the list and the index first; its references go when `removed` does.
        Row removed = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        SC_IndexRemove(rowIndex, family.id, family.lookupKey(removed), record);
        if (family.counter) {
            int& counter = this->*family.counter;
            counter = counter - 1 > 0 ? counter - 1 : 0;
        }
        return true;
    }
    return false;
}

template <class Row>
bool SC_ScriptTable::RemoveAllRows(const SC_RowFamily<Row>& family, PyObject* script) {
    int record = FindEntryIndex(script);
    if (record < 0) return false;
    std::vector<Row> removed;
    removed.swap(scripts[static_cast<size_t>(record)].*family.list);
    for (const Row& row : removed) SC_IndexRemove(rowIndex, family.id, family.lookupKey(row), record);
    if (family.counter) {
        int& counter = this->*family.counter;
        counter = counter - 1 > 0 ? counter - 1 : 0;
    }
    return true;
}

// The plain walk the index stands in for, kept as the reference for tests: every record in table
// order, the first row with the key in each, the last such record wins.
template <class Row>
PyObject* SC_WalkLookup(const SC_ScriptTable& table, const SC_RowFamily<Row>& family, const void* key,
                        const Row** rowOut = nullptr) {
    PyObject* result = nullptr;
    for (const _SC_ScriptEntry& entry : table.scripts) {
        for (const Row& row : entry.*family.list) {
            if (family.lookupKey(row) != key) continue;
            result = entry.scriptId;
            if (rowOut) *rowOut = &row;
            break;
        }
    }
    return result;
}

// The one registry; made by XPluginStart, destroyed by XPluginStop.
extern SC_ScriptTable* SCTestTable;
