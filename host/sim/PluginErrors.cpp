/*
 * Keeps at most one error callback per plugin, keyed by plugin id. A report goes to the host log
 * first and then to the callback of the plugin current at that moment; without one, the log line
 * is all that remains.
 */
#include "PluginErrors.h"

#include <map>

#include "HostLog.h"
#include "Plugins.h"

namespace simhost {
namespace {

std::map<XPLMPluginID, XPLMError_f>& Callbacks() {
    static std::map<XPLMPluginID, XPLMError_f> callbacks;
    return callbacks;
}

}  // namespace

void SetErrorCallback(XPLMError_f callback) {
    if (callback == nullptr) Callbacks().erase(CurrentPlugin());
    else Callbacks()[CurrentPlugin()] = callback;
}

void ReportPluginError(const std::string& text) {
    sim::HostLog("Plugin error: " + text);
    auto it = Callbacks().find(CurrentPlugin());
    if (it == Callbacks().end()) return;
    PluginCall call(it->first);
    it->second(text.c_str());
}

void ForgetPluginErrorCallback(XPLMPluginID plugin) { Callbacks().erase(plugin); }

void ResetPluginErrors() { Callbacks().clear(); }

}  // namespace simhost
