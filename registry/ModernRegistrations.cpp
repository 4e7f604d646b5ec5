// Command handlers and flight-loop objects over the row-family template, found by their tokens.
#include "ScriptorionClass.h"

// Records and removes command handlers and flight-loop objects, using numeric tokens so that a
// host call can lead back to one exact row. SetCommandHandler draws a token itself and returns it,
// while SetFlightLoopObject stores one its caller supplies. Handlers are removed by repeating the
// full registration, loops by their handle. Tokens run 16, 32, 48, so 0 is free to mean that no
// handler was recorded or removed.
intptr_t SC_NewRegistrationToken() {
    // Consecutive steps: live tokens take consecutive slots of the call records (SC_CallSlotOf).
    static intptr_t last = 0;
    last += static_cast<intptr_t>(kSC_RegistrationTokenStep);
    return last;
}

namespace {

// Any nonzero before counts as 1, as it does when stored: 2 matches a row holding 1.
bool SameHandler(const _CommandHandlerTable& row, void* command, PyObject* callback, int before, intptr_t refCon) {
    return row.command == command && row.callback.get() == callback && row.before == (before != 0) &&
           row.refCon == refCon;
}

}  // namespace

intptr_t SC_ScriptTable::SetCommandHandler(PyObject* script, void* command, PyObject* callback, int before,
                                           intptr_t refCon) {
    if (const _SC_ScriptEntry* entry = FindEntry(script))
        for (const _CommandHandlerTable& row : entry->commandHandlers)
            if (SameHandler(row, command, callback, before, refCon)) return 0;
    _CommandHandlerTable row = SC_MakeCallbackRow<_CommandHandlerTable>(callback, refCon);
    row.command = command;
    // Called for its effect: the command is boxed now, ahead of the first host call.
    SC_RowBoxedCommand(row);
    row.before = before != 0;
    row.token = SC_NewRegistrationToken();
    // Copied out first, since the row is moved away next.
    const intptr_t token = row.token;
    // No two rows count as the same here, so one callable can serve a command twice with different
    // refCons.
    SetRow(SC_CommandHandlerFamily, script, std::move(row), [](const auto&, const auto&) { return false; });
    return token;
}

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

void SC_ScriptTable::SetFlightLoopObject(PyObject* script, void* loop, PyObject* callback, intptr_t refCon,
                                         intptr_t token) {
    _FlightLoopObjectTable row = SC_MakeCallbackRow<_FlightLoopObjectTable>(callback, refCon);
    row.loop = loop;
    row.token = token;
    SetRow(SC_FlightLoopObjectFamily, script, std::move(row),
           [](const _FlightLoopObjectTable& a, const _FlightLoopObjectTable& b) { return a.loop == b.loop; });
}

bool SC_ScriptTable::RemoveFlightLoopObject(PyObject* script, void* loop) {
    return RemoveFirstRow(SC_FlightLoopObjectFamily, script,
                          [loop](const _FlightLoopObjectTable& row) { return row.loop == loop; });
}

// A null handle answers false even if a row's loop is still null.
bool SC_ScriptTable::AnyRowHoldsFlightLoop(void* loop) const {
    return loop && AnyRowWhere(SC_FlightLoopObjectFamily, [loop](const _FlightLoopObjectTable& row) { return row.loop == loop; });
}
