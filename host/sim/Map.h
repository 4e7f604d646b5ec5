// Internal to the substitute host: the simulator's map (XPLMMap). The user's map exists while it is
// shown (the events verb "map open" builds it, "map close" destroys it with its layers); the
// instructor's map never exists here.
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMMap.h"
#include "WorldRecords.h"

namespace simhost {

// The frame's map stage, inside the window phase before the windows: the map, then every layer's
// callbacks in the simulator's order (prepare-cache where due, then drawing, icons and labels, fill
// layers before markings layers), then the icons and labels they queued.
void DrawMap();

// Opening or closing the user's map: the creation hooks hear an opening; a closing deletes its layers.
// The map's fixed view while open: its centre (the user's aircraft when it opened) and scale.
constexpr float kMapUnitsPerMetre = 0.01f;
// The visible bounds in map units (left, top, right, bottom): the whole screen, the centre at (0, 0).
constexpr float kMapBounds[4] = {-512.0f, 384.0f, 512.0f, -384.0f};

namespace sim {
void OpenUserMap();
void CloseUserMap();
bool UserMapOpen();
std::vector<MapIcon> MapIconsDrawn();
std::vector<MapLabel> MapLabelsDrawn();
std::vector<MapCall> MapCalls();  // since the map last opened (at most the last 1000)
int MapLayerCount();
}  // namespace sim

void ForgetPluginMap(XPLMPluginID plugin);
void ResetMap();

// What the SDK functions do, for the calling plugin.
XPLMMapLayerID CreateMapLayer(const XPLMCreateMapLayer_t* params);
int DestroyMapLayer(XPLMMapLayerID layer);
void RegisterMapCreationHook(XPLMMapCreatedCallback_f callback, void* refcon);
int MapExists(const char* map);
void DrawMapIconFromSheet(XPLMMapLayerID layer, const char* sheet, int s, int t, int ds, int dt, float mapX,
                          float mapY, XPLMMapOrientation orientation, float rotation, float width);
void DrawMapLabel(XPLMMapLayerID layer, const char* text, float mapX, float mapY, XPLMMapOrientation orientation,
                  float rotation);
void MapProject(XPLMMapProjectionID projection, double latitude, double longitude, float* outX, float* outY);
void MapUnproject(XPLMMapProjectionID projection, float mapX, float mapY, double* outLatitude, double* outLongitude);
float MapScaleMeter(XPLMMapProjectionID projection, float mapX, float mapY);
float MapNorthHeading(XPLMMapProjectionID projection, float mapX, float mapY);

// Painting (MapPainting.cpp): the map's ground, a queued icon from its sheet, a label; nothing without
// the picture context. Screen position of a map point: the centre of the screen is (0, 0).
void PaintMapGround();
void UseMapProjection();
void PaintMapIcon(const MapIcon& icon);
void PaintMapLabel(const MapLabel& label);
void ForgetMapSheets();

}  // namespace simhost
