# A script whose start raises: its traceback lands in ScriptorionLog.txt, and the other scripts
# carry on as if nothing happened.
class Scriptorion:
    def XPluginStart(self):
        settings = {"speed": 120}
        print("Broken is about to read a setting that is not there")
        return "Broken", "examples.broken", settings["altitude"]

    def XPluginStop(self):
        print("Broken stops cleanly all the same")

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
