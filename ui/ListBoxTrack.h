// The list box's scroll bar arithmetic: which zone of the track a point falls in, and the position a
// dragged thumb stands for. Pure logic over the lengths XPGetTrackMetrics reports.
#pragma once

struct SC_TrackMetrics {
    int isVertical = 0;
    int downButton = 0;
    int downPage = 0;
    int thumb = 0;
    int upPage = 0;
    int upButton = 0;
};

enum class SC_TrackZone { None, UpPage, DownPage, UpButton, DownButton, Thumb };

// The zone at height y of a track spanning bottom..top, tested in the order up page, down page, up
// button, down button, thumb (bounds inclusive). A horizontal track has no zones.
SC_TrackZone SC_ListBoxTrackZone(const SC_TrackMetrics& metrics, int bottom, int top, int y);

// The position after a click in a page or button zone, kept in [minimum, maximum].
int SC_ListBoxStepPosition(SC_TrackZone zone, int position, int pageStep, int minimum, int maximum);

// Where the thumb grabbed at height y sits relative to the mouse: thumb centre minus y.
int SC_ListBoxThumbSlop(const SC_TrackMetrics& metrics, int bottom, int y);

// The position for a thumb dragged to height y, rounded half away from zero and kept in
// [minimum, maximum]. False (position unchanged) for a horizontal track or one whose thumb has no
// length to travel.
bool SC_ListBoxThumbPosition(const SC_TrackMetrics& metrics, int bottom, int top, int y, int slop, int minimum,
                             int maximum, int* position);
