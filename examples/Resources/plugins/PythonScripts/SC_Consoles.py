# A script that writes to the print and display consoles and to standard error.
import sys

import MirrowbyUtilities


class Scriptorion:
    def XPluginStart(self):
        MirrowbyUtilities.MirrowbyDisplay("Shown on the display console")
        sys.stderr.write("Consoles: this line goes to the log file\n")
        return "Consoles", "examples.consoles", "Console utilities"

    def XPluginEnable(self):
        print("Consoles is enabled; Python", sys.version.split()[0])

    def XPluginDisable(self):
        pass

    def XPluginStop(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
