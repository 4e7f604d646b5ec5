# A window that counts the clicks it gets, reads the simulator's airspeed, and publishes the count as
# a data item of its own that other plugins (and simhost --print) can read.
import XPLMDataAccess
import XPLMDisplay


class Scriptorion:
    def XPluginStart(self):
        self.clicks = 0
        # Keep the bound methods: the host calls exactly these objects back.
        self.draw, self.key, self.mouse = self.DrawWindow, self.HandleKey, self.HandleMouse
        self.window = XPLMDisplay.XPLMCreateWindow(self, 100, 400, 300, 200, 1,
                                                   self.draw, self.key, self.mouse, 0)
        self.airspeed = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/indicated_airspeed")
        self.readClicks = self.ReadClicks
        self.published = XPLMDataAccess.XPLMRegisterDataAccessor(
            self, "examples/panel/clicks", XPLMDataAccess.xplmType_Int, 0,
            self.readClicks, None, None, None, None, None, None, None, None, None, None, None, 0, 0)
        return "Panel", "examples.panel", "A window that counts clicks"

    def DrawWindow(self, window, refCon):
        pass

    def HandleKey(self, window, key, flags, virtualKey, refCon, losingFocus):
        pass

    def HandleMouse(self, window, x, y, mouseStatus, refCon):
        if mouseStatus == XPLMDisplay.xplm_MouseDown:
            self.clicks += 1
            speed = XPLMDataAccess.XPLMGetDataf(self.airspeed)
            print("Panel clicked at", x, y, "- indicated airspeed %.0f knots" % speed)
        return 1

    def ReadClicks(self, refCon):
        return self.clicks

    def XPluginStop(self):
        XPLMDataAccess.XPLMUnregisterDataAccessor(self, self.published)
        XPLMDisplay.XPLMDestroyWindow(self, self.window)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
