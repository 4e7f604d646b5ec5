// XPLMPlugin: the plugin directory as plugins see it (the simulator first, then every plugin by id),
// enabling and disabling plugins, the deferred reload, and messages between plugins.
#include <cstdint>
#include <string>
#include <vector>

#include "CallerBuffers.h"
#include "HostLog.h"
#include "HostSdk.h"
#include "PluginRecords.h"
#include "Plugins.h"
#include "Root.h"
#include "XPLMPlugin.h"

namespace {

// The buffers of XPLMGetPluginInfo hold 256 bytes.
constexpr std::size_t kInfoBufferSize = 256;

// The simulator has no plugin record of its own, so one is built anew on each call, with its path
// joined to the root as it stands then. Marking it started and enabled makes it read like a
// running plugin in listings.
simhost::PluginInfo SimulatorInfo() {
    simhost::PluginInfo info;
    info.id = XPLM_PLUGIN_XPLANE;
    info.path = simhost::sim::Root() + simhost::kSimulatorFile;
    info.name = simhost::kSimulatorName;
    info.signature = simhost::kSimulatorSignature;
    info.description = simhost::kSimulatorDescription;
    info.started = info.enabled = true;
    return info;
}

// The directory in its order: the simulator, then the plugins by id.
std::vector<simhost::PluginInfo> Directory() {
    std::vector<simhost::PluginInfo> directory{SimulatorInfo()};
    // The moves empty the records being walked, so this loop depends on Plugins() returning a
    // separate list and not the host's stored one.
    for (simhost::PluginInfo& info : simhost::sim::Plugins()) directory.push_back(std::move(info));
    return directory;
}

// The earliest entry that matches wins, so the simulator is tried before the plugins, and of two
// plugins sharing a signature the one listed first is found. The id is returned by value because
// the directory is a temporary that ends with the loop.
template <class Match>
XPLMPluginID FindBy(Match&& match) {
    for (const simhost::PluginInfo& info : Directory())
        if (match(info)) return info.id;
    return XPLM_NO_PLUGIN_ID;
}

// At most 255 bytes of text fit before the terminator: a 300-byte ASCII path arrives as its first
// 255 bytes. Null buffers are skipped, so a plugin may ask for some of the texts only.
void CopyInfo(char* buffer, const std::string& text) { simhost::CopyToCallerBuffer(buffer, kInfoBufferSize, text); }

}  // namespace

HOST_SDK_API XPLMPluginID XPLMGetMyID(void) { HOST_ENTRY(); return simhost::CurrentPlugin(); }

// The simulator counts too: with two plugins loaded the answer is 3, and the valid indexes are 0
// to 2.
HOST_SDK_API int XPLMCountPlugins(void) { HOST_ENTRY(); return static_cast<int>(Directory().size()); }

HOST_SDK_API XPLMPluginID XPLMGetNthPlugin(int inIndex) {
    HOST_ENTRY();
    std::vector<simhost::PluginInfo> directory = Directory();
    // An index is a place in the directory, not an id: 0 is the simulator, and with two plugins 3
    // is already out of range.
    if (inIndex < 0 || static_cast<std::size_t>(inIndex) >= directory.size()) return XPLM_NO_PLUGIN_ID;
    return directory[static_cast<std::size_t>(inIndex)].id;
}

HOST_SDK_API XPLMPluginID XPLMFindPluginByPath(const char* inPath) {
    HOST_ENTRY();
    // Tested before the search because comparing a std::string with a null pointer is undefined.
    // The match itself is byte for byte, with no tidying of the path.
    if (inPath == nullptr) return XPLM_NO_PLUGIN_ID;
    return FindBy([inPath](const simhost::PluginInfo& info) { return info.path == inPath; });
}

HOST_SDK_API XPLMPluginID XPLMFindPluginBySignature(const char* inSignature) {
    HOST_ENTRY();
    if (inSignature == nullptr) return XPLM_NO_PLUGIN_ID;
    return FindBy([inSignature](const simhost::PluginInfo& info) { return info.signature == inSignature; });
}

// An unknown id gets empty texts in every buffer given.
HOST_SDK_API void XPLMGetPluginInfo(XPLMPluginID inPlugin, char* outName, char* outFilePath, char* outSignature,
                                    char* outDescription) {
    HOST_ENTRY();
    // Stays default-made when no id matches. A match is copied into it because the directory is
    // gone once the loop ends.
    simhost::PluginInfo found;
    for (const simhost::PluginInfo& info : Directory())
        if (info.id == inPlugin) found = info;
    CopyInfo(outName, found.name);
    CopyInfo(outFilePath, found.path);
    CopyInfo(outSignature, found.signature);
    CopyInfo(outDescription, found.description);
}

HOST_SDK_API int XPLMIsPluginEnabled(XPLMPluginID inPluginID) {
    HOST_ENTRY();
    // Answered before the lookup, since the simulator's entry is made in this file and does not
    // come from the plugin records.
    if (inPluginID == XPLM_PLUGIN_XPLANE) return 1;
    const simhost::PluginInfo* info = simhost::sim::FindPlugin(inPluginID);
    return info != nullptr && info->enabled ? 1 : 0;
}

HOST_SDK_API int XPLMEnablePlugin(XPLMPluginID inPluginID) { HOST_ENTRY(); return simhost::sim::EnablePlugin(inPluginID) ? 1 : 0; }

HOST_SDK_API void XPLMDisablePlugin(XPLMPluginID inPluginID) { HOST_ENTRY(); simhost::sim::DisablePlugin(inPluginID); }

HOST_SDK_API void XPLMReloadPlugins(void) {
    HOST_ENTRY();
    simhost::sim::HostLog("Reload of all plugins asked for by plugin " + std::to_string(simhost::CurrentPlugin()) +
                     "; carried out at the end of the frame");
    // Only a request: the caller is usually a plugin whose code is still running, and it must be
    // able to return before it is unloaded.
    simhost::sim::RequestPluginReload();
}

// The sender is the plugin whose code is running. XPLM_NO_PLUGIN_ID sends to every enabled plugin; a
// message to the simulator itself is logged.
HOST_SDK_API void XPLMSendMessageToPlugin(XPLMPluginID inPlugin, int inMessage, void* inParam) {
    HOST_ENTRY();
    // Read once before anything is sent, so a broadcast names the same sender throughout, even if
    // receivers run in between.
    XPLMPluginID from = simhost::CurrentPlugin();
    if (inPlugin == XPLM_PLUGIN_XPLANE) {
        simhost::sim::HostLog("Message to the simulator from " + std::to_string(from) + ": " + std::to_string(inMessage) +
                         " " + std::to_string(reinterpret_cast<std::intptr_t>(inParam)));
        return;
    }
    if (inPlugin != XPLM_NO_PLUGIN_ID) return simhost::sim::SendMessage(inPlugin, from, inMessage, inParam);
    // The sender is not left out here, and no enabled flag is tested: that choice rests with
    // SendMessage.
    for (const simhost::PluginInfo& info : simhost::sim::Plugins()) simhost::sim::SendMessage(info.id, from, inMessage, inParam);
}
