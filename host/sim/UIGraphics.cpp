// The interface drawing: the layout of tracks, the record of what was asked to be drawn, and the
// drawing itself (the pictures are HostDrawing's).
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "HostDrawing.h"
#include "WidgetRecords.h"
#include "Widgets.h"
#include "XPUIGraphics.h"

namespace simhost {
namespace {

std::vector<UiDrawing>& Drawn() {
    static std::vector<UiDrawing> drawn;
    return drawn;
}

}  // namespace

// A track is vertical when taller than wide. Along its long side L, with W its short side: a scroll bar has
// a button of W at each end (the down button at the bottom or the left, so the value grows upward or to
// the right); scroll bars and sliders have a thumb of W, progress bars none; what is left is split between
// the down page and the up page in proportion to where the value lies in the range. When the track is too
// short, the buttons share it and the thumb gets what is left. The five lengths add up to L.
TrackMetrics TrackLayout(int x1, int y1, int x2, int y2, int min, int max, int value, int trackStyle) {
    // Corners are held in the widgets' coordinate range, so every length fits an int.
    const long long width = std::llabs(static_cast<long long>(Coordinate(x2)) - Coordinate(x1));
    const long long height = std::llabs(static_cast<long long>(Coordinate(y2)) - Coordinate(y1));
    TrackMetrics t;
    t.isVertical = height > width;
    const long long length = t.isVertical ? height : width, across = t.isVertical ? width : height;
    const long long button = trackStyle == xpTrack_ScrollBar ? std::min(across, length / 2) : 0;
    const long long thumb = trackStyle == xpTrack_Progress ? 0 : std::min(across, length - 2 * button);
    const long long space = length - 2 * button - thumb;
    long long down = 0;
    if (max > min) {
        const long long at = std::clamp<long long>(value, min, max) - min;
        // In floating point: space and the range may each be near 2^32, their product past 2^63.
        down = static_cast<long long>(static_cast<double>(space) * at / (static_cast<double>(max) - min));
        down = std::clamp<long long>(down, 0, space);
    }
    t.downButton = t.upButton = static_cast<int>(button);
    t.thumb = static_cast<int>(thumb);
    t.downPage = static_cast<int>(down);
    t.upPage = static_cast<int>(space - down);
    return t;
}

void RecordUiDrawing(const char* what, int x1, int y1, int x2, int y2, int style, int lit) {
    UiDrawing d;
    d.what = what;
    d.left = std::min(x1, x2);
    d.right = std::max(x1, x2);
    d.bottom = std::min(y1, y2);
    d.top = std::max(y1, y2);
    d.style = style;
    d.lit = lit;
    Drawn().push_back(d);
}

void DrawUiWindow(int x1, int y1, int x2, int y2, int style) {
    RecordUiDrawing("window", x1, y1, x2, y2, style, 0);
    PaintWindow(x1, y1, x2, y2, style);
}

void DrawUiElement(int x1, int y1, int x2, int y2, int style, int lit) {
    RecordUiDrawing("element", x1, y1, x2, y2, style, lit != 0);
    PaintElement(x1, y1, x2, y2, style, lit);
}

void DrawUiTrack(int x1, int y1, int x2, int y2, int min, int max, int value, int trackStyle, int lit) {
    RecordUiDrawing("track", x1, y1, x2, y2, trackStyle, lit != 0);
    PaintTrack(x1, y1, x2, y2, min, max, value, trackStyle, lit);
}

std::vector<UiDrawing> sim::UiDrawings() { return Drawn(); }

void sim::ClearUiDrawings() { Drawn().clear(); }

}  // namespace simhost
