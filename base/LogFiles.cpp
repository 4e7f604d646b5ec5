#include "LogFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ScriptFolder.h"
#include "ThreadOutput.h"
#include "XPLMUtilities.h"

int SC_OutputFileEnabled = 1;

namespace {

// The host may change its separator between calls, so the path is built at every write. Texts and
// paths are kept whole: nothing a script prints is cut, however long it is.
std::string ScriptFolderFile(const char* fileName) {
    return SC_ScriptFolderPath(XPLMGetDirectorySeparator()) + fileName;
}

void AppendToFile(const char* fileName, const char* text, size_t length) {
    if (!text) return;
    FILE* file = std::fopen(ScriptFolderFile(fileName).c_str(), "a");
    if (!file) return;  // a missing folder or no permission: the text is skipped silently
    std::fwrite(text, 1, length, file);
    std::fclose(file);
}

}  // namespace

void SC_WriteToLog(const char* text, size_t length) {
    if (!text || SC_QueueOffHostThread(SC_OutputTarget::LogFile, text, length)) return;
    SC_WriteQueuedOutput();
    AppendToFile("ScriptorionLog.txt", text, length);
}
void SC_WriteToLog(const char* text) { SC_WriteToLog(text, text ? std::strlen(text) : 0); }

void SC_WriteToLog2(const char* text, size_t length) {
    if (!text || SC_QueueOffHostThread(SC_OutputTarget::OutputFile, text, length)) return;
    SC_WriteQueuedOutput();
    if (SC_OutputFileEnabled == 0) return;
    AppendToFile("ScriptorionOutput.txt", text, length);
}
void SC_WriteToLog2(const char* text) { SC_WriteToLog2(text, text ? std::strlen(text) : 0); }
