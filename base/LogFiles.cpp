#include "LogFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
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

// Texts are written on the host's thread (scripts' own threads' texts wait in a queue for it); the
// files and the hold count still change under one lock, so no caller can tear them.
std::mutex filesLock;
int holds = 0;  // live SC_LogFilesHeldOpen

// One file, opened for appending. Writes go straight to the file descriptor: no buffer to flush.
struct AppendFile {
    const char* fileName;
    int fd = -1;
    std::string path;  // what fd was opened as

    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        path.clear();
    }
    void Append(const char* text, size_t length) {
        if (!text) return;
        std::lock_guard<std::mutex> locked(filesLock);
        std::string wanted = ScriptFolderFile(fileName);
        if (fd < 0 || wanted != path) {
            Close();
            fd = ::open(wanted.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
            if (fd < 0) return;  // a missing folder or no permission: the text is skipped silently
            path = std::move(wanted);
        }
        while (length > 0) {
            ssize_t written = ::write(fd, text, length);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            text += written;
            length -= static_cast<size_t>(written);
        }
        if (holds == 0) Close();
    }
};

AppendFile logFile{"ScriptorionLog.txt", -1, {}};
AppendFile outputFile{"ScriptorionOutput.txt", -1, {}};

}  // namespace

SC_LogFilesHeldOpen::SC_LogFilesHeldOpen() {
    std::lock_guard<std::mutex> locked(filesLock);
    ++holds;
}
SC_LogFilesHeldOpen::~SC_LogFilesHeldOpen() {
    std::lock_guard<std::mutex> locked(filesLock);
    if (--holds > 0) return;
    logFile.Close();
    outputFile.Close();
}

void SC_WriteToLog(const char* text, size_t length) {
    if (!text || SC_QueueOffHostThread(SC_OutputTarget::LogFile, text, length)) return;
    SC_WriteQueuedOutput();
    logFile.Append(text, length);
}
void SC_WriteToLog(const char* text) { SC_WriteToLog(text, text ? std::strlen(text) : 0); }

void SC_WriteToLog2(const char* text, size_t length) {
    if (!text || SC_QueueOffHostThread(SC_OutputTarget::OutputFile, text, length)) return;
    SC_WriteQueuedOutput();
    if (SC_OutputFileEnabled == 0) return;
    outputFile.Append(text, length);
}
void SC_WriteToLog2(const char* text) { SC_WriteToLog2(text, text ? std::strlen(text) : 0); }
