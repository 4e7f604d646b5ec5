// XPUIGraphics: drawing calls are recorded, and drawn as the host's flat shapes when pictures are on; default dimensions come from fixed tables, track metrics from the one track layout the scroll
// bars use too.
#include "HostDrawing.h"
#include "HostSdk.h"
#include "Widgets.h"
#include "XPUIGraphics.h"

namespace {

// Records the XP drawing calls through simhost and answers questions about default sizes and track
// parts. Element sizes come from a table of ElementSize rows, window and track sizes from
// constants, and track metrics from simhost::TrackLayout. The size and metrics entries write their
// answers through Put, which lets a plugin pass null for a value it does not want. Nothing here
// changes between calls.
struct ElementSize {
    XPElementStyle style;
    int width, height, canBeLit;
};

// Elements not in the table are 16 x 16 and cannot be lit.
const ElementSize kElements[] = {
    {xpElement_TextField, 40, 20, 0},
    {xpElement_CheckBox, 16, 16, 1},
    {xpElement_CheckBoxLit, 16, 16, 1},
    {xpElement_WindowCloseBox, 12, 12, 0},
    {xpElement_WindowCloseBoxPressed, 12, 12, 0},
    {xpElement_PushButton, 40, 20, 1},
    {xpElement_PushButtonLit, 40, 20, 1},
    {xpElement_LittleDownArrow, 12, 12, 0},
    {xpElement_LittleUpArrow, 12, 12, 0},
    {xpElement_WindowDragBar, 32, 18, 0},
    {xpElement_WindowDragBarSmooth, 32, 18, 0},
    {xpElement_EditingGrid, 32, 32, 0},
    {xpElement_TextFieldMiddle, 32, 20, 0},
};

// Serves as both width and height, whatever the window style.
constexpr int kWindowMinimum = 32;
constexpr int kTrackWidth = 16;

// T is deduced from both arguments, so the value's type must match the pointer's exactly: an int*
// with a bool value does not compile.
template <class T>
void Put(T* out, T value) {
    if (out) *out = value;
}

}  // namespace

HOST_SDK_API void XPDrawWindow(int inX1, int inY1, int inX2, int inY2, XPWindowStyle inStyle) {
    HOST_ENTRY();
    simhost::DrawUiWindow(inX1, inY1, inX2, inY2, inStyle);
}

HOST_SDK_API void XPGetWindowDefaultDimensions(XPWindowStyle, int* outWidth, int* outHeight) {
    HOST_ENTRY();
    Put(outWidth, kWindowMinimum);
    Put(outHeight, kWindowMinimum);
}

HOST_SDK_API void XPDrawElement(int inX1, int inY1, int inX2, int inY2, XPElementStyle inStyle, int inLit) {
    HOST_ENTRY();
    simhost::DrawUiElement(inX1, inY1, inX2, inY2, inStyle, inLit);
}

HOST_SDK_API void XPGetElementDefaultDimensions(XPElementStyle inStyle, int* outWidth, int* outHeight,
                                                int* outCanBeLit) {
    HOST_ENTRY();
    // Starts as the answer for a style without a row and is overwritten when a row matches.
    // xpElement_TextField ends as 40, 20, 0, while an unlisted style keeps 16, 16, 0.
    ElementSize size{inStyle, 16, 16, 0};
    for (const ElementSize& row : kElements)
        if (row.style == inStyle) size = row;
    Put(outWidth, size.width);
    Put(outHeight, size.height);
    Put(outCanBeLit, size.canBeLit);
}

HOST_SDK_API void XPDrawTrack(int inX1, int inY1, int inX2, int inY2, int inMin, int inMax, int inValue,
                              XPTrackStyle inTrackStyle, int inLit) {
    HOST_ENTRY();
    simhost::DrawUiTrack(inX1, inY1, inX2, inY2, inMin, inMax, inValue, inTrackStyle, inLit);
}

HOST_SDK_API void XPGetTrackDefaultDimensions(XPTrackStyle inStyle, int* outWidth, int* outCanBeLit) {
    HOST_ENTRY();
    Put(outWidth, kTrackWidth);
    // Only the progress style reports that it cannot be lit; any other value, known or not,
    // answers 1.
    Put(outCanBeLit, inStyle == xpTrack_Progress ? 0 : 1);
}

HOST_SDK_API void XPGetTrackMetrics(int inX1, int inY1, int inX2, int inY2, int inMin, int inMax, int inValue,
                                    XPTrackStyle inTrackStyle, int* outIsVertical, int* outDownBtnSize,
                                    int* outDownPageSize, int* outThumbSize, int* outUpPageSize, int* outUpBtnSize) {
    HOST_ENTRY();
    // The layout is computed once, so the six values written below belong together.
    const simhost::TrackMetrics t = simhost::TrackLayout(inX1, inY1, inX2, inY2, inMin, inMax, inValue, inTrackStyle);
    Put(outIsVertical, t.isVertical);
    Put(outDownBtnSize, t.downButton);
    Put(outDownPageSize, t.downPage);
    Put(outThumbSize, t.thumb);
    Put(outUpPageSize, t.upPage);
    Put(outUpBtnSize, t.upButton);
}
