// The control API of SimHostAvionics.h, over the simulated world.
#include "SimHostAvionics.h"

#include "Avionics.h"

namespace simhost {

// The sim:: prefix matters in these forwarders: without it the call would find the simhost
// function itself and recurse.
std::vector<AvionicsInfo> AvionicsDevices() { return sim::AvionicsDevices(); }
bool FindAvionics(const std::string& id, AvionicsInfo* info) { return sim::FindAvionics(id, info); }
bool SetAvionicsBound(const std::string& id, bool bound) { return sim::SetAvionicsBound(id, bound); }
// The result and error pass through as they are; action is not checked here.
bool SetAvionicsPopup(const std::string& id, const std::string& action, std::string* error) {
    return sim::SetAvionicsPopup(id, action, error);
}
void RequestAvionicsText(const std::string& path, int line) { sim::RequestAvionicsText(path, line); }

}  // namespace simhost
