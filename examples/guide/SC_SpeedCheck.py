# A script with a mistake that only shows when it runs: its table of speed limits has no row for the
# altitude the aircraft flies at, so its flight loop raises a KeyError. `simhost --strict` fails the run.
import XPLMDataAccess
import XPLMProcessing

# The highest indicated airspeed, in knots, for each band of 10000 ft. The band below 10000 ft is missing.
LIMITS = {1: 300.0, 2: 320.0, 3: 340.0}


class Scriptorion:
    def XPluginStart(self):
        self.elevation = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/elevation")
        self.speed = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/indicated_airspeed")
        self.loop = self.Loop
        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        return "SpeedCheck", "guide.speedcheck", "Warns when the aircraft flies too fast for its altitude"

    def Loop(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        feet = XPLMDataAccess.XPLMGetDatad(self.elevation) / 0.3048
        limit = LIMITS[int(feet // 10000)]
        if XPLMDataAccess.XPLMGetDataf(self.speed) > limit:
            print("SpeedCheck: too fast for", round(feet), "ft")
        return -1.0

    def XPluginStop(self):
        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
