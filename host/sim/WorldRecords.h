// Internal to the substitute host, shared with its control API: what the world holds of what plugins
// put in it (instances, map layers' icons and labels, sounds) and the flight the host flies.
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMInstance.h"
#include "XPLMSound.h"

namespace simhost {

// One instance as it stands: its object's path, where it is (local metres, degrees) and the value of
// each data item named at its creation.
struct InstanceState {
    XPLMInstanceRef handle = nullptr;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
    std::string object;
    double x = 0, y = 0, z = 0, pitch = 0, heading = 0, roll = 0;
    bool placed = false;     // a position was given since creation
    bool autoShift = false;  // XPLMInstanceSetAutoShift was called
    std::vector<std::string> items;
    std::vector<float> values;
};

// What a frame's map layers queued, in map units.
struct MapIcon {
    std::string sheet;
    int s = 0, t = 0, ds = 0, dt = 0;
    float mapX = 0, mapY = 0, rotation = 0, width = 0;
    int orientation = 0;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
};
struct MapLabel {
    std::string text;
    float mapX = 0, mapY = 0, rotation = 0;
    int orientation = 0;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
};

// One callback the map made: the layer's name and which callback ("prepare", "draw", "icon", "label",
// "deleted"), or an empty name and "created MAP" for a creation hook.
struct MapCall {
    std::string layer;
    std::string what;
    bool operator==(const MapCall& o) const { return layer == o.layer && what == o.what; }
};

// One sound being played, or waiting for the next sound stage.
struct SoundState {
    FMOD_CHANNEL* handle = nullptr;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
    int bus = 0;
    int rate = 0, channels = 0;
    bool loop = false;
    bool started = false;
    double secondsPlayed = 0;  // of the sound's own time (pitch speeds it up)
    double length = 0;         // in seconds at the sound's own rate
    float volume = 1, pitchHz = 0;
    bool threeD = false;
    FMOD_VECTOR position{0, 0, 0}, velocity{0, 0, 0};
    float minDistance = 1, maxDistance = 10000;
    float coneInside = 360, coneOutside = 360, coneOutsideVolume = 1;
    FMOD_VECTOR coneOrientation{0, 0, 0};
};

// The last flight started from JSON: its aircraft and start.
struct FlightState {
    int flights = 0;  // started since the host's reset
    std::string aircraft, livery, start;
};

}  // namespace simhost
