# A window: drawn every frame, told about clicks and keys. Coordinates run from (0, 0) at the bottom
# left of the screen.
import XPLMDefs
import XPLMDisplay
import XPLMGraphics


class Scriptorion:
    def XPluginStart(self):
        self.typed = ""
        self.draw, self.key, self.mouse = self.Draw, self.Key, self.Mouse
        # left, top, right, bottom, visible
        self.window = XPLMDisplay.XPLMCreateWindow(self, 50, 600, 350, 500, 1,
                                                   self.draw, self.key, self.mouse, 0)
        XPLMDisplay.XPLMSetWindowRefCon(self.window, 99)
        return "Window", "guide.window", "A window that shows what is typed into it"

    def Draw(self, window, refCon):
        left: list[int] = []
        top: list[int] = []
        XPLMDisplay.XPLMGetWindowGeometry(window, left, top, None, None)
        XPLMGraphics.XPLMDrawTranslucentDarkBox(left[0], top[0], left[0] + 300, top[0] - 100)
        XPLMGraphics.XPLMDrawString([1.0, 1.0, 1.0], left[0] + 10, top[0] - 20, self.typed or "Click me",
                                    0, XPLMGraphics.xplmFont_Basic)

    def Mouse(self, window, x, y, status, refCon):
        if status == XPLMDisplay.xplm_MouseDown:
            print("Window: clicked at", x, y, "refCon", refCon)
            XPLMDisplay.XPLMTakeKeyboardFocus(window)
        return 1  # 1 takes the click; 0 lets it through to what lies below

    def Key(self, window, character, flags, virtualKey, refCon, losingFocus):
        if losingFocus:
            return
        if flags & XPLMDefs.xplm_DownFlag and character > 0:  # the press, not the release
            self.typed += chr(character)
            print("Window: typed", repr(self.typed))

    def XPluginStop(self):
        XPLMDisplay.XPLMDestroyWindow(self, self.window)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
