// XPLMScenery: thin entries over the terrain and magnetic variation models (sim/Terrain.cpp).
#include "HostSdk.h"
#include "Terrain.h"

// Answers plugins' questions about the ground height and magnetic variation. A terrain probe is
// created first, passed to each query and destroyed by the plugin at the end.
HOST_SDK_API XPLMProbeRef XPLMCreateProbe(XPLMProbeType inProbeType) { HOST_ENTRY(); return simhost::CreateProbe(inProbeType); }

HOST_SDK_API void XPLMDestroyProbe(XPLMProbeRef inProbe) { HOST_ENTRY(); simhost::DestroyProbe(inProbe); }

HOST_SDK_API XPLMProbeResult XPLMProbeTerrainXYZ(XPLMProbeRef inProbe, float inX, float inY, float inZ,
                                                 XPLMProbeInfo_t* outInfo) {
    HOST_ENTRY();
    return simhost::ProbeTerrainXYZ(inProbe, inX, inY, inZ, outInfo);
}

HOST_SDK_API float XPLMGetMagneticVariation(double latitude, double longitude) {
    HOST_ENTRY();
    return simhost::GetMagneticVariation(latitude, longitude);
}

// Takes a heading but no position, unlike XPLMGetMagneticVariation, so the place the variation
// applies to is chosen by the host. XPLMDegMagneticToDegTrue converts the other way.
HOST_SDK_API float XPLMDegTrueToDegMagnetic(float headingDegreesTrue) {
    HOST_ENTRY();
    return simhost::DegTrueToDegMagnetic(headingDegreesTrue);
}

HOST_SDK_API float XPLMDegMagneticToDegTrue(float headingDegreesMagnetic) {
    HOST_ENTRY();
    return simhost::DegMagneticToDegTrue(headingDegreesMagnetic);
}
