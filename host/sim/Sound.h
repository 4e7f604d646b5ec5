// Internal to the substitute host: sound (XPLMSound). A mixer of what plugins play: buffers of samples
// on the simulator's buses, each with its volume, pitch and (once placed) a distance fade and a cone
// heard from the camera; sounds start at the frame's sound stage after the call, end in simulated time,
// and their completion callbacks come from that stage. What is heard can be written to a WAV file.
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMSound.h"

namespace simhost {

// FMOD's own result codes the host answers with (the SDK's header names only FMOD_OK).
constexpr int kFmodErrFormat = 19;
constexpr int kFmodErrInvalidHandle = 30;
constexpr int kFmodErrInvalidParam = 31;

// What the host hears: 48 kHz, two channels, 16 bits.
constexpr int kAudioRate = 48000;

// One sound being played or waiting for the next sound stage.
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

// The frame's sound stage (at the frame's time): mixes what played since the last stage, finishes what
// ended or was stopped, starts what was asked for since, then calls the completion callbacks.
void RunSoundFrame(double now);

std::vector<SoundState> Sounds();

// The WAV file what is heard goes to, from the next sound stage on ("" for none); it is complete after
// FinishAudioOutput (the end of the run). False with *error when the file cannot be written.
bool SetAudioOutput(const std::string& path, std::string* error);
void FinishAudioOutput();

// A plugin's sounds stop without their callbacks when it is unloaded.
void ForgetPluginSounds(XPLMPluginID plugin);
void ResetSound();

// What the SDK functions do.
FMOD_CHANNEL* PlayPcm(void* buffer, uint32_t size, int format, int rate, int channels, int loop, int bus,
                      XPLMPCMComplete_f callback, void* refcon);
int StopSound(FMOD_CHANNEL* channel);
int SetSoundPosition(FMOD_CHANNEL* channel, const FMOD_VECTOR* position, const FMOD_VECTOR* velocity);
int SetSoundFadeDistance(FMOD_CHANNEL* channel, float minDistance, float maxDistance);
int SetSoundVolume(FMOD_CHANNEL* channel, float volume);
int SetSoundPitch(FMOD_CHANNEL* channel, float pitchHz);
int SetSoundCone(FMOD_CHANNEL* channel, float inside, float outside, float outsideVolume, const FMOD_VECTOR* orientation);

}  // namespace simhost
