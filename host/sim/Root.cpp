#include "Root.h"

#include <sys/stat.h>

#include <cerrno>

#include "HostLog.h"
#include "Paths.h"

namespace simhost {
namespace {

std::string& RootText() {
    static std::string root;
    return root;
}

}  // namespace

bool sim::SetRoot(const std::string& dir, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error != nullptr) *error = message;
        return false;
    };
    if (dir.empty()) return fail("the simulator root is empty");
    if (dir.find('\0') != std::string::npos) return fail("the simulator root contains a NUL byte");
    std::string absolute = MakeAbsolute(dir);
    if (absolute.empty()) return fail("cannot read the current folder to make " + dir + " absolute");
    struct stat info;
    if (stat(absolute.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return fail("the simulator root is not a folder: " + dir);
    if (absolute.back() != '/') absolute += '/';
    if (absolute.size() > kMaxRootLength)
        return fail("the simulator root path is longer than " + std::to_string(kMaxRootLength) + " bytes");
    RootText() = absolute;
    StartLogFile(absolute + "Log.txt");
    // The simulator's preferences folder exists, as in any installation: plugins save their settings
    // beside the path XPLMGetPrefsPath gives. A root it cannot be made in is said in the host log.
    for (const char* folder : {"Output", "Output/preferences"})
        if (mkdir((absolute + folder).c_str(), 0755) != 0 && errno != EEXIST)
            sim::HostLog(std::string("cannot make the folder ") + absolute + folder);
    return true;
}

std::string sim::Root() { return RootText(); }

void ResetRoot() { RootText().clear(); }

}  // namespace simhost
