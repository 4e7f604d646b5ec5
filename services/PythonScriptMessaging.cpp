// PythonScriptMessaging: scripts see each other in the script table, switch each other on and off,
// and send each other messages that arrive, synchronously, through the receiver's
// XPluginReceiveMessage, as the host's own messages do. The sender is named by its instance's
// address, as an int of full pointer width.
#include "PythonScriptMessaging.h"

#include "ScriptLifecycleCalls.h"
#include "ServiceModuleInits.h"
#include "ScriptorionClass.h"
#include "WrapperStyle.h"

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

// The functions read and change the script table only: none calls the host, so none has a guard.
constexpr SC_ModuleStyle kStyle{"PythonScriptMessaging", "Parameter Error"};

// An instance the table holds, as a new reference; None when there is none.
PyObject* InstanceOrNone(PyObject* instance) {
    if (!instance) return SC_None();
    Py_INCREF(instance);
    return instance;
}

PyObject* PY_SC_CountScripts(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_CountScripts"), args, nargs,
                   [] { return SC_Int(SCTestTable ? SCTestTable->GetScriptTableSize() : 0); });
}

// An index outside the table raises IndexError.
PyObject* PY_SC_GetNthScript(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_GetNthScript"), args, nargs, [](int index) -> PyObject* {
        PyObject* instance = SCTestTable ? SCTestTable->GetScriptId(index) : nullptr;
        if (!instance) {
            PyErr_Format(PyExc_IndexError, "no script at index %d", index);
            return nullptr;
        }
        return InstanceOrNone(instance);
    });
}

PyObject* PY_SC_FindScriptBySignature(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_FindScriptBySignature"), args, nargs, [](const SC_Text& signature) {
        return InstanceOrNone(SCTestTable ? SCTestTable->GetScriptIdFromSignature(signature.c_str) : nullptr);
    });
}

PyObject* PY_SC_GetScriptInfo(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_GetScriptInfo"), args, nargs, [](PyObject* instance) {
        std::string name, signature, description;
        if (SCTestTable) SCTestTable->GetScriptDescriptions(instance, name, signature, description);
        return SC_Tuple(SC_TextToPython(name.c_str(), name.size()),
                        SC_TextToPython(signature.c_str(), signature.size()),
                        SC_TextToPython(description.c_str(), description.size()));
    });
}

PyObject* PY_SC_IsScriptEnabled(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_IsScriptEnabled"), args, nargs, [](PyObject* instance) {
        return SC_Int(SCTestTable ? SCTestTable->GetScriptEnabledStatus(instance) : 0);
    });
}

// Only the status changes: the script's own XPluginEnable or XPluginDisable is not called.
PyObject* PY_SC_EnableScript(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_EnableScript"), args, nargs, [](PyObject* instance) {
        return SC_Int(SCTestTable ? SCTestTable->SetScriptEnabledStatus(instance, 1) : 0);
    });
}

PyObject* PY_SC_DisableScript(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_DisableScript"), args, nargs, [](PyObject* instance) {
        if (SCTestTable) SCTestTable->SetScriptEnabledStatus(instance, 0);
        return SC_Int(1);
    });
}

PyObject* PY_SC_SendMessageToScript(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("SC_SendMessageToScript"), args, nargs,
                   [](SC_Instance sender, PyObject* receiver, long message, long parameter) {
                       // Sender and receiver stay alive for the whole delivery, whatever the receivers do.
                       SC_Ref heldSender = SC_Ref::Borrowed(sender), heldReceiver = SC_Ref::Borrowed(receiver);
                       SelectScriptMessageRecipients(receiver == Py_None, receiver, sender, message, parameter);
                       return SC_Int(1);
                   });
}

PyMethodDef PythonScriptMessagingMethods[] = {
    SC_METHOD(SC_CountScripts, "Count the number of scripts."),
    SC_METHOD(SC_GetNthScript, "Get the Nth scripts."),
    SC_METHOD(SC_FindScriptBySignature, "Find script by signature."),
    SC_METHOD(SC_GetScriptInfo, "Get script info."),
    SC_METHOD(SC_IsScriptEnabled, "Is the script enabled."),
    SC_METHOD(SC_EnableScript, "Enable the script."),
    SC_METHOD(SC_DisableScript, "Disable the script."),
    SC_METHOD(SC_SendMessageToScript, "Send message to a script."),
    SC_METHOD_END,
};

PyModuleDef PythonScriptMessagingModule = SC_MODULE_DEFINITION(kStyle.name, PythonScriptMessagingMethods);

}  // namespace

void initPythonScriptMessaging() { SC_RegisterModule(&PythonScriptMessagingModule); }
