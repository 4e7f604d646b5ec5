// Reset of the whole host, subsystem by subsystem.
#include "DataStore.h"
#include "Display.h"
#include "Frames.h"
#include "HostLog.h"
#include "Menus.h"
#include "Navigation.h"
#include "Planes.h"
#include "Plugins.h"
#include "Root.h"
#include "SimHost.h"

namespace simhost {

void Reset() {
    // Plugins should be unloaded by the caller; any left are unloaded properly rather than leaked with
    // callbacks still registered.
    UnloadAllPlugins();
    ResetPlugins();
    ResetDataStore();
    ResetWindows();
    ResetDrawing();
    ResetInput();
    ResetEvents();
    ResetFrames();
    ResetNavigation();
    ResetMenus();
    ResetPlanes();
    ResetRoot();
    ResetLog();
}

}  // namespace simhost
