// PythonScriptMessaging: scripts see each other in the script table, switch each other on and off,
// and send each other messages that arrive, synchronously, through the receiver's
// XPluginReceiveMessage, as the host's own messages do. The sender is named by its instance's
// address, as an int of full pointer width.
#include "PythonScriptMessaging.h"

#include "Converters.h"
#include "ModuleRegistration.h"
#include "ServiceModuleInits.h"
#include "ScriptLifecycleCalls.h"
#include "ScriptorionClass.h"

int CallScriptReceiveMessage(PyObject* receiver, PyObject* sender, long message, long parameter) {
    return CallXPluginReceiveMessage(receiver, static_cast<long>(reinterpret_cast<intptr_t>(sender)), message,
                                     reinterpret_cast<void*>(static_cast<intptr_t>(parameter)));
}

void SelectScriptMessageRecipients(int broadcast, PyObject* receiver, PyObject* sender, long message,
                                   long parameter) {
    if (!SCTestTable) return;
    if (!broadcast) {
        CallScriptReceiveMessage(receiver, sender, message, parameter);
        return;
    }
    // A receiver may register things (records appended) or send in turn: read the table afresh at
    // each step and hold each receiver for the length of its call.
    for (int i = 0; SCTestTable && i < SCTestTable->GetScriptTableSize(); ++i) {
        SC_Ref each = SC_Ref::Borrowed(SCTestTable->GetScriptId(i));
        if (each) CallScriptReceiveMessage(each.get(), sender, message, parameter);
    }
}

namespace {

PyObject* PY_SC_CountScripts(PyObject*, PyObject* args) {
    if (!PyArg_ParseTuple(args, "")) return nullptr;
    return SC_Int(SCTestTable ? SCTestTable->GetScriptTableSize() : 0);
}

// An index outside the table raises IndexError.
PyObject* PY_SC_GetNthScript(PyObject*, PyObject* args) {
    int index;
    if (!PyArg_ParseTuple(args, "i", &index)) return nullptr;
    PyObject* instance = SCTestTable ? SCTestTable->GetScriptId(index) : nullptr;
    if (!instance) {
        PyErr_Format(PyExc_IndexError, "no script at index %d", index);
        return nullptr;
    }
    Py_INCREF(instance);
    return instance;
}

PyObject* PY_SC_FindScriptBySignature(PyObject*, PyObject* args) {
    SC_Text signature;
    if (!PyArg_ParseTuple(args, "O&", SC_TextConverter, &signature)) return nullptr;
    PyObject* instance = SCTestTable ? SCTestTable->GetScriptIdFromSignature(signature.c_str) : nullptr;
    if (!instance) return SC_None();
    Py_INCREF(instance);
    return instance;
}

PyObject* PY_SC_GetScriptInfo(PyObject*, PyObject* args) {
    PyObject* instance;
    if (!PyArg_ParseTuple(args, "O", &instance)) return nullptr;
    std::string name, signature, description;
    if (SCTestTable) SCTestTable->GetScriptDescriptions(instance, name, signature, description);
    return Py_BuildValue("(NNN)", SC_TextToPython(name.c_str(), name.size()),
                         SC_TextToPython(signature.c_str(), signature.size()),
                         SC_TextToPython(description.c_str(), description.size()));
}

PyObject* PY_SC_IsScriptEnabled(PyObject*, PyObject* args) {
    PyObject* instance;
    if (!PyArg_ParseTuple(args, "O", &instance)) return nullptr;
    return SC_Int(SCTestTable ? SCTestTable->GetScriptEnabledStatus(instance) : 0);
}

// Only the status changes: the script's own XPluginEnable or XPluginDisable is not called.
PyObject* PY_SC_EnableScript(PyObject*, PyObject* args) {
    PyObject* instance;
    if (!PyArg_ParseTuple(args, "O", &instance)) return nullptr;
    return SC_Int(SCTestTable ? SCTestTable->SetScriptEnabledStatus(instance, 1) : 0);
}

PyObject* PY_SC_DisableScript(PyObject*, PyObject* args) {
    PyObject* instance;
    if (!PyArg_ParseTuple(args, "O", &instance)) return nullptr;
    if (SCTestTable) SCTestTable->SetScriptEnabledStatus(instance, 0);
    return SC_Int(1);
}

PyObject* PY_SC_SendMessageToScript(PyObject*, PyObject* args) {
    PyObject *sender, *receiver;
    long message, parameter;
    if (!PyArg_ParseTuple(args, "OOll", &sender, &receiver, &message, &parameter)) return nullptr;
    // Sender and receiver stay alive for the whole delivery, whatever the receivers do.
    SC_Ref heldSender = SC_Ref::Borrowed(sender), heldReceiver = SC_Ref::Borrowed(receiver);
    SelectScriptMessageRecipients(receiver == Py_None, receiver, sender, message, parameter);
    return SC_Int(1);
}

PyMethodDef PythonScriptMessagingMethods[] = {
    {"SC_CountScripts", PY_SC_CountScripts, METH_VARARGS, "Count the number of scripts."},
    {"SC_GetNthScript", PY_SC_GetNthScript, METH_VARARGS, "Get the Nth scripts."},
    {"SC_FindScriptBySignature", PY_SC_FindScriptBySignature, METH_VARARGS, "Find script by signature."},
    {"SC_GetScriptInfo", PY_SC_GetScriptInfo, METH_VARARGS, "Get script info."},
    {"SC_IsScriptEnabled", PY_SC_IsScriptEnabled, METH_VARARGS, "Is the script enabled."},
    {"SC_EnableScript", PY_SC_EnableScript, METH_VARARGS, "Enable the script."},
    {"SC_DisableScript", PY_SC_DisableScript, METH_VARARGS, "Disable the script."},
    {"SC_SendMessageToScript", PY_SC_SendMessageToScript, METH_VARARGS, "Send message to a script."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef PythonScriptMessagingModule = SC_MODULE_DEFINITION("PythonScriptMessaging", PythonScriptMessagingMethods);

}  // namespace

void initPythonScriptMessaging() { SC_RegisterModule(&PythonScriptMessagingModule); }
