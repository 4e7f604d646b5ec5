// Our own declarations of the host SDK's display interface: drawing callbacks, key sniffers and
// hot keys.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

typedef int XPLMDrawingPhase;

// In a before-phase: 1 lets the host draw, 0 suppresses its drawing.
typedef int (*XPLMDrawCallback_f)(XPLMDrawingPhase inPhase, int inIsBefore, void* inRefcon);
// 1 passes the key on, 0 consumes it.
typedef int (*XPLMKeySniffer_f)(char inChar, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon);

typedef void* XPLMHotKeyID;
typedef void (*XPLMHotKey_f)(void* inRefcon);

XPLM_END_DECLS
