#include "LogFiles.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "HostThread.h"
#include "ScriptFolder.h"
#include "ThreadOutput.h"
#include "XPLMUtilities.h"

int SC_OutputFileEnabled = 1;
bool gSC_FileTextHeld = false;

namespace {

// Texts are written on the host's thread (scripts' own threads' texts wait in a queue for it), but the
// descriptors are asked for from any thread: what they lead to changes under one lock.
std::mutex filesLock;

// Low numbers are the process's standard streams (a host that closed one would have /dev/null land
// there), so the kept descriptors sit above them.
int KeptDescriptor(int fd) {
    if (fd < 0) return -1;
    int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return kept;
}

// Points `kept` at what `fd` leads to, then lets go of `fd`.
void PointAt(int kept, int fd) {
    while (::dup3(fd, kept, O_CLOEXEC) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

// Text after a file's last newline waits for the rest of its line, up to this much.
constexpr size_t kHeldLimit = 4096;

// Writes the pieces whole, in order, in as few calls as the kernel allows.
void WriteAll(int fd, iovec* pieces, int count) {
    while (count > 0) {
        ssize_t written = ::writev(fd, pieces, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        size_t left = static_cast<size_t>(written);
        while (count > 0 && left >= pieces->iov_len) {
            left -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces->iov_base = static_cast<char*>(pieces->iov_base) + left;
            pieces->iov_len -= left;
        }
    }
}

// One file, opened for appending through a descriptor that is never closed: opening the file, and
// letting it go, move what that descriptor leads to.
//
// A text that does not end its line waits for the text that does (a print writes its line, then
// "\n"), so that each line costs one write: complete lines are in the file when the call that wrote
// them returns, and the start of a line waits at most until control goes back to the host
// (SC_WriteHeldFileText), or until kHeldLimit bytes of it are waiting.
struct AppendFile {
    const char* fileName;
    const int* enabled;      // the file is written only while this is nonzero
    int kept = -1;           // the descriptor handed out
    bool attached = false;   // kept leads to the file (else to /dev/null)
    bool handedOut = false;  // someone may write to kept: it leads to the file whenever it can
    std::string path;        // the file's path, taken from the host when it is opened
    std::string held;        // the start of a line, waiting for its end

    bool EnsureKept() {
        if (kept < 0) kept = KeptDescriptor(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        return kept >= 0;
    }
    void Detach() {
        if (!attached || !EnsureKept()) return;
        attached = false;
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) PointAt(kept, null);
    }
    // A missing folder or no permission leaves it detached: the text is skipped silently, and the next
    // one tries again.
    bool Attach() {
        if (attached) return true;
        if (!EnsureKept()) return false;
        if (path.empty()) path = SC_ScriptFolderPath(XPLMGetDirectorySeparator()) + fileName;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (fd < 0) {
            path.clear();
            return false;
        }
        PointAt(kept, fd);
        attached = true;
        return true;
    }
    void Append(const char* text, size_t length) {
        std::lock_guard<std::mutex> locked(filesLock);
        if (length == 0) return;
        if (!Attach()) {
            held.clear();
            return;
        }
        const char* newline = static_cast<const char*>(::memrchr(text, '\n', length));
        const size_t now = newline ? static_cast<size_t>(newline - text) + 1 : 0;
        if (now == 0 && held.size() + length <= kHeldLimit) {
            held.append(text, length);
            gSC_FileTextHeld = true;
            return;
        }
        const size_t out = now == 0 ? length : now;  // a line start past the limit goes out whole
        iovec pieces[2] = {{held.data(), held.size()}, {const_cast<char*>(text), out}};
        WriteAll(kept, held.empty() ? pieces + 1 : pieces, held.empty() ? 1 : 2);
        held.assign(text + out, length - out);
        if (!held.empty()) gSC_FileTextHeld = true;
    }
    void WriteHeld() {
        if (held.empty()) return;
        if (attached) {
            iovec piece{held.data(), held.size()};
            WriteAll(kept, &piece, 1);
        }
        held.clear();
    }
    // Opening asks the host for its paths, which only its own thread may do.
    void AttachIfHandedOut() {
        if (handedOut && *enabled != 0 && SC_OnHostThread()) Attach();
    }
    void Forget() {
        WriteHeld();
        Detach();
        path.clear();
    }
    // What is written to the descriptor comes after every text written before it was asked for.
    int Descriptor() {
        std::lock_guard<std::mutex> locked(filesLock);
        if (!EnsureKept()) return -1;
        handedOut = true;
        AttachIfHandedOut();
        if (SC_OnHostThread()) WriteHeld();
        return kept;
    }
};

const int kAlways = 1;
AppendFile logFile{"ScriptorionLog.txt", &kAlways, -1, false, false, {}, {}};
AppendFile outputFile{"ScriptorionOutput.txt", &SC_OutputFileEnabled, -1, false, false, {}, {}};

}  // namespace

void SC_SetOutputFileEnabled(int enabled) {
    std::lock_guard<std::mutex> locked(filesLock);
    SC_OutputFileEnabled = enabled;
    // Switched on, the file opens with the next text, or at once when its descriptor is out.
    if (enabled == 0) {
        outputFile.WriteHeld();
        outputFile.Detach();
    }
    else outputFile.AttachIfHandedOut();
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

int SC_OutputFileDescriptor() { return outputFile.Descriptor(); }
int SC_LogFileDescriptor() { return logFile.Descriptor(); }

void SC_FollowHostPaths() {
    std::lock_guard<std::mutex> locked(filesLock);
    for (AppendFile* file : {&logFile, &outputFile}) {
        file->Forget();
        file->AttachIfHandedOut();
    }
}

void SC_WriteHeldFileText() {
    std::lock_guard<std::mutex> locked(filesLock);
    gSC_FileTextHeld = false;
    logFile.WriteHeld();
    outputFile.WriteHeld();
}

void SC_CloseLogFiles() {
    std::lock_guard<std::mutex> locked(filesLock);
    logFile.Forget();
    outputFile.Forget();
}
