// The XPLMMenus module: the Plugins menu, menus with a script's handler, and their items.
//
// A menu is created with the menu trampoline as its handler and the script's handler's registration
// token as its menu reference, so the host hands the token back with every choice; the registry row
// gives the trampoline the owning script and the script's own menu reference.
#include <Python.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CallbackTrampolines.h"
#include "ConstantTables.h"
#include "HostRegistrations.h"
#include "LeftWithHost.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "WrapperStyle.h"
#include "XPLMMenus.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMMenus", "Parameter Error"};  // every function reports this word

// The items scripts bound to commands, by menu and index, kept in step with the removals the scripts
// make (the items after a removed one move up), so a stop removes exactly the items left behind.
struct CommandItem {
    XPLMMenuID menu;
    int index;
};
std::vector<CommandItem>& CommandItems() {
    static std::vector<CommandItem> items;
    return items;
}

void ForgetMenu(XPLMMenuID menu) {
    auto& items = CommandItems();
    items.erase(std::remove_if(items.begin(), items.end(), [&](const CommandItem& item) { return item.menu == menu; }),
                items.end());
}

void ItemRemoved(XPLMMenuID menu, int index) {
    auto& items = CommandItems();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const CommandItem& item) { return item.menu == menu && item.index == index; }),
                items.end());
    for (CommandItem& item : items)
        if (item.menu == menu && item.index > index) --item.index;
}

// A menu carries its handler's token as long as the host's menu lives.
SC_HostRegistration MenuRegistration(XPLMMenuID menu) { return {SC_MenuFamily.id, menu, 0, {}}; }

PyObject* PY_XPLMFindPluginsMenu(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMFindPluginsMenu");
    return SC_WrapIgnoringArguments(call, [&] {
        void* menu = nullptr;
        if (!SC_GuardVoid(call, [&] { menu = XPLMFindPluginsMenu(); })) return SC_Int(0);
        return SC_ToPython(menu);
    });
}

PyObject* PY_XPLMCreateMenu(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCreateMenu");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, const SC_Text& name, SC_Handle parent, int parentItem,
                                          PyObject* handler, long menuRef) {
        XPLMMenuID menu = nullptr;
        SC_HostTokenClaim token(SC_MenuFamily.id, handler);
        if (!SC_GuardVoid(call, [&] {
                menu = XPLMCreateMenu(name.c_str, parent, parentItem, SC_MenuCallback, token.RefCon());
            }))
            return SC_Int(0);
        // A menu the host refused carries nothing back; recording it would only claim the handler's row.
        if (menu != nullptr) {
            token.Keep(MenuRegistration(menu));
            SCTestTable->SetMenuCallback(script, menu, handler, static_cast<intptr_t>(menuRef));
        }
        return SC_ToPython(menu);
    });
}

PyObject* PY_XPLMDestroyMenu(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDestroyMenu");
    return SC_Wrap(call, args, nargs, [&](SC_Instance script, SC_Handle menu) {
        SCTestTable->RemoveMenuCallback(script, menu);
        ForgetMenu(menu);
        PyObject* result = SC_Done(call, [&] { XPLMDestroyMenu(menu); });
        SC_ReleaseForHost(MenuRegistration(menu));
        return result;
    });
}

// The item reference is the script's int, handed back to the handler as it was given.
PyObject* PY_XPLMAppendMenuItem(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMAppendMenuItem");
    return SC_Wrap(call, args, nargs, [&](SC_Handle menu, const SC_Text& name, long itemRef, int forceEnglish) {
        return SC_ToPython(SC_Guard(call, 0, [&] {
            return XPLMAppendMenuItem(menu, name.c_str, reinterpret_cast<void*>(static_cast<intptr_t>(itemRef)),
                                      forceEnglish);
        }));
    });
}

PyObject* PY_XPLMClearAllMenuItems(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMClearAllMenuItems");
    return SC_Wrap(call, args, nargs, [&](SC_Handle menu) {
        ForgetMenu(menu);
        return SC_Done(call, [&] { XPLMClearAllMenuItems(menu); });
    });
}

PyObject* PY_XPLMRemoveMenuItem(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRemoveMenuItem");
    return SC_Wrap(call, args, nargs, [&](SC_Handle menu, int index) {
        ItemRemoved(menu, index);
        return SC_Done(call, [&] { XPLMRemoveMenuItem(menu, index); });
    });
}

// Choosing the item runs the command; the host answers the new item's index, or a negative number.
PyObject* PY_XPLMAppendMenuItemWithCommand(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMAppendMenuItemWithCommand");
    return SC_Wrap(call, args, nargs, [&](SC_Handle menu, const SC_Text& name, SC_Handle command) {
        const int index = SC_Guard(call, -1, [&] {
            return XPLMAppendMenuItemWithCommand(menu, name.c_str, static_cast<XPLMCommandRef>(command.value));
        });
        if (index >= 0) CommandItems().push_back({menu, index});
        return SC_Int(index);
    });
}

PyObject* PY_XPLMCheckMenuItemState(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMCheckMenuItemState");
    return SC_Wrap(call, args, nargs, [&](SC_Handle menu, int index) {
        return SC_ToPython(SC_Guard(call, 0, [&] {
            XPLMMenuCheck state = xplm_Menu_NoCheck;  // what a host that writes nothing answers
            XPLMCheckMenuItemState(menu, index, &state);
            return state;
        }));
    });
}

PyMethodDef XPLMMenusMethods[] = {
    SC_METHOD(XPLMFindPluginsMenu, "Find Plugins Menu."),
    SC_METHOD(XPLMCreateMenu, "Create Menu."),
    SC_METHOD(XPLMDestroyMenu, "Destroy Menu."),
    SC_METHOD(XPLMClearAllMenuItems, "Clear All Menu Items."),
    SC_METHOD(XPLMAppendMenuItem, "Append Menu Item."),
    SC_MirrorRow<XPLMAppendMenuSeparator, kStyle>("Append Menu Separator."),
    SC_MirrorRow<XPLMSetMenuItemName, kStyle>("Set Menu Item Name."),
    SC_MirrorRow<XPLMCheckMenuItem, kStyle>("Check Menu Item."),
    SC_METHOD(XPLMCheckMenuItemState, "Check Menu Item State."),
    SC_MirrorRow<XPLMEnableMenuItem, kStyle>("Enable Menu Item."),
    SC_METHOD(XPLMRemoveMenuItem, "Remove Menu Item."),
    SC_MirrorRow<XPLMFindAircraftMenu, kStyle>("Find Aircraft Menu."),
    SC_METHOD(XPLMAppendMenuItemWithCommand, "Append Menu Item With Command."),
    SC_METHOD_END,
};

const SC_IntConstant kMenuChecks[] = {
    SC_CONSTANT(xplm_Menu_NoCheck),
    SC_CONSTANT(xplm_Menu_Unchecked),
    SC_CONSTANT(xplm_Menu_Checked),
};

PyModuleDef XPLMMenusModule = SC_MODULE_DEFINITION(kStyle.name, XPLMMenusMethods);

}  // namespace

// Last first, so the indices of the others stay what they were.
void SC_ReleaseLeftCommandItems() {
    std::vector<CommandItem> items;
    items.swap(CommandItems());
    std::sort(items.begin(), items.end(), [](const CommandItem& a, const CommandItem& b) { return a.index > b.index; });
    for (const CommandItem& item : items) {
        try {
            XPLMRemoveMenuItem(item.menu, item.index);
        } catch (...) {
        }
    }
}

void initXPLMMenus() { SC_RegisterModule(&XPLMMenusModule, kMenuChecks); }
