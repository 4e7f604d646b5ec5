// The control API of SimHostVersion.h, over the simulated world.
#include "SimHostVersion.h"

#include "SimVersion.h"

namespace simhost {

bool SetSimVersion(int major) { return sim::SetSimVersion(major); }
int SimVersion() { return sim::SimVersion(); }

}  // namespace simhost
