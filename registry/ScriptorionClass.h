// Names kept for compatibility, and what they are:
//   SCTestTable                  the live script table (the one SC_ScriptTable), null while the
//                                plugin is stopped; nothing about it is for tests
//   SC_ScriptTable               the script registry
//   _SC_ScriptEntry              one script's record: its instance, enabled state, descriptions, rows
//   scriptId                     the script instance (the Python object of its class Scriptorion)
//   _...CallbackTable, _PlanesAvailableTable
//                                one row (one registration), not a table
//   _DrawWindowCallbackTable     a window's row: all its callables, not only the draw callable
//   _DataAccessorGetCallbacks, _DataAccessorSetCallbacks
//                                a data accessor registration's blocks of callables
//   GetScriptIdFrom...Callback   the owner (script instance) of a registration
//   GetNumberOf...ScriptUsers    a family's usage counter, which the binding modules consult before
//                                they unregister from the host (moved by the rules of SetRow and
//                                the removals below, not a count of scripts)
//   refCon                       the script's own reference value, handed back to its callable
//
// The script registry: one record per loaded script instance, keyed by the identity of the instance.
// Records are plain structures held by value; the table owns them and holds a strong reference to
// every Python object it stores, so nothing a script registered is ever used after it was freed.
// Everything outside the registry reaches the records through the table's operations.
#pragma once

#include <Python.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "CallbackRows.h"
#include "DataAccessorRows.h"
#include "HostRegistrations.h"
#include "ModernRows.h"
#include "PyRef.h"
#include "RowFamily.h"
#include "ScriptCost.h"
#include "WidgetRows.h"
#include "WindowRows.h"

struct _SC_ScriptEntry {
    SC_Ref scriptId;  // the script instance
    int enabled = 0;
    int getAccessorsRegistered = 0;
    int setAccessorsRegistered = 0;
    std::string moduleName;
    std::string name;
    std::string signature;
    std::string description;
    SC_ScriptCost* cost = nullptr;  // what calls into the script cost, kept by module name
    // Row lists of the registration families are added here, one member per family.
    std::vector<_FlightLoopCallbackTable> flightLoopCallbacks;
    std::vector<_DrawCallbackTable> drawCallbacks;
    std::vector<_KeySnifferCallbackTable> keySnifferCallbacks;
    std::vector<_HotKeyCallbackTable> hotKeyCallbacks;
    std::vector<_SharedDataCallbackTable> sharedDataCallbacks;
    std::vector<_MenuCallbackTable> menuCallbacks;
    std::vector<_CameraControlCallbackTable> cameraControlCallbacks;
    std::vector<_PlanesAvailableTable> planesAvailableCallbacks;
    std::vector<_GetDataiCallbackTable> getDataiCallbacks;
    std::vector<_SetDataiCallbackTable> setDataiCallbacks;
    std::vector<_GetDatafCallbackTable> getDatafCallbacks;
    std::vector<_SetDatafCallbackTable> setDatafCallbacks;
    std::vector<_GetDatadCallbackTable> getDatadCallbacks;
    std::vector<_SetDatadCallbackTable> setDatadCallbacks;
    std::vector<_GetDataviCallbackTable> getDataviCallbacks;
    std::vector<_SetDataviCallbackTable> setDataviCallbacks;
    std::vector<_GetDatavfCallbackTable> getDatavfCallbacks;
    std::vector<_SetDatavfCallbackTable> setDatavfCallbacks;
    std::vector<_GetDatabCallbackTable> getDatabCallbacks;
    std::vector<_SetDatabCallbackTable> setDatabCallbacks;
    std::vector<_DrawWindowCallbackTable> drawWindowCallbacks;
    std::vector<_WidgetCallbackTable> widgetCallbacks;
    std::vector<_WidgetObjectTableStruct> widgetObjects;
    std::vector<_CommandHandlerTable> commandHandlers;
    std::vector<_FlightLoopObjectTable> flightLoopObjects;
};

// The usage counters of the families that have one (see SC_RowFamily::counter).
struct SC_UsageCounters {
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
    int commandHandlerScriptUsers = 0;
    int flightLoopObjectScriptUsers = 0;
};

class SC_ScriptTable {
public:
    SC_ScriptTable();
    ~SC_ScriptTable();
    SC_ScriptTable(const SC_ScriptTable&) = delete;
    SC_ScriptTable& operator=(const SC_ScriptTable&) = delete;

    void AddScriptId(PyObject* instance, const std::string& moduleName);
    int SetScriptEnabledStatus(PyObject* instance, int status);
    // What the script's calls are charged to from now on (its module's record from AddScriptId;
    // null: nothing, as the benchmarks measure the accounting).
    void SetScriptCost(PyObject* instance, SC_ScriptCost* cost);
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
    // The host's tokens go too (SC_ReleaseAllForHost): what the scripts left registered leads nowhere.
    void ClearScriptTable();
    // The call records made so far are stale (a host token went: HostRegistrations.h).
    void ForgetCallRecords() { RecordsChanged(); }

    // ---- callback registrations -----------------------------------------------------------------
    // Set...: records (callback, refCon) for the script unless it already holds that callback (the
    // first refCon, and id, stay). GetScriptIdFrom...: the owner of the callback (the last record
    // holding it) with its row's refCon written to refConOut; null, refConOut untouched, when no row
    // holds it. Remove...: the script's first matching row, or for camera control and planes
    // available every row of the script; those removing by callable answer false when no row matched.
    void SetFlightLoopCallback(PyObject* script, PyObject* callback, intptr_t refCon);
    void SetDrawCallback(PyObject* script, PyObject* callback, intptr_t refCon);
    void SetKeySnifferCallback(PyObject* script, PyObject* callback, intptr_t refCon);
    void SetHotKeyCallback(PyObject* script, void* hotKeyId, PyObject* callback, intptr_t refCon);
    void SetSharedDataCallback(PyObject* script, PyObject* callback, intptr_t refCon);
    void SetMenuCallback(PyObject* script, void* menuId, PyObject* callback, intptr_t refCon);
    void SetCameraControlCallback(PyObject* script, PyObject* callback, intptr_t refCon);
    void SetPlanesAvailableCallback(PyObject* script, PyObject* callback, intptr_t refCon);

    PyObject* GetScriptIdFromFlightLoopCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromDrawCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromKeySnifferCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromHotKeyCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromSharedDataCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromMenuCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromCameraControlCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromPlanesAvailableCallback(PyObject* callback, intptr_t* refConOut) const;
    // The first record holding a menu row whose refCon is menuRef; null when none.
    PyObject* GetScriptIdFromMenuRef(intptr_t menuRef) const;
    // The callback of the script's first menu row whose refCon is the script object itself.
    PyObject* GetCallbackFromScriptId(PyObject* script) const;

    bool RemoveFlightLoopCallback(PyObject* script, PyObject* callback);
    bool RemoveDrawCallback(PyObject* script, PyObject* callback);
    bool RemoveKeySnifferCallback(PyObject* script, PyObject* callback);
    void RemoveHotKeyCallback(PyObject* script, void* hotKeyId);
    bool RemoveSharedDataCallback(PyObject* script, PyObject* callback);
    void RemoveMenuCallback(PyObject* script, void* menuId);
    void RemoveCameraControlCallback(PyObject* script);
    void RemovePlanesAvailableCallback(PyObject* script);

    // ---- data accessor registrations -----------------------------------------------------------
    // Set...: records (callback, refCon, dataRef, block) for the script unless it already holds that
    // callback in the family; a recorded row sets the record's flag of its side. No counter moves.
    // GetScriptIdFrom...: as for callbacks. Remove...: the script's first row with the data reference;
    // it clears the side's flag. Blocks are not freed here: they belong to their registration
    // (accessorBlocks), which the unregistration frees once the host has forgotten it.
    void SetGetDataiCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorGetCallbacks* block);
    void SetSetDataiCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorSetCallbacks* block);
    void SetGetDatafCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorGetCallbacks* block);
    void SetSetDatafCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorSetCallbacks* block);
    void SetGetDatadCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorGetCallbacks* block);
    void SetSetDatadCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorSetCallbacks* block);
    void SetGetDataviCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                              _DataAccessorGetCallbacks* block);
    void SetSetDataviCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                              _DataAccessorSetCallbacks* block);
    void SetGetDatavfCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                              _DataAccessorGetCallbacks* block);
    void SetSetDatavfCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                              _DataAccessorSetCallbacks* block);
    void SetGetDatabCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorGetCallbacks* block);
    void SetSetDatabCallback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,
                             _DataAccessorSetCallbacks* block);

    PyObject* GetScriptIdFromGetDataiCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromSetDataiCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromGetDatafCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromSetDatafCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromGetDatadCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromSetDatadCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromGetDataviCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromSetDataviCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromGetDatavfCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromSetDatavfCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromGetDatabCallback(PyObject* callback, intptr_t* refConOut) const;
    PyObject* GetScriptIdFromSetDatabCallback(PyObject* callback, intptr_t* refConOut) const;

    void RemoveGetDataiCallback(PyObject* script, void* dataRef);
    void RemoveSetDataiCallback(PyObject* script, void* dataRef);
    void RemoveGetDatafCallback(PyObject* script, void* dataRef);
    void RemoveSetDatafCallback(PyObject* script, void* dataRef);
    void RemoveGetDatadCallback(PyObject* script, void* dataRef);
    void RemoveSetDatadCallback(PyObject* script, void* dataRef);
    void RemoveGetDataviCallback(PyObject* script, void* dataRef);
    void RemoveSetDataviCallback(PyObject* script, void* dataRef);
    void RemoveGetDatavfCallback(PyObject* script, void* dataRef);
    void RemoveSetDatavfCallback(PyObject* script, void* dataRef);
    void RemoveGetDatabCallback(PyObject* script, void* dataRef);
    void RemoveSetDatabCallback(PyObject* script, void* dataRef);

    // One registration's twelve rows, in the host's order of kinds: callables[k] is the callable of
    // accessor family k (get int, set int, get float, ..., set data), recorded with the read refCon
    // and the get block, or the write refCon and the set block.
    void SetDataAccessorRows(PyObject* script, PyObject* const callables[12], intptr_t readRefCon,
                             intptr_t writeRefCon, SC_DataAccessorRegistration* registration);
    // The script's rows of the data reference in every accessor family, in the same order.
    void RemoveDataAccessorRows(PyObject* script, void* dataRef);

    // The blocks of every data accessor registration: emptied by ClearScriptTable, freed by the
    // unregistration of their data reference or with the table. An object of its own: its
    // operations (Add, Free, Size, Holds) are what callers use.
    SC_AccessorBlocks accessorBlocks;

    // A data accessor's call by the block the host hands back, for the kind whose callable is the
    // block's field: when that callable is bound to the instance owning its row (the usual case), the
    // record FindCallRecord(family, callable) answers, kept by the block, so a call reads neither the
    // block nor the callable to find it. Otherwise a record with no owner for this call only: the
    // trampoline then decides by the callable. Good while the table does not change, as every record
    // (adding, freeing or emptying blocks is a change of the table).
    template <class Block>
    SC_LOOKUP_INLINE const SC_CallRecord& FindAccessorCall(const SC_RowFamily<SC_DataAccessorRow>& family,
                                                           const void* block, SC_Ref Block::*field) const {
        if (const SC_CallRecord* hit = HitCallRecord(SC_CallFamily(family.id, kSC_AccessorByBlock), block)) [[likely]]
            return *hit;
        return MissedAccessorCall(family, block, field);
    }

    int GetNumberOfCameraControlScriptUsers() const { return counters_.cameraControlScriptUsers; }
    int GetNumberOfDrawScriptUsers() const { return counters_.drawScriptUsers; }
    int GetNumberOfDrawWindowScriptUsers() const { return counters_.drawWindowScriptUsers; }
    int GetNumberOfFlightLoopScriptUsers() const { return counters_.flightLoopScriptUsers; }
    int GetNumberOfHotKeyScriptUsers() const { return counters_.hotKeyScriptUsers; }
    int GetNumberOfKeySnifferScriptUsers() const { return counters_.keySnifferScriptUsers; }
    int GetNumberOfMenuScriptUsers() const { return counters_.menuScriptUsers; }
    int GetNumberOfPlanesAvailableScriptUsers() const { return counters_.planesAvailableScriptUsers; }
    int GetNumberOfSharedDataScriptUsers() const { return counters_.sharedDataScriptUsers; }
    int GetNumberOfWidgetScriptUsers() const { return counters_.widgetScriptUsers; }

    // The record of an instance, or null. Records added by registrations start enabled.
    const _SC_ScriptEntry* FindEntry(PyObject* instance) const;
    int FindEntryIndex(PyObject* instance) const;
    // Every record in table order, to read (the rows a script holds, for tests, benchmarks and
    // reports); changes go through the operations above.
    const std::vector<_SC_ScriptEntry>& Records() const { return scripts; }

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
    // What the trampolines ask at every call: the row the key leads to (as LookupRow finds it) as one
    // call record; owner null when no row holds the key. Good until the table next changes.
    template <class Row>
    const SC_CallRecord& FindCallRecord(const SC_RowFamily<Row>& family, const void* key) const;
    // The same for the eight callback kinds, by the token the host holds: the record is kept by the
    // token, and only its making translates the token to its callable and finds the callable's row.
    template <class Row>
    const SC_CallRecord& FindHostCallRecord(const SC_RowFamily<Row>& family, const void* token) const;
    // The record a call at (family, key) finds at once, when there is one: the key's own slot holds
    // it, made in the current generation (the finders' hit, without the making). Null: the Find... of
    // the key decides. Reads the table only.
    SC_LOOKUP_INLINE const SC_CallRecord* HitCallRecord(int callFamily, const void* key) const {
        return SC_HitCallRecord(callRecords.data(), rowIndex.generation, callFamily, key);
    }
    // Adds the calls the call records counted to their scripts' cost records (forget: drops them
    // instead). The cost table is read through this (SC_SetPendingCallFolder), and the table folds
    // its records itself when it is cleared.
    void FoldCallCounts(bool forget) const;
    // True while any record holds a row with the key.
    template <class Row>
    bool AnyRowHolds(const SC_RowFamily<Row>& family, const void* key) const {
        return SC_IndexLastRecord(rowIndex, family.id, key) >= 0;
    }
    // True while any record holds a row of the family for which match(row) holds (a plain walk:
    // for what the index is not keyed by, such as a hot key's handle).
    template <class Row, class Match>
    bool AnyRowWhere(const SC_RowFamily<Row>& family, Match match) const {
        for (const _SC_ScriptEntry& entry : scripts)
            for (const Row& row : entry.*family.list)
                if (match(row)) return true;
        return false;
    }

    // ---- widgets (WidgetRegistrations.cpp) -----------------------------------------------------
    // SetWidgetCallback: records (widget, callback) unless the script already holds that callback for
    // any widget. The lookups answer as the plain walk: the owner of a widget is the last record
    // holding a row for it, its callable that record's first row for it (both null when none).
    // Note the order of the arguments: the widget id comes first where a script is also named.
    void SetWidgetCallback(PyObject* script, void* widgetId, PyObject* callback);
    PyObject* GetScriptIdFromWidgetId(void* widgetId) const;
    PyObject* GetCallbackFromWidgetId(void* widgetId, PyObject* script) const;
    PyObject* GetScriptIdFromWidgetCallback(PyObject* callback) const;
    // Removes the script's first row for the widget (the counter lowered, floored at 0).
    void RemoveWidgetCallback(PyObject* script, void* widgetId);
    // Removes every callback row of every script for the widget: the widget is gone, and a later
    // widget given the same id must not reach the old callables.
    void RemoveAllWidgetCallbacks(void* widgetId);
    // Objects: recorded unless the script already keeps that object for any widget; the lookup gives
    // the first object of the script for the widget, or None (borrowed either way).
    void SetWidgetObject(PyObject* script, void* widgetId, PyObject* widgetObject);
    PyObject* GetWidgetObjectFromWidgetId(void* widgetId, PyObject* script) const;
    // destroyChildren 0: the script's first object row for the widget; otherwise all its object rows.
    void RemoveWidgetObject(PyObject* script, void* widgetId, int destroyChildren);
    // What the widget trampolines ask at every message: the owner's record and its row for the widget
    // (GetScriptIdFromWidgetId and GetCallbackFromWidgetId in one lookup), or null.
    const _SC_ScriptEntry* FindWidgetTarget(void* widgetId, const _WidgetCallbackTable** rowOut) const;
    // The same as a call record (boxedValue: the widget id's int). Inline: the trampolines ask at
    // every message; making a record is MakeWidgetCall's, out of line.
    SC_LOOKUP_INLINE const SC_CallRecord& FindWidgetCall(void* widgetId) const {
        if (const SC_CallRecord* hit = HitCallRecord(SC_CallFamily(kSC_WidgetFamily), widgetId)) [[likely]]
            return *hit;
        return MissedWidgetCall(widgetId);
    }

    // ---- windows (WindowRegistrations.cpp) -----------------------------------------------------
    // A script's window and its callables; nothing changes when one of the script's rows already has
    // this draw callable (whatever window it is for).
    void SetWindowId(PyObject* script, void* window, PyObject* draw, PyObject* key, PyObject* mouseClick);
    void SetWindowIdEx(PyObject* script, void* window, PyObject* draw, PyObject* key, PyObject* mouseClick,
                       PyObject* extra1, PyObject* extra2);
    // A modern window's row, with its cursor, wheel and right-click callables (each may be null) as
    // kinds 3, 4 and 5; nothing changes when one of the script's rows is already for this window.
    void SetModernWindowId(PyObject* script, void* window, PyObject* draw, PyObject* key, PyObject* mouseClick,
                           PyObject* cursor, PyObject* wheel, PyObject* rightClick);
    // The kind comes first. Each answers as a walk over every row of every record in table order
    // would: the last matching row gives the result; null when none matches or the kind is not 0-5.
    PyObject* GetCallbackFromWindowId(int kind, void* window) const;
    PyObject* GetScriptIdFromDrawWindowCallback(int kind, PyObject* callback) const;
    void* GetWindowIdFromCallback(int kind, PyObject* callback) const;
    // The record GetScriptIdFromDrawWindowCallback answers from, or null (the trampolines read its
    // enabled state without a second search).
    const _SC_ScriptEntry* WindowOwnerEntry(int kind, PyObject* callback) const;
    // Removes the script's first row for the window (the counter lowered, floored at 0).
    void RemoveWindowId(PyObject* script, void* window);
    // What the window trampolines ask at every event: the callable of the kind for the window
    // (GetCallbackFromWindowId) and the record owning it (WindowOwnerEntry of that callable), as one
    // call record (boxedValue: the window handle as the row's Python int).
    // FindWindowTarget answers the same with the owner's record.
    // Inline, as FindWidgetCall.
    SC_LOOKUP_INLINE const SC_CallRecord& FindWindowCall(int kind, void* window) const {
        if (const SC_CallRecord* hit = HitCallRecord(SC_CallFamily(kSC_WindowFamily, kind & 7), window)) [[likely]]
            return *hit;
        return MissedWindowCall(kind, window);
    }
    const _SC_ScriptEntry* FindWindowTarget(int kind, void* window, PyObject** callable,
                                            PyObject** boxedWindow) const;
    // The last row of the window in table order, or null.
    const _DrawWindowCallbackTable* LastWindowRow(void* window) const;

    // ---- command handlers and flight-loop objects (ModernRegistrations.cpp) ----------------------
    // SetCommandHandler: records the handler with a new token and answers it, or answers 0 (nothing
    // recorded) when the script holds a row for the same command, callable, side and refCon already.
    // RemoveCommandHandler: removes that row and answers its token, or 0 when the script has none.
    intptr_t SetCommandHandler(PyObject* script, void* command, PyObject* callback, int before, intptr_t refCon);
    intptr_t RemoveCommandHandler(PyObject* script, void* command, PyObject* callback, int before, intptr_t refCon);
    // A flight-loop object's row, made with the token the loop was created with.
    void SetFlightLoopObject(PyObject* script, void* loop, PyObject* callback, intptr_t refCon, intptr_t token);
    // Removes the script's row of the loop; false when it has none.
    bool RemoveFlightLoopObject(PyObject* script, void* loop);
    // True while any script's row holds the loop.
    bool AnyRowHoldsFlightLoop(void* loop) const;
    int GetNumberOfCommandHandlerScriptUsers() const { return counters_.commandHandlerScriptUsers; }
    int GetNumberOfFlightLoopObjectScriptUsers() const { return counters_.flightLoopObjectScriptUsers; }

private:
    _SC_ScriptEntry* MutableEntry(PyObject* instance);
    // The call records of a widget and of a window's kind, as FindWidgetCall and FindWindowCall answer.
    void MakeWidgetCall(void* widgetId, SC_CallRecord& record) const;
    void MakeWindowCall(int kind, void* window, SC_CallRecord& record) const;
    // The rare road of FindWidgetCall, FindWindowCall and FindAccessorCall (the record in another
    // slot, or made): out of line with plain arguments, the maker made there, so that the usual call
    // stores nothing for it (a maker made by the caller and handed on by reference is written to the
    // stack on every call, hit or not).
    SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& MissedWidgetCall(void* widgetId) const {
        return MissedCall(SC_CallFamily(kSC_WidgetFamily), widgetId,
                          [this, widgetId](SC_CallRecord& record) { MakeWidgetCall(widgetId, record); });
    }
    SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& MissedWindowCall(int kind, void* window) const {
        return MissedCall(SC_CallFamily(kSC_WindowFamily, kind & 7), window,
                          [this, kind, window](SC_CallRecord& record) { MakeWindowCall(kind, window, record); });
    }
    template <class Block>
    SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& MissedAccessorCall(const SC_RowFamily<SC_DataAccessorRow>& family,
                                                                  const void* block, SC_Ref Block::*field) const {
        return MissedCall(SC_CallFamily(family.id, kSC_AccessorByBlock), block,
                          [this, &family, block, field](SC_CallRecord& record) {
                              MakeAccessorCall(family, (static_cast<const Block*>(block)->*field).get(), record);
                          });
    }
    // After the hit check failed: the record in another slot, or made.
    template <class Make>
    const SC_CallRecord& MissedCall(int callFamily, const void* key, Make&& make) const {
        return SC_MissedCallRecord(callRecords.data(), SC_CallSlotOf(callFamily, key), rowIndex.generation, callFamily,
                                   key, make);
    }
    void MakeAccessorCall(const SC_RowFamily<SC_DataAccessorRow>& family, PyObject* callable,
                          SC_CallRecord& record) const;
    // The call-record kind of an accessor's records by block (those by callable are kind 0).
    static constexpr int kSC_AccessorByBlock = 1;
    // A call record for the row the key leads to (left empty, owner null, when none).
    template <class Row>
    void FillCallRecord(const SC_RowFamily<Row>& family, const void* key, SC_CallRecord& record) const;
    // Records a window row (told apart from the script's others by its handle, or by its draw
    // callable) and enters it in the kind indexes.
    void AddWindowRow(PyObject* script, _DrawWindowCallbackTable row, bool byHandle);
    // The record of an instance, appended (enabled, with the table's own reference) when missing.
    _SC_ScriptEntry& EntryFor(PyObject* instance);
    void SetAccessorRow(const SC_RowFamily<SC_DataAccessorRow>& family, PyObject* script, PyObject* callback,
                        intptr_t refCon, void* dataRef, const void* block);
    void RemoveAccessorRow(const SC_RowFamily<SC_DataAccessorRow>& family, PyObject* script, void* dataRef);
    template <class Row>
    void LowerCounter(const SC_RowFamily<Row>& family) {
        if (!family.counter) return;
        int& counter = counters_.*family.counter;
        counter = counter - 1 > 0 ? counter - 1 : 0;
    }

    std::vector<_SC_ScriptEntry> scripts;
    SC_UsageCounters counters_;

    // A change that no row addition or removal announces (an enabled state, a record's instance):
    // the call records made before it are stale.
    void RecordsChanged() { ++rowIndex.generation; }

    SC_RowIndex rowIndex;
    mutable std::array<SC_CallRecord, kSC_CallRecordSlots> callRecords{};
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
    if (!newRecord && family.counter) ++(counters_.*family.counter);
}

template <class Row>
PyObject* SC_ScriptTable::LookupRow(const SC_RowFamily<Row>& family, const void* key, const Row** rowOut,
                                    const _SC_ScriptEntry** entryOut) const {
    const int record = SC_IndexLastRecord(rowIndex, family.id, key);
    if (record < 0) return nullptr;
    const _SC_ScriptEntry& entry = scripts[static_cast<size_t>(record)];
    const std::vector<Row>& list = entry.*family.list;
    for (const Row& row : list) {
        if (family.lookupKey(row) != key) continue;
        if (rowOut) *rowOut = &row;
        if (entryOut) *entryOut = &entry;
        return entry.scriptId.get();
    }
    return nullptr;
}

template <class Row>
void SC_ScriptTable::FillCallRecord(const SC_RowFamily<Row>& family, const void* key, SC_CallRecord& record) const {
    const Row* row = nullptr;
    const _SC_ScriptEntry* entry = nullptr;
    record.owner = LookupRow(family, key, &row, &entry);
    if (!record.owner) return;
    record.enabled = entry->enabled;
    record.cost = entry->cost;
    record.callable = row->callback.get();
    record.boxedValue = SC_RowBoxedRefCon(*row);
    bool whole = record.boxedValue != nullptr;
    if constexpr (std::is_same_v<Row, _CommandHandlerTable>) {
        record.boxedHandle = SC_RowBoxedCommand(*row);
        whole = whole && record.boxedHandle;
    }
    if (!whole) record.generation = 0;
}

template <class Row>
SC_LOOKUP_INLINE const SC_CallRecord& SC_ScriptTable::FindCallRecord(const SC_RowFamily<Row>& family, const void* key) const {
    return SC_FindCallRecord(callRecords.data(), rowIndex.generation, SC_CallFamily(family.id), key,
                             [this, &family, key](SC_CallRecord& record) { FillCallRecord(family, key, record); });
}

template <class Row>
SC_LOOKUP_INLINE const SC_CallRecord& SC_ScriptTable::FindHostCallRecord(const SC_RowFamily<Row>& family,
                                                                         const void* token) const {
    return SC_FindCallRecord(callRecords.data(), rowIndex.generation, SC_CallFamily(family.id), token,
                             [this, &family, token](SC_CallRecord& record) {
                                 // A token from before the last stop stands for nothing: no owner.
                                 if (PyObject* callable = SC_CallableOfHostToken(family.id, token))
                                     FillCallRecord(family, callable, record);
                             });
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
        LowerCounter(family);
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
    LowerCounter(family);
    return true;
}

// ---- the callback families --------------------------------------------------------------------
// The trampolines look their rows up through these.
inline const SC_RowFamily<_FlightLoopCallbackTable> SC_FlightLoopFamily{
    kSC_FlightLoopFamily, &_SC_ScriptEntry::flightLoopCallbacks, &SC_UsageCounters::flightLoopScriptUsers,
    &SC_CallbackKey<_FlightLoopCallbackTable>};
inline const SC_RowFamily<_DrawCallbackTable> SC_DrawFamily{
    kSC_DrawFamily, &_SC_ScriptEntry::drawCallbacks, &SC_UsageCounters::drawScriptUsers, &SC_CallbackKey<_DrawCallbackTable>};
inline const SC_RowFamily<_KeySnifferCallbackTable> SC_KeySnifferFamily{
    kSC_KeySnifferFamily, &_SC_ScriptEntry::keySnifferCallbacks, &SC_UsageCounters::keySnifferScriptUsers,
    &SC_CallbackKey<_KeySnifferCallbackTable>};
inline const SC_RowFamily<_HotKeyCallbackTable> SC_HotKeyFamily{
    kSC_HotKeyFamily, &_SC_ScriptEntry::hotKeyCallbacks, &SC_UsageCounters::hotKeyScriptUsers, &SC_CallbackKey<_HotKeyCallbackTable>};
inline const SC_RowFamily<_SharedDataCallbackTable> SC_SharedDataFamily{
    kSC_SharedDataFamily, &_SC_ScriptEntry::sharedDataCallbacks, &SC_UsageCounters::sharedDataScriptUsers,
    &SC_CallbackKey<_SharedDataCallbackTable>};
inline const SC_RowFamily<_MenuCallbackTable> SC_MenuFamily{
    kSC_MenuFamily, &_SC_ScriptEntry::menuCallbacks, &SC_UsageCounters::menuScriptUsers, &SC_CallbackKey<_MenuCallbackTable>};
inline const SC_RowFamily<_CameraControlCallbackTable> SC_CameraControlFamily{
    kSC_CameraControlFamily, &_SC_ScriptEntry::cameraControlCallbacks, &SC_UsageCounters::cameraControlScriptUsers,
    &SC_CallbackKey<_CameraControlCallbackTable>};
inline const SC_RowFamily<_PlanesAvailableTable> SC_PlanesAvailableFamily{
    kSC_PlanesAvailableFamily, &_SC_ScriptEntry::planesAvailableCallbacks, &SC_UsageCounters::planesAvailableScriptUsers,
    &SC_CallbackKey<_PlanesAvailableTable>};

inline const SC_RowFamily<_CommandHandlerTable> SC_CommandHandlerFamily{
    kSC_CommandHandlerFamily, &_SC_ScriptEntry::commandHandlers, &SC_UsageCounters::commandHandlerScriptUsers,
    &SC_TokenKey<_CommandHandlerTable>};
inline const SC_RowFamily<_FlightLoopObjectTable> SC_FlightLoopObjectFamily{
    kSC_FlightLoopObjectFamily, &_SC_ScriptEntry::flightLoopObjects, &SC_UsageCounters::flightLoopObjectScriptUsers,
    &SC_TokenKey<_FlightLoopObjectTable>};

// The one registry; made by XPluginStart, destroyed by XPluginStop.
extern SC_ScriptTable* SCTestTable;
