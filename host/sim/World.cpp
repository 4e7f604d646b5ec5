// The world's newer families, in the order a frame meets them.
#include "World.h"

#include "Flights.h"
#include "Instances.h"
#include "Map.h"
#include "Sound.h"
#include "Weather.h"

namespace simhost {

void RunWorldFrame(double now) {
    RunWeatherFrame(now);
    RunSoundFrame(now);
}

void ForgetPluginWorld(XPLMPluginID plugin) {
    ForgetPluginInstances(plugin);
    ForgetPluginMap(plugin);
    ForgetPluginSounds(plugin);
    ForgetPluginWeather(plugin);
}

void ResetWorld() {
    ResetInstances();
    ResetMap();
    ResetSound();
    ResetWeather();
    ResetFlights();
}

}  // namespace simhost
