// The five entry points the host resolves in the plugin library; the only symbols it exports.
#include "Scriptorion.h"

PLUGIN_API int XPluginStart(char* outName, char* outSignature, char* outDescription) {
    return SC_XPluginStart(outName, outSignature, outDescription);
}

PLUGIN_API void XPluginStop(void) { SC_XPluginStop(); }

PLUGIN_API int XPluginEnable(void) { return SC_XPluginEnable(); }

PLUGIN_API void XPluginDisable(void) { SC_XPluginDisable(); }

PLUGIN_API void XPluginReceiveMessage(XPLMPluginID from, int message, void* param) {
    SC_XPluginReceiveMessage(from, message, param);
}
