// XPLMSound without FMOD: thin entries over the world's mixer (sim/Sound.cpp).
#include "HostSdk.h"
#include "Sound.h"
#include "XPLMSound.h"

namespace {
// Passes a plugin's sound calls to the host's mixer and turns the int codes of the control
// functions into FMOD_RESULT. A sound starts with XPLMPlayPCMOnBus, whose channel pointer is the
// handle that the stop, position, fade, volume, pitch and cone calls then take. Result is a bare
// cast without a table, so the simhost functions must already return numbers that mean the same in
// FMOD_RESULT.
FMOD_RESULT Result(int code) { return static_cast<FMOD_RESULT>(code); }
}  // namespace

// The channel pointer goes back as it is, without Result, because it is a handle and not a code.
HOST_SDK_API FMOD_CHANNEL* XPLMPlayPCMOnBus(void* audioBuffer, uint32_t bufferSize, FMOD_SOUND_FORMAT soundFormat,
                                            int freqHz, int numChannels, int loop, XPLMAudioBus audioType,
                                            XPLMPCMComplete_f inCallback, void* inRefcon) {
    HOST_ENTRY();
    return simhost::PlayPcm(audioBuffer, bufferSize, soundFormat, freqHz, numChannels, loop, audioType, inCallback,
                            inRefcon);
}

HOST_SDK_API FMOD_RESULT XPLMStopAudio(FMOD_CHANNEL* fmod_channel) {
    HOST_ENTRY();
    return Result(simhost::StopSound(fmod_channel));
}

// Both vectors are passed as pointers and are not read here.
HOST_SDK_API FMOD_RESULT XPLMSetAudioPosition(FMOD_CHANNEL* fmod_channel, FMOD_VECTOR* position, FMOD_VECTOR* velocity) {
    HOST_ENTRY();
    return Result(simhost::SetSoundPosition(fmod_channel, position, velocity));
}

HOST_SDK_API FMOD_RESULT XPLMSetAudioFadeDistance(FMOD_CHANNEL* fmod_channel, float min_fade_distance,
                                                  float max_fade_distance) {
    HOST_ENTRY();
    return Result(simhost::SetSoundFadeDistance(fmod_channel, min_fade_distance, max_fade_distance));
}

HOST_SDK_API FMOD_RESULT XPLMSetAudioVolume(FMOD_CHANNEL* fmod_channel, float source_volume) {
    HOST_ENTRY();
    return Result(simhost::SetSoundVolume(fmod_channel, source_volume));
}

HOST_SDK_API FMOD_RESULT XPLMSetAudioPitch(FMOD_CHANNEL* fmod_channel, float audio_pitch_hz) {
    HOST_ENTRY();
    return Result(simhost::SetSoundPitch(fmod_channel, audio_pitch_hz));
}

HOST_SDK_API FMOD_RESULT XPLMSetAudioCone(FMOD_CHANNEL* fmod_channel, float inside_angle, float outside_angle,
                                          float outside_volume, FMOD_VECTOR* orientation) {
    HOST_ENTRY();
    return Result(simhost::SetSoundCone(fmod_channel, inside_angle, outside_angle, outside_volume, orientation));
}
