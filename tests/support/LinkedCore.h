// The plugin core linked into the test itself (the core scenarios): the host drives the same entry
// points as the library's, and the test can also press the control panel's buttons.
#pragma once

#include "HostSession.h"
#include "Scriptorion.h"

extern "C" {
int XPluginStart(char*, char*, char*);
void XPluginStop(void);
int XPluginEnable(void);
void XPluginDisable(void);
void XPluginReceiveMessage(XPLMPluginID, int, void*);
}

namespace scriptorion_test {

inline PluginToLoad LinkedCore() {
    simhost::PluginEntries entries;
    entries.start = XPluginStart;
    entries.stop = XPluginStop;
    entries.enable = XPluginEnable;
    entries.disable = XPluginDisable;
    entries.receiveMessage = XPluginReceiveMessage;
    return LinkedEntries(entries, "core-linked plugin");
}

// The control panel's Reload Scripts button.
inline void PressReloadScripts() {
    StopPython(1);
    StartPython(1);
}

}  // namespace scriptorion_test
