// Control API of the substitute host's world: instances (XPLMInstance), what the world-text verb
// writes, and the flight started from JSON (XPLMInitFlight).
//
// An instance keeps a reference of its own to its object (XPLMCreateInstance needs a loaded object and
// a data item list ended by a null entry), so the plugin may unload the object at once. Each frame the
// host shows every placed instance where it was last put, as an orange diamond in pictures where the
// camera sees it (ProjectToScreen below), and "world-text FILE" lists them at the end of the frame.
// Refused (a plugin error, the call has no effect): a handle that is no instance of the calling plugin,
// a null position, a structSize other than 28 (XPLMDrawInfo_t) or 56 (XPLMDrawInfoDouble_t), no values
// for an instance with data items, and positions given from a drawing callback. XPLMInstanceSetAutoShift
// is kept (the host never moves its local origin). A plugin's instances go when it is unloaded.
#pragma once

#include <string>
#include <vector>

#include "WorldRecords.h"

namespace simhost {

std::vector<InstanceState> Instances();
// The world text the frame now running writes to path at its end (line: the events file's, or 0).
void RequestWorldText(const std::string& path, int line = 0);
std::vector<std::string> WorldTextLines();
// Where a point of the local coordinates appears on the screen; false behind the camera or off screen.
bool ProjectToScreen(double x, double y, double z, float* screenX, float* screenY);

FlightState CurrentFlight();

}  // namespace simhost
