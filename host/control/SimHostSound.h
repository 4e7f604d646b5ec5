// Control API of the substitute host's sound (XPLMSound).
//
// A sound asked for with XPLMPlayPCMOnBus starts at the next frame's sound stage (early in the frame,
// before the flight loops) and ends in simulated time: N frames at R Hz played at pitch P Hz last N / P
// seconds (XPLMSetAudioPitch sets the playback rate in Hz; the sound's own rate plays it as made). Its
// completion callback comes from the sound stage at which it ended or after it was stopped, exactly once,
// as the plugin; a looping sound ends only when stopped. The samples are copied when the call is made.
// Formats: PCM8, PCM16, PCM24, PCM32, PCMFLOAT (1 to 5), 1 to 8 channels, any bus 0 to 10. Refused (no
// channel, a plugin error, and the callback hears FMOD's code at the next stage): no samples, a rate or
// channel count that cannot play (31, FMOD_ERR_INVALID_PARAM), another format (19, FMOD_ERR_FORMAT).
// The setters answer 30 (FMOD_ERR_INVALID_HANDLE) for a channel that ended or never was, 31 for a value
// out of range. A placed sound (position, fade distance or cone set) is heard from the camera: full
// inside its minimum distance, min / distance beyond it, no softer beyond its maximum; times its cone
// (full inside half the inside angle, the outside volume beyond half the outside angle, between them in
// a straight line). No panning: both channels of the WAV hear the same mix. XPLMGetFMODStudio and
// XPLMGetFMODChannelGroup answer null: the host has no FMOD.
#pragma once

#include <string>
#include <vector>

#include "WorldRecords.h"

namespace simhost {

constexpr int kAudioSampleRate = 48000;

std::vector<SoundState> Sounds();
// What is heard from the next sound stage on goes to a WAV file (48 kHz, 2 channels, 16 bits), complete
// after FinishAudioOutput (simhost: at the end of the run).
bool SetAudioOutput(const std::string& path, std::string* error = nullptr);
void FinishAudioOutput();

}  // namespace simhost
