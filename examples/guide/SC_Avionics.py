# Avionics: a device of the script's own with a screen in a bezel, shown as a popup, and a hook on the
# simulator's G1000 PFD that writes over its screen after the simulator drew it.
import XPLMDisplay
import XPLMGraphics


class Scriptorion:
    def XPluginStart(self):
        return "Avionics", "guide.avionics", "A screen of its own and a label on the PFD"

    def XPluginEnable(self):
        # The structure's fields as arguments: screen 200 x 100 at (20, 20) of a 240 x 140 bezel, drawn
        # every frame; then the callables (None for what the device does not need), its id and name.
        self.device = XPLMDisplay.XPLMCreateAvionicsEx(
            self, 200, 100, 240, 140, 20, 20, 0,
            None, self.Screen,                   # bezel, screen
            None, None, None, None,              # bezel click, right click, scroll, cursor
            self.Touch, None, None, None,        # screen touch, right touch, scroll, cursor
            None, None,                          # keyboard, brightness
            "guide_clock", "Guide Clock", 1)
        XPLMDisplay.XPLMSetAvionicsPopupVisible(self.device, 1)
        self.hook = XPLMDisplay.XPLMRegisterAvionicsCallbacksEx(
            self, XPLMDisplay.xplm_device_G1000_PFD_1, None, self.AfterPfd,
            None, None, None, None, None, None, None, None, None, 2)
        self.touches = 0

    def Screen(self, refCon):
        # Texels of the screen, (0, 0) at its lower left.
        XPLMGraphics.XPLMDrawString([0.2, 1.0, 0.2], 10, 50, "touched %d times" % self.touches, 0,
                                    XPLMGraphics.xplmFont_Basic)

    def Touch(self, x, y, status, refCon):
        if status == XPLMDisplay.xplm_MouseDown:
            self.touches += 1
            print("Avionics: screen touched at", x, y)
        return 1  # taken

    def AfterPfd(self, deviceId, isBefore, refCon):
        XPLMGraphics.XPLMDrawString([1.0, 1.0, 0.0], 20, 20, "GUIDE", 0, XPLMGraphics.xplmFont_Basic)
        return 1

    def XPluginDisable(self):
        # Left alone, both would go at the script's stop; released here as a tidy script does.
        XPLMDisplay.XPLMUnregisterAvionicsCallbacks(self, self.hook)
        XPLMDisplay.XPLMDestroyAvionics(self, self.device)

    def XPluginStop(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
