// The desktop's monitors (see Desktop.h).
#include "Desktop.h"

#include <algorithm>

#include "GlContext.h"

namespace simhost {
namespace {

// Keeps the monitor sizes in one shared state and works out positions from them on demand.
// Monitors stand side by side from left to right with their bottoms at 0, and the first one is the
// simulator's screen. SetMonitors checks a whole list before it replaces the old one, and
// ResetDesktop returns to the single default monitor. The list is never empty, which ScreenWidth
// and ScreenHeight rely on when they take its front.
struct DesktopState {
    std::vector<std::pair<int, int>> sizes{{kDefaultMonitorWidth, kDefaultMonitorHeight}};
};

DesktopState& State() {
    static DesktopState state;
    return state;
}

}  // namespace

int ScreenWidth() { return State().sizes.front().first; }
int ScreenHeight() { return State().sizes.front().second; }

std::vector<MonitorInfo> MonitorBounds() {
    std::vector<MonitorInfo> monitors;
    long long left = 0;
    // Each monitor starts where the previous one ends: widths 1920 and 1280 give 0 to 1920 and
    // 1920 to 3200.
    for (const auto& size : State().sizes) {
        MonitorInfo m;
        m.index = static_cast<int>(monitors.size());
        m.left = static_cast<int>(left);
        m.right = static_cast<int>(left + size.first);
        m.bottom = 0;
        m.top = size.second;
        monitors.push_back(m);
        left += size.first;
    }
    return monitors;
}

// Touching edges do not count as overlap: a rectangle whose right is 0 is outside the first
// monitor. Y grows upward, so top must be above bottom.
bool OnSomeMonitor(int left, int top, int right, int bottom) {
    for (const MonitorInfo& m : MonitorBounds())
        if (left < m.right && right > m.left && bottom < m.top && top > m.bottom) return true;
    return false;
}

void ResetDesktop() { State() = DesktopState(); }

void GetAllMonitorBoundsGlobal(XPLMReceiveMonitorBoundsGlobal_f inMonitorBoundsCallback, void* inRefcon) {
    if (!inMonitorBoundsCallback) return;
    // The callback runs inside the caller's own call, as the simulator makes it.
    inMonitorBoundsCallback(0, 0, ScreenHeight(), ScreenWidth(), 0, inRefcon);
}

void GetAllMonitorBoundsOS(XPLMReceiveMonitorBoundsOS_f inMonitorBoundsCallback, void* inRefcon) {
    if (!inMonitorBoundsCallback) return;
    // MonitorBounds returns a copy, so the loop stays valid even if a callback changes the
    // monitors.
    for (const MonitorInfo& m : MonitorBounds()) inMonitorBoundsCallback(m.index, m.left, m.top, m.right, m.bottom, inRefcon);
}

bool sim::SetMonitors(const std::vector<std::pair<int, int>>& sizes, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (sizes.empty()) return fail("no monitor");
    if (sizes.size() > static_cast<std::size_t>(kMaxMonitors))
        return fail("at most " + std::to_string(kMaxMonitors) + " monitors");
    for (const auto& size : sizes)
        if (size.first < 1 || size.second < 1 || size.first > kMaxMonitorSide || size.second > kMaxMonitorSide)
            return fail("a monitor's sides are 1 to " + std::to_string(kMaxMonitorSide) + " pixels");
    // Only a different first size is refused; the other monitors can still be added, removed or
    // resized.
    if (HasPictureContext() && sizes.front() != State().sizes.front())
        return fail("the main monitor's size cannot change once pictures are drawn");
    State().sizes = sizes;
    return true;
}

std::vector<MonitorInfo> sim::Monitors() { return MonitorBounds(); }

}  // namespace simhost
