/*
 * Turns mouse heights into scroll zones and scroll positions, with y growing upwards from bottom
 * to top. A click is first sorted into a zone; page and button zones step the position, while a
 * thumb grab records an offset that later drags add back.
 */
#include "ListBoxTrack.h"

#include <algorithm>
#include <cmath>

namespace {
bool Within(int y, int low, int high) { return low <= y && y <= high; }
}  // namespace

SC_TrackZone SC_ListBoxTrackZone(const SC_TrackMetrics& m, int bottom, int top, int y) {
    if (!m.isVertical) return SC_TrackZone::None;
    // Neighbouring zones share their border and the earlier test wins. With a track from 0 to 100,
    // buttons 10, down page 20, thumb 20 and up page 40, y 50 is up page, y 30 is down page, and
    // the thumb keeps 31 to 49.
    if (Within(y, bottom + m.downButton + m.downPage + m.thumb, top - m.upButton)) return SC_TrackZone::UpPage;
    if (Within(y, bottom + m.downButton, top - m.upButton - m.upPage - m.thumb)) return SC_TrackZone::DownPage;
    if (Within(y, top - m.upButton, top)) return SC_TrackZone::UpButton;
    if (Within(y, bottom, bottom + m.downButton)) return SC_TrackZone::DownButton;
    if (Within(y, bottom + m.downButton + m.downPage, top - m.upButton - m.upPage)) return SC_TrackZone::Thumb;
    return SC_TrackZone::None;
}

int SC_ListBoxStepPosition(SC_TrackZone zone, int position, int pageStep, int minimum, int maximum) {
    switch (zone) {
        case SC_TrackZone::UpPage: return std::min(position + pageStep, maximum);
        case SC_TrackZone::DownPage: return std::max(position - pageStep, minimum);
        case SC_TrackZone::UpButton: return std::min(position + 1, maximum);
        case SC_TrackZone::DownButton: return std::max(position - 1, minimum);
        default: return position;
    }
}

int SC_ListBoxThumbSlop(const SC_TrackMetrics& m, int bottom, int y) {
    return (bottom + m.downButton + m.downPage + m.thumb / 2) - y;
}

bool SC_ListBoxThumbPosition(const SC_TrackMetrics& m, int bottom, int top, int y, int slop, int minimum,
                             int maximum, int* position) {
    if (!m.isVertical) return false;
    int low = bottom + m.downButton + m.thumb / 2;
    int high = top - m.upButton - m.thumb / 2;
    // The thumb centre has no room to travel, and the division below would be by zero.
    if (high == low) return false;
    double fraction = static_cast<double>(y + slop - low) / static_cast<double>(high - low);
    // For a centre travelling from 20 to 80 and maximum 10, y plus slop of 35 gives 0.25, then
    // 2.5, then 3.
    double value = std::round(fraction * maximum);  // std::round: halves away from zero
    // Clamp in floating point first: a far drag must not overflow the int.
    value = std::max(static_cast<double>(minimum), std::min(static_cast<double>(maximum), value));
    *position = static_cast<int>(value);
    return true;
}
