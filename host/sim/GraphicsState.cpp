// The graphics state plugins set and what they drew, as the host records it; the metrics of its fonts.
#include "GraphicsState.h"

namespace simhost {
namespace {

// Width and height in pixels and digits-only, by font id.
const FontMetrics kFonts[] = {
    {6, 10, 0},  // Basic
    {6, 12, 0},  // Menus
    {8, 14, 0},  // Metal
    {7, 12, 1},  // Led
    {10, 12, 1}, // LedWide
    {6, 10, 0},  // PanelHUD
    {6, 10, 0},  // PanelEFIS
    {7, 11, 0},  // PanelGPS
    {8, 14, 1},  // RadiosGA
    {8, 14, 1},  // RadiosBC
    {8, 14, 1},  // RadiosHM
    {6, 14, 1},  // RadiosGANarrow
    {6, 14, 1},  // RadiosBCNarrow
    {6, 14, 1},  // RadiosHMNarrow
    {7, 12, 1},  // Timer
    {8, 12, 1},  // FullRound
    {6, 10, 1},  // SmallRound
    {6, 12, 0},  // Menus_Localized
    {6, 10, 0},  // Proportional: the host's one font has fixed widths
};

}  // namespace

GraphicsRecord& HostGraphics() {
    static GraphicsRecord state;
    return state;
}

std::array<int, 7> sim::GraphicsState() { return HostGraphics().state; }

int sim::BoundTexture(int unit) {
    auto it = HostGraphics().bound.find(unit);
    return it == HostGraphics().bound.end() ? 0 : it->second;
}

std::vector<DrawRecord> sim::DrawList() { return HostGraphics().drawn; }

void sim::ClearDrawList() { HostGraphics().drawn.clear(); }

FontMetrics sim::FontDimensions(int font) {
    if (font < 0 || static_cast<std::size_t>(font) >= sizeof(kFonts) / sizeof(kFonts[0])) return {0, 0, 0};
    return kFonts[font];
}

void sim::ResetGraphics() { HostGraphics() = GraphicsRecord(); }

}  // namespace simhost
