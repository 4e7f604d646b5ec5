// Our own declarations of the host SDK's instances: a loaded object placed in the world by the
// simulator itself, drawn every frame where it was last put, with its own values for the data items the
// object's animations read.
#pragma once

#include "XPLMDefs.h"
#include "XPLMScenery.h"

XPLM_BEGIN_DECLS

typedef void* XPLMInstanceRef;

// obj: a loaded object (the instance keeps a reference of its own). datarefs: the names of the data items
// whose values each XPLMInstanceSetPosition gives, ended by a null entry (never a null array).
XPLM_API XPLMInstanceRef XPLMCreateInstance(XPLMObjectRef obj, const char** datarefs);
XPLM_API void XPLMDestroyInstance(XPLMInstanceRef instance);
// data: one value per data item named at creation, in that order. Not from a drawing callback.
XPLM_API void XPLMInstanceSetPosition(XPLMInstanceRef instance, const XPLMDrawInfo_t* new_position,
                                      const float* data);

#if defined(XPLM420)
XPLM_API void XPLMInstanceSetPositionDouble(XPLMInstanceRef instance, const XPLMDrawInfoDouble_t* new_position,
                                            const float* data);
// The simulator moves the instance along when it moves the local coordinates' origin.
XPLM_API void XPLMInstanceSetAutoShift(XPLMInstanceRef instance);
#endif

XPLM_END_DECLS
