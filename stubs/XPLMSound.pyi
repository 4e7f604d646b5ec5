"""XPLMSound: samples played on the simulator's audio buses.

A sound (its channel, an int handle) plays from the next frame; its samples are copied. It is the
script's until it ends: a sound still playing when the script stops is stopped. The setters answer FMOD's
code (FMOD_OK, or an error for a channel that ended or a value out of range). Vectors are their three
values."""
from typing import Callable, Final

def XPLMPlayPCMOnBus(script: object, audioBuffer: bytes, bufferSize: int, soundFormat: int, freqHz: int,
                     numChannels: int, loop: int, audioType: int, callback: Callable[[int, int], object] | None,
                     refCon: int) -> int:
    """Plays the first `bufferSize` bytes of the samples (interleaved, in the format) on the bus;
    `callback(status, refCon)` is called once when the sound ends or is stopped. ValueError when
    bufferSize is beyond the buffer. Returns the channel, or 0 when it cannot play."""

def XPLMStopAudio(channel: int) -> int:
    """Stops the sound."""

def XPLMSetAudioPosition(channel: int, x: float, y: float, z: float, vx: float, vy: float, vz: float) -> int:
    """Places the sound at local (x, y, z) metres, moving at (vx, vy, vz) m/s."""

def XPLMSetAudioFadeDistance(channel: int, minFadeDistance: float, maxFadeDistance: float) -> int:
    """Full volume within the minimum distance, softer beyond it up to the maximum."""

def XPLMSetAudioVolume(channel: int, volume: float) -> int:
    """The sound's own volume (1: as made)."""

def XPLMSetAudioPitch(channel: int, pitchHz: float) -> int:
    """The playback rate in Hz."""

def XPLMSetAudioCone(channel: int, insideAngle: float, outsideAngle: float, outsideVolume: float, x: float,
                     y: float, z: float) -> int:
    """The sound's cone, pointing along (x, y, z)."""

xplm_AudioRadioCom1: Final = 0
xplm_AudioRadioCom2: Final = 1
xplm_AudioRadioPilot: Final = 2
xplm_AudioRadioCopilot: Final = 3
xplm_AudioExteriorAircraft: Final = 4
xplm_AudioExteriorEnvironment: Final = 5
xplm_AudioExteriorUnprocessed: Final = 6
xplm_AudioInterior: Final = 7
xplm_AudioUI: Final = 8
xplm_AudioGround: Final = 9
xplm_Master: Final = 10
xplm_MasterBank: Final = 0
xplm_RadioBank: Final = 1
FMOD_OK: Final = 0
FMOD_SOUND_FORMAT_PCM8: Final = 1
FMOD_SOUND_FORMAT_PCM16: Final = 2
FMOD_SOUND_FORMAT_PCM24: Final = 3
FMOD_SOUND_FORMAT_PCM32: Final = 4
FMOD_SOUND_FORMAT_PCMFLOAT: Final = 5
