// The one error printer every guarded call into Python uses, and the one-line report of a failed
// host call.
#pragma once

// Prints the pending Python error with its traceback to sys.stderr (the log file and the print
// console) and clears it. SystemExit is printed and cleared like any other error: a script calling
// sys.exit() never ends the host. Does nothing when no error is pending.
// False when the error was only counted as a repeat of one already printed in full (ErrorRepeats.h):
// a line the caller writes to go with the error ("Cannot find method ...") is then left out too.
bool SC_PrintPythonError();

// One line "Module - %s, Function - %s, Error = %s\n" on the print console and in the log file.
void PrintException(const char* module, const char* function, const char* error);

// One line on the print console and in the log file when an unregistration by callable matched no
// row of the script: registrations are told apart by identity, and each `self.method` is a new object.
// Repeats of it are counted and summarised as those of a printed error are.
void SC_ReportUnmatchedUnregistration(const char* function);
