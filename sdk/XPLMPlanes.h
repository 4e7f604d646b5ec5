// Our own declarations of the host SDK's planes interface.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

typedef void (*XPLMPlanesAvailable_f)(void* inRefcon);

XPLM_END_DECLS
