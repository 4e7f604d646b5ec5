// Control API of the substitute host for its scenery: the terrain model behind the terrain probes and
// the magnetic variation model.
//
// Terrain, in local coordinates (metres; y is the height above mean sea level, since the reference
// point of the local system lies at sea level): a sea bed at kSeaBed with three round hills on it
//     height(x, z) = kSeaBed + sum of peak * exp(-((x - cx)^2 + (z - cz)^2) / (2 * spread^2))
// for the hills in kHills. Where the height is below 0 the probe hits the sea surface (y = 0, normal
// straight up, wet). Only the loaded area, |x| and |z| up to kLoadedHalfWidth, can be probed; a probe
// outside it misses. Nothing moves, so velocities are 0.
//
// Magnetic variation (degrees, east positive):
//     variation(lat, lon) = kVariationScale * -sin(lon + 80 degrees) * cos(lat)
// and headings convert at the user aircraft's position (sim/flightmodel/position/latitude and
// longitude): magnetic = true - variation, in [0, 360).
#pragma once
#include "SceneryRecords.h"

namespace simhost {

// The model's terrain height at (x, z), sea bed included (below 0 under the sea).
double TerrainHeight(double x, double z);
double MagneticVariationAt(double latitude, double longitude);
// Probes made and not destroyed.
int ProbeCount();

}  // namespace simhost
