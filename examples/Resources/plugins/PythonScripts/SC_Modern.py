# The newer SDK families: a command of the script's own (demo-events.txt binds it to the M key and
# presses it), a flight loop after the flight model that finds the terrain under the aircraft, and a
# decorated window with a title.
import XPLMDataAccess
import XPLMDisplay
import XPLMGraphics
import XPLMProcessing
import XPLMScenery
import XPLMUtilities


class Scriptorion:
    def XPluginStart(self):
        self.command = XPLMUtilities.XPLMCreateCommand("examples/modern/hello", "Says hello")
        # Keep the bound methods: unregistering needs the very same objects.
        self.handler = self.Hello
        XPLMUtilities.XPLMRegisterCommandHandler(self, self.command, self.handler, 1, 0)
        self.probe = XPLMScenery.XPLMCreateProbe(XPLMScenery.xplm_ProbeY)
        self.latitude = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/latitude")
        self.longitude = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/longitude")
        self.loop = XPLMProcessing.XPLMCreateFlightLoop(
            self, XPLMProcessing.xplm_FlightLoop_Phase_AfterFlightModel, self.Terrain, 0)
        XPLMProcessing.XPLMScheduleFlightLoop(self.loop, -1, 1)
        self.window = XPLMDisplay.XPLMCreateWindowEx(
            self, 700, 200, 1000, 50, 1, self.Draw, self.Click, self.Key, None, None, 0,
            XPLMDisplay.xplm_WindowDecorationRoundRectangle, XPLMDisplay.xplm_WindowLayerFloatingWindows, None)
        XPLMDisplay.XPLMSetWindowTitle(self.window, "Modern window")
        return "Modern", "examples.modern", "Commands, a flight loop after the flight model, a modern window"

    def Hello(self, command, phase, refCon):
        if phase == XPLMUtilities.xplm_CommandBegin:
            print("Command examples/modern/hello began")
        return 1

    def Terrain(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        x, y, z = XPLMGraphics.XPLMWorldToLocal(XPLMDataAccess.XPLMGetDatad(self.latitude),
                                                XPLMDataAccess.XPLMGetDatad(self.longitude), 0.0)
        info: list[float] = []
        if XPLMScenery.XPLMProbeTerrainXYZ(self.probe, x, y, z, info) == XPLMScenery.xplm_ProbeHitTerrain:
            print("Terrain under the aircraft: %.0f m%s" % (info[1], " (water)" if info[9] else ""))
        return 0.0  # once is enough

    def Draw(self, window, refCon):
        pass

    def Click(self, window, x, y, status, refCon):
        return 1

    def Key(self, window, key, flags, virtualKey, refCon, losingFocus):
        pass

    def XPluginStop(self):
        XPLMUtilities.XPLMUnregisterCommandHandler(self, self.command, self.handler, 1, 0)
        XPLMProcessing.XPLMDestroyFlightLoop(self, self.loop)
        XPLMDisplay.XPLMDestroyWindow(self, self.window)
        XPLMScenery.XPLMDestroyProbe(self.probe)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
