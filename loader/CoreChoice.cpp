/*
 * Finds the core files in a folder, tries them from the highest Python minor version down and
 * returns the entry points of the first usable one, along with log lines. A first pass only asks
 * whether a core is already in the process; a second loads the Python library and then the core.
 * Reasons for passing over a core are gathered on the way and logged once the outcome is known.
 * When nothing works, the entry points stay null and a refusal text is set, which is how the
 * caller tells the two outcomes apart.
 */
#include "CoreChoice.h"

#include <dirent.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const char kCorePrefix[] = "scriptorion-python3.";
const char kCoreSuffix[] = ".so";

std::string PythonName(int minor) { return "3." + std::to_string(minor); }
std::string PythonSoname(int minor) { return "libpython3." + std::to_string(minor) + ".so.1.0"; }
// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
// returned.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The minor version of a core file's name, or -1 when the name is not a core's.
int CoreMinor(const char* name) {
    // sizeof counts the terminating zero, hence the - 1. The length test below demands at least
    // one character between prefix and suffix, and keeps the suffix comparison inside the name.
    const size_t prefix = sizeof kCorePrefix - 1, suffix = sizeof kCoreSuffix - 1, length = std::strlen(name);
    if (length <= prefix + suffix || std::strncmp(name, kCorePrefix, prefix) != 0 ||
        std::strcmp(name + length - suffix, kCoreSuffix) != 0)
        return -1;
    int minor = 0;
    for (size_t i = prefix; i < length - suffix; ++i) {
        // The limit is checked before the next digit is added, so minor cannot pass 9999 and never
        // overflows. "12" gives 12, while "13t" gives -1.
        if (name[i] < '0' || name[i] > '9' || minor > 999) return -1;
        minor = minor * 10 + (name[i] - '0');
    }
    return minor;
}

// dlerror reports the latest failure and clears it, so this must be called before another dl
// function, such as the dlclose after a failed load.
std::string DlError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

// The five entry points, or false (and what is missing) when the library is not a whole core.
bool FindEntries(void* core, SC_CoreEntries* entries, std::string* missing) {
    struct Entry { const char* name; void** slot; };
    const Entry table[] = {
        {"XPluginStart", reinterpret_cast<void**>(&entries->start)},
        {"XPluginStop", reinterpret_cast<void**>(&entries->stop)},
        {"XPluginEnable", reinterpret_cast<void**>(&entries->enable)},
        {"XPluginDisable", reinterpret_cast<void**>(&entries->disable)},
        {"XPluginReceiveMessage", reinterpret_cast<void**>(&entries->receiveMessage)},
    };
    for (const Entry& entry : table) {
        *entry.slot = dlsym(core, entry.name);
        // One missing name clears the slots already filled, so the caller gets five entry points
        // or none.
        if (!*entry.slot) {
            *entries = SC_CoreEntries{};
            *missing = entry.name;
            return false;
        }
    }
    return true;
}

std::string VersionList(const std::vector<SC_CoreFile>& cores) {
    std::string list;
    for (size_t i = 0; i < cores.size(); ++i) list += (i ? ", " : "") + PythonName(cores[i].minor);
    return list;
}

void Log(SC_CoreChoice* choice, const std::string& line) { choice->log.push_back("Scriptorion: " + line + "\n"); }

// The word in how opens the log line, as in "Scriptorion: runs core scriptorion-python3.12.so for
// Python 3.12 (libpython3.12.so.1.0)".
void Chose(SC_CoreChoice* choice, const SC_CoreEntries& entries, const SC_CoreFile& file, const char* how) {
    choice->entries = entries;
    Log(choice, std::string(how) + " core " + FileName(file.path) + " for Python " + PythonName(file.minor) +
                    " (" + PythonSoname(file.minor) + ")");
}

std::string NotWhole(const SC_CoreFile& file, const std::string& missing) {
    return FileName(file.path) + " is not a whole core (it lacks " + missing + ")";
}

}  // namespace

std::vector<SC_CoreFile> SC_ListCores(const std::string& folder) {
    std::vector<SC_CoreFile> cores;
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // A folder that cannot be opened yields an empty list, just like one that holds no core.
    if (DIR* dir = opendir(prefix.empty() ? "." : prefix.c_str())) {
        while (dirent* entry = readdir(dir)) {
            int minor = CoreMinor(entry->d_name);
            if (minor >= 0) cores.push_back({minor, prefix + entry->d_name});
        }
        closedir(dir);
    }
    // readdir promises no order. Comparing numbers puts 3.13 before 3.9, which comparing the names
    // as text would not.
    std::sort(cores.begin(), cores.end(),
              [](const SC_CoreFile& a, const SC_CoreFile& b) { return a.minor > b.minor; });
    return cores;
}

SC_CoreChoice SC_ChooseCore(const std::string& folder) {
    SC_CoreChoice choice;
    const std::vector<SC_CoreFile> cores = SC_ListCores(folder);
    if (cores.empty()) {
        Log(&choice, "no core beside the plugin in " + folder + " (scriptorion-python3.N.so): unpack the whole "
                     "archive again");
        choice.refusal = "Not started: no Python core beside lin.xpl (see Log.txt)";
        return choice;
    }
    // A process holds one interpreter: a core an earlier load of the plugin chose stays the one.
    std::vector<std::string> lacks;
    std::string missing;
    SC_CoreEntries entries;
    for (const SC_CoreFile& file : cores) {
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so this pass
        // loads nothing.
        void* core = dlopen(file.path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (core && FindEntries(core, &entries, &missing)) return Chose(&choice, entries, file, "keeps"), choice;
    }

    int firstMissingPython = -1;
    for (const SC_CoreFile& file : cores) {
        const std::string soname = PythonSoname(file.minor);
        // Python is opened before the core so that a missing Python can be told from a core that
        // fails for another reason; only the first leads to the install advice.
        void* python = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!python) {
            lacks.push_back("Python " + PythonName(file.minor) + ": the system has no " + soname);
            // The cores come newest first, so this keeps the newest missing Python, the one the
            // install advice names.
            if (firstMissingPython < 0) firstMissingPython = file.minor;
            continue;
        }
        void* core = dlopen(file.path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!core) {
            lacks.push_back("Python " + PythonName(file.minor) + ": " + FileName(file.path) +
                            " does not load here: " + DlError());
            dlclose(python);
            continue;
        }
        if (!FindEntries(core, &entries, &missing)) {
            lacks.push_back(NotWhole(file, missing));
            dlclose(python);
            continue;
        }
        // With cores for 3.13 and 3.12 and only Python 3.12 installed, the log says that 3.13 was
        // skipped and then that 3.12 runs.
        for (const std::string& lack : lacks) Log(&choice, "skipped " + lack);
        Chose(&choice, entries, file, "runs");
        return choice;  // the core and its Python stay loaded for the process's life
    }

    Log(&choice, "cannot start: no Python it can run on; looked for Python " + VersionList(cores) + " (the cores in " +
                     folder + ")");
    for (const std::string& lack : lacks) Log(&choice, lack);
    // Still -1 when each Python library opened and yet no core was usable; installing a Python
    // would not help then.
    if (firstMissingPython >= 0) {
        const std::string version = PythonName(firstMissingPython);
        Log(&choice, "to install Python " + version + " on Debian or Ubuntu: sudo apt install libpython" + version);
        Log(&choice, "to install Python " + version + " on Fedora: sudo dnf install '" +
                         PythonSoname(firstMissingPython) + "()(64bit)'");
    } else {
        Log(&choice, "every Python looked for is installed, but its core does not load: build a core on this "
                     "system (README.txt, \"A core for another Python\")");
    }
    choice.refusal = "Not started: needs Python " + VersionList(cores) + " (see Log.txt)";
    return choice;
}
