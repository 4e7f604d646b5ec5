// The module XPLMPlugin: the host's plugin directory, enabling and disabling plugins, reloading all
// plugins and sending messages to a plugin. The host sees only Scriptorion, not the scripts: every
// script gets Scriptorion's id from XPLMGetMyID, and a message sent to that id comes back to every
// enabled script through its XPluginReceiveMessage.
#include <Python.h>

#include <cstring>

#include "CallScript.h"
#include "ConstantTables.h"
#include "ErrorScene.h"
#include "ModuleInits.h"
#include "PyRef.h"
#include "WrapperStyle.h"
#include "XPLMPlugin.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMPlugin", "Parameter Error"};
// A reload reports a caught failure as a function error, not a parameter error.
constexpr SC_ModuleStyle kReloadStyle{kStyle.name, "Function Error"};

// Room for each text of the plugin information (the host writes 256 bytes at most).
constexpr size_t kInfoBufferSize = 1024;

// (id, name, path, signature, description): each out-list or None; a list gets its text by the fill
// rule, None gives the host a null buffer.
PyObject* PY_XPLMGetPluginInfo(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetPluginInfo");
    return SC_Wrap(call, args, nargs,
                   [&](int id, SC_OutList name, SC_OutList path, SC_OutList signature, SC_OutList description) -> PyObject* {
        const SC_OutList lists[4] = {name, path, signature, description};
        char texts[4][kInfoBufferSize] = {};
        auto buffer = [&](int i) { return lists[i] ? texts[i] : nullptr; };
        if (!SC_GuardVoid(call, [&] { XPLMGetPluginInfo(id, buffer(0), buffer(1), buffer(2), buffer(3)); }))
            return SC_Int(0);
        for (int i = 0; i < 4; ++i) {
            texts[i][kInfoBufferSize - 1] = '\0';
            if (!SC_FillOutList(lists[i], SC_TextToPython(texts[i], strnlen(texts[i], kInfoBufferSize)))) return nullptr;
        }
        return SC_Int(1);
    });
}

// (id, message, parameter). The parameter decides the pointer the receiver gets: an int (bool and
// what has __index__ included) is the pointer value itself, through the one handle converter (an int
// that does not fit a pointer raises OverflowError); a str (UTF-8) or bytes gives the address of its bytes, valid for the
// length of the call. Anything else, None included, is reported and answered 0 without a host call.
PyObject* PY_XPLMSendMessageToPlugin(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSendMessageToPlugin");
    return SC_Wrap(call, args, nargs, [&](int id, int message, PyObject* parameter) -> PyObject* {
        void* pointer = nullptr;
        SC_Text text;
        if (PyLong_Check(parameter) || PyIndex_Check(parameter)) {
            if (!SC_HandleConverter(parameter, &pointer)) return nullptr;
        } else if (PyUnicode_Check(parameter) || PyBytes_Check(parameter)) {
            if (!SC_TextFromObject(parameter, text, true)) return nullptr;
            pointer = const_cast<char*>(text.c_str);
        } else {
            PrintException(call.module, call.function, call.errorWord);
            return SC_Int(0);
        }
        return SC_Done(call, [&] { XPLMSendMessageToPlugin(id, message, pointer); });
    });
}

// ---- features ------------------------------------------------------------------------------------

// The script's callable for one enumeration, which the host calls back at once.
struct FeatureVisit {
    PyObject* callable;
    PyObject* refCon;
};

// The callable gets (name, refCon); an error it raises is printed, named after the enumerator (not
// the script's callable that asked for the enumeration), and the enumeration goes on.
void VisitFeature(const char* feature, void* ref) {
    auto* visit = static_cast<FeatureVisit*>(ref);
    // The script is the one whose call is asking for the enumeration (while it loads, known by its module).
    const SC_ErrorScene* asking = gSC_Scene;
    SC_SceneScope scope("feature enumerator", asking ? asking->owner : nullptr, visit->callable);
    if (asking) scope.scene.module = asking->module;
    if (!SC_NestingAllowed(scope.scene)) return;
    SC_Ref name = SC_Ref::Stolen(SC_TextToPython(feature));
    PyObject* result = name ? PyObject_CallFunctionObjArgs(visit->callable, name.get(), visit->refCon, nullptr) : nullptr;
    if (!result) SC_PrintPythonError();
    Py_XDECREF(result);
}

PyObject* PY_XPLMEnumerateFeatures(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMEnumerateFeatures");
    return SC_Wrap(call, args, nargs, [&](SC_Callable callable, PyObject* refCon) {
        FeatureVisit visit{callable, refCon};
        return SC_Done(call, [&] { XPLMEnumerateFeatures(VisitFeature, &visit); });
    });
}

PyMethodDef XPLMPluginMethods[] = {
    SC_MirrorRow<XPLMGetMyID, kStyle>("Get plugin ID."),
    SC_MirrorRow<XPLMCountPlugins, kStyle>("Count the number of plugins."),
    SC_MirrorRow<XPLMGetNthPlugin, kStyle>("Get the Nth plugins."),
    SC_MirrorRow<XPLMFindPluginByPath, kStyle>("Find plugin by path."),
    SC_MirrorRow<XPLMFindPluginBySignature, kStyle>("Find plugin by signature."),
    SC_METHOD(XPLMGetPluginInfo, "Get plugin info."),
    SC_MirrorRow<XPLMIsPluginEnabled, kStyle>("Is the plugin enabled."),
    SC_MirrorRow<XPLMEnablePlugin, kStyle>("Enable the plugin."),
    SC_MirrorRow<XPLMDisablePlugin, kStyle>("Disable the plugin."),
    // The host carries the reload out once the current callback has returned.
    SC_MirrorRow<XPLMReloadPlugins, kReloadStyle>(nullptr),
    SC_METHOD(XPLMSendMessageToPlugin, "Send message to a plugin."),
    SC_MirrorRow<XPLMHasFeature, kStyle>("Has the Feature."),
    SC_MirrorRow<XPLMIsFeatureEnabled, kStyle>("Is the Feature Enabled."),
    SC_MirrorRow<XPLMEnableFeature, kStyle>("Enable the Feature."),
    SC_METHOD(XPLMEnumerateFeatures, "Enumerate the Features."),
    SC_METHOD_END,
};

const SC_IntConstant kXPLMPluginConstants[] = {
    SC_CONSTANT(XPLM_MSG_PLANE_CRASHED), SC_CONSTANT(XPLM_MSG_PLANE_LOADED), SC_CONSTANT(XPLM_MSG_AIRPORT_LOADED),
    SC_CONSTANT(XPLM_MSG_SCENERY_LOADED), SC_CONSTANT(XPLM_MSG_AIRPLANE_COUNT_CHANGED),
    // The newer message numbers.
    SC_CONSTANT(XPLM_MSG_PLANE_UNLOADED), SC_CONSTANT(XPLM_MSG_WILL_WRITE_PREFS), SC_CONSTANT(XPLM_MSG_LIVERY_LOADED),
    SC_CONSTANT(XPLM_MSG_ENTERED_VR), SC_CONSTANT(XPLM_MSG_EXITING_VR), SC_CONSTANT(XPLM_MSG_RELEASE_PLANES),
    SC_CONSTANT(XPLM_MSG_FMOD_BANK_LOADED), SC_CONSTANT(XPLM_MSG_FMOD_BANK_UNLOADING),
    SC_CONSTANT(XPLM_MSG_DATAREFS_ADDED),
};

PyModuleDef XPLMPluginModule = SC_MODULE_DEFINITION(kStyle.name, XPLMPluginMethods);

}  // namespace

void initXPLMPlugin() { SC_RegisterModule(&XPLMPluginModule, kXPLMPluginConstants); }
