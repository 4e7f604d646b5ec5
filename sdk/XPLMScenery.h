// Our own declarations of the host SDK's scenery queries: terrain probes and magnetic variation.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

typedef void* XPLMProbeRef;
typedef int XPLMProbeType;
enum { xplm_ProbeY = 0 };

typedef int XPLMProbeResult;
enum { xplm_ProbeHitTerrain = 0, xplm_ProbeError = 1, xplm_ProbeMissed = 2 };

// Filled on a hit; structSize is set by the caller (44 bytes), another size is a probe error.
typedef struct {
    int structSize;
    float locationX;
    float locationY;
    float locationZ;
    float normalX;
    float normalY;
    float normalZ;
    float velocityX;
    float velocityY;
    float velocityZ;
    int is_wet;
} XPLMProbeInfo_t;

XPLM_API XPLMProbeRef XPLMCreateProbe(XPLMProbeType inProbeType);
XPLM_API void XPLMDestroyProbe(XPLMProbeRef inProbe);
// The tallest terrain on the vertical through the local point (inX, inZ).
XPLM_API XPLMProbeResult XPLMProbeTerrainXYZ(XPLMProbeRef inProbe, float inX, float inY, float inZ,
                                             XPLMProbeInfo_t* outInfo);

// Degrees east of true north are positive.
XPLM_API float XPLMGetMagneticVariation(double latitude, double longitude);
// At the user aircraft's position.
XPLM_API float XPLMDegTrueToDegMagnetic(float headingDegreesTrue);
XPLM_API float XPLMDegMagneticToDegTrue(float headingDegreesMagnetic);

XPLM_END_DECLS
