// Internal to the substitute host: which plugin's code is running.
#pragma once

#include "XPLMDefs.h"

namespace simhost {

// The plugin whose code is running now: the plugin around every call into one of its entry points or
// callbacks, XPLM_PLUGIN_XPLANE (the simulator) otherwise. SDK functions use it to know their caller.
XPLMPluginID CurrentPlugin();

// Marks a call into a plugin for its length (nests: the previous plugin is restored).
class PluginCall {
public:
    explicit PluginCall(XPLMPluginID plugin);
    ~PluginCall();
    PluginCall(const PluginCall&) = delete;
    PluginCall& operator=(const PluginCall&) = delete;

private:
    XPLMPluginID saved_;
};

// The frame's last stage: a reload of all plugins asked for during the frame.
void RunDeferredPluginWork();

void ResetPlugins();

}  // namespace simhost
