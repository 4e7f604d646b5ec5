// Internal to the substitute host: the desktop of one or more monitors. The simulator is full screen on
// the main monitor (the first), so its screen, the global desktop and that monitor coincide: a boxel is
// a pixel, and global and OS coordinates are the same there.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DesktopRecords.h"
#include "XPLMDisplay.h"

namespace simhost {

// The simulator's screen: the main monitor's size.
int ScreenWidth();
int ScreenHeight();
// Every monitor, in index order.
std::vector<MonitorInfo> MonitorBounds();
// True when the rectangle (OS pixels) overlaps a monitor.
bool OnSomeMonitor(int left, int top, int right, int bottom);
void ResetDesktop();

// What the SDK functions do: the main monitor only for the global enumeration (no other monitor
// carries a simulator window), every monitor for the OS one.
void GetAllMonitorBoundsGlobal(XPLMReceiveMonitorBoundsGlobal_f inMonitorBoundsCallback, void* inRefcon);
void GetAllMonitorBoundsOS(XPLMReceiveMonitorBoundsOS_f inMonitorBoundsCallback, void* inRefcon);

namespace sim {
// Sizes (width, height), the main monitor first. False with *error for no monitor, too many, a side
// outside 1..kMaxMonitorSide, or a new main size once pictures are being drawn (their surface has the
// size it was made with).
bool SetMonitors(const std::vector<std::pair<int, int>>& sizes, std::string* error);
std::vector<MonitorInfo> Monitors();
}  // namespace sim

}  // namespace simhost
