// Internal to the substitute host: the world's newer families (instances, the map, sound, weather,
// flights) as the rest of the host meets them: their frame stages, a plugin's leaving, the reset.
#pragma once

#include "XPLMDefs.h"

namespace simhost {

// Early in a frame, after the events and before any flight loop: sounds asked for on the last frame
// start, what ended is finished, the weather follows its records and the aircraft.
void RunWorldFrame(double now);

// What a plugin left in the world goes without any callback into it.
void ForgetPluginWorld(XPLMPluginID plugin);
void ResetWorld();

}  // namespace simhost
