# The callback kinds of XPLMProcessing and XPLMDisplay: a flight loop, a draw callback, a key sniffer
# and a hot key. Each registration takes the script (self), the callable and a refCon that comes back.
import XPLMDefs
import XPLMDisplay
import XPLMProcessing


class Scriptorion:
    def XPluginStart(self):
        # Keep every callable: unregistering needs the very same object.
        self.loop = self.FlightLoop
        self.draw = self.DrawPhase
        self.sniffer = self.SniffKey
        self.hotKeyPressed = self.HotKey
        self.loops = 0
        self.draws = 0
        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 7)
        XPLMDisplay.XPLMRegisterDrawCallback(self, self.draw, XPLMDisplay.xplm_Phase_Window, 0, 0)
        XPLMDisplay.XPLMRegisterKeySniffer(self, self.sniffer, 1, 0)
        self.hotKey = XPLMDisplay.XPLMRegisterHotKey(self, XPLMDefs.XPLM_VK_F1, XPLMDefs.xplm_DownFlag,
                                                     "Guide: say hello", self.hotKeyPressed, 42)
        return "Callbacks", "guide.callbacks", "One callback of each display and processing kind"

    def FlightLoop(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        # The answer is the next interval: above 0 seconds, below 0 frames (-1: the next one), 0 stops.
        self.loops += 1
        print("Callbacks: flight loop", self.loops, "refCon", refCon)
        return -1.0 if self.loops < 3 else 0.0

    def DrawPhase(self, phase, isBefore, refCon):
        # After the phase (isBefore 0) the answer does not matter; before it, 0 skips the simulator's
        # own drawing of the phase.
        self.draws += 1
        if self.draws == 1:
            print("Callbacks: drawing phase", phase)
        return 1

    def SniffKey(self, character, flags, virtualKey, refCon):
        # 1 passes the key on to the windows and the simulator, 0 consumes it.
        if flags & XPLMDefs.xplm_DownFlag and 32 <= character < 127:
            print("Callbacks: key", chr(character), "virtual key", virtualKey)
        return 0 if chr(character) == "x" else 1

    def HotKey(self, refCon):
        print("Callbacks: hot key, refCon", refCon)

    def XPluginStop(self):
        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 7)
        XPLMDisplay.XPLMUnregisterDrawCallback(self, self.draw, XPLMDisplay.xplm_Phase_Window, 0, 0)
        XPLMDisplay.XPLMUnregisterKeySniffer(self, self.sniffer, 1, 0)
        XPLMDisplay.XPLMUnregisterHotKey(self, self.hotKey)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
