# The aircraft placed at an airport: the airport found in the navigation database, the aircraft put a
# mile south of it, 300 m above it, flying north at 60 m/s; a flight loop logs it flying on.
import XPLMDataAccess
import XPLMNavigation
import XPLMPlanes
import XPLMProcessing

LATITUDE = XPLMDataAccess.XPLMFindDataRef("sim/flightmodel/position/latitude")


class Scriptorion:
    def XPluginStart(self):
        airport = XPLMNavigation.XPLMFindNavAid(None, "KSEA", None, None, None, XPLMNavigation.xplm_Nav_Airport)
        latitude: list[float] = []
        longitude: list[float] = []
        height: list[float] = []
        XPLMNavigation.XPLMGetNavAidInfo(airport, None, latitude, longitude, height, None, None, None, None, None)
        self.start = latitude[0] - 1 / 60  # a nautical mile south
        # latitude, longitude, elevation (m), heading (degrees true), speed (m/s)
        XPLMPlanes.XPLMPlaceUserAtLocation(self.start, longitude[0], height[0] + 300, 0, 60)
        print("PlaceAtAirport: placed south of KSEA")
        self.loop = self.Log
        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, 1.0, 0)
        return "PlaceAtAirport", "guide.placeatairport", "The aircraft placed near an airport"

    def Log(self, sinceLastCall, sinceLastFlightLoop, counter, refCon):
        flown = (XPLMDataAccess.XPLMGetDatad(LATITUDE) - self.start) * 60 * 1852
        print("PlaceAtAirport: flown", round(flown / 10) * 10, "m north")
        return 1.0  # again in a second

    def XPluginStop(self):
        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
