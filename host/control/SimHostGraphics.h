// Control API of the substitute host's graphics services: what plugins set and drew.
//
// The host records every state switch, texture binding and drawing call in order, so tests and tools
// can see what a plugin drew. Once pictures are on (SimHostPictures.h) the state switches, bindings and
// texture numbers act on OpenGL, and boxes, texts and numbers are drawn; without the picture context every
// GL call does nothing.
//
// World and local coordinates: local coordinates are metres in a flat-earth (equirectangular)
// projection around a fixed reference point, with +x east, +y up and +z south:
//   x = R * rad(lon - lon0) * cos(rad(lat0)),  y = alt - alt0,  z = -R * rad(lat - lat0)
// with R = 6378137 m and the reference point below. The conversion back is its exact inverse, so
// converting there and back returns the input (to the last bits of a double).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace simhost {

constexpr double kReferenceLatitude = 47.4502;
constexpr double kReferenceLongitude = -122.3088;
constexpr double kReferenceAltitude = 0.0;
constexpr double kEarthRadius = 6378137.0;

// The texture numbers XPLMGetTexture gives for the general interface, aircraft paint and lite map
// textures (0 for any other id). Generated texture numbers start at kFirstGeneratedTexture and end at
// INT_MAX; once all are handed out, XPLMGenerateTextureNumbers gives 0s.
constexpr int kInterfaceTexture = 1;
constexpr int kPaintTexture = 2;
constexpr int kLiteMapTexture = 3;
constexpr int kFirstGeneratedTexture = 100;

// XPLMSetGraphicsState's seven switches in their parameter order: fog, texture units, lighting,
// alpha testing, alpha blending, depth testing, depth writing. All 0 before the first call.
std::array<int, 7> GraphicsState();
// The texture number last bound to a texture unit (0 when none was).
int BoundTexture(int unit);

struct DrawRecord {
    enum Kind { DarkBox, String, Number } kind = DarkBox;
    int left = 0, top = 0, right = 0, bottom = 0;  // the dark box
    int x = 0, y = 0;                              // text and numbers
    std::array<float, 3> colour{};
    std::string text;       // the string; for a number the text it shows
    bool wraps = false;     // a word-wrap width was given
    int wrapWidth = 0;
    int font = 0;
    double value = 0.0;     // numbers
    int digits = 0, decimals = 0, showSign = 0;
};
// What was drawn since the current frame began (before the first frame: since the start).
std::vector<DrawRecord> DrawList();
void ClearDrawList();

// Fixed metrics per font: character width and height in pixels, and whether it has digits only.
struct FontMetrics {
    int width, height, digitsOnly;
};
// The metrics of a font id; all 0 for an unknown id.
FontMetrics FontDimensions(int font);

void ResetGraphics();

}  // namespace simhost
