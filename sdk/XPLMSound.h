// Our own declarations of the host SDK's sound: a plugin plays a buffer of samples on one of the
// simulator's audio buses, placed in 3-D if it likes, and hears when it ends. A plugin that includes the
// FMOD headers first may also reach the simulator's FMOD system itself.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

#if defined(XPLM400)
typedef int XPLMAudioBus;
enum {
    xplm_AudioRadioCom1 = 0,
    xplm_AudioRadioCom2 = 1,
    xplm_AudioRadioPilot = 2,
    xplm_AudioRadioCopilot = 3,
    xplm_AudioExteriorAircraft = 4,
    xplm_AudioExteriorEnvironment = 5,
    xplm_AudioExteriorUnprocessed = 6,
    xplm_AudioInterior = 7,
    xplm_AudioUI = 8,
    xplm_AudioGround = 9,
    xplm_Master = 10
};

// The parameter of the bank messages (XPLMPlugin.h).
typedef int XPLMBankID;
enum { xplm_MasterBank = 0, xplm_RadioBank = 1 };

#if !defined(_FMOD_COMMON_H)
// Without FMOD's own headers, the few FMOD types these functions need. A result may carry any of
// FMOD's codes (the host answers 19, 30 and 31 too): the last enumerator makes every code one of the
// type's values, as FMOD's own enumerations are made as wide as an int.
typedef enum FMOD_RESULT { FMOD_OK, FMOD_RESULT_FORCEINT = 65536 } FMOD_RESULT;
typedef enum FMOD_SOUND_FORMAT { FMOD_SOUND_FORMAT_PCM16 = 2 } FMOD_SOUND_FORMAT;
typedef struct FMOD_VECTOR {
    float x, y, z;
} FMOD_VECTOR;
typedef void FMOD_CHANNEL;
#endif

// Called once per sound, on the simulator's thread, when it ended or was stopped (or could not play:
// status then says why); the channel is gone afterwards.
typedef void (*XPLMPCMComplete_f)(void* inRefcon, FMOD_RESULT status);

#if defined(_FMOD_COMMON_H)
XPLM_API FMOD_STUDIO_SYSTEM* XPLMGetFMODStudio(void);
XPLM_API FMOD_CHANNELGROUP* XPLMGetFMODChannelGroup(XPLMAudioBus audioType);
#endif

// Plays bufferSize bytes of interleaved samples from the next sound update on (so the sound can be
// placed first); loop repeats it until stopped. The buffer stays the caller's: keep it until the callback.
XPLM_API FMOD_CHANNEL* XPLMPlayPCMOnBus(void* audioBuffer, uint32_t bufferSize, FMOD_SOUND_FORMAT soundFormat,
                                        int freqHz, int numChannels, int loop, XPLMAudioBus audioType,
                                        XPLMPCMComplete_f inCallback, void* inRefcon);
XPLM_API FMOD_RESULT XPLMStopAudio(FMOD_CHANNEL* fmod_channel);
// Local coordinates in metres; the sound becomes a 3-D one.
XPLM_API FMOD_RESULT XPLMSetAudioPosition(FMOD_CHANNEL* fmod_channel, FMOD_VECTOR* position, FMOD_VECTOR* velocity);
// Full volume inside the minimum distance, fading out to the maximum; negative values make it 2-D again.
XPLM_API FMOD_RESULT XPLMSetAudioFadeDistance(FMOD_CHANNEL* fmod_channel, float min_fade_distance,
                                              float max_fade_distance);
XPLM_API FMOD_RESULT XPLMSetAudioVolume(FMOD_CHANNEL* fmod_channel, float source_volume);
XPLM_API FMOD_RESULT XPLMSetAudioPitch(FMOD_CHANNEL* fmod_channel, float audio_pitch_hz);
XPLM_API FMOD_RESULT XPLMSetAudioCone(FMOD_CHANNEL* fmod_channel, float inside_angle, float outside_angle,
                                      float outside_volume, FMOD_VECTOR* orientation);
#endif

XPLM_END_DECLS
