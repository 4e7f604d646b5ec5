// The two append-only text files in the script folder: the log file and the output file.
// Names kept for compatibility, and what they are:
//   SC_WriteToLog          appends to the log file, ScriptorionLog.txt
//   SC_WriteToLog2         appends to the output file, ScriptorionOutput.txt (not a second log)
//   SC_OutputFileEnabled   the control panel's "Enable Output File" switch for SC_WriteToLog2
//
// Each file is opened at its first text and then stays open. Every line is handed to the kernel by
// one write(2) before the call that ended it returns, so a host that dies right after loses none of
// it; the start of a line (a text with no newline: a print writes its text, then "\n") waits in the
// plugin for the rest of its line, at most until control goes back to the host. The path is taken
// from the host when a file is opened; SC_FollowHostPaths makes the next text open the file afresh
// (every start of the interpreter does, so a log file moved away or a host root changed between starts
// gets a new file).
#pragma once

#include <cstddef>

// Nonzero while the output file is enabled. Read it freely; change it only through
// SC_SetOutputFileEnabled, which also points the output descriptor at the file or away from it.
extern int SC_OutputFileEnabled;
void SC_SetOutputFileEnabled(int enabled);

// Appends the text to ScriptorionLog.txt exactly as given (no prefix, no added line break).
void SC_WriteToLog(const char* text);
void SC_WriteToLog(const char* text, size_t length);
// The same for ScriptorionOutput.txt, only while SC_OutputFileEnabled is nonzero.
void SC_WriteToLog2(const char* text);
void SC_WriteToLog2(const char* text, size_t length);

// Two descriptors that stay the same number for the life of the process, whatever happens to the files
// behind them (made at the first ask or text, never closed), so a script may keep one (faulthandler
// does) and write to it with write(2) at any time, from any thread:
//   SC_OutputFileDescriptor  the output file while it is enabled and open; /dev/null while the output
//                            file is switched off, before it could be opened and after the plugin stops
//   SC_LogFileDescriptor     the log file while it is open; /dev/null before it could be opened and
//                            after the plugin stops
// Bytes written to them go to the end of the file (O_APPEND), after every whole line the plugin wrote
// before, never inside one of its lines; asking for a descriptor writes the start of a line waiting. -1 only when not even /dev/null can be opened.
int SC_OutputFileDescriptor();
int SC_LogFileDescriptor();

// True while the start of a line waits to be written (host's thread only).
extern bool gSC_FileTextHeld;
// Writes what waits; control going back to the host does it (InterpreterLock.h).
void SC_WriteHeldFileText();

// The next text of each file opens it again at the path the host gives then.
void SC_FollowHostPaths();
// Closes both files (their descriptors then lead to /dev/null); the plugin's stop. A later text opens
// its file again.
void SC_CloseLogFiles();
