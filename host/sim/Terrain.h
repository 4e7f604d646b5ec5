// Internal to the substitute host: terrain probes and magnetic variation (the models are described
// in SimHostScenery.h).
#pragma once

#include "XPLMScenery.h"

namespace simhost {

void ResetTerrain();

XPLMProbeRef CreateProbe(XPLMProbeType inProbeType);
void DestroyProbe(XPLMProbeRef inProbe);
XPLMProbeResult ProbeTerrainXYZ(XPLMProbeRef inProbe, float inX, float inY, float inZ, XPLMProbeInfo_t* outInfo);
float GetMagneticVariation(double latitude, double longitude);
float DegTrueToDegMagnetic(float headingDegreesTrue);
float DegMagneticToDegTrue(float headingDegreesMagnetic);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
double TerrainHeight(double x, double z);
double MagneticVariationAt(double latitude, double longitude);
int ProbeCount();
}  // namespace sim

}  // namespace simhost
