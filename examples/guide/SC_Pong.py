# Messaging between scripts: Pong answers every Ping. `sender` is the sending instance's id(); find the
# instance itself among the scripts to answer it.
import PythonScriptMessaging

PING = 0x1000


class Scriptorion:
    def XPluginStart(self):
        return "Pong", "guide.pong", "Answers Ping"

    def XPluginReceiveMessage(self, sender, message, param):
        if message != PING:
            return
        print("Pong: got ping", param)
        for index in range(PythonScriptMessaging.SC_CountScripts()):
            script = PythonScriptMessaging.SC_GetNthScript(index)
            if id(script) == sender:
                PythonScriptMessaging.SC_SendMessageToScript(self, script, PING + 1, param + 1)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginStop(self):
        pass
