# A script that says what the simulator asks of it at every step of its life.
class Scriptorion:
    def XPluginStart(self):
        print("Hello from XPluginStart")
        return "Hello", "examples.hello", "Prints in each lifecycle call"

    def XPluginEnable(self):
        print("Hello is enabled")

    def XPluginReceiveMessage(self, sender, message, param):
        print("Hello got message", message, "from plugin", sender)

    def XPluginDisable(self):
        print("Hello is disabled")

    def XPluginStop(self):
        print("Goodbye from XPluginStop")
