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

XPLM_END_DECLS
