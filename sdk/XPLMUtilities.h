// Our own declarations of the host SDK's utility functions.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

XPLM_API void XPLMGetSystemPath(char* outSystemPath);
XPLM_API const char* XPLMGetDirectorySeparator(void);
XPLM_API void XPLMDebugString(const char* inString);

XPLM_END_DECLS
