// Reset of the whole host, subsystem by subsystem.
#include "Camera.h"
#include "Commands.h"
#include "Features.h"
#include "Terrain.h"
#include "DataStore.h"
#include "Display.h"
#include "FlightLoops.h"
#include "Frames.h"
#include "HostLog.h"
#include "Menus.h"
#include "Navigation.h"
#include "Objects.h"
#include "PluginErrors.h"
#include "Planes.h"
#include "Plugins.h"
#include "Root.h"
#include "ScreenText.h"
#include "Screenshots.h"
#include "SimHost.h"
#include "SimHostGraphics.h"
#include "SimHostUtilities.h"
#include "SimHostVersion.h"
#include "Widgets.h"

namespace simhost {

void Reset() {
    // Plugins should be unloaded by the caller; any left are unloaded properly rather than leaked with
    // callbacks still registered.
    UnloadAllPlugins();
    ResetPlugins();
    ResetDataStore();
    ResetWidgets();
    ResetWindows();
    ResetDrawing();
    ResetInput();
    ResetEvents();
    ResetFlightLoops();
    ResetCommands();
    ResetFeatures();
    ResetTerrain();
    ResetCamera();
    ResetFrames();
    ResetGraphics();
    ResetScreenText();
    ResetScreenshots();
    ResetUtilities();
    SetSimVersion(kDefaultSimVersion);
    ResetNavigation();
    ResetMenus();
    ResetPlanes();
    ResetObjects();
    ResetPluginErrors();
    ResetRoot();
    ResetLog();
}

}  // namespace simhost
