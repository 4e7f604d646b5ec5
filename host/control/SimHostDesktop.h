// Control API of the substitute host's desktop: the monitors it stands in for.
//
// The monitors stand side by side from left to right in the order given, bottoms aligned, in OS pixels
// with y up and (0, 0) the main monitor's lower-left corner; the main monitor is the first. The
// simulator is full screen on the main monitor alone: its screen (XPLMGetScreenSize, the global
// desktop, the pictures) is that monitor, where a boxel is a pixel and global and OS coordinates agree.
// XPLMGetAllMonitorBoundsGlobal reports the main monitor only, XPLMGetAllMonitorBoundsOS every one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DesktopRecords.h"

namespace simhost {

// Sizes (width, height), the main monitor first. False with *error for no monitor, more than
// kMaxMonitors, a side outside 1..kMaxMonitorSide, or a new main monitor size once pictures are drawn.
bool SetMonitors(const std::vector<std::pair<int, int>>& sizes, std::string* error = nullptr);
std::vector<MonitorInfo> Monitors();

}  // namespace simhost
