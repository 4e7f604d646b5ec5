// Internal to the substitute host: sound (XPLMSound). A mixer of what plugins play: buffers of samples
// on the simulator's buses, each with its volume, pitch and (once placed) a distance fade and a cone
// heard from the camera; sounds start at the frame's sound stage after the call, end in simulated time,
// and their completion callbacks come from that stage. What is heard can be written to a WAV file.
#pragma once

#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMSound.h"
#include "WorldRecords.h"

namespace simhost {

// FMOD's own result codes the host answers with (the SDK's header names only FMOD_OK).
constexpr int kFmodErrFormat = 19;
constexpr int kFmodErrInvalidHandle = 30;
constexpr int kFmodErrInvalidParam = 31;

// What the host hears: 48 kHz, two channels, 16 bits.
constexpr int kAudioRate = 48000;

// The frame's sound stage (at the frame's time): mixes what played since the last stage, finishes what
// ended or was stopped, starts what was asked for since, then calls the completion callbacks.
void RunSoundFrame(double now);

// The WAV file what is heard goes to, from the next sound stage on ("" for none); it is complete after
// FinishAudioOutput (the end of the run, or a reset). False with *error when the file cannot be written.
namespace sim {
std::vector<SoundState> Sounds();
bool SetAudioOutput(const std::string& path, std::string* error);
void FinishAudioOutput();
}  // namespace sim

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
