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
#include <unordered_map>
#include <utility>
#include <vector>

#include "CallbackRows.h"
#include "CallRecordMap.h"
#include "CockpitRows.h"
#include "DataAccessorRows.h"
#include "FamilyLists.h"
#include "HostRegistrations.h"
#include "ModernRows.h"
#include "PyRef.h"
#include "RowFamily.h"
#include "ScriptCost.h"
#include "TokenRecords.h"
#include "WidgetRows.h"
#include "WindowRows.h"
#include "WorldRows.h"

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
    SC_RowList<_FlightLoopCallbackTable> flightLoopCallbacks;
    SC_RowList<_DrawCallbackTable> drawCallbacks;
    SC_RowList<_KeySnifferCallbackTable> keySnifferCallbacks;
    SC_RowList<_HotKeyCallbackTable> hotKeyCallbacks;
    SC_RowList<_SharedDataCallbackTable> sharedDataCallbacks;
    SC_RowList<_MenuCallbackTable> menuCallbacks;
    SC_RowList<_CameraControlCallbackTable> cameraControlCallbacks;
    SC_RowList<_PlanesAvailableTable> planesAvailableCallbacks;
    SC_RowList<_GetDataiCallbackTable> getDataiCallbacks;
    SC_RowList<_SetDataiCallbackTable> setDataiCallbacks;
    SC_RowList<_GetDatafCallbackTable> getDatafCallbacks;
    SC_RowList<_SetDatafCallbackTable> setDatafCallbacks;
    SC_RowList<_GetDatadCallbackTable> getDatadCallbacks;
    SC_RowList<_SetDatadCallbackTable> setDatadCallbacks;
    SC_RowList<_GetDataviCallbackTable> getDataviCallbacks;
    SC_RowList<_SetDataviCallbackTable> setDataviCallbacks;
    SC_RowList<_GetDatavfCallbackTable> getDatavfCallbacks;
    SC_RowList<_SetDatavfCallbackTable> setDatavfCallbacks;
    SC_RowList<_GetDatabCallbackTable> getDatabCallbacks;
    SC_RowList<_SetDatabCallbackTable> setDatabCallbacks;
    SC_RowList<_DrawWindowCallbackTable> drawWindowCallbacks;
    SC_RowList<_WidgetCallbackTable> widgetCallbacks;
    SC_RowList<_WidgetObjectTableStruct> widgetObjects;
    SC_RowList<_CommandHandlerTable> commandHandlers;
    SC_RowList<_FlightLoopObjectTable> flightLoopObjects;
    SC_RowList<_AvionicsTable> avionics;
    SC_RowList<_ErrorCallbackTable> errorCallbacks;
    // Today's world, one list per family of WorldRows.h.
    SC_RowList<_WorldRow> instances;
    SC_RowList<_WorldRow> objects;
    SC_RowList<_WorldRow> objectLoads;
    SC_RowList<_WorldRow> libraryEnumerators;
    SC_RowList<_WorldRow> mapCreationHooks;
    SC_RowList<_WorldRow> mapLayers;
    SC_RowList<_WorldRow> mapWillBeDeleted;
    SC_RowList<_WorldRow> mapPrepCache;
    SC_RowList<_WorldRow> mapDraw;
    SC_RowList<_WorldRow> mapIcon;
    SC_RowList<_WorldRow> mapLabel;
    SC_RowList<_WorldRow> sounds;
};

// The index keeps places in the records' row lists: when the table's vector of records grows it must
// move them (a list moved keeps its nodes), never copy them.
static_assert(std::is_nothrow_move_constructible_v<_SC_ScriptEntry>, "growing the table moves its records");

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

    // ---- callback registrations -----------------------------------------------------------------
    // Set...: records (callback, refCon) for the script unless it already holds that callback (the
    // first refCon, and id, stay). GetScriptIdFrom...: the owner of the callback (the last record
    // holding it) with its row's refCon written to refConOut; null, refConOut untouched, when no row
    // holds it. Remove...: the script's first matching row, or for camera control and planes
    // available every row of the script; those removing by callable answer false when no row matched.
    SC_CALLBACK_FAMILIES(SC_DECLARE_CALLBACK_FAMILY)
    // The first record holding a menu row whose refCon is menuRef; null when none.
    PyObject* GetScriptIdFromMenuRef(intptr_t menuRef) const;
    // The callback of the script's first menu row whose refCon is the script object itself.
    PyObject* GetCallbackFromScriptId(PyObject* script) const;


    // ---- data accessor registrations -----------------------------------------------------------
    // Set...: records (callback, refCon, dataRef, block) for the script unless it already holds that
    // callback in the family; a recorded row sets the record's flag of its side. No counter moves.
    // GetScriptIdFrom...: as for callbacks. Remove...: the script's first row with the data reference;
    // it clears the side's flag. Blocks are not freed here: they belong to their registration
    // (accessorBlocks), which the unregistration frees once the host has forgotten it.
    SC_ACCESSOR_FAMILIES(SC_DECLARE_ACCESSOR_FAMILY)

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
    // record FindCallRecord(family, callable) would answer, kept by block. Otherwise the record with
    // no owner: the trampoline then decides by the callable.
    template <class Block>
    SC_LOOKUP_INLINE const SC_CallRecord& FindAccessorCall(const SC_RowFamily<SC_DataAccessorRow>& family,
                                                           const void* block, SC_Ref Block::*field) const {
        if (const SC_CallRecord* found = CurrentCall(SC_CallFamily(family.id, kSC_AccessorByBlock), block)) [[likely]]
            return *found;
        return MissedAccessorCall(family, block, field);
    }

    SC_COUNTED_FAMILIES(SC_DECLARE_COUNTER)

    // The record of an instance, or null. Records added by registrations start enabled.
    const _SC_ScriptEntry* FindEntry(PyObject* instance) const;
    int FindEntryIndex(PyObject* instance) const;
    // Every record in table order, to read (the rows a script holds, for tests, benchmarks and
    // reports); changes go through the operations above.
    const std::vector<_SC_ScriptEntry>& Records() const { return scripts; }

    // ---- row families (see RowFamily.h) --------------------------------------------------------
    // Records the row for the script, unless one of its rows already matches (same(existing, row), a
    // walk of the script's rows; or, for SetRowUnlessHeld, the script already holds a row with
    // heldKey in the index of family heldFamily, at once): then nothing changes and false is
    // answered. A row added to an existing record raises the family's counter; a row for an instance
    // without a record appends a new record holding only that row. The row's place is its list's last.
    template <class Row, class Same>
    bool SetRow(const SC_RowFamily<Row>& family, PyObject* script, Row row, Same same);
    template <class Row>
    bool SetRowUnlessHeld(const SC_RowFamily<Row>& family, PyObject* script, Row row, int heldFamily,
                          const void* heldKey);
    // The owner of the key: of all records holding a row with it, the last; within it, the first
    // such row (rowOut) and the record (entryOut). Null when no row holds the key.
    template <class Row>
    PyObject* LookupRow(const SC_RowFamily<Row>& family, const void* key, const Row** rowOut = nullptr,
                        const _SC_ScriptEntry** entryOut = nullptr) const;
    // Removes the script's first row that matches (a walk); lowers the counter (floored at 0). False
    // when none.
    template <class Row, class Match>
    bool RemoveFirstRow(const SC_RowFamily<Row>& family, PyObject* script, Match match);
    // The same for the script's first row with the key, found at once.
    template <class Row>
    bool RemoveRowWithKey(const SC_RowFamily<Row>& family, PyObject* script, const void* key);
    // Empties the script's list of the family and lowers the counter once (floored at 0) whenever
    // the script has a record. False when it has none.
    template <class Row>
    bool RemoveAllRows(const SC_RowFamily<Row>& family, PyObject* script);
    // What the trampolines ask at every call: the row the key leads to (as LookupRow finds it) as one
    // call record; owner null when no row holds the key. Good until the table next changes.
    template <class Row>
    const SC_CallRecord& FindCallRecord(const SC_RowFamily<Row>& family, const void* key) const;
    // The same by the registration token the host hands back (TokenRecords.h): the token's own
    // record, made from the rows of what the token stands for. No owner for a token that is no
    // longer live or is of another family.
    template <class Row>
    SC_LOOKUP_INLINE const SC_CallRecord& TokenCall(const SC_RowFamily<Row>& family, const void* token) const;
    // Adds the calls the call records counted to their scripts' cost records (forget: drops them
    // instead). The cost table is read through this (SC_SetPendingCallFolder), and the table folds
    // its records itself when it is cleared.
    void FoldCallCounts(bool forget) const;
    // True while any record holds a row with the key.
    template <class Row>
    bool AnyRowHolds(const SC_RowFamily<Row>& family, const void* key) const {
        return HoldersOf(family.id, key) != nullptr;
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
    // Note the order of the arguments: the widget id comes first where a script is also named. The
    // slot is the place of the row's trampoline in the widget's chain (WidgetRows.h): 0 for a custom
    // widget's own callable. False when nothing was recorded.
    bool SetWidgetCallback(PyObject* script, void* widgetId, PyObject* callback, int slot = 0);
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
    // What the trampoline of a slot asks at every message: the row of that slot for the widget (the
    // last record's holding one), as a call record (boxedValue: the widget id's int).
    SC_LOOKUP_INLINE const SC_CallRecord& FindWidgetCall(void* widgetId, int slot) const {
        const int family = kSC_WidgetSlotFamily + (slot & (kSC_WidgetSlots - 1));
        if (const SC_CallRecord* found = CurrentCall(SC_CallFamily(family), widgetId)) [[likely]]
            return *found;
        return MissedWidgetCall(family, widgetId);
    }
    // Removes every script's row of the slot for the widget (the host told that trampoline the widget
    // is destroyed).
    void RemoveWidgetSlotRows(void* widgetId, int slot);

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
    SC_LOOKUP_INLINE const SC_CallRecord& FindWindowCall(int kind, void* window) const {
        if (const SC_CallRecord* found = CurrentCall(SC_CallFamily(kSC_WindowFamily, kind & 7), window)) [[likely]]
            return *found;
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

    // ---- the cockpit (CockpitRegistrations.cpp) -------------------------------------------------
    // An avionics registration's row, made with the token the host was handed for it.
    void SetAvionics(PyObject* script, _AvionicsTable row);
    // Removes the script's row of the host handle, a created device's (created) or a hook's; false
    // when the script holds no such row.
    bool RemoveAvionics(PyObject* script, void* handle, bool created);
    // What an avionics trampoline asks at every call: the callable of the kind for the registration
    // the token stands for, as one call record (boxedValue: the script's refCon). No owner when no
    // row holds the token; no callable when the script gave none for the kind.
    SC_LOOKUP_INLINE const SC_CallRecord& FindAvionicsCall(int kind, const void* token) const {
        if (const SC_CallRecord* found = CurrentCall(AvionicsCallFamily(kind), token)) [[likely]]
            return *found;
        return MissedAvionicsCall(kind, token);
    }
    // The script's error callback, replacing the one it had (null: none from now on).
    void SetErrorCallback(PyObject* script, PyObject* callback);
    // The tokens of every script's error callback, in table order.
    std::vector<intptr_t> ErrorCallbackTokens() const;

private:
    _SC_ScriptEntry* MutableEntry(PyObject* instance);
    static constexpr int AvionicsCallFamily(int kind) {
        return SC_CallFamily(kSC_AvionicsFamily + ((kind >> 3) & 1), kind & 7);
    }
    SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& MissedAvionicsCall(int kind, const void* token) const;
    // The call records of a widget and of a window's kind, as FindWidgetCall and FindWindowCall answer.
    void MakeWidgetCall(int slotFamily, void* widgetId, SC_CallRecord& record) const;
    void MakeWindowCall(int kind, void* window, SC_CallRecord& record) const;
    void MakeAccessorCall(const SC_RowFamily<SC_DataAccessorRow>& family, PyObject* callable,
                          SC_CallRecord& record) const;
    // The call record of a key the host tells by its own handle (a window, a widget, an accessor
    // block) or of a callable: kept in a map by (call family, key) (CallRecordMap.h). CurrentCall is
    // the usual road: the record when it is current, else null; the rest is the Missed... functions',
    // out of line with plain arguments so that a call that finds its record stores nothing for them.
    // They make the record (again) with make(record); a key that leads to no owner keeps none (the
    // map holds only keys that lead somewhere, so it grows with the registrations, not with every
    // handle ever called).
    SC_LOOKUP_INLINE const SC_CallRecord* CurrentCall(int callFamily, const void* key) const {
        // A null key finds nothing: only empty slots hold one, and no call family is theirs (0).
        const SC_CallRecord* record = handleCalls_.Find(callFamily, key);
        return record && record->generation == SC_RowsGeneration() ? record : nullptr;
    }
    template <class Make>
    const SC_CallRecord& MakeHandleCall(int callFamily, const void* key, Make&& make) const;
    SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& MissedWidgetCall(int slotFamily, void* widgetId) const {
        return MakeHandleCall(SC_CallFamily(slotFamily), widgetId,
                              [&](SC_CallRecord& record) { MakeWidgetCall(slotFamily, widgetId, record); });
    }
    SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& MissedWindowCall(int kind, void* window) const {
        return MakeHandleCall(SC_CallFamily(kSC_WindowFamily, kind & 7), window,
                              [&](SC_CallRecord& record) { MakeWindowCall(kind, window, record); });
    }
    template <class Block>
    SC_LOOKUP_OUT_OF_LINE const SC_CallRecord& MissedAccessorCall(const SC_RowFamily<SC_DataAccessorRow>& family,
                                                                  const void* block, SC_Ref Block::*field) const {
        return MakeHandleCall(SC_CallFamily(family.id, kSC_AccessorByBlock), block, [&](SC_CallRecord& record) {
            MakeAccessorCall(family, (static_cast<const Block*>(block)->*field).get(), record);
        });
    }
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

    // ---- the index (RowFamily.h) ----
    const SC_KeyHolders* HoldersOf(int family, const void* key) const {
        const SC_RowIndex::Keys& keys = rowIndex.families[static_cast<size_t>(family)];
        auto found = keys.find(key);
        return found == keys.end() ? nullptr : &found->second;
    }
    void IndexAdd(int family, const void* key, int record, SC_RowPlace place) {
        SC_RowsChanged();
        rowIndex.families[static_cast<size_t>(family)][key].Add(record, place);
    }
    // The row at `place` of the record's list, entered in the family index `family` by keyOf, is
    // out of the list: out of the index too. When the record still holds rows with its key, their
    // first and last places are found again.
    template <class Row, class KeyOf>
    void IndexRemove(int family, KeyOf keyOf, const void* key, int record, const SC_RowList<Row>& list);
    // Takes the row at `at` out of the script's list and every index it is in (the row's own
    // family's, and the extra indexes `also` names), then lets it go. Its references are released
    // last, when the table is consistent again.
    template <class Row>
    void EraseRow(const SC_RowFamily<Row>& family, int record, typename SC_RowList<Row>::iterator at);
    // The extra indexes a family's rows are in besides its own (windows by kind, widgets by callable,
    // flight-loop objects by loop): entered and left by the registrations of those families.
    template <class Row>
    void LeaveExtraIndexes(const Row&, int, const SC_RowList<Row>&) {}
    void LeaveExtraIndexes(const _DrawWindowCallbackTable& row, int record,
                           const SC_RowList<_DrawWindowCallbackTable>& list);
    void LeaveExtraIndexes(const _WidgetCallbackTable& row, int record, const SC_RowList<_WidgetCallbackTable>& list);
    void LeaveExtraIndexes(const _FlightLoopObjectTable& row, int record,
                           const SC_RowList<_FlightLoopObjectTable>& list);

    std::vector<_SC_ScriptEntry> scripts;
    std::unordered_map<PyObject*, int> recordOf_;  // each instance's record
    SC_UsageCounters counters_;

    // A change that no row addition or removal announces (an enabled state, a record's instance):
    // the call records made before it are stale.
    void RecordsChanged() { SC_RowsChanged(); }

    SC_RowIndex rowIndex;
    mutable SC_CallRecordMap handleCalls_;
};

// ---- row family operations ----------------------------------------------------------------------

template <class Row, class Same>
bool SC_ScriptTable::SetRow(const SC_RowFamily<Row>& family, PyObject* script, Row row, Same same) {
    int record = FindEntryIndex(script);
    const bool newRecord = record < 0;
    if (!newRecord) {
        for (const Row& existing : scripts[static_cast<size_t>(record)].*family.list)
            if (same(existing, row)) return false;
    }
    _SC_ScriptEntry& entry = EntryFor(script);
    if (newRecord) record = GetScriptTableSize() - 1;
    const void* key = family.lookupKey(row);
    SC_RowList<Row>& list = entry.*family.list;
    list.push_back(std::move(row));
    IndexAdd(family.id, key, record, SC_PlaceOf<Row>(std::prev(list.end())));
    if (!newRecord && family.counter) ++(counters_.*family.counter);
    return true;
}

template <class Row>
bool SC_ScriptTable::SetRowUnlessHeld(const SC_RowFamily<Row>& family, PyObject* script, Row row, int heldFamily,
                                      const void* heldKey) {
    const int record = FindEntryIndex(script);
    if (record >= 0) {
        const SC_KeyHolders* holders = HoldersOf(heldFamily, heldKey);
        if (holders && holders->Of(record)) return false;
    }
    return SetRow(family, script, std::move(row), [](const Row&, const Row&) { return false; });
}

template <class Row>
PyObject* SC_ScriptTable::LookupRow(const SC_RowFamily<Row>& family, const void* key, const Row** rowOut,
                                    const _SC_ScriptEntry** entryOut) const {
    const SC_KeyHolders* holders = HoldersOf(family.id, key);
    if (!holders) return nullptr;
    const SC_KeyHolder& holder = holders->Last();
    const _SC_ScriptEntry& entry = scripts[static_cast<size_t>(holder.record)];
    if (rowOut) *rowOut = &*SC_RowAt<Row>(holder.first);
    if (entryOut) *entryOut = &entry;
    return entry.scriptId.get();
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
    if (family.boxedHandle) {
        record.boxedHandle = family.boxedHandle(*row);
        whole = whole && record.boxedHandle;
    }
    if (!whole) record.generation = 0;
}

template <class Make>
const SC_CallRecord& SC_ScriptTable::MakeHandleCall(int callFamily, const void* key, Make&& make) const {
    if (!key) return SC_NoCallRecord();
    SC_CallRecord* record = handleCalls_.Find(callFamily, key);
    if (record && record->generation == SC_RowsGeneration()) return *record;
    // Its count so far goes to its cost record before it is made again.
    if (!record) record = &handleCalls_.Add(callFamily, key);
    SC_FoldCallCount(*record);
    *record = SC_CallRecord{};
    record->key = key;
    record->family = static_cast<uint16_t>(callFamily);
    record->generation = SC_RowsGeneration();
    make(*record);  // may set the generation to 0: the record serves this call only
    if (record->owner) return *record;
    handleCalls_.Erase(*record);
    return SC_NoCallRecord();
}

template <class Row>
const SC_CallRecord& SC_ScriptTable::FindCallRecord(const SC_RowFamily<Row>& family, const void* key) const {
    if (const SC_CallRecord* found = CurrentCall(SC_CallFamily(family.id), key)) return *found;
    return MakeHandleCall(SC_CallFamily(family.id), key,
                          [&](SC_CallRecord& record) { FillCallRecord(family, key, record); });
}

template <class Row>
SC_LOOKUP_INLINE const SC_CallRecord& SC_ScriptTable::TokenCall(const SC_RowFamily<Row>& family,
                                                                const void* token) const {
    SC_CallRecord* record = SC_Tokens().Live(token);
    if (!record || record->family != SC_CallFamily(family.id)) [[unlikely]]
        return SC_NoCallRecord();
    if (record->generation == SC_RowsGeneration()) [[likely]]
        return *record;
    // Made again from the rows of what the token stands for; its count so far goes to its cost record.
    SC_FoldCallCount(*record);
    *record = SC_CallRecord{};
    record->key = token;
    record->family = static_cast<uint16_t>(SC_CallFamily(family.id));
    record->generation = SC_RowsGeneration();
    FillCallRecord(family, SC_Tokens().KeyOf(token), *record);
    return *record;
}

template <class Row, class KeyOf>
void SC_ScriptTable::IndexRemove(int family, KeyOf keyOf, const void* key, int record, const SC_RowList<Row>& list) {
    SC_RowsChanged();
    SC_RowIndex::Keys& keys = rowIndex.families[static_cast<size_t>(family)];
    auto found = keys.find(key);
    if (found == keys.end()) return;
    if (!found->second.Remove(record)) {
        if (found->second.Empty()) keys.erase(found);
        return;
    }
    // Rarely several rows of a record share a key: their first and last are looked for again.
    SC_KeyHolder* held = found->second.Of(record);
    bool seen = false;
    auto& rows = const_cast<SC_RowList<Row>&>(list);
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (keyOf(*it) != key) continue;
        if (!seen) held->first = SC_PlaceOf<Row>(it);
        held->last = SC_PlaceOf<Row>(it);
        seen = true;
    }
}

template <class Row>
void SC_ScriptTable::EraseRow(const SC_RowFamily<Row>& family, int record, typename SC_RowList<Row>::iterator at) {
    SC_RowList<Row>& list = scripts[static_cast<size_t>(record)].*family.list;
    // Out of the list and the indexes first; its references go when `removed` does.
    Row removed = std::move(*at);
    list.erase(at);
    IndexRemove<Row>(family.id, family.lookupKey, family.lookupKey(removed), record, list);
    LeaveExtraIndexes(removed, record, list);
}

template <class Row, class Match>
bool SC_ScriptTable::RemoveFirstRow(const SC_RowFamily<Row>& family, PyObject* script, Match match) {
    const int record = FindEntryIndex(script);
    if (record < 0) return false;
    SC_RowList<Row>& list = scripts[static_cast<size_t>(record)].*family.list;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!match(*it)) continue;
        EraseRow(family, record, it);
        LowerCounter(family);
        return true;
    }
    return false;
}

template <class Row>
bool SC_ScriptTable::RemoveRowWithKey(const SC_RowFamily<Row>& family, PyObject* script, const void* key) {
    const int record = FindEntryIndex(script);
    const SC_KeyHolders* holders = record < 0 ? nullptr : HoldersOf(family.id, key);
    const SC_KeyHolder* held = holders ? holders->Of(record) : nullptr;
    if (!held) return false;
    EraseRow(family, record, SC_RowAt<Row>(held->first));
    LowerCounter(family);
    return true;
}

template <class Row>
bool SC_ScriptTable::RemoveAllRows(const SC_RowFamily<Row>& family, PyObject* script) {
    const int record = FindEntryIndex(script);
    if (record < 0) return false;
    SC_RowList<Row> removed;
    removed.swap(scripts[static_cast<size_t>(record)].*family.list);
    const SC_RowList<Row>& empty = scripts[static_cast<size_t>(record)].*family.list;
    for (const Row& row : removed) {
        IndexRemove<Row>(family.id, family.lookupKey, family.lookupKey(row), record, empty);
        LeaveExtraIndexes(row, record, empty);
    }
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
    &SC_TokenKey<_CommandHandlerTable>, &SC_RowBoxedCommand};
inline const SC_RowFamily<_FlightLoopObjectTable> SC_FlightLoopObjectFamily{
    kSC_FlightLoopObjectFamily, &_SC_ScriptEntry::flightLoopObjects, &SC_UsageCounters::flightLoopObjectScriptUsers,
    &SC_TokenKey<_FlightLoopObjectTable>};

inline const SC_RowFamily<_AvionicsTable> SC_AvionicsFamily{
    kSC_AvionicsFamily, &_SC_ScriptEntry::avionics, nullptr, &SC_TokenKey<_AvionicsTable>};
inline const SC_RowFamily<_ErrorCallbackTable> SC_ErrorCallbackFamily{
    kSC_ErrorCallbackFamily, &_SC_ScriptEntry::errorCallbacks, nullptr, &SC_TokenKey<_ErrorCallbackTable>};
// Today's world: rows with a token of their own give it back when they go; a map layer's five kinds
// are keyed by their layer row's token and hold none.
#define SC_WORLD_FAMILY(Name, list) \
    inline const SC_RowFamily<_WorldRow> SC_##Name##Family{k##SC_##Name##Family, &_SC_ScriptEntry::list, nullptr, \
                                                         &SC_WorldKey};
SC_WORLD_FAMILY(Instance, instances)
SC_WORLD_FAMILY(Object, objects)
SC_WORLD_FAMILY(ObjectLoaded, objectLoads)
SC_WORLD_FAMILY(LibraryEnumerator, libraryEnumerators)
SC_WORLD_FAMILY(MapCreated, mapCreationHooks)
SC_WORLD_FAMILY(MapLayer, mapLayers)
SC_WORLD_FAMILY(MapWillBeDeleted, mapWillBeDeleted)
SC_WORLD_FAMILY(MapPrepCache, mapPrepCache)
SC_WORLD_FAMILY(MapDraw, mapDraw)
SC_WORLD_FAMILY(MapIcon, mapIcon)
SC_WORLD_FAMILY(MapLabel, mapLabel)
SC_WORLD_FAMILY(Sound, sounds)
#undef SC_WORLD_FAMILY

// The one registry; made by XPluginStart, destroyed by XPluginStop.
extern SC_ScriptTable* SCTestTable;

// Installs the two seams through which the layer below reads the live table (SCTestTable): the module
// an error's script is named by (ErrorScene.h) and the calls its call records counted (ScriptCost.h).
// Core installs them when the plugin starts; tests and benchmarks that make a table of their own call
// it too.
void SC_InstallTableSeams();
