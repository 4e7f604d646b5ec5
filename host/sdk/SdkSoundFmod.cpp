// The two XPLMSound functions a plugin sees only with FMOD's own headers: the host has no FMOD, so
// both answer null. FMOD's types are declared here as far as these signatures need them.
#define _FMOD_COMMON_H
typedef struct FMOD_STUDIO_SYSTEM FMOD_STUDIO_SYSTEM;
typedef struct FMOD_CHANNELGROUP FMOD_CHANNELGROUP;
typedef struct FMOD_CHANNEL FMOD_CHANNEL;
typedef struct FMOD_VECTOR {
    float x, y, z;
} FMOD_VECTOR;
typedef enum FMOD_RESULT { FMOD_OK } FMOD_RESULT;
typedef enum FMOD_SOUND_FORMAT { FMOD_SOUND_FORMAT_PCM16 = 2 } FMOD_SOUND_FORMAT;

#include "HostSdk.h"
#include "XPLMSound.h"

HOST_SDK_API FMOD_STUDIO_SYSTEM* XPLMGetFMODStudio(void) {
    HOST_ENTRY();
    return nullptr;
}

HOST_SDK_API FMOD_CHANNELGROUP* XPLMGetFMODChannelGroup(XPLMAudioBus) {
    HOST_ENTRY();
    return nullptr;
}
