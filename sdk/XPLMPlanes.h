// Our own declarations of the host SDK's planes interface.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

#define XPLM_USER_AIRCRAFT 0

#if defined(XPLM_DEPRECATED)
// What XPLMDrawAircraft draws an aircraft with; structSize is sizeof(XPLMPlaneDrawState_t).
typedef struct {
    int structSize;
    float gearPosition;
    float flapRatio;
    float spoilerRatio;
    float speedBrakeRatio;
    float slatRatio;
    float wingSweep;
    float thrust;
    float yokePitch;
    float yokeHeading;
    float yokeRoll;
} XPLMPlaneDrawState_t;
#endif

// Called when the planes another plugin held are released, so a plugin refused them may ask again.
typedef void (*XPLMPlanesAvailable_f)(void* inRefcon);

XPLM_API void XPLMSetUsersAircraft(const char* inAircraftPath);
XPLM_API void XPLMPlaceUserAtAirport(const char* inAirportCode);
XPLM_API void XPLMCountAircraft(int* outTotalAircraft, int* outActiveAircraft, XPLMPluginID* outController);
XPLM_API void XPLMGetNthAircraftModel(int inIndex, char* outFileName, char* outPath);
// inAircraft: paths of the models to load into planes 1, 2, ..., ended by a null entry; an empty
// text leaves that plane's model alone. 1 when the planes are the caller's.
XPLM_API int XPLMAcquirePlanes(char** inAircraft, XPLMPlanesAvailable_f inCallback, void* inRefcon);
XPLM_API void XPLMReleasePlanes(void);
XPLM_API void XPLMSetActiveAircraftCount(int inCount);
XPLM_API void XPLMSetAircraftModel(int inIndex, const char* inAircraftPath);
XPLM_API void XPLMDisableAIForPlane(int inPlaneIndex);
#if defined(XPLM_DEPRECATED)
XPLM_API void XPLMDrawAircraft(int inPlaneIndex, float inX, float inY, float inZ, float inPitch, float inRoll,
                               float inYaw, int inFullDraw, XPLMPlaneDrawState_t* inDrawStateInfo);
XPLM_API void XPLMReinitUsersPlane(void);
#endif

#if defined(XPLM300)
// Puts the user's aircraft at the place, flying (engines running) at the speed along the heading.
XPLM_API void XPLMPlaceUserAtLocation(double latitudeDegrees, double longitudeDegrees, float elevationMetersMSL,
                                      float headingDegreesTrue, float speedMetersPerSecond);
#endif

#if defined(XPLM430)
// What starting or changing a flight from its JSON description came to; the reason of a failure also
// goes to the plugin's error callback.
typedef int XPLMInitResult;
enum {
    xplm_Init_Success = 0,
    xplm_Init_Invalid = 1,
    xplm_Init_MissingAircraft = 2,
    xplm_Init_MissingLivery = 3,
    xplm_Init_MissingAirport = 4,
    xplm_Init_MissingRamp = 5,
    xplm_Init_MissingRunway = 6
};

// Ends the flight and starts the one the JSON text describes.
XPLM_API XPLMInitResult XPLMInitFlight(char const* inJsonData);
// Changes what the JSON text names of the current flight; the rest stays as it is.
XPLM_API XPLMInitResult XPLMUpdateFlight(char const* inJsonData);
#endif

XPLM_END_DECLS
