// lin.xpl, the library the simulator loads: it links no Python. At the plugin's start it chooses the
// core for the Python the system has (CoreChoice.h) and hands it the five entry points; when there is
// none it says in the simulator's log what is missing and refuses to start, and the simulator goes on.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "CoreChoice.h"
#include "XPLMDefs.h"
#include "XPLMUtilities.h"

namespace {

SC_CoreEntries core;  // set by the first start that found a core

std::string OwnFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&OwnFolder), &info) || !info.dli_fname) return "./";
    std::string path = info.dli_fname;
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

void CopyOut(char* out, const std::string& text) { std::snprintf(out, 256, "%s", text.c_str()); }

}  // namespace

PLUGIN_API int XPluginStart(char* outName, char* outSignature, char* outDescription) {
    if (!core.start) {
        SC_CoreChoice choice = SC_ChooseCore(OwnFolder());
        for (const std::string& line : choice.log) XPLMDebugString(line.c_str());
        if (!choice.entries.start) {
            CopyOut(outName, "Scriptorion");
            CopyOut(outSignature, "mirrowby.projects.scriptorion");
            CopyOut(outDescription, choice.refusal);
            return 0;
        }
        core = choice.entries;
    }
    return core.start(outName, outSignature, outDescription);
}

PLUGIN_API void XPluginStop(void) {
    if (core.stop) core.stop();
}

PLUGIN_API int XPluginEnable(void) { return core.enable ? core.enable() : 0; }

PLUGIN_API void XPluginDisable(void) {
    if (core.disable) core.disable();
}

PLUGIN_API void XPluginReceiveMessage(XPLMPluginID from, int message, void* param) {
    if (core.receiveMessage) core.receiveMessage(from, message, param);
}
