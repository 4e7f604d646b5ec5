// Console text into the control panel's two list boxes while they exist.
#pragma once

#include "XPWidgetDefs.h"

// From now on console lines go to these list boxes (each took its pending text when it was built).
// Called on the host's thread, which becomes the only thread that hands the list boxes their lines.
void SC_ConnectConsoles(XPWidgetID printConsole, XPWidgetID displayConsole);
// Back to the pending buffers.
void SC_DisconnectConsoles();
// Hands the list boxes the lines that arrived from other threads (a script's own threads print too,
// and the host may only be called on its own thread). Host thread only.
void SC_DeliverConsoleLines();
