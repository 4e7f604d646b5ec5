// Reset of the whole host, subsystem by subsystem.
#include "Avionics.h"
#include "Camera.h"
#include "Commands.h"
#include "DataStore.h"
#include "Desktop.h"
#include "Display.h"
#include "Events.h"
#include "FailedEvents.h"
#include "Features.h"
#include "FlightLoops.h"
#include "Frames.h"
#include "HostLog.h"
#include "Menus.h"
#include "Navigation.h"
#include "Objects.h"
#include "Planes.h"
#include "PluginErrors.h"
#include "Plugins.h"
#include "Root.h"
#include "Screenshots.h"
#include "ScreenText.h"
#include "SimHost.h"
#include "SimHostGraphics.h"
#include "SimHostUtilities.h"
#include "SimHostVersion.h"
#include "Terrain.h"
#include "Widgets.h"
#include "World.h"
#include "WorldText.h"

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
    ResetFailedEvents();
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
    // The world's instances hold references on objects: they go first.
    ResetWorld();
    ResetWorldText();
    ResetObjects();
    ResetPluginErrors();
    ResetRoot();
    ResetLog();
    // The cockpit and the desktop.
    ResetAvionics();
    ResetDesktop();
}

}  // namespace simhost
