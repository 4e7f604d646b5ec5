// Internal to the substitute host, shared with its control API: the world reference point, texture
// numbers, what was drawn, font metrics.
#pragma once

#include <array>
#include <string>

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

// Fixed metrics per font: character width and height in pixels, and whether it has digits only.
struct FontMetrics {
    int width, height, digitsOnly;
};

}  // namespace simhost
