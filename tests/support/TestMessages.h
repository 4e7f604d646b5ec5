// The messages tests send to the plugin, as the host does (from XPLM_PLUGIN_XPLANE). The host's own
// messages keep their SDK names (XPLM_MSG_PLANE_LOADED). The others are cues of the tests' own: a
// script a test wrote does its next step when a cue arrives, so the test can look between steps.
// The script compares the message with the cue's number, written in its text.
#pragma once

#include "SimHost.h"
#include "XPLMPlugin.h"

namespace scriptorion_test {

// The first step, the second ... Where every script waits for its own cue, cue N is script N's.
enum TestCue : int { kFirstCue = 1, kSecondCue = 2, kThirdCue = 3, kFourthCue = 4 };

inline void SendFromHost(XPLMPluginID plugin, int message, void* param = nullptr) {
    simhost::SendMessage(plugin, XPLM_PLUGIN_XPLANE, message, param);
}

}  // namespace scriptorion_test
