# Flight plans: the pilot's primary plan built from navaids and a position, saved as a flight-plan
# file's text, loaded back, and flown direct to its last entry.
import XPLMNavigation as N

PLAN = N.xplm_Fpl_Pilot_Primary


def airport(code):
    return N.XPLMFindNavAid(None, code, None, None, None, N.xplm_Nav_Airport)


class Scriptorion:
    def XPluginStart(self):
        N.XPLMSetFMSFlightPlanEntryInfo(PLAN, 0, airport("KSEA"), 0)
        N.XPLMSetFMSFlightPlanEntryLatLonWithId(PLAN, 1, 46.5, -122.4, 9000, "MIDWY")
        N.XPLMSetFMSFlightPlanEntryInfo(PLAN, 2, airport("KPDX"), 0)
        text = N.XPLMSaveFMSFlightPlan(0)  # device 0: the pilot's
        print("FlightPlan: saved", text.count("\n"), "lines, from", text.split("ADEP ")[1].split()[0])
        N.XPLMLoadFMSFlightPlan(0, text)
        for index in range(N.XPLMCountFMSFlightPlanEntries(PLAN)):
            ident: list[str] = []
            altitude: list[int] = []
            N.XPLMGetFMSFlightPlanEntryInfo(PLAN, index, None, ident, None, altitude, None, None)
            print("FlightPlan: entry", index, ident[0], altitude[0])
        N.XPLMSetDirectToFMSFlightPlanEntry(PLAN, 2)
        print("FlightPlan: direct to entry", N.XPLMGetDestinationFMSFlightPlanEntry(PLAN))
        return "FlightPlan", "guide.flightplan", "Builds, saves and loads a flight plan"

    def XPluginStop(self):
        pass

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
