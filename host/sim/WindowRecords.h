// Internal to the substitute host, shared with its control API: the screen, the windows and the texts
// drawn on the screen.
#pragma once

#include <climits>
#include <string>

#include "XPLMDefs.h"
#include "XPLMDisplay.h"

namespace simhost {

struct WindowInfo {
    XPLMWindowID handle = nullptr;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool visible = false;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool focused = false;
    void* widget = nullptr;  // XPWidgetID of the root widget a widget window shows; null for the others
    // Modern windows (XPLMCreateWindowEx); old ones are undecorated, free, in the flight-overlay layer.
    bool modern = false;
    XPLMWindowLayer layer = xplm_WindowLayerFlightOverlay;
    XPLMWindowDecoration decoration = xplm_WindowDecorationNone;
    std::string title;
    XPLMWindowPositioningMode positioning = xplm_WindowPositionFree;
    float gravity[4] = {0.0f, 1.0f, 0.0f, 1.0f};  // left, top, right, bottom
    int minWidth = 0, minHeight = 0, maxWidth = INT_MAX, maxHeight = INT_MAX;
    // Where a popped-out window is on the desktop (OS pixels), and the size it has in VR (boxels).
    int osLeft = 0, osTop = 0, osRight = 0, osBottom = 0;
    int vrWidth = 0, vrHeight = 0;
};


// One text drawn during a frame, at (x, y) in screen pixels (y upward).
struct ScreenTextLine {
    int x = 0, y = 0;
    std::string text;
};

}  // namespace simhost
