// Our own declarations of the host SDK's menu interface.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

typedef void* XPLMMenuID;
typedef void (*XPLMMenuHandler_f)(void* inMenuRef, void* inItemRef);

XPLM_END_DECLS
