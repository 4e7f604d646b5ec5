// XPLMMap for scripts: layers of the simulator's maps, with icons and labels, and the projection
// between the map and the world. A layer's structure is passed as the function's arguments in its
// field order; the host's reference value for the layer is the token of the layer's row, and each of its
// five callables the script gives has a row of its kind keyed by that token (WorldRows.h), recorded
// before the host is asked so that a callable the host calls at once is found. Layers and creation
// hooks are the script's: they go when it stops.
#include <Python.h>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WorldOwnership.h"
#include "WorldTrampolines.h"
#include "WrapperStyle.h"
#include "XPLMMap.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMMap", "Parameter Error"};

void* TokenKey(intptr_t token) { return reinterpret_cast<void*>(token); }

const SC_RowFamily<_WorldRow>* const kLayerKinds[] = {&SC_MapWillBeDeletedFamily, &SC_MapPrepCacheFamily,
                                                      &SC_MapDrawFamily, &SC_MapIconFamily, &SC_MapLabelFamily};

void DropLayerRows(PyObject* script, intptr_t token) {
    if (!SCTestTable) return;
    for (const auto* family : kLayerKinds) SCTestTable->RemoveRowWithKey(*family, script, TokenKey(token));
    SC_DropTokenRow(SC_MapLayerFamily, script, token);
}

PyObject* PY_XPLMCreateMapLayer(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCreateMapLayer");
    return SC_Wrap(call, args, nargs,
                   [&](PyObject* script, const SC_Text& map, int layerType, SC_OptionalCallable willBeDeleted,
                       SC_OptionalCallable prepCache, SC_OptionalCallable draw, SC_OptionalCallable icon,
                       SC_OptionalCallable label, int showUiToggle, const SC_Text& layerName, long refCon) {
        return SC_HandleToPython(SC_Guard(call, XPLMMapLayerID(nullptr), [&]() -> XPLMMapLayerID {
            const intptr_t token = SC_AddTokenRow(SC_MapLayerFamily, script, nullptr, refCon);
            if (!token) return nullptr;
            PyObject* const callables[] = {willBeDeleted, prepCache, draw, icon, label};
            for (size_t i = 0; i < 5; ++i) {
                if (!callables[i]) continue;
                SCTestTable->SetRow(*kLayerKinds[i], script, SC_MakeWorldRow(callables[i], refCon, TokenKey(token)),
                                    [](const _WorldRow&, const _WorldRow&) { return false; });
            }
            XPLMCreateMapLayer_t params{};
            params.structSize = sizeof(params);
            params.mapToCreateLayerIn = map.c_str;
            params.layerType = layerType;
            // The host's deletion always comes back here: the layer's rows go with it.
            params.willBeDeletedCallback = SC_MapWillBeDeletedCallback;
            params.prepCacheCallback = prepCache ? SC_MapPrepCacheCallback : nullptr;
            params.drawCallback = draw ? SC_MapDrawCallback : nullptr;
            params.iconCallback = icon ? SC_MapIconCallback : nullptr;
            params.labelCallback = label ? SC_MapLabelCallback : nullptr;
            params.showUiToggle = showUiToggle;
            params.layerName = layerName.c_str;
            params.refcon = TokenKey(token);
            XPLMMapLayerID layer = XPLMCreateMapLayer(&params);
            const _WorldRow* row = SC_WorldRowOf(SC_MapLayerFamily, TokenKey(token));
            if (layer && row) {
                const_cast<_WorldRow*>(row)->handle = layer;  // the row's handle is no part of its key
            } else if (SCTestTable) {
                DropLayerRows(script, token);
            }
            return layer;
        }));
    });
}

// Only a layer of the script's goes to the host; 0 for any other, as the host answers for a layer
// that is not the caller's.
PyObject* PY_XPLMDestroyMapLayer(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDestroyMapLayer");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_Handle layer) -> PyObject* {
        const _SC_ScriptEntry* entry = SCTestTable && layer ? SCTestTable->FindEntry(script) : nullptr;
        if (!entry) return SC_Int(0);
        intptr_t token = 0;
        for (const _WorldRow& row : entry->mapLayers)
            if (row.handle == layer) token = row.token;
        if (!token) return SC_Int(0);
        // The host's will-be-deleted call takes the rows; they go here too if it made none.
        const int destroyed = SC_Guard(call, 0, [&] { return XPLMDestroyMapLayer(layer); });
        if (destroyed) DropLayerRows(script, token);
        return SC_Int(destroyed);
    });
}

// The SDK has no way to take a hook back: it stays until the script stops.
PyObject* PY_XPLMRegisterMapCreationHook(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterMapCreationHook");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_Callable callable, long refCon) {
        return SC_Done(call, [&] {
            const intptr_t token = SC_AddTokenRow(SC_MapCreatedFamily, script, callable, refCon);
            if (token) XPLMRegisterMapCreationHook(SC_MapCreatedCallback, TokenKey(token));
        });
    });
}

// The map position of a place, into the two out-lists.
PyObject* PY_XPLMMapProject(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMMapProject");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle projection, double latitude, double longitude, SC_OutList outX, SC_OutList outY) -> PyObject* {
        float x = 0, y = 0;
        if (!SC_GuardVoid(call, [&] { XPLMMapProject(projection, latitude, longitude, &x, &y); })) return SC_Int(0);
        if (!SC_FillOutList(outX, PyFloat_FromDouble(x)) || !SC_FillOutList(outY, PyFloat_FromDouble(y))) return nullptr;
        return SC_Int(1);
    });
}

// The place of a map position, into the two out-lists.
PyObject* PY_XPLMMapUnproject(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMMapUnproject");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle projection, float x, float y, SC_OutList outLatitude, SC_OutList outLongitude) -> PyObject* {
        double latitude = 0, longitude = 0;
        if (!SC_GuardVoid(call, [&] { XPLMMapUnproject(projection, x, y, &latitude, &longitude); })) return SC_Int(0);
        if (!SC_FillOutList(outLatitude, PyFloat_FromDouble(latitude)) ||
            !SC_FillOutList(outLongitude, PyFloat_FromDouble(longitude)))
            return nullptr;
        return SC_Int(1);
    });
}

// A layer no script's row holds (gone, or never one) never reaches the host: ValueError.
bool LayerOfAScript(const SC_Call& call, void* layer) {
    if (layer && SCTestTable &&
        SCTestTable->AnyRowWhere(SC_MapLayerFamily, [layer](const _WorldRow& row) { return row.handle == layer; }))
        return true;
    PyErr_Format(PyExc_ValueError, "%s() argument 1: not a map layer of a script", call.function);
    return false;
}

PyObject* PY_XPLMDrawMapIconFromSheet(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDrawMapIconFromSheet");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle layer, const SC_Text& sheet, int s, int t, int ds, int dt, float x, float y,
                       int orientation, float rotation, float width) -> PyObject* {
        if (!LayerOfAScript(call, layer)) return nullptr;
        return SC_Done(call, [&] {
            XPLMDrawMapIconFromSheet(layer, sheet.c_str, s, t, ds, dt, x, y, orientation, rotation, width);
        });
    });
}

PyObject* PY_XPLMDrawMapLabel(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDrawMapLabel");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle layer, const SC_Text& text, float x, float y, int orientation, float rotation) -> PyObject* {
        if (!LayerOfAScript(call, layer)) return nullptr;
        return SC_Done(call, [&] { XPLMDrawMapLabel(layer, text.c_str, x, y, orientation, rotation); });
    });
}

PyMethodDef XPLMMapMethods[] = {
    SC_METHOD(XPLMCreateMapLayer, "Create a Map Layer."),
    SC_METHOD(XPLMDestroyMapLayer, "Destroy a Map Layer."),
    SC_METHOD(XPLMRegisterMapCreationHook, "Register a Map Creation Hook."),
    SC_MirrorRow<XPLMMapExists, kStyle>("Does the Map Exist?"),
    SC_METHOD(XPLMDrawMapIconFromSheet, "Draw a Map Icon from an Image Sheet."),
    SC_METHOD(XPLMDrawMapLabel, "Draw a Map Label."),
    SC_METHOD(XPLMMapProject, "Project a Place onto the Map."),
    SC_METHOD(XPLMMapUnproject, "Unproject a Map Position."),
    SC_MirrorRow<XPLMMapScaleMeter, kStyle>("Map Units per Meter."),
    SC_MirrorRow<XPLMMapGetNorthHeading, kStyle>("The Map's North Heading."),
    SC_METHOD_END,
};

const SC_IntConstant kMapConstants[] = {
    SC_CONSTANT(xplm_MapStyle_VFR_Sectional), SC_CONSTANT(xplm_MapStyle_IFR_LowEnroute),
    SC_CONSTANT(xplm_MapStyle_IFR_HighEnroute), SC_CONSTANT(xplm_MapLayer_Fill),
    SC_CONSTANT(xplm_MapLayer_Markings), SC_CONSTANT(xplm_MapOrientation_Map),
    SC_CONSTANT(xplm_MapOrientation_UI),
};

PyModuleDef XPLMMapModule = SC_MODULE_DEFINITION(kStyle.name, XPLMMapMethods);

}  // namespace

// The two map names are texts.
void initXPLMMap() {
    PyObject* module = SC_RegisterModule(&XPLMMapModule, kMapConstants);
    if (!module) return;
    PyModule_AddStringConstant(module, "XPLM_MAP_USER_INTERFACE", XPLM_MAP_USER_INTERFACE);
    PyModule_AddStringConstant(module, "XPLM_MAP_IOS", XPLM_MAP_IOS);
}
