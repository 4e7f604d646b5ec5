# Where output goes: print() to ScriptorionOutput.txt, sys.stderr and tracebacks to ScriptorionLog.txt,
# XPLMDebugString to the simulator's own Log.txt. An error in a callback never stops the simulator.
import sys

import XPLMProcessing
import XPLMUtilities


class Scriptorion:
    def XPluginStart(self):
        print("Output: printed, so it lands in ScriptorionOutput.txt")
        sys.stderr.write("Output: written to stderr, so it lands in ScriptorionLog.txt\n")
        XPLMUtilities.XPLMDebugString("Output: a line for the simulator's Log.txt\n")
        self.loop = self.Failing
        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        return "Output", "guide.output", "Writes to every place output can go"

    def Failing(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        # The traceback goes to the log; the simulator calls the flight loop again a second later.
        raise ValueError("a mistake in a callback")

    def XPluginStop(self):
        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
