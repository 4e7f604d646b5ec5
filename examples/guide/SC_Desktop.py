# The desktop: every monitor's bounds, and a window popped out into an OS window of its own and moved
# onto the second monitor.
import XPLMDisplay as D


class Scriptorion:
    def XPluginStart(self):
        return "Desktop", "guide.desktop", "Monitors and a popped-out window"

    def XPluginEnable(self):
        # The enumerations call back at once: (index, left, top, right, bottom, refCon).
        D.XPLMGetAllMonitorBoundsOS(self.Monitor, "OS pixels")
        self.window = D.XPLMCreateWindowEx(self, 100, 400, 300, 200, 1, self.Draw, self.Click, self.Key,
                                           None, None, 0, D.xplm_WindowDecorationRoundRectangle,
                                           D.xplm_WindowLayerFloatingWindows, None)
        D.XPLMSetWindowPositioningMode(self.window, D.xplm_WindowPopOut, -1)
        D.XPLMSetWindowGeometryOS(self.window, 1200, 500, 1400, 300)
        left: list[int] = []
        top: list[int] = []
        D.XPLMGetWindowGeometryOS(self.window, left, top, None, None)
        print("Desktop: popped out", D.XPLMWindowIsPoppedOut(self.window), "at", left[0], top[0])

    def Monitor(self, index, left, top, right, bottom, refCon):
        print("Desktop: monitor", index, "left", left, "top", top, "right", right, "bottom", bottom, "in", refCon)

    def Draw(self, window, refCon):
        pass

    def Click(self, window, x, y, status, refCon):
        return 1

    def Key(self, window, key, flags, virtualKey, refCon, losingFocus):
        pass

    def XPluginStop(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
