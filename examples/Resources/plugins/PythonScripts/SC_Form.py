# A small form built from the simulator's widgets: a window with a push button, a check box and a
# text field. One callable added to the window hears what every control reports, since the standard
# widgets send their messages up to the window.
from XPWidgetDefs import *
from XPWidgets import *
from XPStandardWidgets import *


class Scriptorion:
    def XPluginStart(self):
        return "Form", "examples.form", "A window of standard widgets"

    def XPluginEnable(self):
        self.window = XPCreateWidget(500, 700, 800, 500, 1, "Form", 1, 0, xpWidgetClass_MainWindow)
        self.button = XPCreateWidget(520, 660, 620, 640, 1, "Press me", 0, self.window, xpWidgetClass_Button)
        self.check = XPCreateWidget(520, 620, 540, 600, 1, "", 0, self.window, xpWidgetClass_Button)
        XPSetWidgetProperty(self.check, xpProperty_ButtonType, xpRadioButton)
        XPSetWidgetProperty(self.check, xpProperty_ButtonBehavior, xpButtonBehaviorCheckBox)
        self.field = XPCreateWidget(520, 580, 720, 560, 1, "", 0, self.window, xpWidgetClass_TextField)
        self.handler = self.HandleMessage  # keep it: the registry knows the callable by identity
        XPAddWidgetCallback(self, self.window, self.handler)

    def HandleMessage(self, message, widget, param1, param2):
        if message == xpMsg_PushButtonPressed and param1 == self.button:
            print("Form button pressed")
            return 1
        if message == xpMsg_ButtonStateChanged and param1 == self.check:
            print("Form check box", "on" if param2 else "off")
            return 1
        if message == xpMsg_TextFieldChanged and param1 == self.field:
            text: list[str] = []
            XPGetWidgetDescriptor(self.field, text, 256)
            print("Form text", repr(text[0]))
            return 1
        return 0

    def XPluginDisable(self):
        XPDestroyWidget(self, self.window, 1)

    def XPluginStop(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
