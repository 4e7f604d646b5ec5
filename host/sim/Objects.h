// Internal to the substitute host: objects loaded from files, and what plugins draw of them.
#pragma once

#include <string>

#include <vector>

#include "ObjectRecords.h"

#include "XPLMDefs.h"
#include "XPLMScenery.h"

namespace simhost {

// The frame stage that carries out the loads asked for with XPLMLoadObjectAsync (as the simulator
// finishes them on a later frame) and starts the frame's list of drawn objects.
void RunObjectFrame();

// A plugin's references and pending loads go when it stops or is unloaded (no callback into it remains).
void ForgetPluginObjects(XPLMPluginID plugin);

void ResetObjects();

// What the SDK functions do, for the calling plugin (CurrentPlugin).
XPLMObjectRef LoadObject(const char* path);
void LoadObjectAsync(const char* path, XPLMObjectLoaded_f callback, void* refcon);
void UnloadObject(XPLMObjectRef object);
void DrawObjects(XPLMObjectRef object, int count, const XPLMDrawInfo_t* locations, int lighting, int earthRelative);
int LookupObjects(const char* path, XPLMLibraryEnumerator_f enumerator, void* ref);

// An instance's own reference on its object (false for a handle that is no object), and its release.
bool HoldObjectForInstance(XPLMObjectRef object, std::string* path);
void ReleaseObjectForInstance(XPLMObjectRef object);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<DrawnObjects> ObjectsDrawn();
int LoadedObjectCount();
int ObjectReferences(XPLMObjectRef object);
}  // namespace sim

}  // namespace simhost
