// The control API of SimHostNavigation.h, over the simulated world.
#include "SimHostNavigation.h"

#include "Navigation.h"

namespace simhost {

// Forwards navaid, FMS and GPS calls to the simulated world; lists and entries come back by value,
// so changing a returned NavAid or FmsEntry leaves the world's own as it was.
std::vector<NavAid> NavAids() { return sim::NavAids(); }
XPLMNavRef AddNavAid(const NavAid& navAid) { return sim::AddNavAid(navAid); }
XPLMNavRef FindNavAidById(const std::string& id, XPLMNavType type) { return sim::FindNavAidById(id, type); }
FmsEntry FmsEntryAt(int index) { return sim::FmsEntryAt(index); }
int DisplayedFmsEntry() { return sim::DisplayedFmsEntry(); }
int DestinationFmsEntry() { return sim::DestinationFmsEntry(); }
void SetGpsDirectTo(XPLMNavRef ref) { sim::SetGpsDirectTo(ref); }

}  // namespace simhost
