// Internal to the substitute host: the graphics state plugins set and what they drew.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "GraphicsRecords.h"

namespace simhost {

struct GraphicsRecord {
    std::array<int, 7> state{};
    std::map<int, int> bound;  // texture unit -> texture number
    int nextTexture = kFirstGeneratedTexture;
    std::vector<DrawRecord> drawn;
};

GraphicsRecord& HostGraphics();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::array<int, 7> GraphicsState();
int BoundTexture(int unit);
std::vector<DrawRecord> DrawList();
void ClearDrawList();
FontMetrics FontDimensions(int font);
void ResetGraphics();
}  // namespace sim

}  // namespace simhost
