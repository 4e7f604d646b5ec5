# A sound played when a button is pressed: a short tone made in memory, played on the interface's bus;
# the completion callback says when it has been heard to its end.
import math
import struct

import XPLMSound
import XPStandardWidgets as SW
import XPWidgets
import XPWidgetUtils

RATE = 22050
# Half a second of 440 Hz, 16-bit mono.
TONE = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / RATE))) for i in range(RATE // 2))

ROWS: list[list[int | str]] = [
    [100, 600, 300, 520, 1, "Sound", 1, XPWidgetUtils.NO_PARENT, SW.xpWidgetClass_MainWindow],
    [150, 570, 250, 550, 1, "Beep", 0, 0, SW.xpWidgetClass_Button],
]


class Scriptorion:
    def XPluginStart(self):
        widgets: list[int] = []
        XPWidgetUtils.XPUCreateWidgets(ROWS, len(ROWS), 0, widgets)
        self.window, self.button = widgets
        self.message, self.done = self.Message, self.Done
        XPWidgets.XPAddWidgetCallback(self, self.window, self.message)
        return "Sound", "guide.sound", "A tone when the button is pressed"

    def Message(self, message, widget, param1, param2):
        if message == SW.xpMsg_PushButtonPressed and param1 == self.button:
            # The samples, their size in bytes, format, rate, channels, no loop, the bus, the callback.
            channel = XPLMSound.XPLMPlayPCMOnBus(self, TONE, len(TONE), XPLMSound.FMOD_SOUND_FORMAT_PCM16,
                                                 RATE, 1, 0, XPLMSound.xplm_AudioUI, self.done, 1)
            XPLMSound.XPLMSetAudioVolume(channel, 0.8)
            print("Sound: playing")
            return 1
        return 0

    def Done(self, status, refCon):
        print("Sound: heard to the end, status", status)

    def XPluginStop(self):
        XPWidgets.XPDestroyWidget(self, self.window, 1)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
