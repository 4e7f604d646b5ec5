// The control API of SimHostGraphics.h, over the simulated world.
#include "SimHostGraphics.h"

#include "GraphicsState.h"

namespace simhost {

std::array<int, 7> GraphicsState() { return sim::GraphicsState(); }
int BoundTexture(int unit) { return sim::BoundTexture(unit); }
std::vector<DrawRecord> DrawList() { return sim::DrawList(); }
void ClearDrawList() { sim::ClearDrawList(); }
FontMetrics FontDimensions(int font) { return sim::FontDimensions(font); }
void ResetGraphics() { sim::ResetGraphics(); }

}  // namespace simhost
