// Internal to the substitute host, shared with its control API: a picture of the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace simhost {

// An RGB picture, 8 bits a channel, rows stored from the top row down (as PNG holds them).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    struct Rgb {
        int r = 0, g = 0, b = 0;
        bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
        bool operator!=(const Rgb& o) const { return !(*this == o); }
    };
    // The pixel at (x, y) in screen coordinates (y upward, (0, 0) the bottom-left pixel); black outside.
    Rgb At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

}  // namespace simhost
