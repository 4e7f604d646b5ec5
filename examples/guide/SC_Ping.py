# Messaging between scripts: Ping finds Pong by its signature and sends it a message; the answer comes
# back at once, inside the call.
import PythonScriptMessaging

PING = 0x1000


class Scriptorion:
    def XPluginStart(self):
        return "Ping", "guide.ping", "Sends a message to Pong"

    def XPluginEnable(self):
        # Every script has started by now, so Pong can be found.
        pong = PythonScriptMessaging.SC_FindScriptBySignature("guide.pong")
        if pong is None:
            print("Ping: no Pong loaded")
            return
        name, signature, description = PythonScriptMessaging.SC_GetScriptInfo(pong)
        print("Ping: sending to", name, "-", description)
        PythonScriptMessaging.SC_SendMessageToScript(self, pong, PING, 1)
        print("Ping: sent")

    def XPluginReceiveMessage(self, sender, message, param):
        if message == PING + 1:
            print("Ping: Pong answered", param)

    def XPluginStop(self):
        pass

    def XPluginDisable(self):
        pass
