// Console text into the control panel's two list boxes while they exist.
#pragma once

#include "XPWidgetDefs.h"

// From now on console lines go to these list boxes, which first take the lines held pending.
void SC_ConnectConsoles(XPWidgetID printConsole, XPWidgetID displayConsole);
// Back to the pending lines; the list boxes' lines go back there too, to be shown again when the
// panel is built again. Also what happens by itself when either list box is destroyed, by anyone.
void SC_DisconnectConsoles();
