// The control API of SimHostDesktop.h, over the simulated world.
#include "SimHostDesktop.h"

#include "Desktop.h"

namespace simhost {

bool SetMonitors(const std::vector<std::pair<int, int>>& sizes, std::string* error) { return sim::SetMonitors(sizes, error); }
std::vector<MonitorInfo> Monitors() { return sim::Monitors(); }

}  // namespace simhost
