// The menu bar, the Plugins menu and the menus plugins create (see SimHostMenus.h).
#include "Menus.h"

#include <map>
#include <memory>

#include "Commands.h"
#include "Handles.h"
#include "HostLog.h"
#include "MenuRecords.h"
#include "PluginRecords.h"
#include "Planes.h"
#include "Plugins.h"
#include "Root.h"

namespace simhost {
namespace {

struct Item {
    std::string name;
    void* ref = nullptr;
    XPLMMenuCheck check = xplm_Menu_NoCheck;
    bool enabled = true;
    bool separator = false;
    XPLMMenuID submenu = nullptr;
    XPLMPluginID owner = XPLM_PLUGIN_XPLANE;  // the plugin that appended it
    XPLMCommandRef command = nullptr;          // an item that runs a command instead of calling the handler
};

// One menu with its items. The handler and ref belong to the menu and serve each of its items; the
// item's own ref tells the handler which one was picked.
struct Menu {
    std::string name;
    XPLMMenuID handle = nullptr;
    // Used by Destroy to find the item that opens this menu and clear its link.
    XPLMMenuID parent = nullptr;  // nullptr: a menu of the menu bar (or a submenu whose item went)
    XPLMMenuHandler_f handler = nullptr;
    void* ref = nullptr;
    XPLMPluginID owner = XPLM_PLUGIN_XPLANE;
    std::vector<Item> items;
};

struct MenuState {
    std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;  // in creation order (handles grow)
    HandleTable<Menu> handles;
    std::vector<XPLMMenuID> bar;  // the menu bar, left to right
    XPLMMenuID plugins = nullptr;
    XPLMMenuID aircraft = nullptr;  // the user's aircraft's menu: in the bar, shown once it has items
};

MenuState& State();

XPLMMenuID MakeBarMenu(MenuState& state, const char* name) {
    auto menu = std::make_unique<Menu>();
    menu->name = name;
    menu->handle = state.handles.Add(menu.get());
    XPLMMenuID handle = menu->handle;
    state.bar.push_back(handle);
    state.menus[reinterpret_cast<std::uintptr_t>(handle)] = std::move(menu);
    return handle;
}

// The simulator's own menus: Plugins, and the aircraft menu it makes at start and keeps hidden until
// something is appended to it.
void MakePluginsMenu(MenuState& state) {
    state.plugins = MakeBarMenu(state, "Plugins");
    state.aircraft = MakeBarMenu(state, kAircraftMenuName);
}

// The user's aircraft's plugins are the ones loaded from inside its folder.
bool IsAircraftPlugin(XPLMPluginID plugin) {
    const PluginInfo* info = sim::FindPlugin(plugin);
    const std::string model = sim::AircraftModelPath(0);
    if (info == nullptr || model.empty()) return false;
    std::string folder = model.substr(0, model.rfind('/') == std::string::npos ? 0 : model.rfind('/') + 1);
    if (folder.empty() || folder[0] != '/') folder = sim::Root() + folder;
    return !folder.empty() && info->path.compare(0, folder.size(), folder) == 0;
}

MenuState& State() {
    static MenuState state = [] {
        MenuState fresh;
        MakePluginsMenu(fresh);
        return fresh;
    }();
    return state;
}

Menu* Find(XPLMMenuID handle) { return State().handles.Find(handle); }

// Null for an unknown menu, a negative index or one past the end. The pointer leads into the
// menu's vector, so it is good only until items are added or removed.
Item* FindItem(XPLMMenuID menu, int index) {
    Menu* m = Find(menu);
    if (m == nullptr || index < 0 || static_cast<std::size_t>(index) >= m->items.size()) return nullptr;
    return &m->items[static_cast<std::size_t>(index)];
}

// A submenu whose item goes away stays alive (its plugin still holds it) but can no longer be reached.
void Detach(XPLMMenuID submenu) {
    if (Menu* child = Find(submenu)) child->parent = nullptr;
}

void Destroy(XPLMMenuID handle) {
    MenuState& state = State();
    Menu* menu = Find(handle);
    if (menu == nullptr || handle == state.plugins || handle == state.aircraft) return;
    if (Menu* parent = Find(menu->parent)) {
        for (Item& item : parent->items)
            if (item.submenu == handle) item.submenu = nullptr;
    }
    for (auto it = state.bar.begin(); it != state.bar.end(); ++it) {
        if (*it == handle) {
            state.bar.erase(it);
            break;
        }
    }
    // Its submenus cannot be reached without it; they go too.
    std::vector<XPLMMenuID> children;
    for (const Item& item : menu->items)
        if (item.submenu != nullptr) children.push_back(item.submenu);
    state.handles.Remove(handle);
    state.menus.erase(reinterpret_cast<std::uintptr_t>(handle));
    for (XPLMMenuID child : children) Destroy(child);
}

// How much of a path's rest a name takes: its length when the rest is the name or begins with the name and
// "/", else 0. Names may hold "/" themselves ("Script Enable / Disable"), so a level takes the longest name
// that fits.
std::size_t Takes(const std::string& rest, const std::string& name) {
    // An empty name never matches, so an unnamed item cannot be reached by a path. For
    // "Plugins/Foo" the name "Plugins" takes 7, but "Plug" takes 0, as the next character is
    // neither the end nor "/".
    if (name.empty() || rest.compare(0, name.size(), name) != 0) return 0;
    return rest.size() == name.size() || rest[name.size()] == '/' ? name.size() : 0;
}

// What the rest names at one level, up to its first "/", for error messages.
std::string FirstName(const std::string& rest) { return rest.substr(0, rest.find('/')); }

// The rest after a name of `length` and the "/" that follows it.
std::string After(const std::string& rest, std::size_t length) {
    // After("Plugins/Foo", 7) is "Foo". "Plugins/" and "Plugins" both leave an empty rest, so a
    // "/" at the end of a path makes no difference.
    return length < rest.size() ? rest.substr(length + 1) : std::string();
}

// Finds the bar menu with the longest name that fits the start of the path. Between equal names
// the leftmost wins, because a later one must be strictly longer. *length is 0 when none fits.
Menu* BarMenu(const std::string& rest, std::size_t* length) {
    Menu* best = nullptr;
    *length = 0;
    for (XPLMMenuID handle : State().bar) {
        Menu* menu = Find(handle);
        std::size_t takes = menu != nullptr ? Takes(rest, menu->name) : 0;
        if (takes > *length) {
            best = menu;
            *length = takes;
        }
    }
    return best;
}

// The same choice among a menu's items, separators left out. For "A/B/C" with items "A" and "A/B"
// it takes "A/B" and leaves "C". Walk does not come back to try the shorter name if the longer
// leads nowhere.
Item* LongestItem(Menu& menu, const std::string& rest, std::size_t* length) {
    Item* best = nullptr;
    *length = 0;
    for (Item& item : menu.items) {
        std::size_t takes = item.separator ? 0 : Takes(rest, item.name);
        if (takes > *length) {
            best = &item;
            *length = takes;
        }
    }
    return best;
}

// Follows a path from a bar menu through submenu items. *item is the item the path ends at, or null when
// it ends at a menu; the menu reached (the item's own menu), or nullptr with *error set.
Menu* Walk(const std::string& path, Item** item, std::string* error) {
    *item = nullptr;
    // For "Plugins/Foo/Bar" the bar menu takes 7 characters, "Foo" takes 3 and its submenu is
    // entered, then "Bar" uses up the rest: *item is Bar and the result is Foo's submenu. Disabled
    // items are walked through like others.
    std::size_t length = 0;
    Menu* menu = BarMenu(path, &length);
    if (menu == nullptr) {
        *error = "no menu \"" + FirstName(path) + "\" in the menu bar";
        return nullptr;
    }
    std::string rest = After(path, length);
    while (!rest.empty()) {
        Item* found = LongestItem(*menu, rest, &length);
        if (found == nullptr) {
            *error = "no item \"" + FirstName(rest) + "\" in the menu \"" + menu->name + "\"";
            return nullptr;
        }
        rest = After(rest, length);
        if (rest.empty()) {
            *item = found;
            return menu;
        }
        Menu* next = Find(found->submenu);
        if (next == nullptr) {
            *error = "the item \"" + found->name + "\" opens no submenu";
            return nullptr;
        }
        menu = next;
    }
    // Reached only when the path named just a bar menu; a path that goes on to an item returns
    // inside the loop.
    return menu;
}

// Writes the items one per line, two spaces for each level, and each submenu right below its item.
// A checked, disabled item with a submenu at depth 1 reads "  [x] Name > (disabled)"; an item with
// no check state gets no box.
void AppendTree(const Menu& menu, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    for (const Item& item : menu.items) {
        if (item.separator) {
            out += indent + "----\n";
            continue;
        }
        out += indent;
        if (item.check == xplm_Menu_Checked) out += "[x] ";
        if (item.check == xplm_Menu_Unchecked) out += "[ ] ";
        out += item.name;
        const Menu* submenu = Find(item.submenu);
        if (submenu != nullptr) out += " >";
        if (!item.enabled) out += " (disabled)";
        out += "\n";
        if (submenu != nullptr) AppendTree(*submenu, depth + 1, out);
    }
}

}  // namespace

XPLMMenuID sim::MenuAt(const std::string& menuPath) {
    Item* item = nullptr;
    std::string error;
    Menu* menu = Walk(menuPath, &item, &error);
    if (menu != nullptr && item != nullptr) menu = Find(item->submenu);
    return menu != nullptr ? menu->handle : nullptr;
}

bool sim::MenuItemsAt(const std::string& menuPath, std::vector<MenuItemInfo>* items) {
    Menu* menu = Find(sim::MenuAt(menuPath));
    if (menu == nullptr) return false;
    if (items != nullptr) {
        items->clear();
        for (const Item& item : menu->items)
            items->push_back({item.name, item.separator, item.check, item.enabled, Find(item.submenu) != nullptr});
    }
    return true;
}

bool sim::PickMenuItem(const std::string& path, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& message) {
        if (error != nullptr) *error = message + " (menu path \"" + path + "\")";
        return false;
    };
    Item* item = nullptr;
    Menu* menu = Walk(path, &item, &why);
    if (menu == nullptr) return fail(why);
    if (item == nullptr) return fail("a menu path names a menu of the menu bar and at least one item");
    if (Find(item->submenu) != nullptr) return fail("the item \"" + item->name + "\" opens a submenu");
    if (!item->enabled) return fail("the item \"" + item->name + "\" is disabled");
    if (menu->owner != XPLM_PLUGIN_XPLANE) {
        const PluginInfo* owner = sim::FindPlugin(menu->owner);
        if (owner == nullptr || !owner->enabled) return fail("the plugin of the menu \"" + menu->name + "\" is not enabled");
    }
    // Copies: the handler may destroy its own menu or clear its items.
    XPLMMenuHandler_f handler = menu->handler;
    void* menuRef = menu->ref;
    void* itemRef = item->ref;
    if (item->command != nullptr) {
        // The simulator runs the command as a key or button would: begin, then end.
        CommandOnce(item->command);
        return true;
    }
    if (handler != nullptr) {
        PluginCall call(menu->owner);
        handler(menuRef, itemRef);
    }
    return true;
}

std::string sim::MenuTreeText() {
    std::string out;
    for (XPLMMenuID handle : State().bar) {
        const Menu* menu = Find(handle);
        if (menu == nullptr || (handle == State().aircraft && menu->items.empty())) continue;
        out += menu->name + "\n";
        AppendTree(*menu, 1, out);
    }
    return out;
}

int sim::PluginMenuCount() {
    int count = 0;
    for (const auto& entry : State().menus)
        count += entry.second->handle != State().plugins && entry.second->handle != State().aircraft;
    return count;
}

// First the plugin's own menus go, then the items it appended to menus of others. The handles are
// gathered beforehand because Destroy erases from the map; one that already went with its parent
// is ignored there.
void ForgetPluginMenus(XPLMPluginID plugin) {
    MenuState& state = State();
    std::vector<XPLMMenuID> owned;
    for (const auto& entry : state.menus)
        if (entry.second->owner == plugin) owned.push_back(entry.second->handle);
    for (XPLMMenuID handle : owned) Destroy(handle);
    for (auto& entry : state.menus) {
        std::vector<Item>& items = entry.second->items;
        // Runs from the last index down to 0, so an erase shifts only items already looked at. The
        // test comes before the decrement, which keeps the unsigned index from wrapping on an
        // empty list.
        for (std::size_t i = items.size(); i-- > 0;) {
            if (items[i].owner != plugin) continue;
            Detach(items[i].submenu);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The handle table is emptied along with the map, or it would keep pointers to freed menus.
void ResetMenus() {
    MenuState& state = State();
    state.menus.clear();
    state.handles.Clear();
    state.bar.clear();
    MakePluginsMenu(state);
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

XPLMMenuID FindPluginsMenu() { return State().plugins; }

// Without a parent the menu joins the right end of the bar; otherwise it hangs on an existing
// item. A bad index or a separator gives nullptr before anything is created. The parent item's
// pointer stays good throughout, as no item list changes here.
XPLMMenuID CreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem, XPLMMenuHandler_f inHandler,
                      void* inMenuRef) {
    simhost::MenuState& state = State();
    simhost::Item* parentItem = nullptr;
    if (inParentMenu != nullptr) {
        parentItem = simhost::FindItem(inParentMenu, inParentItem);
        if (parentItem == nullptr || parentItem->separator) return nullptr;
    }
    auto menu = std::make_unique<simhost::Menu>();
    menu->name = inName != nullptr ? inName : "";
    menu->parent = inParentMenu;
    menu->handler = inHandler;
    menu->ref = inMenuRef;
    menu->owner = simhost::CurrentPlugin();
    menu->handle = state.handles.Add(menu.get());
    // Saved because the menu pointer is empty after the move.
    XPLMMenuID handle = menu->handle;
    state.menus[reinterpret_cast<std::uintptr_t>(handle)] = std::move(menu);
    if (parentItem != nullptr) {
        // An item holds one submenu; one hung there before can no longer be reached.
        simhost::Detach(parentItem->submenu);
        parentItem->submenu = handle;
    } else {
        state.bar.push_back(handle);
    }
    return handle;
}

void DestroyMenu(XPLMMenuID inMenuID) { simhost::Destroy(inMenuID); }

// The menu itself stays. Submenus its items opened live on unreachable, whereas destroying the
// menu would take them along.
void ClearAllMenuItems(XPLMMenuID inMenuID) {
    simhost::Menu* menu = simhost::Find(inMenuID);
    if (menu == nullptr) return;
    for (const simhost::Item& item : menu->items) simhost::Detach(item.submenu);
    menu->items.clear();
}

// Returns the new item's index, or -1 for an unknown menu. Separators count: after one item and
// one separator the next item gets 2.
int AppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef, int) {
    simhost::Menu* menu = simhost::Find(inMenu);
    if (menu == nullptr) return -1;
    simhost::Item item;
    item.name = inItemName != nullptr ? inItemName : "";
    item.ref = inItemRef;
    item.owner = simhost::CurrentPlugin();
    menu->items.push_back(item);
    return static_cast<int>(menu->items.size()) - 1;
}

void AppendMenuSeparator(XPLMMenuID inMenu) {
    simhost::Menu* menu = simhost::Find(inMenu);
    if (menu == nullptr) return;
    simhost::Item item;
    item.separator = true;
    // Recorded for separators too, so ForgetPluginMenus also clears away those a plugin put in
    // another's menu.
    item.owner = simhost::CurrentPlugin();
    menu->items.push_back(item);
}

void SetMenuItemName(XPLMMenuID inMenu, int inIndex, const char* inItemName, int) {
    simhost::Item* item = simhost::FindItem(inMenu, inIndex);
    if (item != nullptr && !item->separator) item->name = inItemName != nullptr ? inItemName : "";
}

// A value outside the three check states is ignored and the old state stays.
void CheckMenuItem(XPLMMenuID inMenu, int index, XPLMMenuCheck inCheck) {
    simhost::Item* item = simhost::FindItem(inMenu, index);
    if (item == nullptr || item->separator) return;
    if (inCheck < xplm_Menu_NoCheck || inCheck > xplm_Menu_Checked) return;
    item->check = inCheck;
}

// *outCheck is left untouched when there is no such item, so the caller should set it beforehand.
// A separator reads as having no check.
void CheckMenuItemState(XPLMMenuID inMenu, int index, XPLMMenuCheck* outCheck) {
    simhost::Item* item = simhost::FindItem(inMenu, index);
    if (item != nullptr && outCheck != nullptr) *outCheck = item->check;
}

// Any nonzero value enables. A disabled item stays in the menu and keeps its index, but
// PickMenuItem refuses it.
void EnableMenuItem(XPLMMenuID inMenu, int index, int enabled) {
    simhost::Item* item = simhost::FindItem(inMenu, index);
    if (item != nullptr) item->enabled = enabled != 0;
}

// Later items move up by one: after removing index 1, the old index 2 is 1, so indices a plugin
// has kept must be adjusted.
void RemoveMenuItem(XPLMMenuID inMenu, int inIndex) {
    simhost::Menu* menu = simhost::Find(inMenu);
    if (menu == nullptr || simhost::FindItem(inMenu, inIndex) == nullptr) return;
    // The submenu the item held stays its plugin's, but can no longer be reached.
    simhost::Detach(menu->items[static_cast<std::size_t>(inIndex)].submenu);
    menu->items.erase(menu->items.begin() + inIndex);
}

XPLMMenuID FindAircraftMenu() {
    if (IsAircraftPlugin(CurrentPlugin())) return State().aircraft;
    sim::HostLog("XPLMFindAircraftMenu: only the user's aircraft's plugins have its menu; null");
    return nullptr;
}

int AppendMenuItemWithCommand(XPLMMenuID inMenu, const char* inItemName, XPLMCommandRef inCommandToExecute) {
    if (simhost::Find(inMenu) == nullptr) return -1;
    if (!KnownCommand(inCommandToExecute)) {
        sim::HostLog("XPLMAppendMenuItemWithCommand: no such command; no item appended");
        return -1;
    }
    const int index = AppendMenuItem(inMenu, inItemName, nullptr, 0);
    if (simhost::Item* item = simhost::FindItem(inMenu, index)) item->command = inCommandToExecute;
    return index;
}

}  // namespace simhost
