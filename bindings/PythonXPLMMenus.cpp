// The XPLMMenus module: the Plugins menu, menus with a script's handler, and their items.
//
// A menu is created with the menu trampoline as its handler and the script's handler callable as
// its menu reference, so the host hands the callable back with every choice; the registry row gives
// the trampoline the owning script and the script's own menu reference.
#include <Python.h>

#include <cstdint>

#include "BindingSupport.h"
#include "CallbackTrampolines.h"
#include "HostRegistrations.h"
#include "ModuleInits.h"
#include "WrapperShapes.h"
#include "ScriptorionClass.h"
#include "XPLMMenus.h"

namespace {

constexpr const char* kModule = "XPLMMenus";
constexpr const char* kError = "Parameter Error";  // every function of this module reports this word

// A menu's hold on its handler lasts as long as the host's menu.
SC_HostRegistration MenuRegistration(XPLMMenuID menu) { return {SC_MenuFamily.id, menu, 0, {}}; }

const SC_WrapperGuard kGuard{kModule, kError};

PyObject* PY_XPLMFindPluginsMenu(PyObject*, PyObject*) {
    void* menu = nullptr;
    if (!SC_GuardedHostVoidCall(kModule, "XPLMFindPluginsMenu", kError, [&] { menu = XPLMFindPluginsMenu(); }))
        return SC_Int(0);
    return SC_HandleToPython(menu);
}

PyObject* PY_XPLMCreateMenu(PyObject*, PyObject* args) {
    PyObject* script = nullptr;
    SC_Text name;
    void* parent = nullptr;
    int parentItem = 0;
    PyObject* handler = nullptr;
    long menuRef = 0;
    if (!PyArg_ParseTuple(args, "OO&O&iOl", &script, SC_TextConverter, &name, SC_HandleConverter, &parent,
                          &parentItem, &handler, &menuRef))
        return nullptr;
    XPLMMenuID menu = nullptr;
    if (!SC_GuardedHostVoidCall(kModule, "XPLMCreateMenu", kError, [&] {
            menu = XPLMCreateMenu(name.c_str, parent, parentItem, SC_MenuCallback, handler);
        }))
        return SC_Int(0);
    // A menu the host refused carries nothing back; recording it would only claim the handler's row.
    if (menu != nullptr) {
        SC_HoldForHost(MenuRegistration(menu), handler);
        SCTestTable->SetMenuCallback(script, menu, handler, static_cast<intptr_t>(menuRef));
    }
    return SC_HandleToPython(menu);
}

PyObject* PY_XPLMDestroyMenu(PyObject*, PyObject* args) {
    PyObject* script = nullptr;
    void* menu = nullptr;
    if (!PyArg_ParseTuple(args, "OO&", &script, SC_HandleConverter, &menu)) return nullptr;
    SCTestTable->RemoveMenuCallback(script, menu);
    PyObject* result = SC_Done(kGuard, "XPLMDestroyMenu", [&] { XPLMDestroyMenu(menu); });
    SC_ReleaseForHost(MenuRegistration(menu));
    return result;
}

PyObject* PY_XPLMClearAllMenuItems(PyObject*, PyObject* args) {
    void* menu = nullptr;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &menu)) return nullptr;
    return SC_Done(kGuard, "XPLMClearAllMenuItems", [&] { XPLMClearAllMenuItems(menu); });
}

PyObject* PY_XPLMAppendMenuItem(PyObject*, PyObject* args) {
    void* menu = nullptr;
    SC_Text name;
    long itemRef = 0;
    int forceEnglish = 0;
    if (!PyArg_ParseTuple(args, "O&O&li", SC_HandleConverter, &menu, SC_TextConverter, &name, &itemRef,
                          &forceEnglish))
        return nullptr;
    return SC_Int(SC_GuardedHostCall<int>(kModule, "XPLMAppendMenuItem", kError, 0, [&] {
        return XPLMAppendMenuItem(menu, name.c_str, reinterpret_cast<void*>(static_cast<intptr_t>(itemRef)),
                                  forceEnglish);
    }));
}

PyObject* PY_XPLMAppendMenuSeparator(PyObject*, PyObject* args) {
    void* menu = nullptr;
    if (!PyArg_ParseTuple(args, "O&", SC_HandleConverter, &menu)) return nullptr;
    return SC_Done(kGuard, "XPLMAppendMenuSeparator", [&] { XPLMAppendMenuSeparator(menu); });
}

PyObject* PY_XPLMSetMenuItemName(PyObject*, PyObject* args) {
    void* menu = nullptr;
    int index = 0, forceEnglish = 0;
    SC_Text name;
    if (!PyArg_ParseTuple(args, "O&iO&i", SC_HandleConverter, &menu, &index, SC_TextConverter, &name, &forceEnglish))
        return nullptr;
    return SC_Done(kGuard, "XPLMSetMenuItemName", [&] { XPLMSetMenuItemName(menu, index, name.c_str, forceEnglish); });
}

PyObject* PY_XPLMCheckMenuItem(PyObject*, PyObject* args) {
    void* menu = nullptr;
    int index = 0, check = 0;
    if (!PyArg_ParseTuple(args, "O&ii", SC_HandleConverter, &menu, &index, &check)) return nullptr;
    return SC_Done(kGuard, "XPLMCheckMenuItem", [&] { XPLMCheckMenuItem(menu, index, check); });
}

PyObject* PY_XPLMCheckMenuItemState(PyObject*, PyObject* args) {
    void* menu = nullptr;
    int index = 0;
    if (!PyArg_ParseTuple(args, "O&i", SC_HandleConverter, &menu, &index)) return nullptr;
    return SC_Int(SC_GuardedHostCall<int>(kModule, "XPLMCheckMenuItemState", kError, 0, [&] {
        XPLMMenuCheck state = xplm_Menu_NoCheck;  // what a host that writes nothing answers
        XPLMCheckMenuItemState(menu, index, &state);
        return state;
    }));
}

PyObject* PY_XPLMEnableMenuItem(PyObject*, PyObject* args) {
    void* menu = nullptr;
    int index = 0, enabled = 0;
    if (!PyArg_ParseTuple(args, "O&ii", SC_HandleConverter, &menu, &index, &enabled)) return nullptr;
    return SC_Done(kGuard, "XPLMEnableMenuItem", [&] { XPLMEnableMenuItem(menu, index, enabled); });
}

PyMethodDef XPLMMenusMethods[] = {
    {"XPLMFindPluginsMenu", PY_XPLMFindPluginsMenu, METH_VARARGS, "Find Plugins Menu."},
    {"XPLMCreateMenu", PY_XPLMCreateMenu, METH_VARARGS, "Create Menu."},
    {"XPLMDestroyMenu", PY_XPLMDestroyMenu, METH_VARARGS, "Destroy Menu."},
    {"XPLMClearAllMenuItems", PY_XPLMClearAllMenuItems, METH_VARARGS, "Clear All Menu Items."},
    {"XPLMAppendMenuItem", PY_XPLMAppendMenuItem, METH_VARARGS, "Append Menu Item."},
    {"XPLMAppendMenuSeparator", PY_XPLMAppendMenuSeparator, METH_VARARGS, "Append Menu Separator."},
    {"XPLMSetMenuItemName", PY_XPLMSetMenuItemName, METH_VARARGS, "Set Menu Item Name."},
    {"XPLMCheckMenuItem", PY_XPLMCheckMenuItem, METH_VARARGS, "Check Menu Item."},
    {"XPLMCheckMenuItemState", PY_XPLMCheckMenuItemState, METH_VARARGS, "Check Menu Item State."},
    {"XPLMEnableMenuItem", PY_XPLMEnableMenuItem, METH_VARARGS, "Enable Menu Item."},
    {nullptr, nullptr, 0, nullptr},
};

const SC_IntConstant kMenuChecks[] = {
    {"xplm_Menu_NoCheck", xplm_Menu_NoCheck},
    {"xplm_Menu_Unchecked", xplm_Menu_Unchecked},
    {"xplm_Menu_Checked", xplm_Menu_Checked},
};

PyModuleDef XPLMMenusModule = SC_MODULE_DEFINITION("XPLMMenus", XPLMMenusMethods);

}  // namespace

void initXPLMMenus() { SC_RegisterModule(&XPLMMenusModule, kMenuChecks); }
