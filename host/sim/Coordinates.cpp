// The conversion between world and local coordinates (the formulas are in SimHostGraphics.h).
#include "Coordinates.h"

#include <cmath>

#include "GraphicsRecords.h"

namespace simhost {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

}  // namespace

void WorldToLocal(double inLatitude, double inLongitude, double inAltitude, double* outX, double* outY, double* outZ) {
    // The cosine is taken at the reference latitude, not at inLatitude, so x depends on longitude
    // alone and can be undone without knowing the latitude.
    if (outX != nullptr)
        *outX = kEarthRadius * (inLongitude - kReferenceLongitude) * kRadiansPerDegree *
                std::cos(kReferenceLatitude * kRadiansPerDegree);
    if (outY != nullptr) *outY = inAltitude - kReferenceAltitude;
    // Negated because z grows southward: one degree north of the reference gives z = -kEarthRadius
    // * kRadiansPerDegree.
    if (outZ != nullptr) *outZ = -kEarthRadius * (inLatitude - kReferenceLatitude) * kRadiansPerDegree;
}

void LocalToWorld(double inX, double inY, double inZ, double* outLatitude, double* outLongitude, double* outAltitude) {
    if (outLatitude != nullptr) *outLatitude = kReferenceLatitude - inZ / (kEarthRadius * kRadiansPerDegree);
    // Needs the same cosine as WorldToLocal, or a round trip would shift the longitude; the result
    // is not wrapped at 180 degrees.
    if (outLongitude != nullptr)
        *outLongitude = kReferenceLongitude +
                        inX / (kEarthRadius * kRadiansPerDegree * std::cos(kReferenceLatitude * kRadiansPerDegree));
    if (outAltitude != nullptr) *outAltitude = inY + kReferenceAltitude;
}

}  // namespace simhost
