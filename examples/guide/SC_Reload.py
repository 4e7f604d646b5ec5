# Reloading: XPLMReloadPlugins stops every script and imports them afresh from disk at the end of the
# frame. The script's own state starts anew; modules from outside the script folder (here sys) keep
# theirs, which is how this script knows it has been reloaded once already.
import sys

import XPLMPlugin
import XPLMProcessing


class Scriptorion:
    def XPluginStart(self):
        self.start = getattr(sys, "guide_reload_starts", 0) + 1
        setattr(sys, "guide_reload_starts", self.start)
        print("Reload: start number", self.start)
        self.loop = self.AskForReload
        if self.start == 1:
            XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        return "Reload", "guide.reload", "Reloads every plugin once"

    def AskForReload(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        print("Reload: asking for a reload")
        XPLMPlugin.XPLMReloadPlugins()
        return 0.0

    def XPluginStop(self):
        # Undo everything: the new instance must not find the old one's callbacks.
        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)
        print("Reload: stop of start number", self.start)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
