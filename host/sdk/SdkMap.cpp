// XPLMMap: thin entries over the world's map (sim/Map.cpp).
#include "HostSdk.h"
#include "Map.h"
#include "XPLMMap.h"

// Hands the map calls to simhost after HOST_ENTRY, with no state or checks of its own. Two kinds
// of handle run through the entries: the layer ID that XPLMCreateMapLayer returns goes into the
// destroy and draw calls, and a projection ID goes into the conversion calls. None of these
// entries returns a projection.
HOST_SDK_API XPLMMapLayerID XPLMCreateMapLayer(XPLMCreateMapLayer_t* inParams) {
    HOST_ENTRY();
    return simhost::CreateMapLayer(inParams);
}

HOST_SDK_API int XPLMDestroyMapLayer(XPLMMapLayerID inLayer) { HOST_ENTRY(); return simhost::DestroyMapLayer(inLayer); }

// refcon is handed on untouched beside the callback, so the plugin keeps alive whatever it points
// at.
HOST_SDK_API void XPLMRegisterMapCreationHook(XPLMMapCreatedCallback_f callback, void* refcon) {
    HOST_ENTRY();
    simhost::RegisterMapCreationHook(callback, refcon);
}

HOST_SDK_API int XPLMMapExists(const char* mapIdentifier) { HOST_ENTRY(); return simhost::MapExists(mapIdentifier); }

HOST_SDK_API void XPLMDrawMapIconFromSheet(XPLMMapLayerID layer, const char* inPngPath, int s, int t, int ds, int dt,
                                           float mapX, float mapY, XPLMMapOrientation orientation,
                                           float rotationDegrees, float mapWidth) {
    HOST_ENTRY();
    simhost::DrawMapIconFromSheet(layer, inPngPath, s, t, ds, dt, mapX, mapY, orientation, rotationDegrees, mapWidth);
}

HOST_SDK_API void XPLMDrawMapLabel(XPLMMapLayerID layer, const char* inText, float mapX, float mapY,
                                   XPLMMapOrientation orientation, float rotationDegrees) {
    HOST_ENTRY();
    simhost::DrawMapLabel(layer, inText, mapX, mapY, orientation, rotationDegrees);
}

// Double coordinates go in and float map coordinates come out. XPLMMapUnproject goes the other
// way, so a round trip is limited by float precision.
HOST_SDK_API void XPLMMapProject(XPLMMapProjectionID projection, double latitude, double longitude, float* outX,
                                 float* outY) {
    HOST_ENTRY();
    simhost::MapProject(projection, latitude, longitude, outX, outY);
}

HOST_SDK_API void XPLMMapUnproject(XPLMMapProjectionID projection, float mapX, float mapY, double* outLatitude,
                                   double* outLongitude) {
    HOST_ENTRY();
    simhost::MapUnproject(projection, mapX, mapY, outLatitude, outLongitude);
}

HOST_SDK_API float XPLMMapScaleMeter(XPLMMapProjectionID projection, float mapX, float mapY) {
    HOST_ENTRY();
    return simhost::MapScaleMeter(projection, mapX, mapY);
}

HOST_SDK_API float XPLMMapGetNorthHeading(XPLMMapProjectionID projection, float mapX, float mapY) {
    HOST_ENTRY();
    return simhost::MapNorthHeading(projection, mapX, mapY);
}
