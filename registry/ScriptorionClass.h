// The script registry: one record per loaded script instance, keyed by the identity of the instance.
// Records are plain structures held by value; the table owns them and holds a strong reference to
// every Python object it stores, so nothing a script registered is ever used after it was freed.
#pragma once

#include <Python.h>

#include <string>
#include <vector>

struct _SC_ScriptEntry {
    PyObject* scriptId = nullptr;  // the script instance (strong reference held by the table)
    int enabled = 0;
    int getAccessorsRegistered = 0;
    int setAccessorsRegistered = 0;
    std::string moduleName;
    std::string name;
    std::string signature;
    std::string description;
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
};

// The one registry; made by XPluginStart, destroyed by XPluginStop.
extern SC_ScriptTable* SCTestTable;
