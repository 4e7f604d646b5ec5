// Control API of the substitute host's map (XPLMMap).
//
// The user's map (XPLM_MAP_USER_INTERFACE) exists while it is open: "map open" builds it, centred on the
// user's aircraft, calls every creation hook, and shows it over the whole screen in each frame's window
// phase (under the plugins' windows); "map close" deletes its layers (their will-be-deleted callbacks
// run) and the map. The instructor's map (XPLM_MAP_IOS) never exists. Each frame the map is shown its
// layers are called in this order: prepare-cache (once per layer, before its first drawing: the map's
// bounds never change while it is open), then every drawing callback, then every icon callback, then
// every label callback, fill layers before markings layers, each kind in the order made. Map units: the
// screen's pixels with (0, 0) at its centre (bounds -512, 384, 512, -384); one map unit is 100 m; north
// is up everywhere (XPLMMapGetNorthHeading 0, XPLMMapScaleMeter 0.01 everywhere; the projection is an
// equirectangular one around the map's centre, so project and unproject round-trip). Icons are cells of
// a PNG sheet (a path relative to the root), centred on their point, turned clockwise; labels start at
// their point and are in the screen text. Drawing, projecting or asking the scale outside the right
// callback, or with another projection than the one the callback got, is a plugin error and draws
// nothing (projections answer 0).
#pragma once

#include <vector>

#include "WorldRecords.h"

namespace simhost {

void OpenUserMap();
void CloseUserMap();
bool UserMapOpen();
// What the last frame's layers queued.
std::vector<MapIcon> MapIconsDrawn();
std::vector<MapLabel> MapLabelsDrawn();
// The callbacks made since the map last opened, in order (the last 1000).
std::vector<MapCall> MapCalls();
int MapLayerCount();

}  // namespace simhost
