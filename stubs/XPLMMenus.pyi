"""XPLMMenus: the Plugins menu, menus of a script's own and their items.

Menus are handles (ints). A menu's handler is called with (menuRef, itemRef) when one of its items is
chosen: the menu reference given to XPLMCreateMenu and the item reference given to XPLMAppendMenuItem."""
from typing import Callable, Final

# (menuRef, itemRef) -> ignored.
_MenuHandler = Callable[[int, int], object]

def XPLMFindPluginsMenu() -> int:
    """The handle of the simulator's Plugins menu."""

def XPLMCreateMenu(script: object, name: str, parentMenu: int, parentItem: int, handler: _MenuHandler,
                   menuRef: int) -> int:
    """Makes a menu called `name` as a submenu of item `parentItem` of `parentMenu` (parent 0: a menu of
    the menu bar). Give each menu its own handler: a handler given twice keeps the first menu's
    `menuRef`. Returns the new menu's handle."""

def XPLMDestroyMenu(script: object, menu: int) -> int:
    """Removes the menu with its items. Returns 1."""

def XPLMClearAllMenuItems(menu: int) -> int:
    """Removes every item of the menu. Returns 1."""

def XPLMAppendMenuItem(menu: int, name: str, itemRef: int, forceEnglish: int) -> int:
    """Adds an item called `name` at the end of the menu; `itemRef` comes back to the handler when it is
    chosen. Returns the new item's index."""

def XPLMAppendMenuSeparator(menu: int) -> int:
    """Adds a separator line at the end of the menu. Returns 1."""

def XPLMSetMenuItemName(menu: int, index: int, name: str, forceEnglish: int) -> int:
    """Renames item `index` of the menu. Returns 1."""

def XPLMCheckMenuItem(menu: int, index: int, check: int) -> int:
    """Sets the item's check mark (xplm_Menu_NoCheck, xplm_Menu_Unchecked, xplm_Menu_Checked). Returns 1."""

def XPLMCheckMenuItemState(menu: int, index: int) -> int:
    """The item's check mark: one of the xplm_Menu_... constants."""

def XPLMEnableMenuItem(menu: int, index: int, enabled: int) -> int:
    """Enables (1) or greys out (0) the item. Returns 1."""

def XPLMRemoveMenuItem(menu: int, index: int) -> int:
    """Removes the item; the items after it move up by one. Returns 1."""

def XPLMFindAircraftMenu() -> int:
    """The user's aircraft's own menu, for scripts of a plugin loaded with that aircraft; 0 otherwise."""

def XPLMAppendMenuItemWithCommand(menu: int, name: str, command: int) -> int:
    """Appends an item that runs the command when chosen. Returns its index, or a negative number for a
    menu the simulator does not know. Removed at the scripts' stop if still there."""

xplm_Menu_NoCheck: Final = 0
xplm_Menu_Unchecked: Final = 1
xplm_Menu_Checked: Final = 2
