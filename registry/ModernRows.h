// The rows of the callbacks a script registers through the newer SDK families: command handlers and
// flight-loop objects.
//
// The host is handed neither the callable nor anything Python owns as their reference value, but a
// registration token: a number the registry hands out once and never again in the process. The same
// callable may serve several commands or loops with different refCons, and each registration must
// lead back to its own row; and a token outlives its row safely (the host may still hold it after the
// script stopped: it then finds no row, and no later registration can be reached through it).
#pragma once

#include <cstdint>

#include "CallbackRows.h"
#include "TokenRecords.h"

// A command handler: the command, its side (before or after the simulator) and the script's refCon.
// The command is boxed once, as the refCon is: the host runs a handler only for the command it was
// registered for, so every call hands the handler the same Python int.
struct _CommandHandlerTable : SC_CallbackRow {
    void* command = nullptr;
    mutable SC_Ref boxedCommand;
    int before = 0;
    SC_OwnedToken token;  // the row's own: given back with the row
};

// The row's command as its Python int at full width (borrowed from the row), or null.
inline PyObject* SC_RowBoxedCommand(const _CommandHandlerTable& row) {
    return SC_RowBox(row.boxedCommand, PyLong_FromVoidPtr, row.command);
}

// A flight-loop object: the host's loop handle once made.
struct _FlightLoopObjectTable : SC_CallbackRow {
    void* loop = nullptr;
    SC_OwnedToken token;  // the row's own: given back with the row
};

// What the trampolines find these rows by: the token the host hands back (TokenRecords.h), which the
// row holds and gives back when it goes.
template <class Row>
const void* SC_TokenKey(const Row& row) {
    return reinterpret_cast<const void*>(static_cast<intptr_t>(row.token));
}
