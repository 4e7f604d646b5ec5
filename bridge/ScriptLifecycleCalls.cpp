#include "ScriptLifecycleCalls.h"

#include <cstdint>
#include <string>

#include "CallScript.h"
#include "Converters.h"
#include "ErrorPrinter.h"
#include "ErrorScene.h"
#include "LogFiles.h"
#include "ScriptCost.h"
#include "ScriptorionClass.h"

namespace {

bool Enabled(PyObject* instance) { return SCTestTable && SCTestTable->GetScriptEnabledStatus(instance) != 0; }

// The script's method, or null after printing the error and logging "Cannot find method NAME" (both
// left out when the same lookup failed a moment ago: its repeats are counted instead).
PyObject* FindMethod(PyObject* instance, const char* name) {
    PyObject* method = PyObject_GetAttrString(instance, name);
    if (method) return method;
    if (SC_PrintPythonError()) {
        std::string line = std::string("Cannot find method ") + name + "\n";
        SC_WriteToLog(line.c_str());
    }
    return nullptr;
}

// Calls the method with the arguments (or none) and prints the error when it raises. The result is
// returned as a new reference, or null.
PyObject* CallMethod(PyObject* method, PyObject* const* args, size_t count) {
    PyObject* result = PyObject_Vectorcall(method, args, count, nullptr);
    if (!result) SC_PrintPythonError();
    return result;
}

// The three descriptions a script's XPluginStart returns: a tuple of exactly three texts.
bool ParseDescriptions(PyObject* result, std::string texts[3]) {
    if (!PyTuple_Check(result) || PyTuple_GET_SIZE(result) != 3) {
        PyErr_Format(PyExc_TypeError, "XPluginStart must return a tuple of three texts (name, signature, "
                                      "description), not %.200s", Py_TYPE(result)->tp_name);
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        SC_Text text;
        if (!SC_TextFromObject(PyTuple_GET_ITEM(result, i), text)) return false;
        texts[i].assign(text.c_str, static_cast<size_t>(text.length));
    }
    return true;
}

// The shape every lifecycle call shares: enabled check, method lookup, call (charged to the script
// as `kind`), error print. `scope` names the script and the method in every error printed meanwhile;
// a call nested too deeply (a script messaging itself from XPluginReceiveMessage) is refused with a
// RecursionError.
int CallLifecycle(SC_SceneScope& scope, PyObject* instance, const char* methodName, SC_CostKind kind,
                  PyObject* const* args = nullptr, size_t count = 0, PyObject** resultOut = nullptr) {
    if (!Enabled(instance)) return 0;
    scope.scene.stage = SC_SceneStage::Lookup;
    PyObject* method = FindMethod(instance, methodName);
    if (!method) return 1;
    scope.scene.stage = SC_SceneStage::Call;
    if (!SC_NestingAllowed(scope.scene)) {
        Py_DECREF(method);
        return 1;
    }
    const _SC_ScriptEntry* entry = SCTestTable->FindEntry(instance);
    PyObject* result = nullptr;
    {
        SC_CostScope charged(entry ? entry->cost : nullptr, kind);
        result = CallMethod(method, args, count);
    }
    Py_DECREF(method);
    scope.scene.stage = SC_SceneStage::Result;
    if (resultOut) *resultOut = result;
    else Py_XDECREF(result);
    return 1;
}

int CallLifecycle(PyObject* instance, const char* methodName, SC_CostKind kind) {
    SC_SceneScope scope(methodName, instance, nullptr);
    return CallLifecycle(scope, instance, methodName, kind);
}

}  // namespace

int CallXPluginStart(PyObject* instance) {
    PyObject* result = nullptr;
    SC_SceneScope scope("XPluginStart", instance, nullptr);
    if (!CallLifecycle(scope, instance, "XPluginStart", SC_CostKind::Start, nullptr, 0, &result)) return 0;
    if (result) {
        std::string texts[3];
        if (ParseDescriptions(result, texts))
            SCTestTable->SetScriptDescriptions(instance, texts[0], texts[1], texts[2]);
        else
            SC_PrintPythonError();
        Py_DECREF(result);
    }
    return 1;
}

// The table keeps its reference to the instance until it is cleared, so a stopped instance's address
// can never be taken by a new object while an old record still names it.
int CallXPluginStop(PyObject* instance) { return CallLifecycle(instance, "XPluginStop", SC_CostKind::Stop); }
int CallXPluginEnable(PyObject* instance) { return CallLifecycle(instance, "XPluginEnable", SC_CostKind::Enable); }
int CallXPluginDisable(PyObject* instance) {
    return CallLifecycle(instance, "XPluginDisable", SC_CostKind::Disable);
}

int CallXPluginReceiveMessage(PyObject* instance, long sender, long message, void* parameter) {
    if (!Enabled(instance)) return 0;
    SC_SceneScope scope("XPluginReceiveMessage", instance, nullptr);
    PyObject* args[3] = {PyLong_FromLong(sender), PyLong_FromLong(message), PyLong_FromLong(static_cast<long>(reinterpret_cast<intptr_t>(parameter)))};
    int result = 1;
    if (args[0] && args[1] && args[2])
        result = CallLifecycle(scope, instance, "XPluginReceiveMessage", SC_CostKind::Message, args, 3);
    else
        SC_PrintPythonError();
    for (PyObject* arg : args) Py_XDECREF(arg);
    return result;
}
