// The interpreter lock follows control: the plugin holds it while the host is calling in and gives it
// back when it returns to the host, so scripts' own threads run between the host's calls. Calls that
// nest (a host call made by a script that calls back into the plugin) keep the lock they have.
#pragma once

#include <Python.h>

#include "LogFiles.h"
#include "ThreadOutput.h"

// True once the interpreter is there. It is never finalised, so once seen running the answer is
// remembered (no call into libpython on every host call).
inline bool SC_PythonRunning() {
    static bool running = false;
    return running || (running = Py_IsInitialized() != 0);
}

// How a host call came in: whether it took the lock (and so gives it back), or found no interpreter.
struct SC_LockTaken {
    bool interpreter;
    PyGILState_STATE state;
};

// Taken when the host calls in: the lock (waiting at most a switch interval for a script's busy
// thread), then what scripts' threads printed since the last call is written, on this thread.
inline SC_LockTaken SC_TakeInterpreter() {
    if (!SC_PythonRunning()) return {false, PyGILState_LOCKED};
    SC_LockTaken taken{true, PyGILState_Ensure()};
    if (gSC_ThreadOutputWaiting.load(std::memory_order_acquire)) [[unlikely]]
        SC_WriteQueuedOutputNow();
    return taken;
}

// Given back when control returns to the host: what was printed meanwhile first (and the start of a
// line the files held), then the lock, if this call took it.
inline void SC_ReturnInterpreter(const SC_LockTaken& taken) {
    if (!taken.interpreter) return;
    SC_WriteQueuedOutput();
    if (gSC_FileTextHeld) [[unlikely]] SC_WriteHeldFileText();
    PyGILState_Release(taken.state);
}

// For the length of one host call.
class SC_InterpreterHold {
public:
    SC_InterpreterHold() : taken_(SC_TakeInterpreter()) {}
    ~SC_InterpreterHold() { SC_ReturnInterpreter(taken_); }
    SC_InterpreterHold(const SC_InterpreterHold&) = delete;
    SC_InterpreterHold& operator=(const SC_InterpreterHold&) = delete;

private:
    SC_LockTaken taken_;
};

// The thread that creates the interpreter holds its lock from then on; the plugin's first start gives
// it up with this before returning to the host. Later calls find it through SC_TakeInterpreter.
inline void SC_ReleaseInterpreterAfterCreation() { PyEval_SaveThread(); }
