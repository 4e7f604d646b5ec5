// The fixed functions registered with the host for the callbacks of today's world: map creation hooks,
// the five callables of a map layer, a sound's completion, an object loaded in the background and a
// library lookup's enumerator. The host's reference value is a row's token (WorldRows.h).
#pragma once

#include <cstring>

#include "XPLMMap.h"
#include "XPLMScenery.h"
#include "XPLMSound.h"

// callable(mapIdentifier, refCon).
void SC_MapCreatedCallback(const char* mapIdentifier, void* refcon);
// callable(layer, refCon); afterwards the layer's rows go (the host deleted it).
void SC_MapWillBeDeletedCallback(XPLMMapLayerID layer, void* refcon);
// callable(layer, (left, top, right, bottom), projection, refCon).
void SC_MapPrepCacheCallback(XPLMMapLayerID layer, const float* bounds, XPLMMapProjectionID projection, void* refcon);
// callable(layer, (left, top, right, bottom), zoomRatio, mapUnitsPerUserInterfaceUnit, mapStyle,
// projection, refCon), for the drawing, icon and label callbacks alike.
void SC_MapDrawCallback(XPLMMapLayerID layer, const float* bounds, float zoomRatio, float unitsPerUi,
                        XPLMMapStyle style, XPLMMapProjectionID projection, void* refcon);
void SC_MapIconCallback(XPLMMapLayerID layer, const float* bounds, float zoomRatio, float unitsPerUi,
                        XPLMMapStyle style, XPLMMapProjectionID projection, void* refcon);
void SC_MapLabelCallback(XPLMMapLayerID layer, const float* bounds, float zoomRatio, float unitsPerUi,
                         XPLMMapStyle style, XPLMMapProjectionID projection, void* refcon);
// FMOD's result as its number (every code is one of the type's values: XPLMSound.h).
inline int SC_FmodCode(FMOD_RESULT result) { return static_cast<int>(result); }

// callable(status, refCon), once; then the sound's row (and the samples it kept) goes.
void SC_SoundCompleteCallback(void* refcon, FMOD_RESULT status);
// callable(object, refCon), once, the object the script's from then on (0 when none was loaded).
void SC_ObjectLoadedCallback(XPLMObjectRef object, void* refcon);
// callable(filePath, refCon), during the lookup.
void SC_LibraryEnumeratorCallback(const char* filePath, void* refcon);
