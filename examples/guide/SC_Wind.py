# The wind at the aircraft, shown in a window: read from the weather model where the aircraft is, each
# time the window is drawn.
import XPLMDataAccess
import XPLMDisplay
import XPLMGraphics
import XPLMWeather

LATITUDE = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/latitude")
LONGITUDE = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/longitude")
ELEVATION = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/elevation")


class Scriptorion:
    def XPluginStart(self):
        self.draw, self.key, self.mouse = self.Draw, self.Key, self.Mouse
        self.window = XPLMDisplay.XPLMCreateWindow(self, 50, 700, 300, 660, 1, self.draw, self.key, self.mouse, 0)
        self.shown = ""
        return "Wind", "guide.wind", "The wind at the aircraft"

    def Draw(self, window, refCon):
        weather: list[XPLMWeather.XPLMWeatherInfo_t] = []
        XPLMWeather.XPLMGetWeatherAtLocation(XPLMDataAccess.XPLMGetDatad(LATITUDE),
                                             XPLMDataAccess.XPLMGetDatad(LONGITUDE),
                                             XPLMDataAccess.XPLMGetDatad(ELEVATION), weather)
        info = weather[0]
        # The wind where the aircraft is: direction it blows from (degrees true) and speed (m/s).
        text = "Wind %03d at %.0f m/s" % (round(info.wind_dir_alt) % 360, info.wind_spd_alt)
        XPLMGraphics.XPLMDrawTranslucentDarkBox(50, 700, 300, 660)
        XPLMGraphics.XPLMDrawString([1.0, 1.0, 1.0], 60, 680, text, 0, XPLMGraphics.xplmFont_Basic)
        if text != self.shown:
            self.shown = text
            print("Wind:", text)

    def Key(self, window, character, flags, virtualKey, refCon, losingFocus):
        pass

    def Mouse(self, window, x, y, status, refCon):
        return 1

    def XPluginStop(self):
        XPLMDisplay.XPLMDestroyWindow(self, self.window)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
