# An object placed in the world and moved along a circle: an instance of a loaded object, positioned
# every frame from a flight loop. Copy marker.obj into the simulator's root to run it.
import math

import XPLMInstance
import XPLMProcessing
import XPLMScenery


class Scriptorion:
    def XPluginStart(self):
        self.object = XPLMScenery.XPLMLoadObject(self, "marker.obj")
        # The instance's own data items, given a value with each position (none here).
        self.instance = XPLMInstance.XPLMCreateInstance(self, self.object, [])
        self.angle = 0.0
        self.loop = self.Move
        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        return "Instance", "guide.instance", "An object going round a circle"

    def Move(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        # 100 m around the local origin, a quarter turn a frame, facing along the way it goes.
        x, z = 100 * math.cos(self.angle), 100 * math.sin(self.angle)
        heading = (math.degrees(self.angle) + 180) % 360
        XPLMInstance.XPLMInstanceSetPosition(self.instance, x, 0, z, 0, heading, 0, [])
        print("Instance: at", round(x), round(z), "heading", round(heading))
        self.angle += math.pi / 2
        return -1.0  # again next frame

    def XPluginStop(self):
        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)
        XPLMInstance.XPLMDestroyInstance(self, self.instance)
        XPLMScenery.XPLMUnloadObject(self, self.object)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
