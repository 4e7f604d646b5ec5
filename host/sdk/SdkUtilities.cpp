// XPLMUtilities: the simulator root, the separator and the host log.
#include <cstring>

#include "HostLog.h"
#include "HostSdk.h"
#include "PluginRecords.h"
#include "Root.h"
#include "XPLMUtilities.h"

// Gives plugins the simulator root and the directory separator, and appends their text to the host
// log; null pointers are ignored.
HOST_SDK_API void XPLMGetSystemPath(char* outSystemPath) {
    HOST_ENTRY();
    if (outSystemPath == nullptr) return;
    std::string root = simhost::sim::Root();
    // A longer root is cut. The closing zero comes on top, so the plugin's buffer needs
    // kMaxRootLength + 1 bytes.
    std::size_t length = root.size() < simhost::kMaxRootLength ? root.size() : simhost::kMaxRootLength;
    std::memcpy(outSystemPath, root.data(), length);
    outSystemPath[length] = '\0';
}

HOST_SDK_API const char* XPLMGetDirectorySeparator(void) { HOST_ENTRY(); return "/"; }

HOST_SDK_API void XPLMDebugString(const char* inString) {
    HOST_ENTRY();
    if (inString == nullptr) return;
    simhost::AppendToLog(inString, std::strlen(inString));
}
