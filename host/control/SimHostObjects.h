// Control API of the substitute host's objects (XPLMScenery): loading, drawing, looking up.
//
// XPLMLoadObject takes a path relative to the simulator root (an absolute path is taken as it is) of a
// file in the OBJ format: its first three lines are "I" or "A", a version number, and "OBJ". Anything
// else (no such file, another format) loads nothing: the answer is null and the host log says
// "Object not loaded: PATH: WHY". Loading the same file again (the same path as given) answers the same
// object with one more reference; XPLMUnloadObject gives one back and the object goes with its last
// reference (a handle that is no object is reported as the plugin's error: a line "Plugin error: ..." in
// the log and a call of its error callback). XPLMLoadObjectAsync loads at the start
// of the next frame and then calls its callback, as the plugin, with the object (null when it failed).
// XPLMDrawObjects records what it was asked to draw (the host renders no 3-D scenery). The host has no
// scenery library: XPLMLookupObjects finds a path only when it names an object file itself, and then
// calls the enumerator once, with the path as given, and answers 1; otherwise it answers 0.
#pragma once

#include <string>
#include <vector>

#include "ObjectRecords.h"
#include "XPLMDefs.h"
#include "XPLMScenery.h"

namespace simhost {

// Every XPLMDrawObjects call of the current frame so far (or of the last frame, between frames).
std::vector<DrawnObjects> ObjectsDrawn();
// Objects loaded now, and the references the plugins hold on one (0 when it is no object).
int LoadedObjectCount();
int ObjectReferences(XPLMObjectRef object);

}  // namespace simhost
