// The embedded interpreter: created by the first start, alive until the process ends.
#pragma once

#include <string>

// Creates the interpreter when it is not running yet (libpython's symbols made global first, so the
// standard library's C extension modules load). True when it runs.
bool SC_EnsureInterpreter();

// How long a script's busy thread may keep the interpreter lock once the host calls in and waits for
// it: the host's next call is delayed by about this much at most.
constexpr double kSC_SwitchIntervalSeconds = 0.0005;

// A crash inside the interpreter or a C extension writes every thread's Python traceback to the log
// file, through its descriptor that lasts the whole process (faulthandler keeps the number).
void SC_ReportFaultsToLog();

// Settings each start renews: no bytecode written into the users' folder, fresh import caches.
void SC_PrepareImports();

// What a stop does in place of finalising: every module whose file or package path lies in the script
// folder and every module of the plugin's own leave sys.modules, the last error's frames are let go,
// and the garbage collector runs.
void SC_ForgetScriptModules(const std::string& scriptFolder);

// What the interpreter's end would do, at the plugin's stop instead (it is never finalised): every
// handler registered with atexit runs, newest first, and is forgotten. An error in one is printed as
// Python prints it and the others still run.
void SC_RunExitHandlers();
