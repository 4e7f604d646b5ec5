# The script contract: a class Scriptorion, made once with no arguments, and its five lifecycle methods.
class Scriptorion:
    def XPluginStart(self):
        # Set up here: data items, callbacks, windows, menus. Answer who you are.
        print("Lifecycle: start")
        return "Lifecycle", "guide.lifecycle", "Prints each lifecycle call it gets"

    def XPluginEnable(self):
        print("Lifecycle: enable")

    def XPluginReceiveMessage(self, sender, message, param):
        # From the simulator `sender` is a plugin id (0: the simulator itself); from another script it
        # is the sending instance's id().
        print("Lifecycle: message", message, "from", sender)

    def XPluginDisable(self):
        print("Lifecycle: disable")

    def XPluginStop(self):
        # Undo what XPluginStart set up.
        print("Lifecycle: stop")
