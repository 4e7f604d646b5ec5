// Internal to the substitute host, shared with its control API: what the host's interface drawing was asked to draw.
#pragma once

#include <string>

namespace simhost {

// What XPDrawWindow, XPDrawElement and XPDrawTrack were asked to draw (corners normalised).
struct UiDrawing {
    std::string what;  // "window", "element", "track", "graphics"
    int left = 0, top = 0, right = 0, bottom = 0;
    int style = 0;
    int lit = 0;
};

}  // namespace simhost
