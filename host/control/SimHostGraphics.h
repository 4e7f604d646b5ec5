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
#include "GraphicsRecords.h"

namespace simhost {

// XPLMSetGraphicsState's seven switches in their parameter order: fog, texture units, lighting,
// alpha testing, alpha blending, depth testing, depth writing. All 0 before the first call.
std::array<int, 7> GraphicsState();
// The texture number last bound to a texture unit (0 when none was).
int BoundTexture(int unit);

// What was drawn since the current frame began (before the first frame: since the start).
std::vector<DrawRecord> DrawList();
void ClearDrawList();

// The metrics of a font id; all 0 for an unknown id.
FontMetrics FontDimensions(int font);

void ResetGraphics();

}  // namespace simhost
