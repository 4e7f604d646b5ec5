// Internal to the substitute host, shared with its control API: the terrain model's hills and extent.
#pragma once

namespace simhost {

struct Hill {
    double x, z, peak, spread;
};
constexpr double kSeaBed = -60.0;
constexpr Hill kHills[] = {
    {0.0, 0.0, 480.0, 4000.0},
    {9000.0, -7000.0, 1260.0, 3000.0},
    {-15000.0, 12000.0, 310.0, 2000.0},
};
constexpr double kLoadedHalfWidth = 150000.0;
constexpr double kVariationScale = 20.0;

}  // namespace simhost
