// Terrain probes over the host's small terrain model, and its magnetic variation model.
#include "Terrain.h"

#include <cmath>
#include <unordered_set>

#include "DataStore.h"
#include "Handles.h"
#include "SceneryRecords.h"

namespace simhost {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The handles of the probes that exist now. ProbeTerrainXYZ looks a handle up here before it uses
// it, so a destroyed or made-up one gives an error.
std::unordered_set<const void*>& Probes() {
    static std::unordered_set<const void*> probes;
    return probes;
}

// The slope of the model at (x, z), as the height's change per metre east (x) and south (z).
void Slope(double x, double z, double* dx, double* dz) {
    *dx = 0.0;
    *dz = 0.0;
    // Each hill is peak * exp(-r^2 / (2 * spread^2)), whose change per metre along x is -h * ex /
    // spread^2. A hill of peak 100 and spread 1000, taken 1000 m east of its top, has h = 60.65
    // and falls 0.061 m per metre. This must stay the derivative of TerrainHeight, or the normals
    // will not fit the ground.
    for (const Hill& hill : kHills) {
        const double ex = x - hill.x, ez = z - hill.z, s2 = hill.spread * hill.spread;
        const double h = hill.peak * std::exp(-(ex * ex + ez * ez) / (2.0 * s2));
        *dx += -h * ex / s2;
        *dz += -h * ez / s2;
    }
}

double UserPosition(const char* name) {
    const DataItem* item = FindItem(name);
    // A missing item reads as 0 degrees, so the heading conversions still give an answer.
    return item ? ReadDouble(*item) : 0.0;
}

float Normalised(double degrees) {
    double d = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -10 stays -10 and becomes 350 here.
    if (d < 0.0) d += 360.0;
    return static_cast<float>(d);
}

}  // namespace

double sim::TerrainHeight(double x, double z) {
    double height = kSeaBed;
    for (const Hill& hill : kHills) {
        const double ex = x - hill.x, ez = z - hill.z;
        height += hill.peak * std::exp(-(ex * ex + ez * ez) / (2.0 * hill.spread * hill.spread));
    }
    return height;
}

double sim::MagneticVariationAt(double latitude, double longitude) {
    // Zero at 80 degrees west and at the poles. Positive is east: at longitude 10 on the equator
    // the sine is 1 and the result is -kVariationScale, a west variation.
    return kVariationScale * -std::sin((longitude + 80.0) * kRadiansPerDegree) * std::cos(latitude * kRadiansPerDegree);
}

int sim::ProbeCount() { return static_cast<int>(Probes().size()); }

void ResetTerrain() { Probes().clear(); }

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

XPLMProbeRef CreateProbe(XPLMProbeType inProbeType) {
    if (inProbeType != xplm_ProbeY) return nullptr;
    void* probe = NewHandle();
    Probes().insert(probe);
    return probe;
}

void DestroyProbe(XPLMProbeRef inProbe) { Probes().erase(inProbe); }

XPLMProbeResult ProbeTerrainXYZ(XPLMProbeRef inProbe, float inX, float /*inY*/, float inZ, XPLMProbeInfo_t* outInfo) {
    // The size must match exactly. On an error or a miss *outInfo is left as it was.
    if (!inProbe || Probes().count(inProbe) == 0 || !outInfo ||
        outInfo->structSize != static_cast<int>(sizeof(XPLMProbeInfo_t)))
        return xplm_ProbeError;
    const double x = inX, z = inZ;
    if (!std::isfinite(x) || !std::isfinite(z) || std::fabs(x) > kLoadedHalfWidth || std::fabs(z) > kLoadedHalfWidth)
        return xplm_ProbeMissed;
    const double height = sim::TerrainHeight(x, z);
    // Sea level is height 0, and ground below it is under water.
    const bool wet = height < 0.0;
    double dx = 0.0, dz = 0.0;
    // Over water the slope stays 0, so the normal comes out as straight up, to go with the surface
    // at height 0.
    if (!wet) Slope(x, z, &dx, &dz);
    // The normal is (-dx, 1, -dz) brought to length 1. Where the ground falls toward the east dx
    // is negative, so the normal leans east, downhill.
    const double length = std::sqrt(dx * dx + 1.0 + dz * dz);
    outInfo->locationX = inX;
    outInfo->locationY = static_cast<float>(wet ? 0.0 : height);
    outInfo->locationZ = inZ;
    outInfo->normalX = static_cast<float>(-dx / length);
    outInfo->normalY = static_cast<float>(1.0 / length);
    outInfo->normalZ = static_cast<float>(-dz / length);
    outInfo->velocityX = outInfo->velocityY = outInfo->velocityZ = 0.0f;
    outInfo->is_wet = wet ? 1 : 0;
    return xplm_ProbeHitTerrain;
}

float GetMagneticVariation(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return 0.0f;
    return static_cast<float>(sim::MagneticVariationAt(latitude, longitude));
}

float DegTrueToDegMagnetic(float headingDegreesTrue) {
    const double variation =
        sim::MagneticVariationAt(UserPosition("sim/flightmodel/position/latitude"), UserPosition("sim/flightmodel/position/longitude"));
    // East variation is taken off here and added in DegMagneticToDegTrue. Both take it at the
    // aircraft's position, so one undoes the other.
    return Normalised(headingDegreesTrue - variation);
}

float DegMagneticToDegTrue(float headingDegreesMagnetic) {
    const double variation =
        sim::MagneticVariationAt(UserPosition("sim/flightmodel/position/latitude"), UserPosition("sim/flightmodel/position/longitude"));
    return Normalised(headingDegreesMagnetic + variation);
}

}  // namespace simhost
