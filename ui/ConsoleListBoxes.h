// Console text into the control panel's two list boxes while they exist.
#pragma once

#include "XPWidgetDefs.h"

// From now on console lines go to these list boxes (each took its pending text when it was built).
void SC_ConnectConsoles(XPWidgetID printConsole, XPWidgetID displayConsole);
// Back to the pending buffers.
void SC_DisconnectConsoles();
