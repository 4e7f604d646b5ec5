// The user's map: layers in the order made, called each frame the map is shown in the simulator's
// order, with one projection (an equirectangular one around the map's centre, so that it round-trips and
// its scale and north are the same everywhere).
#include "Map.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "DataStore.h"
#include "Handles.h"
#include "HostLog.h"
#include "PluginErrors.h"
#include "Plugins.h"
#include "ScreenText.h"

namespace simhost {
namespace {

// Keeps the user's map: whether it is open, its centre, its layers and the hooks that hear of an
// opening. Opening fixes the centre and a fresh projection handle, then calls the hooks, which may
// add layers. Each DrawMap runs the layers' callbacks stage by stage; icons and labels asked for
// in their stages are only queued, and are painted once the callbacks are done. The stage and
// layer now running are shared state that the drawing and projection functions check before they
// act. Closing deletes the layers, telling their plugins, while the hooks stay for the next
// opening.
constexpr double kEarthRadius = 6378137.0;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr std::size_t kMaxCalls = 1000;

// Owned through LayerRef by the state's list, while the handle table is given a plain pointer. The
// two must therefore be changed together, as CreateMapLayer and Remove do. A copied LayerRef can
// outlive removal, and alive then tells its holder to leave the layer alone.
struct Layer {
    XPLMMapLayerID handle = nullptr;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
    XPLMCreateMapLayer_t params{};
    std::string name;
    bool cached = false;  // prepare-cache ran for the map's present bounds
    bool alive = true;
};
using LayerRef = std::shared_ptr<Layer>;

// One registration. It lasts until its plugin is forgotten or the map reset, and is called at each
// opening.
struct Hook {
    XPLMMapCreatedCallback_f callback = nullptr;
    void* refcon = nullptr;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
};

// The callback running now, which decides what the drawing and projection functions may do.
enum class Stage { None, Prepare, Draw, Icon, Label };

struct MapState {
    bool open = false;
    double centreLatitude = 0, centreLongitude = 0;
    XPLMMapProjectionID projection = nullptr;  // a new one for each opening
    std::vector<LayerRef> layers;
    HandleTable<Layer> handles;
    std::vector<Hook> hooks;
    // The first list of each pair is the queue being filled in the present frame, the second what
    // the last finished frame painted.
    std::vector<MapIcon> icons, drawnIcons;
    std::vector<MapLabel> labels, drawnLabels;
    std::vector<MapCall> calls;
    Stage stage = Stage::None;
    // The layer whose callback runs, null outside a stage; not owned.
    Layer* running = nullptr;
};

MapState& State() {
    static MapState state;
    return state;
}

void Note(const std::string& layer, const std::string& what) {
    std::vector<MapCall>& calls = State().calls;
    // Drops the oldest entry at the limit, so the log holds the latest 1000 calls.
    if (calls.size() >= kMaxCalls) calls.erase(calls.begin());
    calls.push_back({layer, what});
}

// A missing item counts as 0, so without a position the map centres on latitude 0, longitude 0.
double ItemNumber(const char* name) {
    const DataItem* item = FindItem(name);
    return item != nullptr ? ReadDouble(*item) : 0.0;
}

// Marks the callback running for its length.
class InStage {
public:
    // The old values are saved in the initialisers, before the body overwrites them, and the
    // destructor puts them back instead of clearing them, so that one scope may sit inside
    // another.
    InStage(Stage stage, Layer* layer) : savedStage_(State().stage), savedLayer_(State().running) {
        State().stage = stage;
        State().running = layer;
    }
    ~InStage() {
        State().stage = savedStage_;
        State().running = savedLayer_;
    }

private:
    Stage savedStage_;
    Layer* savedLayer_;
};

// Takes the layer out without telling its plugin. The argument must not be an element of
// state.layers itself, since the erase would change it under the caller; callers pass a copy of
// the reference.
void Remove(const LayerRef& layer) {
    MapState& state = State();
    layer->alive = false;
    state.handles.Remove(layer->handle);
    for (auto it = state.layers.begin(); it != state.layers.end(); ++it)
        if (*it == layer) {
            state.layers.erase(it);
            return;
        }
}

// Tells the layer's plugin, then removes it.
void Delete(const LayerRef& layer) {
    Note(layer->name, "deleted");
    // The callback comes before the removal, so the handle it receives is still known while it
    // runs.
    if (layer->params.willBeDeletedCallback != nullptr) {
        PluginCall call(layer->plugin);
        layer->params.willBeDeletedCallback(layer->handle, layer->params.refcon);
    }
    Remove(layer);
}

bool ValidProjection(XPLMMapProjectionID projection, const char* function) {
    const MapState& state = State();
    // Null is refused in its own right, because the stored projection is also null while the map
    // is closed. Each opening makes a new handle, so one kept from an earlier opening does not
    // match.
    if (state.stage == Stage::None || projection == nullptr || projection != state.projection) {
        ReportPluginError(std::string(function) + ": no valid projection (only inside a map layer's callback, "
                          "with the projection it was given)");
        return false;
    }
    return true;
}

// The layer whose callback of that stage is running, or an error.
Layer* Drawing(XPLMMapLayerID handle, Stage stage, const char* function, const char* where) {
    MapState& state = State();
    Layer* layer = state.handles.Find(handle);
    if (layer == nullptr) {
        ReportPluginError(std::string(function) + ": the handle is no map layer");
        return nullptr;
    }
    // Both must match: a layer may not draw for another one, nor queue a label from its icon
    // callback.
    if (state.stage != stage || state.running != layer) {
        ReportPluginError(std::string(function) + ": only inside the layer's own " + where + " callback");
        return nullptr;
    }
    return layer;
}

template <class Fn>
void ForEachLayerInOrder(Fn&& fn) {
    // Fill layers under markings layers, each kind in the order made; a callback may delete layers.
    const std::vector<LayerRef> snapshot = State().layers;
    // Layers made in the order markings A, fill B, markings C are visited as B, A, C. The copied
    // list keeps each layer's memory until the pass ends, even if its own callback destroys it; a
    // layer made during the pass is not in the copy.
    for (int type : {xplm_MapLayer_Fill, xplm_MapLayer_Markings})
        for (const LayerRef& layer : snapshot)
            if (layer->alive && layer->params.layerType == type) fn(layer);
}

}  // namespace

void DrawMap() {
    MapState& state = State();
    // Cleared before the test for an open map, so that a closed one reports nothing drawn.
    state.drawnIcons.clear();
    state.drawnLabels.clear();
    if (!state.open) return;
    PaintMapGround();
    const float* bounds = kMapBounds;
    const float zoom = 1.0f, unitsPerUi = 1.0f;
    const XPLMMapStyle style = xplm_MapStyle_VFR_Sectional;
    // The bounds never change while the map is open: a layer prepares its cache once, before its first draw.
    ForEachLayerInOrder([&](const LayerRef& layer) {
        if (layer->cached) return;
        // Marked before the callback is looked at, so a layer without one is not considered again
        // each frame.
        layer->cached = true;
        if (layer->params.prepCacheCallback == nullptr) return;
        Note(layer->name, "prepare");
        InStage in(Stage::Prepare, layer.get());
        PluginCall call(layer->plugin);
        layer->params.prepCacheCallback(layer->handle, bounds, state.projection, layer->params.refcon);
    });
    ForEachLayerInOrder([&](const LayerRef& layer) {
        if (layer->params.drawCallback == nullptr || !layer->alive) return;
        Note(layer->name, "draw");
        // Called again for every layer, so that a draw callback does not depend on what the one
        // before it left set.
        UseMapProjection();
        InStage in(Stage::Draw, layer.get());
        PluginCall call(layer->plugin);
        layer->params.drawCallback(layer->handle, bounds, zoom, unitsPerUi, style, state.projection,
                                   layer->params.refcon);
    });
    // The icon callbacks fill this through DrawMapIconFromSheet, so it has to be empty before the
    // first of them runs.
    state.icons.clear();
    ForEachLayerInOrder([&](const LayerRef& layer) {
        if (layer->params.iconCallback == nullptr || !layer->alive) return;
        Note(layer->name, "icon");
        InStage in(Stage::Icon, layer.get());
        PluginCall call(layer->plugin);
        layer->params.iconCallback(layer->handle, bounds, zoom, unitsPerUi, style, state.projection,
                                   layer->params.refcon);
    });
    state.labels.clear();
    ForEachLayerInOrder([&](const LayerRef& layer) {
        if (layer->params.labelCallback == nullptr || !layer->alive) return;
        Note(layer->name, "label");
        InStage in(Stage::Label, layer.get());
        PluginCall call(layer->plugin);
        layer->params.labelCallback(layer->handle, bounds, zoom, unitsPerUi, style, state.projection,
                                    layer->params.refcon);
    });
    // Every icon lies under every label.
    for (const MapIcon& icon : state.icons) PaintMapIcon(icon);
    for (const MapLabel& label : state.labels) {
        PaintMapLabel(label);
        // Map coordinates count from the centre, these from the left and bottom bounds: a label at
        // (0, 0) is noted at (512, 384).
        NoteScreenText(static_cast<int>(std::lround(label.mapX - kMapBounds[0])),
                       static_cast<int>(std::lround(label.mapY - kMapBounds[3])), label.text);
    }
    // Becomes the record that MapIconsDrawn and MapLabelsDrawn hand out. A vector that was moved
    // from has no promised content, hence the clearing afterwards.
    state.drawnIcons = std::move(state.icons);
    state.drawnLabels = std::move(state.labels);
    state.icons.clear();
    state.labels.clear();
}

// Does nothing when the map is already open, so the centre stays where the aircraft was at the
// opening, and the hooks are not called twice.
void sim::OpenUserMap() {
    MapState& state = State();
    if (state.open) return;
    // Set before the hooks run: CreateMapLayer refuses a layer while MapExists says no, and the
    // hooks are the natural place to make layers.
    state.open = true;
    state.calls.clear();
    state.centreLatitude = ItemNumber("sim/flightmodel/position/latitude");
    state.centreLongitude = ItemNumber("sim/flightmodel/position/longitude");
    state.projection = NewHandle();
    sim::HostLog("Map: " XPLM_MAP_USER_INTERFACE " opened");
    // Hooks made by a hook are not called for this opening.
    const std::vector<Hook> hooks = state.hooks;
    // Runs over a copy, since a hook that registers another would add to the list being walked.
    for (const Hook& hook : hooks) {
        Note("", "created " XPLM_MAP_USER_INTERFACE);
        PluginCall call(hook.plugin);
        hook.callback(XPLM_MAP_USER_INTERFACE, hook.refcon);
    }
}

void sim::CloseUserMap() {
    MapState& state = State();
    if (!state.open) return;
    // Delete takes layers out of the state's list, so the walk needs a copy. The alive test skips
    // a layer that an earlier layer's callback has already destroyed.
    const std::vector<LayerRef> layers = state.layers;
    for (const LayerRef& layer : layers)
        if (layer->alive) Delete(layer);
    // Comes after the deletions, so the map still exists for the callbacks that announce them.
    state.open = false;
    state.projection = nullptr;
    state.drawnIcons.clear();
    state.drawnLabels.clear();
    sim::HostLog("Map: " XPLM_MAP_USER_INTERFACE " closed");
}

bool sim::UserMapOpen() { return State().open; }

// These return copies. The icons and labels are those of the last finished frame, and both lists
// are empty once the map is closed.
std::vector<MapIcon> sim::MapIconsDrawn() { return State().drawnIcons; }
std::vector<MapLabel> sim::MapLabelsDrawn() { return State().drawnLabels; }
std::vector<MapCall> sim::MapCalls() { return State().calls; }
int sim::MapLayerCount() { return static_cast<int>(State().layers.size()); }

// Uses Remove and not Delete, so no callback is made into the plugin that is going. Its hooks go
// as well, or the next opening would call them.
void ForgetPluginMap(XPLMPluginID plugin) {
    MapState& state = State();
    const std::vector<LayerRef> layers = state.layers;
    for (const LayerRef& layer : layers)
        if (layer->plugin == plugin) Remove(layer);
    for (auto it = state.hooks.begin(); it != state.hooks.end();) it = it->plugin == plugin ? state.hooks.erase(it) : it + 1;
}

void ResetMap() {
    MapState& state = State();
    // The new state drops the list's references, but a copy held by a pass in progress may keep
    // layers; the mark makes that pass skip them. No plugin is told, and the hooks are lost too.
    for (const LayerRef& layer : state.layers) layer->alive = false;
    state = MapState();
    ForgetMapSheets();
}

// ---- what the SDK functions do (host/sdk/SdkMap.cpp holds their entries) -----------------------

XPLMMapLayerID CreateMapLayer(const XPLMCreateMapLayer_t* params) {
    if (params == nullptr) {
        ReportPluginError("XPLMCreateMapLayer: no parameters given");
        return nullptr;
    }
    // The size has to match exactly before the rest is read, because the whole structure is copied
    // further down.
    if (params->structSize != static_cast<int>(sizeof(XPLMCreateMapLayer_t))) {
        ReportPluginError("XPLMCreateMapLayer: structSize " + std::to_string(params->structSize) + " is not " +
                          std::to_string(sizeof(XPLMCreateMapLayer_t)));
        return nullptr;
    }
    if (params->layerType != xplm_MapLayer_Fill && params->layerType != xplm_MapLayer_Markings) {
        ReportPluginError("XPLMCreateMapLayer: layerType " + std::to_string(params->layerType) + " is no layer type");
        return nullptr;
    }
    // A map that does not exist (now) takes no layer: that is the simulator's answer, not an error.
    if (!MapExists(params->mapToCreateLayerIn)) return nullptr;
    MapState& state = State();
    auto layer = std::make_shared<Layer>();
    layer->plugin = CurrentPlugin();
    layer->params = *params;
    layer->name = params->layerName != nullptr ? params->layerName : "";
    // Both texts belong to the caller and may be gone after this call, so the stored copy must not
    // keep pointing at them.
    layer->params.layerName = nullptr;  // the name is kept as a copy
    layer->params.mapToCreateLayerIn = nullptr;
    layer->handle = state.handles.Add(layer.get());
    state.layers.push_back(layer);
    return layer->handle;
}

// Answers 1 when the layer was deleted, and 0 for an unknown handle or a layer of another plugin,
// without reporting an error.
int DestroyMapLayer(XPLMMapLayerID handle) {
    MapState& state = State();
    Layer* found = state.handles.Find(handle);
    if (found == nullptr || found->plugin != CurrentPlugin()) return 0;
    for (const LayerRef& layer : state.layers)
        if (layer.get() == found) {
            // Holds the layer while Delete erases its element from the list being walked. The loop
            // cannot go on after that, hence the return straight away.
            const LayerRef keep = layer;
            Delete(keep);
            return 1;
        }
    return 0;
}

// The same callback given twice is called twice. A hook registered while the map is open first
// hears of the next opening.
void RegisterMapCreationHook(XPLMMapCreatedCallback_f callback, void* refcon) {
    if (callback == nullptr) {
        ReportPluginError("XPLMRegisterMapCreationHook: no callback given");
        return;
    }
    State().hooks.push_back({callback, refcon, CurrentPlugin()});
}

// Only the user's map can exist, and only while open; null or any other name gives 0.
int MapExists(const char* map) {
    return map != nullptr && std::strcmp(map, XPLM_MAP_USER_INTERFACE) == 0 && State().open ? 1 : 0;
}

// Queues the icon and copies the sheet's name, so the caller's text is not needed when DrawMap
// paints it later.
void DrawMapIconFromSheet(XPLMMapLayerID handle, const char* sheet, int s, int t, int ds, int dt, float mapX,
                          float mapY, XPLMMapOrientation orientation, float rotation, float width) {
    if (Drawing(handle, Stage::Icon, "XPLMDrawMapIconFromSheet", "icon") == nullptr) return;
    // The sheet is a grid of ds by dt cells counted from 0: with ds 4, s may be 0 to 3. The test
    // for positive counts also rules out an empty grid.
    if (sheet == nullptr || sheet[0] == '\0' || ds <= 0 || dt <= 0 || s < 0 || t < 0 || s >= ds || t >= dt) {
        ReportPluginError("XPLMDrawMapIconFromSheet: no sheet, or cell (" + std::to_string(s) + ", " +
                          std::to_string(t) + ") is not one of " + std::to_string(ds) + " x " + std::to_string(dt));
        return;
    }
    MapIcon icon;
    icon.sheet = sheet;
    icon.s = s, icon.t = t, icon.ds = ds, icon.dt = dt;
    icon.mapX = mapX, icon.mapY = mapY, icon.orientation = orientation, icon.rotation = rotation, icon.width = width;
    icon.plugin = CurrentPlugin();
    State().icons.push_back(icon);
}

// Works as for icons, but only in the label stage, and with a copy of the text. An empty text is
// accepted; only null is an error.
void DrawMapLabel(XPLMMapLayerID handle, const char* text, float mapX, float mapY, XPLMMapOrientation orientation,
                  float rotation) {
    if (Drawing(handle, Stage::Label, "XPLMDrawMapLabel", "label") == nullptr) return;
    if (text == nullptr) {
        ReportPluginError("XPLMDrawMapLabel: no text given");
        return;
    }
    MapLabel label;
    label.text = text;
    label.mapX = mapX, label.mapY = mapY, label.orientation = orientation, label.rotation = rotation;
    label.plugin = CurrentPlugin();
    State().labels.push_back(label);
}

// The distance east is scaled by the cosine of the centre's latitude, not the point's, which keeps
// the scale the same everywhere. With the centre at latitude 60, a point 0.1 degrees north lies
// about 11132 m away, so y is 111.3; 0.1 degrees east is half that, so x is 55.7. Without a valid
// projection both results are 0, and either pointer may be null.
void MapProject(XPLMMapProjectionID projection, double latitude, double longitude, float* outX, float* outY) {
    float x = 0, y = 0;
    if (ValidProjection(projection, "XPLMMapProject")) {
        const MapState& state = State();
        const double metresEast =
            kEarthRadius * (longitude - state.centreLongitude) * kRadiansPerDegree * std::cos(state.centreLatitude * kRadiansPerDegree);
        const double metresNorth = kEarthRadius * (latitude - state.centreLatitude) * kRadiansPerDegree;
        x = static_cast<float>(metresEast * kMapUnitsPerMetre);
        y = static_cast<float>(metresNorth * kMapUnitsPerMetre);
    }
    if (outX != nullptr) *outX = x;
    if (outY != nullptr) *outY = y;
}

// Undoes MapProject step by step: map units to metres, then metres to degrees, with the same
// cosine of the centre's latitude. A y of 111.3 is 11130 m, or about 0.1 degrees north of the
// centre. The two must be changed together, or points no longer come back where they began.
void MapUnproject(XPLMMapProjectionID projection, float mapX, float mapY, double* outLatitude, double* outLongitude) {
    double latitude = 0, longitude = 0;
    if (ValidProjection(projection, "XPLMMapUnproject")) {
        const MapState& state = State();
        latitude = state.centreLatitude + mapY / kMapUnitsPerMetre / (kEarthRadius * kRadiansPerDegree);
        longitude = state.centreLongitude + mapX / kMapUnitsPerMetre /
                                                (kEarthRadius * kRadiansPerDegree * std::cos(state.centreLatitude * kRadiansPerDegree));
    }
    if (outLatitude != nullptr) *outLatitude = latitude;
    if (outLongitude != nullptr) *outLongitude = longitude;
}

// The position does not matter, as the scale is the same all over the map: one unit is 100 m.
float MapScaleMeter(XPLMMapProjectionID projection, float, float) {
    return ValidProjection(projection, "XPLMMapScaleMeter") ? kMapUnitsPerMetre : 0.0f;
}

// North is up everywhere on this map.
float MapNorthHeading(XPLMMapProjectionID projection, float, float) {
    // Called only to report a wrong projection; the answer is 0 either way.
    ValidProjection(projection, "XPLMMapGetNorthHeading");
    return 0.0f;
}

}  // namespace simhost
