// What the plugin is calling in a script at this moment: the error printer names it before every
// error it prints ("SC_Autopilot: flight loop callback Loop raised:"), so that an error can be traced
// in a folder of scripts whose classes are all called Scriptorion. Scenes nest (a callback can reach
// another one through the simulator); the innermost one names the error.
//
// Scenes live on the C stack of whoever calls into a script and are pushed and popped by
// SC_SceneScope; everything they point at is held by that caller for the scene's life. Host thread
// only, as every call into a script.
#pragma once

#include <Python.h>

#include <string>

// Where in the call an error arose, which the naming line says.
enum class SC_SceneStage : unsigned char {
    Call,     // "raised": the script's code raised
    Result,   // "returned a wrong result": the result did not convert, or could not be copied back
    Lookup,   // "is missing": the method or class the plugin looks up is not there
    Refused,  // "was not called": the plugin refused the call (too deeply nested)
};

struct SC_ErrorScene {
    const char* what = "";          // "flight loop callback", "XPluginStart", "import", ...
    PyObject* owner = nullptr;      // the script instance called, or null
    PyObject* callable = nullptr;   // the callable called (its __name__ is shown), or null
    SC_ErrorScene* outer = nullptr;
    const char* module = nullptr;   // the script's module when the caller knows it (loads), else
                                    // found from the owner (SC_SetSceneModuleFinder)
    SC_SceneStage stage = SC_SceneStage::Call;
    bool trimImportFrames = false;  // a load: the import machinery's frames are left out
};

// How a scene's owner (a script instance) leads to its module's name, "" for none: set by the script
// table, which knows its scripts' modules. Unset, an owner names no module.
void SC_SetSceneModuleFinder(std::string (*moduleOf)(PyObject* owner));

// The innermost scene, or null when the plugin is not calling into a script.
extern SC_ErrorScene* gSC_Scene;

class SC_SceneScope {
public:
    SC_SceneScope(const char* what, PyObject* owner, PyObject* callable) {
        scene.what = what;
        scene.owner = owner;
        scene.callable = callable;
        scene.outer = gSC_Scene;
        gSC_Scene = &scene;
    }
    ~SC_SceneScope() { gSC_Scene = scene.outer; }
    SC_SceneScope(const SC_SceneScope&) = delete;
    SC_SceneScope& operator=(const SC_SceneScope&) = delete;

    SC_ErrorScene scene;
};

// The script's module named by the scene ("(no script)" when none is known).
std::string SC_SceneModule(const SC_ErrorScene& scene);

// What was called: "flight loop callback Loop" (the kind and the callable's __name__), "XPluginStart".
// Looks the name up in Python: call it with no error pending (it leaves none).
std::string SC_SceneCallee(const SC_ErrorScene& scene);

// The naming line without the module and the colon that ends it: "flight loop callback Loop raised".
std::string SC_SceneDoing(const SC_ErrorScene& scene);
