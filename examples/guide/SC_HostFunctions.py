# Host functions through ctypes, and the error callback: XPLMFindSymbol answers a host function's
# address as an int; the error callback hears the programming errors the host notices.
import ctypes

import XPLMUtilities


class Scriptorion:
    def XPluginStart(self):
        XPLMUtilities.XPLMSetErrorCallback(self, self.HostError)
        return "HostFunctions", "guide.hostfunctions", "ctypes and the error callback"

    def XPluginEnable(self):
        screen_size = ctypes.CFUNCTYPE(None, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int))(
            XPLMUtilities.XPLMFindSymbol("XPLMGetScreenSize"))
        width, height = ctypes.c_int(), ctypes.c_int()
        screen_size(ctypes.byref(width), ctypes.byref(height))
        print("HostFunctions: the screen is", width.value, "x", height.value)
        # A handle the host never gave: the host tells the error callback.
        unload = ctypes.CFUNCTYPE(None, ctypes.c_void_p)(XPLMUtilities.XPLMFindSymbol("XPLMUnloadObject"))
        unload(12345)

    def HostError(self, message):
        # Called from inside the host's own call: say what happened, call nothing of the host.
        print("HostFunctions: the host says", message)

    def XPluginStop(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
