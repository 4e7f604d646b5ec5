// Our own declarations of the host SDK's map: layers a plugin adds to the simulator's maps, drawn in
// three stages each frame (drawing, then icons, then labels), with the map's projection.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

#if defined(XPLM300)
typedef void* XPLMMapLayerID;
typedef void* XPLMMapProjectionID;

typedef int XPLMMapStyle;
enum { xplm_MapStyle_VFR_Sectional = 0, xplm_MapStyle_IFR_LowEnroute = 1, xplm_MapStyle_IFR_HighEnroute = 2 };

// Fill layers (areas) lie under markings layers (features).
typedef int XPLMMapLayerType;
enum { xplm_MapLayer_Fill = 0, xplm_MapLayer_Markings = 1 };

// What an icon's or a label's rotation is measured from: the map's north, or up on the screen.
typedef int XPLMMapOrientation;
enum { xplm_MapOrientation_Map = 0, xplm_MapOrientation_UI = 1 };

// The two maps of the simulator.
#define XPLM_MAP_USER_INTERFACE "XPLM_MAP_USER_INTERFACE"
#define XPLM_MAP_IOS "XPLM_MAP_IOS"

// Bounds are four floats in map units: left, top, right, bottom. The projection is valid during the call.
typedef void (*XPLMMapDrawingCallback_f)(XPLMMapLayerID inLayer, const float* inMapBoundsLeftTopRightBottom,
                                         float zoomRatio, float mapUnitsPerUserInterfaceUnit, XPLMMapStyle mapStyle,
                                         XPLMMapProjectionID projection, void* inRefcon);
typedef void (*XPLMMapIconDrawingCallback_f)(XPLMMapLayerID inLayer, const float* inMapBoundsLeftTopRightBottom,
                                             float zoomRatio, float mapUnitsPerUserInterfaceUnit,
                                             XPLMMapStyle mapStyle, XPLMMapProjectionID projection,
                                             void* inRefcon);
typedef void (*XPLMMapLabelDrawingCallback_f)(XPLMMapLayerID inLayer, const float* inMapBoundsLeftTopRightBottom,
                                              float zoomRatio, float mapUnitsPerUserInterfaceUnit,
                                              XPLMMapStyle mapStyle, XPLMMapProjectionID projection,
                                              void* inRefcon);
// Called when the map's total bounds change; later drawing bounds lie inside them.
typedef void (*XPLMMapPrepareCacheCallback_f)(XPLMMapLayerID inLayer, const float* inTotalMapBoundsLeftTopRightBottom,
                                              XPLMMapProjectionID projection, void* inRefcon);
typedef void (*XPLMMapWillBeDeletedCallback_f)(XPLMMapLayerID inLayer, void* inRefcon);
typedef void (*XPLMMapCreatedCallback_f)(const char* mapIdentifier, void* refcon);

// structSize is sizeof(XPLMCreateMapLayer_t); every callback may be null.
typedef struct {
    int structSize;
    const char* mapToCreateLayerIn;
    XPLMMapLayerType layerType;
    XPLMMapWillBeDeletedCallback_f willBeDeletedCallback;
    XPLMMapPrepareCacheCallback_f prepCacheCallback;
    XPLMMapDrawingCallback_f drawCallback;
    XPLMMapIconDrawingCallback_f iconCallback;
    XPLMMapLabelDrawingCallback_f labelCallback;
    int showUiToggle;
    const char* layerName;
    void* refcon;
} XPLMCreateMapLayer_t;

// Null when the map does not exist (XPLMMapExists).
XPLM_API XPLMMapLayerID XPLMCreateMapLayer(XPLMCreateMapLayer_t* inParams);
// 1 when a layer was deleted.
XPLM_API int XPLMDestroyMapLayer(XPLMMapLayerID inLayer);
// Called for each map built from now on (not for those that exist already).
XPLM_API void XPLMRegisterMapCreationHook(XPLMMapCreatedCallback_f callback, void* refcon);
XPLM_API int XPLMMapExists(const char* mapIdentifier);

// Only inside the layer's icon callback: cell (s, t) of a PNG cut into ds x dt cells, mapWidth wide.
XPLM_API void XPLMDrawMapIconFromSheet(XPLMMapLayerID layer, const char* inPngPath, int s, int t, int ds, int dt,
                                       float mapX, float mapY, XPLMMapOrientation orientation,
                                       float rotationDegrees, float mapWidth);
// Only inside the layer's label callback.
XPLM_API void XPLMDrawMapLabel(XPLMMapLayerID layer, const char* inText, float mapX, float mapY,
                               XPLMMapOrientation orientation, float rotationDegrees);

// Only inside a layer's callbacks, with the projection they were given.
XPLM_API void XPLMMapProject(XPLMMapProjectionID projection, double latitude, double longitude, float* outX,
                             float* outY);
XPLM_API void XPLMMapUnproject(XPLMMapProjectionID projection, float mapX, float mapY, double* outLatitude,
                               double* outLongitude);
// Map units per metre at the point.
XPLM_API float XPLMMapScaleMeter(XPLMMapProjectionID projection, float mapX, float mapY);
// Degrees clockwise from the map's up to true north at the point.
XPLM_API float XPLMMapGetNorthHeading(XPLMMapProjectionID projection, float mapX, float mapY);
#endif

XPLM_END_DECLS
