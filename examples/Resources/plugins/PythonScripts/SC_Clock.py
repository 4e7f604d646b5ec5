# A flight loop: the simulator calls it every other frame until it answers 0.
import XPLMProcessing


class Scriptorion:
    def XPluginStart(self):
        # Keep the bound method: the same object must be given to unregister it.
        self.tick = self.FlightLoop
        self.ticks = 0
        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.tick, -2.0, 0)
        return "Clock", "examples.clock", "A flight loop every other frame"

    def FlightLoop(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        self.ticks += 1
        print("Clock tick", self.ticks, "at frame", counter, "after %.3f s" % sinceLastCall)
        return -2.0 if self.ticks < 2 else 0.0

    def XPluginStop(self):
        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.tick, 0)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
