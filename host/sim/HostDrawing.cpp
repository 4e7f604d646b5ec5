// The host's own drawing: flat shapes with a one-pixel bevel, in shades of the interface colours. Each
// painter keeps the plugin's GL state (it is pushed and popped) and does nothing without the picture
// context, so runs without pictures pay nothing for it.
#include "HostDrawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "DataStore.h"
#include "Desktop.h"
#include "Font.h"
#include "GlContext.h"
#include "ScreenText.h"
#include "Widgets.h"
#include "WindowRecords.h"
#include "XPStandardWidgets.h"
#include "XPUIGraphics.h"

namespace simhost {
namespace {

// InterfaceColour uses a UiColour value as the index into this table, so the order here must match
// the enumerators' order. A new colour needs its item at the same position in both.
const char* const kColourItems[] = {
    "sim/graphics/colors/menu_dark_rgb",     "sim/graphics/colors/menu_bkgnd_rgb",
    "sim/graphics/colors/menu_hilite_rgb",   "sim/graphics/colors/menu_lite_rgb",
    "sim/graphics/colors/menu_text_rgb",     "sim/graphics/colors/menu_text_disabled_rgb",
    "sim/graphics/colors/subtitle_text_rgb", "sim/graphics/colors/tab_front_rgb",
    "sim/graphics/colors/tab_back_rgb",      "sim/graphics/colors/caption_text_rgb",
    "sim/graphics/colors/list_text_rgb",     "sim/graphics/colors/glass_text_rgb",
};

// What the screen shows where no window is: the simulator's world, here one plain colour.
constexpr float kScreenBackground[3] = {0.30f, 0.36f, 0.42f};

// Linear blend: t = 0 gives a, t = 1 gives b, and t itself is not clamped. A channel of 0.2 mixed
// with 0.6 at 0.35 becomes 0.34.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Here t is the share of black, not the brightness kept: 0.5 shaded by 0.4 becomes 0.3.
Rgb Shade(Rgb c, float t) { return Mix(c, Rgb{0, 0, 0}, t); }
// Here t is the share of white: 0.5 tinted by 0.35 becomes 0.675.
Rgb Tint(Rgb c, float t) { return Mix(c, Rgb{1, 1, 1}, t); }
// Looks the item up and reads it on each call, so a changed colour shows in the next painting. The
// larger painters hold the results in locals for that reason.
Rgb C(UiColour colour) { return InterfaceColour(colour); }

// Edges in pixels with y upwards: l and b belong to the box, r and t lie just past it, so r - l is
// the number of columns. Inset can turn a small box inside out (4 wide, inset by 3, gives a width
// of -2); Fill and Bevel skip such a box.
struct Box {
    int l, b, r, t;
    int Width() const { return r - l; }
    int Height() const { return t - b; }
    Box Inset(int by) const { return {l + by, b + by, r - by, t - by}; }
};

// Corners in any order, each held within the widgets' coordinate range so sums stay in an int.
Box Corners(int x1, int y1, int x2, int y2) {
    x1 = Coordinate(x1), y1 = Coordinate(y1), x2 = Coordinate(x2), y2 = Coordinate(y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Sets the painters' own state for the length of one painting.
class HostPaint {
public:
    // Needs a current context, so the painters create it only after their HasPictureContext test.
    // The pushed groups cover just what is changed below: the enables, the colour, the blend
    // function and the line width. A painter that changes other state must add its group here, or
    // the change leaks into the plugin's drawing.
    HostPaint() {
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT);
        // Left on, a bound texture or lighting would alter the flat colours, and fog would tint
        // them.
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glDisable(GL_FOG);
        glDisable(GL_ALPHA_TEST);
        // All shapes lie at z = 0. With the default depth comparison a later shape would lose to
        // the one beneath it, and the painters rely on later shapes covering earlier ones.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glLineWidth(1.0f);
    }
    ~HostPaint() { glPopAttrib(); }
    // A copy would pop the attribute stack a second time for a single push.
    HostPaint(const HostPaint&) = delete;
    HostPaint& operator=(const HostPaint&) = delete;
};

void Colour(Rgb c, float alpha = 1.0f) { glColor4f(c.r, c.g, c.b, alpha); }

void Fill(Box box, Rgb c, float alpha = 1.0f) {
    // GL would fill a box with swapped edges all the same, so empty and inside-out boxes are
    // dropped here. Callers count on this and pass insets and track lengths without checking them.
    if (box.r <= box.l || box.t <= box.b) return;
    Colour(c, alpha);
    glBegin(GL_QUADS);
    glVertex2i(box.l, box.b);
    glVertex2i(box.r, box.b);
    glVertex2i(box.r, box.t);
    glVertex2i(box.l, box.t);
    glEnd();
}

// A one-pixel edge: light along the top and the left, dark along the bottom and the right (raised), or
// the other way round (sunken).
void Bevel(Box box, Rgb light, Rgb dark) {
    // Below two pixels the opposite edges would fall on the same row or column.
    if (box.Width() < 2 || box.Height() < 2) return;
    Fill({box.l, box.t - 1, box.r, box.t}, light);
    Fill({box.l, box.b, box.l + 1, box.t}, light);
    // The dark edges come last and so take the two shared corners, bottom left and top right.
    Fill({box.l, box.b, box.r, box.b + 1}, dark);
    Fill({box.r - 1, box.b, box.r, box.t}, dark);
}

void Outline(Box box, Rgb c) { Bevel(box, c, c); }

void Raised(Box box, Rgb face) {
    Fill(box, face);
    Bevel(box, Tint(face, 0.35f), Shade(face, 0.45f));
}

void Sunken(Box box, Rgb face) {
    Fill(box, face);
    // The dark shade goes in as the light edge and the tint as the dark one, which turns the bevel
    // round.
    Bevel(box, Shade(face, 0.5f), Tint(face, 0.2f));
}

void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, Rgb c) {
    Colour(c);
    glBegin(GL_TRIANGLES);
    glVertex2i(x1, y1);
    glVertex2i(x2, y2);
    glVertex2i(x3, y3);
    glEnd();
}

// An arrow in the middle of a box, pointing up, down, left or right.
enum class Towards { Up, Down, Left, Right };
// The size follows the shorter side: in a 16 x 16 box half is 4, so an upward arrow is 8 wide,
// with its base 2 below the centre and its tip 4 above. The minimum of 2 keeps an arrow visible in
// tiny boxes, where it may reach past the edge.
void Arrow(Box box, Towards towards, Rgb c) {
    const int cx = (box.l + box.r) / 2, cy = (box.b + box.t) / 2;
    const int half = std::max(2, std::min(box.Width(), box.Height()) / 4);
    switch (towards) {
        case Towards::Up: Triangle(cx - half, cy - half / 2, cx + half, cy - half / 2, cx, cy + half, c); break;
        case Towards::Down: Triangle(cx - half, cy + half / 2, cx + half, cy + half / 2, cx, cy - half, c); break;
        case Towards::Left: Triangle(cx + half / 2, cy - half, cx + half / 2, cy + half, cx - half, cy, c); break;
        case Towards::Right: Triangle(cx - half / 2, cy - half, cx - half / 2, cy + half, cx + half, cy, c); break;
    }
}

// A circle of 24 corners, 15 degrees apart; the same points serve the filled shape and the
// outline. The half pixel taken off the radius keeps the outline inside the box: 10 pixels across
// gives 4.5. A box one pixel across or less leaves no radius and draws nothing.
void Disc(Box box, Rgb c, bool filled) {
    const float cx = (box.l + box.r) / 2.0f, cy = (box.b + box.t) / 2.0f;
    const float radius = std::min(box.Width(), box.Height()) / 2.0f - 0.5f;
    if (radius <= 0) return;
    Colour(c);
    glBegin(filled ? GL_POLYGON : GL_LINE_LOOP);
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 24.0f;
        glVertex2f(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    glEnd();
}

void Cross(Box box, Rgb c) {
    Colour(c);
    glBegin(GL_LINES);
    glVertex2i(box.l, box.b);
    glVertex2i(box.r, box.t);
    glVertex2i(box.l, box.t);
    glVertex2i(box.r, box.b);
    glEnd();
}

// The shape of the icon elements (navaids, obstacles and the like): a symbol and a colour each.
enum class Symbol { Disc, Ring, Triangle, Square, Diamond };
struct Icon {
    int element;
    Symbol symbol;
    float r, g, b;
};
// Searched from the top by element number. These colours are fixed and do not follow the interface
// colours; an element without an entry gets a plain raised box from PaintIconOrBox.
const Icon kIcons[] = {
    {xpElement_OilPlatform, Symbol::Square, 0.6f, 0.6f, 0.6f},  {xpElement_OilPlatformSmall, Symbol::Square, 0.6f, 0.6f, 0.6f},
    {xpElement_Ship, Symbol::Diamond, 0.5f, 0.6f, 0.8f},        {xpElement_ILSGlideScope, Symbol::Triangle, 0.3f, 0.8f, 0.4f},
    {xpElement_MarkerLeft, Symbol::Triangle, 0.9f, 0.7f, 0.2f}, {xpElement_MarkerRight, Symbol::Triangle, 0.9f, 0.7f, 0.2f},
    {xpElement_Airport, Symbol::Ring, 0.3f, 0.6f, 0.9f},        {xpElement_Waypoint, Symbol::Triangle, 0.8f, 0.8f, 0.8f},
    {xpElement_NDB, Symbol::Disc, 0.7f, 0.4f, 0.7f},            {xpElement_VOR, Symbol::Ring, 0.3f, 0.8f, 0.8f},
    {xpElement_VORWithCompassRose, Symbol::Ring, 0.3f, 0.8f, 0.8f}, {xpElement_RadioTower, Symbol::Triangle, 0.8f, 0.3f, 0.3f},
    {xpElement_AircraftCarrier, Symbol::Diamond, 0.5f, 0.6f, 0.8f}, {xpElement_Fire, Symbol::Disc, 0.95f, 0.4f, 0.1f},
    {xpElement_CustomObject, Symbol::Square, 0.8f, 0.8f, 0.5f}, {xpElement_CoolingTower, Symbol::Square, 0.7f, 0.7f, 0.7f},
    {xpElement_SmokeStack, Symbol::Square, 0.5f, 0.5f, 0.5f},   {xpElement_Building, Symbol::Square, 0.75f, 0.65f, 0.5f},
    {xpElement_PowerLine, Symbol::Diamond, 0.9f, 0.9f, 0.3f},
};

// The symbol is drawn in a centred square one pixel short of the shorter side at each end,
// whatever the box's proportions. For 16 x 16, half is 7 and the square 14 across; a ring's inner
// disc is then inset by 3, making it 8 across.
void PaintSymbol(Box box, Symbol symbol, Rgb c) {
    const int cx = (box.l + box.r) / 2, cy = (box.b + box.t) / 2;
    const int half = std::max(2, std::min(box.Width(), box.Height()) / 2 - 1);
    const Box square{cx - half, cy - half, cx + half, cy + half};
    switch (symbol) {
        case Symbol::Disc: Disc(square, c, true); break;
        case Symbol::Ring: Disc(square, c, false); Disc(square.Inset(half / 2), c, true); break;
        case Symbol::Triangle: Triangle(cx - half, cy - half, cx + half, cy - half, cx, cy + half, c); break;
        case Symbol::Square: Fill(square.Inset(1), c); break;
        case Symbol::Diamond:
            Triangle(cx - half, cy, cx + half, cy, cx, cy + half, c);
            Triangle(cx - half, cy, cx + half, cy, cx, cy - half, c);
            break;
    }
}

void PaintIconOrBox(Box box, int element) {
    for (const Icon& icon : kIcons)
        if (icon.element == element) return PaintSymbol(box, icon.symbol, Rgb{icon.r, icon.g, icon.b});
    Raised(box, C(UiColour::MenuHilite));
}

// The step must be above 0, or the loops never end. Lines are counted from the left and the
// bottom, so a box 20 wide with a step of 8 has them at 0, 8 and 16, and the right edge gets one
// only when the width is a multiple of the step.
void Grid(Box box, int step, Rgb c) {
    Colour(c);
    glBegin(GL_LINES);
    for (int x = box.l; x <= box.r; x += step) glVertex2i(x, box.b), glVertex2i(x, box.t);
    for (int y = box.b; y <= box.t; y += step) glVertex2i(box.l, y), glVertex2i(box.r, y);
    glEnd();
}

}  // namespace

Rgb InterfaceColour(UiColour colour) {
    const DataItem* item = FindItem(kColourItems[static_cast<int>(colour)]);
    // Starting from zeros makes a missing item come out black.
    float rgb[3] = {0, 0, 0};
    if (item) ReadFloats(*item, rgb, 0, 3);
    // The finite test has to come first, because std::clamp lets a NaN through unchanged.
    for (float& c : rgb) c = std::isfinite(c) ? std::clamp(c, 0.0f, 1.0f) : 0.0f;
    return {rgb[0], rgb[1], rgb[2]};
}

// Makes one unit one pixel, with the origin at the bottom left and y upwards. The matrices are
// overwritten, not pushed, so a caller that needs the old ones must save them; modelview is left
// as the current matrix mode.
void UseScreenProjection() {
    if (!HasPictureContext()) return;
    glViewport(0, 0, ScreenWidth(), ScreenHeight());
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix, so without this reset the projections of successive
    // calls would pile up.
    glLoadIdentity();
    glOrtho(0, ScreenWidth(), 0, ScreenHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Pixel centres: a quad from x to x + w fills exactly w columns, a line along y = n exactly row n.
    glTranslatef(0.375f, 0.375f, 0.0f);
}

// An empty scissor rectangle discards every pixel while the GL calls themselves still run, so
// callbacks can be run without leaving a mark. Drawing code that turns the scissor test off or
// sets its own rectangle lifts the clip.
ClipAllDrawing::ClipAllDrawing() {
    if (!HasPictureContext()) return;
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
}

// The context test must give the same answer as in the constructor: a context made during this
// object's life would lead to a pop without its push.
ClipAllDrawing::~ClipAllDrawing() {
    if (HasPictureContext()) glPopAttrib();
}

void BeginPictureFrame() {
    if (!HasPictureContext()) return;
    // glClear obeys the scissor test, so a rectangle left over from the last frame would keep the
    // rest of the old picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kScreenBackground[0], kScreenBackground[1], kScreenBackground[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Set without a push, unlike the painters' state: these stay as the blending and alpha
    // settings the frame's drawing starts from.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_GREATER, 0.0f);
    UseScreenProjection();
}

// Each style fills its face first and lays the edges over it, so the order of the calls within a
// case matters.
void PaintWindow(int x1, int y1, int x2, int y2, int style) {
    if (!HasPictureContext()) return;
    HostPaint paint;
    const Box box = Corners(x1, y1, x2, y2);
    const Rgb dark = C(UiColour::MenuDark), back = C(UiColour::MenuBackground);
    switch (style) {
        case xpWindow_MainWindow: {
            Fill(box, back);
            // The drag bar along the top, as deep as a main window's title strip.
            Fill({box.l, std::max(box.b, box.t - 18), box.r, box.t}, Mix(dark, back, 0.35f));
            // The line directly under the drag bar: with the top at 100 the bar fills rows 82 to
            // 99 and this is row 81. In a window 18 rows high or less both edges are held at the
            // bottom, the line has no height, and Fill skips it.
            Fill({box.l, std::max(box.b, box.t - 19), box.r, std::max(box.b, box.t - 18)}, Shade(dark, 0.4f));
            Outline(box, Shade(dark, 0.5f));
            // One pixel in, so that the bevel does not paint over the outline.
            Bevel(box.Inset(1), Tint(back, 0.15f), Shade(back, 0.3f));
            break;
        }
        case xpWindow_Help:
            Fill(box, C(UiColour::TabBack));
            Outline(box, dark);
            break;
        case xpWindow_Screen:
            // Needs the blending HostPaint turns on: 15% of what lies behind the window shows
            // through.
            Fill(box, Shade(dark, 0.4f), 0.85f);
            Outline(box, Shade(dark, 0.6f));
            break;
        case xpWindow_ListView:
            Sunken(box, Shade(dark, 0.35f));
            break;
        default:  // sub-windows and styles without a look of their own
            Sunken(box, Mix(dark, back, 0.5f));
            break;
    }
}

void PaintElement(int x1, int y1, int x2, int y2, int style, int lit) {
    if (!HasPictureContext()) return;
    HostPaint paint;
    const Box box = Corners(x1, y1, x2, y2);
    const Rgb dark = C(UiColour::MenuDark), hilite = C(UiColour::MenuHilite), text = C(UiColour::MenuText);
    switch (style) {
        case xpElement_PushButton:
        case xpElement_PushButtonLit:
            // Either the lit style or the lit argument is enough to brighten the button.
            Raised(box, style == xpElement_PushButtonLit || lit ? Tint(hilite, 0.25f) : hilite);
            break;
        case xpElement_TextField:
        case xpElement_TextFieldMiddle:
            Sunken(box, Shade(dark, 0.3f));
            break;
        case xpElement_CheckBox:
        case xpElement_CheckBoxLit:
            // For a check box the style alone decides the mark; the lit argument only lightens the
            // well.
            Sunken(box, Shade(dark, lit ? 0.1f : 0.3f));
            // A quarter of the width stays free on each side: a box 12 wide gets a mark 6 wide.
            // The minimum of 2 keeps the mark off the bevel.
            if (style == xpElement_CheckBoxLit) Fill(box.Inset(std::max(2, box.Width() / 4)), C(UiColour::TabFront));
            break;
        case xpElement_WindowCloseBox:
        case xpElement_WindowCloseBoxPressed: {
            const bool pressed = style == xpElement_WindowCloseBoxPressed;
            Raised(box, pressed ? Shade(hilite, 0.3f) : hilite);
            Cross(box.Inset(3), text);
            break;
        }
        case xpElement_LittleDownArrow:
        case xpElement_LittleUpArrow:
            Raised(box, lit ? Tint(hilite, 0.25f) : hilite);
            Arrow(box, style == xpElement_LittleUpArrow ? Towards::Up : Towards::Down, text);
            break;
        case xpElement_WindowDragBar:
        case xpElement_WindowDragBarSmooth:
            Fill(box, Mix(dark, C(UiColour::MenuBackground), 0.35f));
            // Only the plain drag bar has grooves, one pixel high and three rows apart. A bar 18
            // high gets five, at 3, 6, 9, 12 and 15 above its bottom edge.
            if (style == xpElement_WindowDragBar)
                for (int y = box.b + 3; y < box.t - 2; y += 3) Fill({box.l + 4, y, box.r - 4, y + 1}, Shade(dark, 0.4f));
            break;
        case xpElement_ScrollBar:
            Sunken(box, Shade(dark, 0.2f));
            break;
        case xpElement_EditingGrid:
        case xpElement_CopyButtons:
        case xpElement_CopyButtonsWithEditingGrid:
            Sunken(box, Shade(dark, 0.3f));
            Grid(box, 8, hilite);
            break;
        case xpElement_Zoomer:
            Disc(box, text, false);
            break;
        default:
            // Every other style ends up here, the icon elements among them.
            PaintIconOrBox(box, style);
            break;
    }
}

void PaintTrack(int x1, int y1, int x2, int y2, int min, int max, int value, int trackStyle, int lit) {
    if (!HasPictureContext()) return;
    HostPaint paint;
    const Box box = Corners(x1, y1, x2, y2);
    // The lengths come from TrackLayout, and the painting only lays them end to end from the low
    // end: down button, down page, thumb, up page, up button.
    const TrackMetrics t = TrackLayout(x1, y1, x2, y2, min, max, value, trackStyle);
    const Rgb dark = C(UiColour::MenuDark), hilite = C(UiColour::MenuHilite), text = C(UiColour::MenuText);
    // A stretch along the long side, from the bottom or the left end.
    auto along = [&](long long from, long long length) {
        const long long start = (t.isVertical ? box.b : box.l) + from, end = start + length;
        auto at = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
        return t.isVertical ? Box{box.l, at(start), box.r, at(end)} : Box{at(start), box.b, at(end), box.t};
    };
    switch (trackStyle) {
        case xpTrack_Progress:
            Sunken(box, Shade(dark, 0.3f));
            // The part below the value is the bar itself; no thumb is drawn. The inset keeps the
            // well's bevel visible, and a stretch of two pixels or less shows nothing.
            Fill(along(0, t.downPage).Inset(1), C(UiColour::TabFront));
            return;
        case xpTrack_Slider: {
            // A groove four pixels across, centred on the short side, with the thumb drawn over it
            // at the full width of the track.
            const Box groove = t.isVertical ? Box{(box.l + box.r) / 2 - 2, box.b, (box.l + box.r) / 2 + 2, box.t}
                                            : Box{box.l, (box.b + box.t) / 2 - 2, box.r, (box.b + box.t) / 2 + 2};
            Sunken(groove, Shade(dark, 0.3f));
            // The offset is the down page alone, since a slider is drawn without end buttons.
            Raised(along(t.downPage, t.thumb), lit ? Tint(hilite, 0.25f) : hilite);
            return;
        }
        default: {
            Sunken(box, Shade(dark, 0.2f));
            // With buttons of 16, pages of 40 and 60 and a thumb of 20, the thumb starts at 16 +
            // 40 = 56 and the up button at 136. The pages are not painted: the sunken track shows
            // there.
            const Box down = along(0, t.downButton), up = along(t.downButton + t.downPage + t.thumb + t.upPage, t.upButton);
            Raised(down, hilite);
            Raised(up, hilite);
            // The down button lowers the value: it points down on a vertical track, left on a level one.
            Arrow(down, t.isVertical ? Towards::Down : Towards::Left, text);
            Arrow(up, t.isVertical ? Towards::Up : Towards::Right, text);
            Raised(along(t.downButton + t.downPage, t.thumb), lit ? Tint(hilite, 0.25f) : Mix(hilite, text, 0.15f));
            return;
        }
    }
}

void PaintRadioButton(int left, int bottom, int right, int top, bool on) {
    if (!HasPictureContext()) return;
    HostPaint paint;
    const Box box = Corners(left, bottom, right, top);
    Disc(box, Shade(C(UiColour::MenuDark), 0.3f), true);
    Disc(box, Tint(C(UiColour::MenuBackground), 0.2f), false);
    // The dot takes the middle half: in a button 12 wide the inset is 3, which leaves a box of 6
    // and a radius of 2.5.
    if (on) Disc(box.Inset(std::max(2, box.Width() / 4)), C(UiColour::TabFront), true);
}

void PaintTextSelection(int left, int bottom, int right, int top) {
    if (!HasPictureContext()) return;
    HostPaint paint;
    // Opaque, so it must be painted before the text it marks, or it would cover it.
    Fill(Corners(left, bottom, right, top), Tint(C(UiColour::MenuHilite), 0.2f));
}

void PaintTextCursor(int x, int bottom, int top) {
    if (!HasPictureContext()) return;
    HostPaint paint;
    // Exactly one pixel column wide, at x itself.
    Fill(Corners(x, bottom, x + 1, top), C(UiColour::MenuText));
}

// Translates the widget's graphic type into the matching element and leaves the drawing to
// PaintElement, so both show the same icon. A type that is not in the table draws nothing, whereas
// PaintElement gives an unknown style a raised box.
void PaintGeneralGraphic(int left, int bottom, int right, int top, int graphicsType) {
    if (!HasPictureContext()) return;
    struct Pair {
        int graphics, element;
    };
    static const Pair kPairs[] = {
        {xpShip, xpElement_Ship}, {xpILSGlideScope, xpElement_ILSGlideScope}, {xpMarkerLeft, xpElement_MarkerLeft},
        {xp_Airport, xpElement_Airport}, {xpNDB, xpElement_NDB}, {xpVOR, xpElement_VOR},
        {xpRadioTower, xpElement_RadioTower}, {xpAircraftCarrier, xpElement_AircraftCarrier}, {xpFire, xpElement_Fire},
        {xpMarkerRight, xpElement_MarkerRight}, {xpCustomObject, xpElement_CustomObject},
        {xpCoolingTower, xpElement_CoolingTower}, {xpSmokeStack, xpElement_SmokeStack}, {xpBuilding, xpElement_Building},
        {xpPowerLine, xpElement_PowerLine}, {xpVORWithCompassRose, xpElement_VORWithCompassRose},
        {xpOilPlatform, xpElement_OilPlatform}, {xpOilPlatformSmall, xpElement_OilPlatformSmall},
        {xpWayPoint, xpElement_Waypoint},
    };
    for (const Pair& pair : kPairs)
        if (pair.graphics == graphicsType) return PaintElement(left, bottom, right, top, pair.element, 0);
}

void PaintDarkBox(int left, int top, int right, int bottom) {
    if (!HasPictureContext()) return;
    HostPaint paint;
    // Black at half opacity halves the brightness of whatever is already there, so text meant to
    // stand on the box has to be drawn after it.
    Fill(Corners(left, bottom, right, top), Rgb{0, 0, 0}, 0.5f);
}

void DrawWidgetText(int x, int y, const std::string& text, UiColour colour) {
    // Comes before the context test, so the text is noted in runs without pictures as well.
    NoteScreenText(x, y, text);
    if (!HasPictureContext()) return;
    const Rgb c = InterfaceColour(colour);
    const float rgb[3] = {c.r, c.g, c.b};
    // Font 0 with no wrap width: only line breaks in the text itself start a new line.
    DrawFontText(x, y, text, rgb, 0, 0);
}

void DrawWidgetText(int x, int y, const std::string& text) { DrawWidgetText(x, y, text, UiColour::MenuText); }

}  // namespace simhost
