# A menu item bound to a command: choosing it runs the command (here the gear toggle), and a command
# handler of the script's sees it happen.
import XPLMDataAccess
import XPLMMenus
import XPLMUtilities


class Scriptorion:
    def XPluginStart(self):
        plugins = XPLMMenus.XPLMFindPluginsMenu()
        item = XPLMMenus.XPLMAppendMenuItem(plugins, "Guide Gear", 0, 1)
        self.handler = self.MenuHandler
        self.menu = XPLMMenus.XPLMCreateMenu(self, "Guide Gear", plugins, item, self.handler, 0)
        self.gear = XPLMUtilities.XPLMFindCommand("sim/flight_controls/landing_gear_toggle")
        XPLMMenus.XPLMAppendMenuItemWithCommand(self.menu, "Toggle the gear", self.gear)
        self.handle = XPLMDataAccess.XPLMFindDataRef("sim/cockpit/switches/gear_handle_status")
        self.seen = self.GearCommand
        XPLMUtilities.XPLMRegisterCommandHandler(self, self.gear, self.seen, 0, 0)  # after the simulator
        return "CommandMenu", "guide.commandmenu", "A menu item that runs a command"

    def MenuHandler(self, menuRef, itemRef):
        pass  # an item bound to a command never calls the menu's handler

    def GearCommand(self, command, phase, refCon):
        if phase == XPLMUtilities.xplm_CommandEnd:
            print("CommandMenu: gear handle now", XPLMDataAccess.XPLMGetDatai(self.handle))
        return 1

    def XPluginStop(self):
        XPLMUtilities.XPLMUnregisterCommandHandler(self, self.gear, self.seen, 0, 0)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
