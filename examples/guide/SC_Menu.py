# A menu of the script's own under the Plugins menu, with a check mark that an item toggles.
import XPLMMenus


class Scriptorion:
    def XPluginStart(self):
        self.handler = self.MenuChosen
        plugins = XPLMMenus.XPLMFindPluginsMenu()
        # The Plugins menu gets an item that holds the new menu.
        parentItem = XPLMMenus.XPLMAppendMenuItem(plugins, "Guide Menu", 0, 1)
        self.menu = XPLMMenus.XPLMCreateMenu(self, "Guide Menu", plugins, parentItem, self.handler, 10)
        self.hello = XPLMMenus.XPLMAppendMenuItem(self.menu, "Say hello", 1, 1)
        XPLMMenus.XPLMAppendMenuSeparator(self.menu)
        self.toggle = XPLMMenus.XPLMAppendMenuItem(self.menu, "Enabled", 2, 1)
        XPLMMenus.XPLMCheckMenuItem(self.menu, self.toggle, XPLMMenus.xplm_Menu_Unchecked)
        return "Menu", "guide.menu", "A menu with an item and a check mark"

    def MenuChosen(self, menuRef, itemRef):
        # menuRef is the value given to XPLMCreateMenu, itemRef the one given to XPLMAppendMenuItem.
        if itemRef == 1:
            print("Menu: hello from menu", menuRef)
        elif itemRef == 2:
            checked = XPLMMenus.XPLMCheckMenuItemState(self.menu, self.toggle) == XPLMMenus.xplm_Menu_Checked
            new = XPLMMenus.xplm_Menu_Unchecked if checked else XPLMMenus.xplm_Menu_Checked
            XPLMMenus.XPLMCheckMenuItem(self.menu, self.toggle, new)
            print("Menu: enabled is now", not checked)

    def XPluginStop(self):
        XPLMMenus.XPLMDestroyMenu(self, self.menu)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
