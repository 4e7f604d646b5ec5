// Command handlers and flight-loop objects over the row-family template, found by their tokens.
#include "ScriptorionClass.h"

namespace {

// Callbacks are compared by identity, not Python equality, so only the very same object matches.
// Any nonzero before is one side: 1 and 5 name the same registration.
bool SameHandler(const _CommandHandlerTable& row, void* command, PyObject* callback, int before, intptr_t refCon) {
    return row.command == command && row.callback.get() == callback && row.before == (before != 0) &&
           row.refCon == refCon;
}

}  // namespace

// Answers the new row's token, or 0 when this script already has a row with the same four values;
// nothing is recorded then.
intptr_t SC_ScriptTable::SetCommandHandler(PyObject* script, void* command, PyObject* callback, int before,
                                           intptr_t refCon) {
    if (const _SC_ScriptEntry* entry = FindEntry(script))
        for (const _CommandHandlerTable& row : entry->commandHandlers)
            if (SameHandler(row, command, callback, before, refCon)) return 0;
    _CommandHandlerTable row = SC_MakeCallbackRow<_CommandHandlerTable>(callback, refCon);
    row.command = command;
    // Called for its effect on the row's boxedCommand; a null result does not stop the
    // registration.
    SC_RowBoxedCommand(row);
    row.before = before != 0;
    row.token = SC_Tokens().Take(SC_CommandHandlerFamily.id, nullptr);
    // Read out before std::move below hands away the row and the token it owns.
    const intptr_t token = row.token;
    SetRow(SC_CommandHandlerFamily, script, std::move(row), [](const auto&, const auto&) { return false; });
    return token;
}

// The predicate copies the token out while the matching row is still at hand; without a match it
// stays 0.
intptr_t SC_ScriptTable::RemoveCommandHandler(PyObject* script, void* command, PyObject* callback, int before,
                                              intptr_t refCon) {
    intptr_t token = 0;
    RemoveFirstRow(SC_CommandHandlerFamily, script, [&](const _CommandHandlerTable& row) {
        if (!SameHandler(row, command, callback, before, refCon)) return false;
        token = row.token;
        return true;
    });
    return token;
}

// Flight-loop objects are also found by the host's loop handle (to remove, and to ask whether a
// script made a loop), through an index of their own.
void SC_ScriptTable::SetFlightLoopObject(PyObject* script, void* loop, PyObject* callback, intptr_t refCon,
                                         intptr_t token) {
    _FlightLoopObjectTable row = SC_MakeCallbackRow<_FlightLoopObjectTable>(callback, refCon);
    row.loop = loop;
    row.token = token;
    // Refused, the row goes, and its token with it.
    if (!SetRowUnlessHeld(SC_FlightLoopObjectFamily, script, std::move(row), kSC_FlightLoopObjectByLoopFamily, loop))
        return;
    // Looked up only now, because the row has a place to index only once it is in the list, where
    // it is the last.
    const int record = FindEntryIndex(script);
    auto& list = scripts[static_cast<size_t>(record)].flightLoopObjects;
    IndexAdd(kSC_FlightLoopObjectByLoopFamily, loop, record, SC_PlaceOf<_FlightLoopObjectTable>(std::prev(list.end())));
}

// Takes back what SetFlightLoopObject added to the loop index. Otherwise AnyRowHoldsFlightLoop
// would still find the loop, and RemoveFlightLoopObject would follow a place whose row is gone.
void SC_ScriptTable::LeaveExtraIndexes(const _FlightLoopObjectTable& row, int record,
                                       const SC_RowList<_FlightLoopObjectTable>& list) {
    IndexRemove<_FlightLoopObjectTable>(
        kSC_FlightLoopObjectByLoopFamily, [](const _FlightLoopObjectTable& r) -> const void* { return r.loop; }, row.loop,
        record, list);
}

bool SC_ScriptTable::RemoveFlightLoopObject(PyObject* script, void* loop) {
    const int record = FindEntryIndex(script);
    const SC_KeyHolders* holders = record < 0 ? nullptr : HoldersOf(kSC_FlightLoopObjectByLoopFamily, loop);
    // The loop's holders may be other scripts' records; Of(record) narrows them to this script's,
    // so false also means the loop is another script's.
    const SC_KeyHolder* held = holders ? holders->Of(record) : nullptr;
    if (!held) return false;
    EraseRow(SC_FlightLoopObjectFamily, record, SC_RowAt<_FlightLoopObjectTable>(held->first));
    LowerCounter(SC_FlightLoopObjectFamily);
    return true;
}

// Asks across all records, whichever script made the loop; a null loop is answered false without a
// lookup.
bool SC_ScriptTable::AnyRowHoldsFlightLoop(void* loop) const {
    return loop && HoldersOf(kSC_FlightLoopObjectByLoopFamily, loop) != nullptr;
}
