// XPLMScenery: thin entries over the terrain and magnetic variation models (sim/Terrain.cpp).
#include "HostSdk.h"
#include "Terrain.h"

HOST_SDK_API XPLMProbeRef XPLMCreateProbe(XPLMProbeType inProbeType) { return simhost::CreateProbe(inProbeType); }

HOST_SDK_API void XPLMDestroyProbe(XPLMProbeRef inProbe) { simhost::DestroyProbe(inProbe); }

HOST_SDK_API XPLMProbeResult XPLMProbeTerrainXYZ(XPLMProbeRef inProbe, float inX, float inY, float inZ,
                                                 XPLMProbeInfo_t* outInfo) {
    return simhost::ProbeTerrainXYZ(inProbe, inX, inY, inZ, outInfo);
}

HOST_SDK_API float XPLMGetMagneticVariation(double latitude, double longitude) {
    return simhost::GetMagneticVariation(latitude, longitude);
}

HOST_SDK_API float XPLMDegTrueToDegMagnetic(float headingDegreesTrue) {
    return simhost::DegTrueToDegMagnetic(headingDegreesTrue);
}

HOST_SDK_API float XPLMDegMagneticToDegTrue(float headingDegreesMagnetic) {
    return simhost::DegMagneticToDegTrue(headingDegreesMagnetic);
}
