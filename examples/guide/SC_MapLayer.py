# A layer on the simulator's map with an icon and a label at the airport. The layer is made whenever the
# map is (the creation hook), and the map asks for its icons and labels every frame it shows it. Copy
# map-icons.png into the simulator's root to run it.
import XPLMMap

SEATTLE = (47.449, -122.309)


class Scriptorion:
    def XPluginStart(self):
        self.created, self.icon, self.label = self.Created, self.Icon, self.Label
        XPLMMap.XPLMRegisterMapCreationHook(self, self.created, 0)
        return "MapLayer", "guide.maplayer", "An icon and a label on the map"

    def Created(self, mapIdentifier, refCon):
        if mapIdentifier != XPLMMap.XPLM_MAP_USER_INTERFACE:
            return
        # The layer's structure, field by field: map, type, the five callables (None: not wanted),
        # whether the user may hide it, its name, and the refCon its callables get.
        self.layer = XPLMMap.XPLMCreateMapLayer(self, mapIdentifier, XPLMMap.xplm_MapLayer_Markings,
                                                None, None, None, self.icon, self.label, 1, "Guide", 0)
        print("MapLayer: layer made on", mapIdentifier)

    def Place(self, projection):
        x: list[float] = []
        y: list[float] = []
        XPLMMap.XPLMMapProject(projection, SEATTLE[0], SEATTLE[1], x, y)
        return x[0], y[0]

    def Icon(self, layer, bounds, zoomRatio, unitsPerUi, mapStyle, projection, refCon):
        x, y = self.Place(projection)
        # Cell (0, 0) of a sheet of 2 by 1 cells, 20 map units wide.
        XPLMMap.XPLMDrawMapIconFromSheet(layer, "map-icons.png", 0, 0, 2, 1, x, y,
                                         XPLMMap.xplm_MapOrientation_UI, 0, 20)

    def Label(self, layer, bounds, zoomRatio, unitsPerUi, mapStyle, projection, refCon):
        x, y = self.Place(projection)
        XPLMMap.XPLMDrawMapLabel(layer, "KSEA", x + 12, y, XPLMMap.xplm_MapOrientation_UI, 0)

    def XPluginStop(self):
        pass  # the layer goes with the map, or with the script

    def XPluginEnable(self):
        pass

    def XPluginDisable(self):
        pass

    def XPluginReceiveMessage(self, sender, message, param):
        pass
