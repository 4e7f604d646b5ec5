// The control API of SimHostScenery.h, over the simulated world.
#include "SimHostScenery.h"

#include "Terrain.h"

namespace simhost {

double TerrainHeight(double x, double z) { return sim::TerrainHeight(x, z); }
double MagneticVariationAt(double latitude, double longitude) { return sim::MagneticVariationAt(latitude, longitude); }
int ProbeCount() { return sim::ProbeCount(); }

}  // namespace simhost
