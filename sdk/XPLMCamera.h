// Our own declarations of the host SDK's camera interface.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

typedef int XPLMCameraControlDuration;
enum { xplm_ControlCameraUntilViewChanges = 1, xplm_ControlCameraForever = 2 };

// 28 bytes, no size field.
typedef struct {
    float x;
    float y;
    float z;
    float pitch;
    float heading;
    float roll;
    float zoom;
} XPLMCameraPosition_t;

// Called every frame while the plugin controls the camera; outCameraPosition is null when the plugin
// is losing control. Answers 1 to keep control, 0 to give it up.
typedef int (*XPLMCameraControl_f)(XPLMCameraPosition_t* outCameraPosition, int inIsLosingControl,
                                   void* inRefcon);

// The calling plugin takes the camera: its callback runs every frame until it answers 0, the plugin
// calls XPLMDontControlCamera, or (for xplm_ControlCameraUntilViewChanges) the user changes the view.
XPLM_API void XPLMControlCamera(XPLMCameraControlDuration inHowLong, XPLMCameraControl_f inControlFunc,
                                void* inRefcon);
XPLM_API void XPLMDontControlCamera(void);
// 1 while a plugin controls the camera, with the duration it asked for written to outCameraControlDuration.
XPLM_API int XPLMIsCameraBeingControlled(XPLMCameraControlDuration* outCameraControlDuration);
XPLM_API void XPLMReadCameraPosition(XPLMCameraPosition_t* outCameraPosition);

XPLM_END_DECLS
