/*
 * Turns a folder listing into the list of script modules to load and the texts the control panel
 * shows. GetScriptFiles reads the listing in pages through GetDirectoryContents, classifies each
 * name and collects the module names without duplicates. It then rebuilds the shared globals, so
 * nothing from an earlier scan remains in the lists.
 */
#include "ScriptFiles.h"

#include <dirent.h>

#include <cstring>
#include <set>

#include "ScriptScan.h"
#include "TextBuffers.h"

namespace {
bool HasScriptMark(const std::string& name) {
    return name.find("SC_") != std::string::npos || name.find("sc_") != std::string::npos;
}
}  // namespace

void FetchDirectoryContents(const std::string& folderPath, std::vector<std::string>& names) {
    DIR* folder = opendir(folderPath.c_str());
    // A folder that cannot be opened adds no names, just like an empty one.
    if (!folder) return;
    while (dirent* entry = readdir(folder)) {
        std::string name = entry->d_name;
        // This test is wider than the script rule: "SC_a.py.bak" passes here and is turned away
        // later by SC_ClassifyScriptFile.
        if (name.find(".py") != std::string::npos && HasScriptMark(name)) names.push_back(name);
    }
    closedir(folder);
}

int GetDirectoryContents(const char* path, long first, char* names, long namesSize, char** indices,
                         long indexCount, long* total, long* returned) {
    std::vector<std::string> list;
    FetchDirectoryContents(path ? path : "", list);
    long count = 0;
    // With no name buffer the first name already fails to fit, yet total is still set, so such a
    // call can count the names.
    long freeSpace = names ? namesSize : 0;
    if (total) *total = static_cast<long>(list.size());
    int result = 1;
    bool endedEarly = false;
    char* out = names;
    for (long i = first < 0 ? 0 : first; i < static_cast<long>(list.size()); ++i) {
        const std::string& name = list[static_cast<size_t>(i)];
        long need = static_cast<long>(name.size()) + 1;
        if (need > freeSpace || (indices && count >= indexCount)) {
            result = 0;
            endedEarly = true;
            break;
        }
        if (indices) indices[count] = out;
        ++count;
        std::memcpy(out, name.c_str(), static_cast<size_t>(need));
        out += need;
        freeSpace -= need;
    }
    if (!endedEarly) {
        // The closing empty name needs a byte and the closing null a slot. "ab" and "cd" take 6
        // bytes: a 6-byte buffer returns both names but result 0, a 7-byte one gives 1.
        if (freeSpace <= 0 || (indices && count >= indexCount)) {
            result = 0;
        } else {
            *out = '\0';
            if (indices) indices[count] = nullptr;
        }
    }
    if (returned) *returned = count;
    return result;
}

SC_ScriptFileKind SC_ClassifyScriptFile(const std::string& fileName, std::string* moduleName) {
    if (!HasScriptMark(fileName)) return SC_ScriptFileKind::None;
    // The last dot counts for sources, so "SC_a.b.py" gives the module "SC_a.b".
    size_t lastDot = fileName.rfind('.');
    if (lastDot != std::string::npos && fileName.compare(lastDot, std::string::npos, ".py") == 0) {
        if (moduleName) *moduleName = fileName.substr(0, lastDot);
        return SC_ScriptFileKind::Source;
    }
    // The first dot counts for compiled files: "SC_a.pyc" gives "SC_a", while "SC_a.x.pyc" is no
    // script.
    size_t firstDot = fileName.find('.');
    if (firstDot != std::string::npos && fileName.compare(firstDot, std::string::npos, ".pyc") == 0) {
        if (moduleName) *moduleName = fileName.substr(0, firstDot);
        return SC_ScriptFileKind::Compiled;
    }
    return SC_ScriptFileKind::None;
}

void GetScriptFiles(const std::string& folderPath) {
    // Read the listing page by page through the host-style call, so a folder with more names than
    // one 4096-byte buffer holds still yields all of them.
    std::vector<std::string> listing;
    static char nameBuffer[4096];
    static char* indices[4096];
    long first = 0;
    for (;;) {
        long total = 0, returned = 0;
        int complete = GetDirectoryContents(folderPath.c_str(), first, nameBuffer, sizeof(nameBuffer), indices,
                                            4096, &total, &returned);
        // The names are copied out here because the next page overwrites the buffer.
        for (long i = 0; i < returned; ++i) listing.emplace_back(indices[i]);
        first += returned;
        // A page that delivers the last name can still return 0 for want of room for the end
        // marks, so reaching total also ends the loop. A page without any name ends it too, as
        // repeating it would make no progress.
        if (complete || returned == 0 || first >= total) break;
    }

    SC_ScriptModuleNames.clear();
    std::set<std::string> seen;
    std::string module;
    for (const std::string& name : listing)
        if (SC_ClassifyScriptFile(name, &module) == SC_ScriptFileKind::Source && seen.insert(module).second)
            SC_ScriptModuleNames.push_back(module);
    // The set still holds the source modules, so "SC_a.pyc" beside "SC_a.py" adds nothing.
    for (const std::string& name : listing)
        if (SC_ClassifyScriptFile(name, &module) == SC_ScriptFileKind::Compiled && seen.insert(module).second)
            SC_ScriptModuleNames.push_back(module);

    // The control panel's view: 256 slots, and the popup entries cut at an entry boundary.
    std::memset(TestText, 0, sizeof(TestText));
    NumberOfScripts = 0;
    szPopupText[0] = '\0';
    size_t popupLength = 0;
    bool popupFull = false;
    for (const std::string& name : SC_ScriptModuleNames) {
        if (NumberOfScripts < 256) SC_CopyText(TestText[NumberOfScripts++], sizeof(TestText[0]), name);
        // The 2 covers the ";" and the ending zero. After one name fails to fit, shorter later
        // ones stay out too, so the popup shows an unbroken beginning of the list.
        if (!popupFull && popupLength + name.size() + 2 <= sizeof(szPopupText)) {
            std::memcpy(szPopupText + popupLength, name.c_str(), name.size());
            popupLength += name.size();
            szPopupText[popupLength++] = ';';
            szPopupText[popupLength] = '\0';
        } else {
            popupFull = true;
        }
    }
    if (SC_ScriptModuleNames.empty()) {
        SC_CopyText(szPopupText, sizeof(szPopupText), "No Scripts Found;");
        SC_CopyText(ScriptName, sizeof(ScriptName), "No Scripts Found");
    } else {
        SC_CopyText(ScriptName, sizeof(ScriptName), SC_ScriptModuleNames.front());
    }
}
