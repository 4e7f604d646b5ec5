// XPLMUtilities beyond the root and the log: speech and commands (recorded in the host log), virtual
// key names, scenery reload, the prefs path, splitting paths, folder listings, versions and language.
#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CallerBuffers.h"
#include "Commands.h"
#include "HostLog.h"
#include "HostSdk.h"
#include "PluginRecords.h"
#include "SimVersion.h"
#include "Utilities.h"
#include "XPLMUtilities.h"

namespace simhost {
namespace {

struct KeyName {
    int code;
    const char* name;
};

// The virtual keys by code; codes without a key have no name.
const KeyName kVirtualKeyNames[] = {
    {0x08, "BACK"}, {0x09, "TAB"}, {0x0C, "CLEAR"}, {0x0D, "RETURN"}, {0x1B, "ESCAPE"},
    {0x20, "SPACE"}, {0x21, "PRIOR"}, {0x22, "NEXT"}, {0x23, "END"}, {0x24, "HOME"}, {0x25, "LEFT"},
    {0x26, "UP"}, {0x27, "RIGHT"}, {0x28, "DOWN"}, {0x29, "SELECT"}, {0x2A, "PRINT"},
    {0x2B, "EXECUTE"}, {0x2C, "SNAPSHOT"}, {0x2D, "INSERT"}, {0x2E, "DELETE"}, {0x2F, "HELP"},
    {0x30, "0"}, {0x31, "1"}, {0x32, "2"}, {0x33, "3"}, {0x34, "4"}, {0x35, "5"}, {0x36, "6"},
    {0x37, "7"}, {0x38, "8"}, {0x39, "9"}, {0x41, "A"}, {0x42, "B"}, {0x43, "C"}, {0x44, "D"},
    {0x45, "E"}, {0x46, "F"}, {0x47, "G"}, {0x48, "H"}, {0x49, "I"}, {0x4A, "J"}, {0x4B, "K"},
    {0x4C, "L"}, {0x4D, "M"}, {0x4E, "N"}, {0x4F, "O"}, {0x50, "P"}, {0x51, "Q"}, {0x52, "R"},
    {0x53, "S"}, {0x54, "T"}, {0x55, "U"}, {0x56, "V"}, {0x57, "W"}, {0x58, "X"}, {0x59, "Y"},
    {0x5A, "Z"}, {0x60, "NUMPAD0"}, {0x61, "NUMPAD1"}, {0x62, "NUMPAD2"}, {0x63, "NUMPAD3"},
    {0x64, "NUMPAD4"}, {0x65, "NUMPAD5"}, {0x66, "NUMPAD6"}, {0x67, "NUMPAD7"}, {0x68, "NUMPAD8"},
    {0x69, "NUMPAD9"}, {0x6A, "MULTIPLY"}, {0x6B, "ADD"}, {0x6C, "SEPARATOR"}, {0x6D, "SUBTRACT"},
    {0x6E, "DECIMAL"}, {0x6F, "DIVIDE"}, {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"}, {0x73, "F4"},
    {0x74, "F5"}, {0x75, "F6"}, {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"},
    {0x7A, "F11"}, {0x7B, "F12"}, {0x7C, "F13"}, {0x7D, "F14"}, {0x7E, "F15"}, {0x7F, "F16"},
    {0x80, "F17"}, {0x81, "F18"}, {0x82, "F19"}, {0x83, "F20"}, {0x84, "F21"}, {0x85, "F22"},
    {0x86, "F23"}, {0x87, "F24"}, {0xB0, "EQUAL"}, {0xB1, "MINUS"}, {0xB2, "RBRACE"},
    {0xB3, "LBRACE"}, {0xB4, "QUOTE"}, {0xB5, "SEMICOLON"}, {0xB6, "BACKSLASH"}, {0xB7, "COMMA"},
    {0xB8, "SLASH"}, {0xB9, "PERIOD"}, {0xBA, "BACKQUOTE"}, {0xBB, "ENTER"}, {0xBC, "NUMPAD_ENT"},
    {0xBD, "NUMPAD_EQ"},
};

// Callers give buffers of 512 bytes for paths.
constexpr std::size_t kPathBufferSize = 512;

}  // namespace

}  // namespace simhost

HOST_SDK_API void XPLMSpeakString(const char* inString) {
    HOST_ENTRY();
    simhost::sim::HostLog(std::string("Speak: ") + (inString != nullptr ? inString : ""));
}

// The simulator's pause key and pause button toggle the pause.
HOST_SDK_API void XPLMCommandKeyStroke(XPLMCommandKeyID inKey) {
    HOST_ENTRY();
    simhost::sim::HostLog("Command key stroke: " + std::to_string(inKey));
    if (inKey == xplm_key_pause) simhost::sim::TogglePause();
}

HOST_SDK_API void XPLMCommandButtonPress(XPLMCommandButtonID inButton) {
    HOST_ENTRY();
    simhost::sim::HostLog("Command button press: " + std::to_string(inButton));
    if (inButton == xplm_joy_pause) simhost::sim::TogglePause();
}

// Goes to the simulator's own keyboard handling, which the host does not have: only recorded.
HOST_SDK_API void XPLMSimulateKeyPress(int inKeyType, int inKey) {
    HOST_ENTRY();
    simhost::sim::HostLog("Simulated key press: " + std::to_string(inKeyType) + " " + std::to_string(inKey));
}

HOST_SDK_API void XPLMCommandButtonRelease(XPLMCommandButtonID inButton) {
    HOST_ENTRY();
    simhost::sim::HostLog("Command button release: " + std::to_string(inButton));
}

// The key name ("BACK", "A", "F1", "NUMPAD_ENT"); a code that names no key reads "unknown", as the
// simulator describes such keys.
HOST_SDK_API const char* XPLMGetVirtualKeyDescription(char inVirtualKey) {
    HOST_ENTRY();
    int code = static_cast<unsigned char>(inVirtualKey);
    for (const simhost::KeyName& key : simhost::kVirtualKeyNames)
        if (key.code == code) return key.name;
    return "unknown";
}

HOST_SDK_API void XPLMReloadScenery(void) { HOST_ENTRY(); simhost::sim::HostLog("Scenery reloaded"); }

HOST_SDK_API void XPLMGetPrefsPath(char* outPrefsPath) {
    HOST_ENTRY();
    simhost::CopyToCallerBuffer(outPrefsPath, simhost::kPathBufferSize, simhost::sim::PrefsPath());
}

// Ends the folder part at the last "/" and returns the file part after it; a path without a "/" is
// all file part (the returned pointer is the path itself).
HOST_SDK_API char* XPLMExtractFileAndPath(char* inFullPath) {
    HOST_ENTRY();
    if (inFullPath == nullptr) return nullptr;
    char* separator = std::strrchr(inFullPath, '/');
    if (separator == nullptr) return inFullPath;
    *separator = '\0';
    return separator + 1;
}

// The folder's entries ("." and ".." left out) sorted by name, from inFirstReturn on. The names go
// into the buffer one after another, each ended by a zero, with an empty name after the last; each
// returned name gets a pointer in the index array, which ends with a null pointer when there is room.
// Entries stop at the first that does not fit either; 1 when every entry from inFirstReturn on was
// returned. A folder that cannot be read has no entries and answers 0.
HOST_SDK_API int XPLMGetDirectoryContents(const char* inDirectoryPath, int inFirstReturn, char* outFileNames,
                                          int inFileNameBufSize, char** outIndices, int inIndexCount,
                                          int* outTotalFiles, int* outReturnedFiles) {
    HOST_ENTRY();
    std::vector<std::string> entries;
    DIR* folder = inDirectoryPath != nullptr ? opendir(inDirectoryPath) : nullptr;
    if (folder != nullptr) {
        while (dirent* entry = readdir(folder)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") entries.push_back(name);
        }
        closedir(folder);
        std::sort(entries.begin(), entries.end());
    }
    std::size_t bufferSize = outFileNames != nullptr && inFileNameBufSize > 0 ? static_cast<std::size_t>(inFileNameBufSize) : 0;
    std::size_t indexCount = outIndices != nullptr && inIndexCount > 0 ? static_cast<std::size_t>(inIndexCount) : 0;
    std::size_t first = inFirstReturn > 0 ? static_cast<std::size_t>(inFirstReturn) : 0;
    std::size_t used = 0;
    int returned = 0;
    for (std::size_t i = first; i < entries.size(); ++i) {
        const std::string& name = entries[i];
        // Room for the name, its zero, and the empty name that ends the list.
        if (used + name.size() + 2 > bufferSize || static_cast<std::size_t>(returned) >= indexCount) break;
        std::memcpy(outFileNames + used, name.c_str(), name.size() + 1);
        outIndices[returned++] = outFileNames + used;
        used += name.size() + 1;
    }
    if (used < bufferSize) outFileNames[used] = '\0';
    if (static_cast<std::size_t>(returned) < indexCount) outIndices[returned] = nullptr;
    if (outTotalFiles != nullptr) *outTotalFiles = static_cast<int>(entries.size());
    if (outReturnedFiles != nullptr) *outReturnedFiles = returned;
    if (folder == nullptr) return 0;
    return first + static_cast<std::size_t>(returned) >= entries.size() ? 1 : 0;
}

HOST_SDK_API int XPLMInitialized(void) { HOST_ENTRY(); return 1; }

HOST_SDK_API void XPLMGetVersions(int* outXPlaneVersion, int* outXPLMVersion, XPLMHostApplicationID* outHostID) {
    HOST_ENTRY();
    if (outXPlaneVersion != nullptr) *outXPlaneVersion = simhost::CurrentSimVersion().xplaneVersion;
    if (outXPLMVersion != nullptr) *outXPLMVersion = simhost::CurrentSimVersion().sdkVersion;
    if (outHostID != nullptr) *outHostID = xplm_Host_XPlane;
}

HOST_SDK_API XPLMLanguageCode XPLMGetLanguage(void) { HOST_ENTRY(); return xplm_Language_English; }
