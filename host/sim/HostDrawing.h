// Internal to the substitute host: how the host itself draws, when the picture context exists. Windows,
// elements and tracks are simple flat shapes in the interface colours: the colours of the data items
// sim/graphics/colors/..._rgb, read when drawn, so the plugin's own widgets (which read the same items)
// and the host's agree.
#pragma once

#include <string>

namespace simhost {

// The interface colour items, in the order of their names.
enum class UiColour {
    MenuDark, MenuBackground, MenuHilite, MenuLite, MenuText, MenuTextDisabled,
    SubtitleText, TabFront, TabBack, CaptionText, ListText, GlassText,
};
struct Rgb {
    float r = 0, g = 0, b = 0;
};
Rgb InterfaceColour(UiColour colour);

// A frame's picture starts cleared, with the 2-D projection of the screen (x right, y up, the main monitor's size)
// and the usual alpha blending; each drawing phase and each window gets the projection again, whatever
// the callback before it left.
void BeginPictureFrame();
void UseScreenProjection();

// While one lives, nothing drawn reaches the picture (a scissor box of no size, the plugin's own scissor
// state given back after).
class ClipAllDrawing {
public:
    ClipAllDrawing();
    ~ClipAllDrawing();
    ClipAllDrawing(const ClipAllDrawing&) = delete;
    ClipAllDrawing& operator=(const ClipAllDrawing&) = delete;
};

// The shapes behind XPDrawWindow, XPDrawElement and XPDrawTrack (corners in any order).
void PaintWindow(int x1, int y1, int x2, int y2, int style);
void PaintElement(int x1, int y1, int x2, int y2, int style, int lit);
void PaintTrack(int x1, int y1, int x2, int y2, int min, int max, int value, int trackStyle, int lit);
// The host's own shapes that have no element style of their own.
void PaintRadioButton(int left, int bottom, int right, int top, bool on);
void PaintTextSelection(int left, int bottom, int right, int top);
void PaintTextCursor(int x, int bottom, int top);
void PaintGeneralGraphic(int left, int bottom, int right, int top, int graphicsType);
// XPLMDrawTranslucentDarkBox's box: half-transparent black, whatever blending the plugin set.
void PaintDarkBox(int left, int top, int right, int bottom);

// A text of the host's own widgets, in the basic font and one of the interface colours: drawn, and kept
// for the screen text.
void DrawWidgetText(int x, int y, const std::string& text, UiColour colour);

}  // namespace simhost
