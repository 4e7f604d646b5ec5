// The callbacks of today's world over the one call path. Hooks, completions, loads and enumerators are
// found by their row's token; a map layer's five kinds by the layer row's token in their own family.
#include "WorldTrampolines.h"

#include "CallPath.h"

namespace {

const auto kMapCreated = SC_Kind(SC_MapCreatedFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method MapCreatedCallback\n", SC_CostKind::Map, "map creation hook"});
const auto kMapWillBeDeleted = SC_Kind(SC_MapWillBeDeletedFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method MapWillBeDeletedCallback\n", SC_CostKind::Map,
                       "map layer will-be-deleted callback"});
const auto kMapPrepCache = SC_Kind(SC_MapPrepCacheFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method MapPrepareCacheCallback\n", SC_CostKind::Map,
                       "map layer prepare-cache callback"});
const auto kMapDraw = SC_Kind(SC_MapDrawFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method MapDrawingCallback\n", SC_CostKind::Map, "map drawing callback"});
const auto kMapIcon = SC_Kind(SC_MapIconFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method MapIconCallback\n", SC_CostKind::Map, "map icon callback"});
const auto kMapLabel = SC_Kind(SC_MapLabelFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method MapLabelCallback\n", SC_CostKind::Map, "map label callback"});
const auto kSoundComplete = SC_Kind(SC_SoundFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method SoundCompleteCallback\n", SC_CostKind::Sound,
                       "sound completion callback"});
const auto kObjectLoaded = SC_Kind(SC_ObjectLoadedFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method ObjectLoadedCallback\n", SC_CostKind::Object,
                       "object loaded callback"});
const auto kLibraryEnumerator = SC_Kind(SC_LibraryEnumeratorFamily,
    SC_KindValues<int>{0, 0, 0, "Cannot find method LibraryEnumeratorCallback\n", SC_CostKind::Object,
                       "library enumerator"});

// A row whose callable the script left out (None) is there for what it owns, not to be called: the
// call answers as if no row held the key.
const SC_CallRecord* Callable(const SC_CallRecord& record, int* answer, int notFound) {
    if (record.owner && !record.callable) {
        *answer = notFound;
        return nullptr;
    }
    return &record;
}

// The token's row, when the script left a callable in it.
template <class Kind>
auto ByToken(const Kind& kind, const void* token) {
    return [&kind, token](int* answer) SC_ALWAYS_INLINE {
        return Callable(SCTestTable->TokenCall(kind.family, token), answer, kind.values.notFound);
    };
}

// A map layer's row of the kind, keyed by the layer row's token.
template <class Kind>
auto ByLayer(const Kind& kind, const void* layerToken) {
    return [&kind, layerToken](int* answer) SC_ALWAYS_INLINE {
        return Callable(SCTestTable->FindCallRecord(kind.family, layerToken), answer, kind.values.notFound);
    };
}

PyObject* BoxBounds(const float* bounds) {
    if (!bounds) return SC_Boxed(Py_None);
    return Py_BuildValue("(ffff)", bounds[0], bounds[1], bounds[2], bounds[3]);
}

// The script owning the row the key leads to in the family, or null.
PyObject* OwnerOf(const SC_RowFamily<_WorldRow>& family, const void* key) {
    return SCTestTable ? SCTestTable->LookupRow(family, key) : nullptr;
}

// Once the host is done with a one-shot row (a sound ended, an object arrived), the row goes.
void DropRow(const SC_RowFamily<_WorldRow>& family, const void* key) {
    SC_EnterVoid([&] {
        if (PyObject* owner = OwnerOf(family, key)) SCTestTable->RemoveRowWithKey(family, owner, key);
    });
}

void CallMapDrawing(const SC_TokenKind<_WorldRow, int>& kind, XPLMMapLayerID layer, const float* bounds,
                    float zoomRatio, float unitsPerUi, XPLMMapStyle style, XPLMMapProjectionID projection,
                    void* refcon) {
    SC_CallScript(
        kind.values, ByLayer(kind, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_HandleToPython(layer);
            args[1] = BoxBounds(bounds);
            args[2] = SC_BoxFloat(zoomRatio);
            args[3] = SC_BoxFloat(unitsPerUi);
            args[4] = SC_BoxInt(style);
            args[5] = SC_HandleToPython(projection);
            args[6] = SC_BoxRowRefCon(target);
            return size_t{7};
        },
        SC_IgnoreResult());
}

}  // namespace

void SC_MapCreatedCallback(const char* mapIdentifier, void* refcon) {
    SC_CallScript(
        kMapCreated.values, ByToken(kMapCreated, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_TextToPython(mapIdentifier);
            args[1] = SC_BoxRowRefCon(target);
            return size_t{2};
        },
        SC_IgnoreResult());
}

// The layer is gone for the host: its rows go, whoever deleted it (the script, the map closing, a stop).
void SC_MapWillBeDeletedCallback(XPLMMapLayerID layer, void* refcon) {
    SC_CallScript(
        kMapWillBeDeleted.values, ByLayer(kMapWillBeDeleted, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_HandleToPython(layer);
            args[1] = SC_BoxRowRefCon(target);
            return size_t{2};
        },
        SC_IgnoreResult());
    SC_EnterVoid([&] {
        PyObject* owner = OwnerOf(SC_MapLayerFamily, refcon);
        if (!owner) return;
        for (const auto* family : {&SC_MapWillBeDeletedFamily, &SC_MapPrepCacheFamily, &SC_MapDrawFamily,
                                   &SC_MapIconFamily, &SC_MapLabelFamily, &SC_MapLayerFamily})
            SCTestTable->RemoveRowWithKey(*family, owner, refcon);
    });
}

void SC_MapPrepCacheCallback(XPLMMapLayerID layer, const float* bounds, XPLMMapProjectionID projection, void* refcon) {
    SC_CallScript(
        kMapPrepCache.values, ByLayer(kMapPrepCache, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_HandleToPython(layer);
            args[1] = BoxBounds(bounds);
            args[2] = SC_HandleToPython(projection);
            args[3] = SC_BoxRowRefCon(target);
            return size_t{4};
        },
        SC_IgnoreResult());
}

void SC_MapDrawCallback(XPLMMapLayerID layer, const float* bounds, float zoomRatio, float unitsPerUi,
                        XPLMMapStyle style, XPLMMapProjectionID projection, void* refcon) {
    CallMapDrawing(kMapDraw, layer, bounds, zoomRatio, unitsPerUi, style, projection, refcon);
}
void SC_MapIconCallback(XPLMMapLayerID layer, const float* bounds, float zoomRatio, float unitsPerUi,
                        XPLMMapStyle style, XPLMMapProjectionID projection, void* refcon) {
    CallMapDrawing(kMapIcon, layer, bounds, zoomRatio, unitsPerUi, style, projection, refcon);
}
void SC_MapLabelCallback(XPLMMapLayerID layer, const float* bounds, float zoomRatio, float unitsPerUi,
                         XPLMMapStyle style, XPLMMapProjectionID projection, void* refcon) {
    CallMapDrawing(kMapLabel, layer, bounds, zoomRatio, unitsPerUi, style, projection, refcon);
}

void SC_SoundCompleteCallback(void* refcon, FMOD_RESULT status) {
    const int code = SC_FmodCode(status);
    SC_CallScript(
        kSoundComplete.values, ByToken(kSoundComplete, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(code);
            args[1] = SC_BoxRowRefCon(target);
            return size_t{2};
        },
        SC_IgnoreResult());
    DropRow(SC_SoundFamily, refcon);
}

// The object is the script's before its callable sees it (it may unload it there); an object that
// arrives after its script stopped is given back to the host at once.
void SC_ObjectLoadedCallback(XPLMObjectRef object, void* refcon) {
    SC_EnterVoid([&] {
        PyObject* owner = OwnerOf(SC_ObjectLoadedFamily, refcon);
        if (!object) return;
        if (!owner) {
            XPLMUnloadObject(object);
            return;
        }
        _WorldRow row = SC_MakeWorldRow(nullptr, 0, object);
        row.handle = object;
        SCTestTable->SetRow(SC_ObjectFamily, owner, std::move(row), [](const _WorldRow&, const _WorldRow&) { return false; });
    });
    SC_CallScript(
        kObjectLoaded.values, ByToken(kObjectLoaded, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_HandleToPython(object);
            args[1] = SC_BoxRowRefCon(target);
            return size_t{2};
        },
        SC_IgnoreResult());
    DropRow(SC_ObjectLoadedFamily, refcon);
}

void SC_LibraryEnumeratorCallback(const char* filePath, void* refcon) {
    SC_CallScript(
        kLibraryEnumerator.values, ByToken(kLibraryEnumerator, refcon),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_TextToPython(filePath);
            args[1] = SC_BoxRowRefCon(target);
            return size_t{2};
        },
        SC_IgnoreResult());
}
