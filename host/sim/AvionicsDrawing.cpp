// The cockpit devices' screens, drawn into their own textures (a screen keeps what was drawn), and their
// popups drawn from them, with the bezel (see SimHostAvionics.h).
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "AvionicsDevices.h"
#include "DataStore.h"
#include "Desktop.h"
#include "Font.h"
#include "GlContext.h"
#include "Plugins.h"
#include "ScreenText.h"

namespace simhost {
namespace avionics {
namespace {

// The lower bound is applied last, so a negative limit still gives 0; Clamped(1024, 800) gives
// 800.
int Clamped(int value, int high) { return std::max(0, std::min(value, high)); }

// A device's screen is drawn at the framebuffer's lower left (as much of it as fits), starting from what
// its texture held (a screen is not cleared between frames), and copied back into the texture.
class ScreenDrawing {
public:
    // Constructor and destructor are a pair: the attributes and both matrices pushed here are
    // popped there. Each asks for the picture context itself, so the context must not come or go
    // while the object lives, or the stacks end up unbalanced.
    explicit ScreenDrawing(Device& d) : d_(d) {
        if (!HasPictureContext()) return;
        width_ = Clamped(d.info.screenWidth, ScreenWidth());
        height_ = Clamped(d.info.screenHeight, ScreenHeight());
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        // One unit is one texel, with the origin at the lower left. The full screen size is used
        // here, not the clamped one, so a screen too big for the framebuffer is cut and not
        // shrunk: of 1024 texels on an 800 wide framebuffer, 0 to 799 are drawn.
        glOrtho(0, d.info.screenWidth, 0, d.info.screenHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glViewport(0, 0, d.info.screenWidth, d.info.screenHeight);
        // glClear ignores the viewport; without the scissor, a clear during the screen's drawing
        // would wipe the whole framebuffer.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, width_, height_);
        if (!d.texture) {
            glGenTextures(1, &d.texture);
            glBindTexture(GL_TEXTURE_2D, d.texture);
            // The cast comes first so that the product is computed as size_t and not as int. The
            // zeros give the first drawing a defined picture to start from.
            std::vector<unsigned char> black(static_cast<std::size_t>(d.info.screenWidth) * d.info.screenHeight * 4, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, d.info.screenWidth, d.info.screenHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         black.data());
            // Only level 0 is uploaded, and the default minifying filter wants mipmaps, so without
            // this line the texture would be incomplete and not sampled.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
        // With blending off and GL_REPLACE, the old texels return unchanged, alpha included,
        // whatever the current colour is.
        glDisable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, d.texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        Quad(0, 0, static_cast<float>(d.info.screenWidth), static_cast<float>(d.info.screenHeight));
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1, 1, 1, 1);
    }
    ~ScreenDrawing() {
        if (!HasPictureContext()) return;
        glBindTexture(GL_TEXTURE_2D, d_.texture);
        // Only the part that fitted is copied back; texels beyond width_ and height_ keep what
        // they held.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
        glBindTexture(GL_TEXTURE_2D, 0);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
    }
    ScreenDrawing(const ScreenDrawing&) = delete;
    ScreenDrawing& operator=(const ScreenDrawing&) = delete;

    // Texture coordinate (0, 0) lies at the lower left corner, matching how the screen is copied
    // back, so nothing is flipped. With texturing disabled the same quad serves as a plain filled
    // rectangle.
    static void Quad(float x, float y, float w, float h) {
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0), glVertex2f(x, y);
        glTexCoord2f(1, 0), glVertex2f(x + w, y);
        glTexCoord2f(1, 1), glVertex2f(x + w, y + h);
        glTexCoord2f(0, 1), glVertex2f(x, y + h);
        glEnd();
    }

private:
    Device& d_;
    int width_ = 0, height_ = 0;
};

// What the simulator draws on a built-in screen: a dark glass with the instrument's name at the top.
void DrawBuiltInScreen(const Device& d) {
    const int x = 8, y = d.info.screenHeight - 16;
    // Noted before the context check, so the text is recorded even when no pictures are drawn.
    NoteScreenText(x, y, d.info.name);
    if (!HasPictureContext()) return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glClearColor(0.02f, 0.05f, 0.10f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const float green[3] = {0.2f, 0.95f, 0.4f};
    DrawFontText(x, y, d.info.name, green, 0, 0);
    glPopAttrib();
}

}  // namespace

// The picture carries over between drawings but the text does not: each call collects a new list,
// which replaces info.text once the redirect and the drawing have ended.
void DrawScreen(Device& d) {
    std::vector<ScreenTextLine> text;
    {
        ScreenTextRedirect into(&text);
        ScreenDrawing drawing(d);
        if (d.info.builtIn) {
            // Both passes go through this one copy, so a hook that changes the registrations while
            // it runs does not disturb the loops.
            const std::vector<Callbacks> hooks = CallbacksOf(d);
            bool simulatorDraws = true;
            for (const Callbacks& c : hooks) {
                if (!c.before) continue;
                PluginCall call(c.owner);
                // A single 0 is enough to suppress the simulator's drawing, yet the remaining
                // hooks are still called: with answers 1, 0, 1 all three run and the simulator
                // does not draw.
                if (c.before(d.info.deviceId, 1, c.refcon) == 0) simulatorDraws = false;
            }
            if (simulatorDraws) {
                DrawBuiltInScreen(d);
                ++d.info.simulatorDraws;
            }
            // The after hooks run whether or not the simulator drew: they draw over what the screen shows.
            for (const Callbacks& c : hooks) {
                if (!c.after) continue;
                PluginCall call(c.owner);
                c.after(d.info.deviceId, 0, c.refcon);
            }
        } else if (d.own.screen && Enabled(d.own.owner)) {
            PluginCall call(d.own.owner);
            d.own.screen(d.own.refcon);
        }
    }
    // Counted even if no callback ran, as for a created device whose plugin is disabled; its old
    // picture then stays.
    ++d.info.screenDraws;
    d.info.text = text;
}

namespace {

// The light the cockpit is in, for the bezel's tint and a photocell's answer.
void AmbientLight(float* r, float* g, float* b) {
    const char* items[3] = {"sim/graphics/misc/cockpit_light_level_r", "sim/graphics/misc/cockpit_light_level_g",
                            "sim/graphics/misc/cockpit_light_level_b"};
    float* out[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        // A level missing from the data store counts as full light.
        const DataItem* item = FindItem(items[i]);
        *out[i] = item ? std::max(0.0f, std::min(ReadFloat(*item), 1.0f)) : 1.0f;
    }
}

}  // namespace

// The rheostat's value stands unless a bound, created device has a brightness callback and its
// plugin is enabled.
void ChooseBrightness(Device& d) {
    const float rheo = Rheostat(d);
    d.info.shownBrightness = rheo;
    if (d.info.builtIn || !d.info.bound || !d.own.brightness || !Enabled(d.own.owner)) return;
    float r = 1, g = 1, b = 1;
    AmbientLight(&r, &g, &b);
    PluginCall call(d.own.owner);
    // The photocell's answer is the mean of the three levels: 0.3, 0.6 and 0.9 give 0.6.
    const float chosen = d.own.brightness(rheo, (r + g + b) / 3.0f, BusVoltsRatio(d), d.own.refcon);
    // An answer of 1.4 is shown as 1; NaN or infinity falls back to the rheostat.
    d.info.shownBrightness = std::isfinite(chosen) ? std::max(0.0f, std::min(chosen, 1.0f)) : rheo;
}

void DeleteTexture(Device& d) {
    if (d.texture && HasPictureContext()) glDeleteTextures(1, &d.texture);
    // Zeroed even without a context, so that the next drawing with one makes a new texture.
    d.texture = 0;
}

void DrawPopup(XPLMWindowID, void* refcon) {
    // The refcon is looked up, not dereferenced, so a device no longer found draws nothing. The
    // shared reference keeps the device alive through the bezel callback.
    DeviceRef d = FindDeviceByHandle(refcon);
    if (!d) return;
    int l, t, r, b;
    PopupBounds(*d, &l, &t, &r, &b);
    // Window units per bezel texel: a 400 texel bezel in a 600 unit window gives 1.5. The 1LL
    // widens the subtraction so that extreme bounds cannot overflow int.
    const float sx = static_cast<float>(1LL * r - l) / d->info.bezelWidth;
    const float sy = static_cast<float>(1LL * t - b) / d->info.bezelHeight;
    // What the bezel and the screen show is on the simulator's screen too: their texts where they appear.
    auto noteOnScreen = [&](const std::vector<ScreenTextLine>& lines, int dx, int dy) {
        // The offset is scaled along with the line's position: with l = 100, sx = 1.5, x = 20 and
        // dx = 40, the text is noted at 190.
        for (const ScreenTextLine& line : lines)
            NoteScreenText(l + static_cast<int>((line.x + dx) * sx), b + static_cast<int>((line.y + dy) * sy), line.text);
    };
    const bool gl = HasPictureContext();
    if (gl) {
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
        glDisable(GL_TEXTURE_2D);
        glColor4f(0.16f, 0.16f, 0.17f, 1.0f);  // the bezel's own grey, under whatever a plugin draws on it
        ScreenDrawing::Quad(static_cast<float>(l), static_cast<float>(b), static_cast<float>(1LL * r - l), static_cast<float>(1LL * t - b));
    }
    if (!d->info.builtIn && d->own.bezel && Enabled(d->own.owner)) {
        std::vector<ScreenTextLine> bezelText;
        {
            // The redirect must end before noteOnScreen runs, since the lines are collected in
            // bezel texels and are noted again in window units.
            ScreenTextRedirect into(&bezelText);
            if (gl) {
                glMatrixMode(GL_MODELVIEW);
                glPushMatrix();
                // Translate before scale means that a vertex is scaled first and then moved, so
                // the callback draws in bezel texels from the lower left corner.
                glTranslatef(static_cast<float>(l), static_cast<float>(b), 0.0f);
                glScalef(sx, sy, 1.0f);
            }
            float ar = 1, ag = 1, ab = 1;
            AmbientLight(&ar, &ag, &ab);
            {
                PluginCall call(d->own.owner);
                d->own.bezel(ar, ag, ab, d->own.refcon);
            }
            if (gl) {
                // The callback may have left another matrix mode, and glPopMatrix pops the current
                // mode's stack.
                glMatrixMode(GL_MODELVIEW);
                glPopMatrix();
            }
        }
        noteOnScreen(bezelText, 0, 0);
    }
    if (gl && d->texture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, d->texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        // The screen covers the bezel completely; its alpha does not let the grey show through.
        glDisable(GL_BLEND);
        ScreenDrawing::Quad(l + d->info.screenOffsetX * sx, b + d->info.screenOffsetY * sy, d->info.screenWidth * sx,
                            d->info.screenHeight * sy);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    if (gl) glPopAttrib();
    // These lines come from the last DrawScreen, in screen texels, hence the screen's offset
    // within the bezel.
    noteOnScreen(d->info.text, d->info.screenOffsetX, d->info.screenOffsetY);
}

}  // namespace avionics
}  // namespace simhost
