// Our own declarations of the host SDK's scenery interface: terrain probes, magnetic variation, and
// objects loaded from files, looked up in the scenery library and drawn at given places.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

#if defined(XPLM200)
// ---- terrain probes ------------------------------------------------------------------------------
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
#endif

#if defined(XPLM300)
// ---- magnetic variation --------------------------------------------------------------------------
// Degrees east of true north are positive.
XPLM_API float XPLMGetMagneticVariation(double latitude, double longitude);
// At the user aircraft's position.
XPLM_API float XPLMDegTrueToDegMagnetic(float headingDegreesTrue);
XPLM_API float XPLMDegMagneticToDegTrue(float headingDegreesMagnetic);
#endif

#if defined(XPLM200)
// ---- objects -------------------------------------------------------------------------------------
// Where an object is drawn, in local coordinates (metres); angles in degrees. structSize is
// sizeof(XPLMDrawInfo_t).
typedef struct {
    int structSize;
    float x;
    float y;
    float z;
    float pitch;
    float heading;
    float roll;
} XPLMDrawInfo_t;

#if defined(XPLM420)
// The same in double precision; structSize is sizeof(XPLMDrawInfoDouble_t).
typedef struct {
    int structSize;
    double x;
    double y;
    double z;
    double pitch;
    double heading;
    double roll;
} XPLMDrawInfoDouble_t;
#endif

typedef void* XPLMObjectRef;

#if defined(XPLM210)
// Called once an object asked for with XPLMLoadObjectAsync is loaded (null when it could not be).
typedef void (*XPLMObjectLoaded_f)(XPLMObjectRef inObject, void* inRefcon);
#endif

// Called once per file that a library path stands for.
typedef void (*XPLMLibraryEnumerator_f)(const char* inFilePath, void* inRef);

// Paths are relative to the simulator root. Loading the same file again gives the same object with one
// more reference; XPLMUnloadObject gives one back.
XPLM_API XPLMObjectRef XPLMLoadObject(const char* inPath);
#if defined(XPLM210)
XPLM_API void XPLMLoadObjectAsync(const char* inPath, XPLMObjectLoaded_f inCallback, void* inRefcon);
#endif
#if defined(XPLM_DEPRECATED)
XPLM_API void XPLMDrawObjects(XPLMObjectRef inObject, int inCount, XPLMDrawInfo_t* inLocations, int lighting,
                              int earth_relative);
#endif
XPLM_API void XPLMUnloadObject(XPLMObjectRef inObject);
// Calls the enumerator for each file the library path stands for near the place; answers their count.
XPLM_API int XPLMLookupObjects(const char* inPath, float inLatitude, float inLongitude,
                               XPLMLibraryEnumerator_f enumerator, void* ref);
#endif

XPLM_END_DECLS
