# A widget dialog: a window with a caption, a text field and a button, made from a table in one call.
# The window's callback hears the button and the close box; it reads the field when the button is
# pressed.
import XPStandardWidgets as SW
import XPWidgetDefs
import XPWidgets
import XPWidgetUtils

ROWS: list[list[int | str]] = [
    # left, top, right, bottom, visible, descriptor, isRoot, container (a row index), class
    [100, 600, 400, 440, 1, "Greeter", 1, XPWidgetUtils.NO_PARENT, SW.xpWidgetClass_MainWindow],
    [110, 560, 160, 540, 1, "Name:", 0, 0, SW.xpWidgetClass_Caption],
    [170, 560, 380, 540, 1, "", 0, 0, SW.xpWidgetClass_TextField],
    [170, 520, 250, 500, 1, "Greet", 0, 0, SW.xpWidgetClass_Button],
]


class Scriptorion:
    def XPluginStart(self):
        widgets: list[int] = []
        XPWidgetUtils.XPUCreateWidgets(ROWS, len(ROWS), 0, widgets)
        self.window, self.caption, self.field, self.button = widgets
        XPWidgets.XPSetWidgetProperty(self.window, SW.xpProperty_MainWindowHasCloseBoxes, 1)
        # Keep the callable: the registry holds it for as long as the widget lives.
        self.windowCallback = self.WindowMessage
        XPWidgets.XPAddWidgetCallback(self, self.window, self.windowCallback)
        return "Dialog", "guide.dialog", "A small widget dialog"

    def WindowMessage(self, message, widget, param1, param2):
        # 1: handled; 0: let the widget's own class handle it.
        if message == SW.xpMsg_PushButtonPressed and param1 == self.button:
            name: list[str] = []
            XPWidgets.XPGetWidgetDescriptor(self.field, name, 100)
            XPWidgets.XPSetWidgetDescriptor(self.caption, "Hi!")
            print("Dialog: hello,", name[0])
            return 1
        if message == SW.xpMessage_CloseButtonPushed:
            XPWidgets.XPHideWidget(self.window)
            print("Dialog: closed")
            return 1
        if message == XPWidgetDefs.xpMsg_MouseDown:
            x, y, button = XPWidgetDefs.SC_GetMouseState(param1)  # param1 points to the mouse state
            print("Dialog: mouse down at", x, y)
        return 0

    def XPluginStop(self):
        XPWidgets.XPDestroyWidget(self, self.window, 1)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
