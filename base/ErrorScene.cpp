/*
 * Puts the script call under way into words for error messages. gSC_Scene heads a chain linked
 * through outer, and the text is built in layers: the kind of call, then the callable's name, then
 * a verb chosen by stage. The module name is found separately.
 */
#include "ErrorScene.h"

SC_ErrorScene* gSC_Scene = nullptr;

namespace {
std::string (*gModuleOf)(PyObject* owner) = nullptr;
}

void SC_SetSceneModuleFinder(std::string (*moduleOf)(PyObject* owner)) { gModuleOf = moduleOf; }

std::string SC_SceneModule(const SC_ErrorScene& scene) {
    std::string module;
    // A module set by the caller wins even when it is empty, and the finder is then not asked.
    if (scene.module) module = scene.module;
    else if (gModuleOf && scene.owner) module = gModuleOf(scene.owner);
    return module.empty() ? "(no script)" : module;
}

namespace {

// The callable's __name__ ("Loop", "<lambda>"), or "" when it has none; leaves no error set.
std::string CallableName(PyObject* callable) {
    if (!callable) return "";
    std::string name;
    PyObject* text = PyObject_GetAttrString(callable, "__name__");
    if (text && PyUnicode_Check(text)) {
        Py_ssize_t length = 0;
        const char* utf8 = PyUnicode_AsUTF8AndSize(text, &length);
        if (utf8) name.assign(utf8, static_cast<size_t>(length));
    }
    Py_XDECREF(text);
    // Objects such as functools.partial have no __name__, and that lookup error must not leak to
    // the caller.
    PyErr_Clear();
    return name;
}

const char* Verb(SC_SceneStage stage) {
    switch (stage) {
        case SC_SceneStage::Result: return "returned a wrong result";
        case SC_SceneStage::Lookup: return "is missing";
        case SC_SceneStage::Refused: return "was not called";
        case SC_SceneStage::Call: break;
    }
    return "raised";
}

}  // namespace

std::string SC_SceneCallee(const SC_ErrorScene& scene) {
    std::string callee = scene.what ? scene.what : "";
    const std::string name = CallableName(scene.callable);
    // Without a name no space is added, so "XPluginStart" stays as it is.
    if (!name.empty()) callee += " " + name;
    return callee;
}

std::string SC_SceneDoing(const SC_ErrorScene& scene) { return SC_SceneCallee(scene) + " " + Verb(scene.stage); }
