// The two append-only text files in the script folder: the log file and the output file.
// Names kept for compatibility, and what they are:
//   SC_WriteToLog          appends to the log file, ScriptorionLog.txt
//   SC_WriteToLog2         appends to the output file, ScriptorionOutput.txt (not a second log)
//   SC_OutputFileEnabled   the control panel's "Enable Output File" switch for SC_WriteToLog2
#pragma once

#include <cstddef>

// Nonzero while the output file is enabled; every start of the interpreter sets it to 1.
extern int SC_OutputFileEnabled;

// Appends the text to ScriptorionLog.txt exactly as given (no prefix, no added line break).
void SC_WriteToLog(const char* text);
void SC_WriteToLog(const char* text, size_t length);
// The same for ScriptorionOutput.txt, only while SC_OutputFileEnabled is nonzero.
void SC_WriteToLog2(const char* text);
void SC_WriteToLog2(const char* text, size_t length);

// While one of these lives (a start or a stop of the scripts), each file stays open from its first
// text to the end instead of being opened and closed for every text. Every text still reaches the
// file as it is written (nothing is buffered), so nothing is lost if the host dies. Nested holds
// close the files when the outermost one ends.
class SC_LogFilesHeldOpen {
public:
    SC_LogFilesHeldOpen();
    ~SC_LogFilesHeldOpen();
    SC_LogFilesHeldOpen(const SC_LogFilesHeldOpen&) = delete;
    SC_LogFilesHeldOpen& operator=(const SC_LogFilesHeldOpen&) = delete;
};
