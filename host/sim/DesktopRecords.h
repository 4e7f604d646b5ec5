// Internal to the substitute host, shared with its control API: the desktop's monitors.
#pragma once

namespace simhost {

// The desktop the host stands in for unless told otherwise: one monitor of this size.
constexpr int kDefaultMonitorWidth = 1024;
constexpr int kDefaultMonitorHeight = 768;
// At most this many monitors, each at most this many pixels a side.
constexpr int kMaxMonitors = 8;
constexpr int kMaxMonitorSide = 16384;

// A monitor's bounds in OS pixels (y up). The monitors stand side by side from left to right in the
// order given, their bottoms on y = 0; the first is the main monitor, the simulator full screen on it.
struct MonitorInfo {
    int index = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace simhost
