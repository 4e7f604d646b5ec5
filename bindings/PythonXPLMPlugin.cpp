// The module XPLMPlugin: the host's plugin directory, enabling and disabling plugins, reloading all
// plugins and sending messages to a plugin. The host sees only Scriptorion, not the scripts: every
// script gets Scriptorion's id from XPLMGetMyID, and a message sent to that id comes back to every
// enabled script through its XPluginReceiveMessage.
#include <Python.h>

#include "BindingSupport.h"
#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WrapperShapes.h"
#include "XPLMPlugin.h"

namespace {

const char kModule[] = "XPLMPlugin";
const char kParameterError[] = "Parameter Error";
const char kFunctionError[] = "Function Error";

// Room for each text of the plugin information (the host writes 256 bytes at most).
constexpr size_t kInfoBufferSize = 1024;

const SC_WrapperGuard kGuard{kModule, kParameterError};

PyObject* PY_XPLMGetMyID(PyObject*, PyObject* args) {
    return SC_IntQuery(kGuard, args, "XPLMGetMyID", XPLMGetMyID);
}

PyObject* PY_XPLMCountPlugins(PyObject*, PyObject* args) {
    return SC_IntQuery(kGuard, args, "XPLMCountPlugins", XPLMCountPlugins);
}

PyObject* PY_XPLMGetNthPlugin(PyObject*, PyObject* args) {
    return SC_IntOfInt(kGuard, args, "XPLMGetNthPlugin", XPLMGetNthPlugin);
}

PyObject* PY_XPLMFindPluginByPath(PyObject*, PyObject* args) {
    return SC_IntOfText(kGuard, args, "XPLMFindPluginByPath", XPLMFindPluginByPath);
}

PyObject* PY_XPLMFindPluginBySignature(PyObject*, PyObject* args) {
    return SC_IntOfText(kGuard, args, "XPLMFindPluginBySignature", XPLMFindPluginBySignature);
}

// (id, name, path, signature, description): each out-list or None; a list gets its text by the fill
// rule, None gives the host a null buffer.
PyObject* PY_XPLMGetPluginInfo(PyObject*, PyObject* args) {
    int id = 0;
    PyObject* lists[4] = {};
    if (!PyArg_ParseTuple(args, "iO&O&O&O&", &id, SC_OutListConverter, &lists[0], SC_OutListConverter, &lists[1],
                          SC_OutListConverter, &lists[2], SC_OutListConverter, &lists[3]))
        return nullptr;
    char texts[4][kInfoBufferSize] = {};
    auto buffer = [&](int i) { return lists[i] ? texts[i] : nullptr; };
    if (!SC_GuardedHostVoidCall(kModule, "XPLMGetPluginInfo", kParameterError,
                                [&] { XPLMGetPluginInfo(id, buffer(0), buffer(1), buffer(2), buffer(3)); }))
        return SC_Int(0);
    for (int i = 0; i < 4; ++i) {
        texts[i][kInfoBufferSize - 1] = '\0';
        if (!SC_FillOutList(lists[i], SC_TextToPython(texts[i], strnlen(texts[i], kInfoBufferSize)))) return nullptr;
    }
    return SC_Int(1);
}

PyObject* PY_XPLMIsPluginEnabled(PyObject*, PyObject* args) {
    return SC_IntOfInt(kGuard, args, "XPLMIsPluginEnabled", XPLMIsPluginEnabled);
}

PyObject* PY_XPLMEnablePlugin(PyObject*, PyObject* args) {
    return SC_IntOfInt(kGuard, args, "XPLMEnablePlugin", XPLMEnablePlugin);
}

PyObject* PY_XPLMDisablePlugin(PyObject*, PyObject* args) {
    return SC_IntCommand(kGuard, args, "XPLMDisablePlugin", XPLMDisablePlugin);
}

// The host carries the reload out once the current callback has returned.
PyObject* PY_XPLMReloadPlugins(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return SC_Done({kModule, kFunctionError}, "XPLMReloadPlugins", [] { XPLMReloadPlugins(); });
}

// (id, message, parameter). The parameter decides the pointer the receiver gets: an int (bool
// included) is the pointer value itself, through the one handle converter (an int that does not fit a
// pointer raises OverflowError); a str (UTF-8) or bytes gives the address of its bytes, valid for the
// length of the call. Anything else, None included, is reported and answered 0 without a host call.
PyObject* PY_XPLMSendMessageToPlugin(PyObject*, PyObject* args) {
    int id = 0, message = 0;
    PyObject* parameter = nullptr;
    if (!PyArg_ParseTuple(args, "iiO", &id, &message, &parameter)) return nullptr;
    void* pointer = nullptr;
    SC_Text text;
    if (PyLong_Check(parameter)) {
        if (!SC_HandleConverter(parameter, &pointer)) return nullptr;
    } else if (PyUnicode_Check(parameter) || PyBytes_Check(parameter)) {
        if (!SC_TextFromObject(parameter, text, true)) return nullptr;
        pointer = const_cast<char*>(text.c_str);
    } else {
        PrintException(kModule, "XPLMSendMessageToPlugin", kParameterError);
        return SC_Int(0);
    }
    bool ok = SC_GuardedHostVoidCall(kModule, "XPLMSendMessageToPlugin", kParameterError,
                                     [&] { XPLMSendMessageToPlugin(id, message, pointer); });
    return SC_Int(ok ? 1 : 0);
}

PyMethodDef XPLMPluginMethods[] = {
    {"XPLMGetMyID", PY_XPLMGetMyID, METH_VARARGS, "Get plugin ID."},
    {"XPLMCountPlugins", PY_XPLMCountPlugins, METH_VARARGS, "Count the number of plugins."},
    {"XPLMGetNthPlugin", PY_XPLMGetNthPlugin, METH_VARARGS, "Get the Nth plugins."},
    {"XPLMFindPluginByPath", PY_XPLMFindPluginByPath, METH_VARARGS, "Find plugin by path."},
    {"XPLMFindPluginBySignature", PY_XPLMFindPluginBySignature, METH_VARARGS, "Find plugin by signature."},
    {"XPLMGetPluginInfo", PY_XPLMGetPluginInfo, METH_VARARGS, "Get plugin info."},
    {"XPLMIsPluginEnabled", PY_XPLMIsPluginEnabled, METH_VARARGS, "Is the plugin enabled."},
    {"XPLMEnablePlugin", PY_XPLMEnablePlugin, METH_VARARGS, "Enable the plugin."},
    {"XPLMDisablePlugin", PY_XPLMDisablePlugin, METH_VARARGS, "Disable the plugin."},
    {"XPLMReloadPlugins", PY_XPLMReloadPlugins, METH_VARARGS, nullptr},
    {"XPLMSendMessageToPlugin", PY_XPLMSendMessageToPlugin, METH_VARARGS, "Send message to a plugin."},
    {nullptr, nullptr, 0, nullptr},
};

const SC_IntConstant kXPLMPluginConstants[] = {
    SC_CONSTANT(XPLM_MSG_PLANE_CRASHED), SC_CONSTANT(XPLM_MSG_PLANE_LOADED), SC_CONSTANT(XPLM_MSG_AIRPORT_LOADED),
    SC_CONSTANT(XPLM_MSG_SCENERY_LOADED), SC_CONSTANT(XPLM_MSG_AIRPLANE_COUNT_CHANGED),
};

PyModuleDef XPLMPluginModule = SC_MODULE_DEFINITION("XPLMPlugin", XPLMPluginMethods);

}  // namespace

void initXPLMPlugin() { SC_RegisterModule(&XPLMPluginModule, kXPLMPluginConstants); }
