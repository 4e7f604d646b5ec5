#include "ScriptLoading.h"

#include "Converters.h"
#include "ErrorPrinter.h"
#include "ErrorScene.h"
#include "LogFiles.h"
#include "ScriptorionClass.h"

int LoadScript(const std::string& moduleName) {
    // Every error printed while the script loads is named after its module; the import's own
    // traceback leaves the import machinery's frames out.
    SC_SceneScope scope("import", nullptr, nullptr);
    scope.scene.module = moduleName.c_str();
    scope.scene.trimImportFrames = true;
    // The name comes from a file name, which need not be UTF-8: decoded as the import system decodes
    // the folder's listing (surrogateescape), such a script is found like any other.
    PyObject* name = SC_TextToPython(moduleName.c_str(), moduleName.size());
    PyObject* module = name ? PyImport_Import(name) : nullptr;
    Py_XDECREF(name);
    if (!module) {
        SC_PrintPythonError();
        // Written whole, so a long name never loses the line's end.
        SC_WriteToLog(("'" + moduleName + "' failed to load\n").c_str());
        return 0;
    }
    scope.scene.what = "class Scriptorion";
    scope.scene.stage = SC_SceneStage::Lookup;
    scope.scene.trimImportFrames = false;
    PyObject* scriptClass = PyObject_GetAttrString(module, "Scriptorion");
    Py_DECREF(module);  // the module stays imported in sys.modules
    if (!scriptClass) {
        SC_PrintPythonError();
        SC_WriteToLog("Scriptorion Class Missing\n");
        return 0;
    }
    scope.scene.what = "Scriptorion()";
    scope.scene.stage = SC_SceneStage::Call;
    PyObject* instance = PyObject_CallNoArgs(scriptClass);
    Py_DECREF(scriptClass);
    if (!instance) {
        SC_PrintPythonError();
        SC_WriteToLog("Scriptorion Call failed\n");
        return 0;
    }
    if (SCTestTable) SCTestTable->AddScriptId(instance, moduleName);  // the table takes its own reference
    Py_DECREF(instance);
    return 1;
}
