// The mixer. Samples are copied when a sound is asked for, so what the plugin does with its buffer
// afterwards cannot reach the mix; positions advance by whole output frames at the sound's rate times
// its pitch, so a sound of N frames at R Hz ends N / R simulated seconds after it started.
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Camera.h"
#include "Handles.h"
#include "HostLog.h"
#include "PluginErrors.h"
#include "Plugins.h"

namespace simhost {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Sound {
    SoundState state;
    std::vector<float> samples;  // interleaved, -1..1
    std::size_t frames = 0;
    double position = 0;  // in frames of the sound
    XPLMPCMComplete_f callback = nullptr;
    void* refcon = nullptr;
    // StopSound only sets this. The sound stays in the table until the next RunSoundFrame removes
    // it and calls its callback, and Find hides it in the meantime.
    bool stopped = false;
    bool failed = false;  // never played: the callback hears failedStatus
    int failedStatus = 0;
};
using SoundRef = std::unique_ptr<Sound>;

struct WavOut {
    std::FILE* file = nullptr;
    std::string path;
    std::uint32_t frames = 0;
};

// sounds owns each Sound, while handles keeps the plain pointer PlayPcm gave it. The pointer stays
// good when the vector grows because the Sound itself is on the heap. A handle must be removed no
// later than its Sound is erased.
struct SoundTable {
    std::vector<SoundRef> sounds;  // in the order asked for
    HandleTable<Sound> handles;
    double lastStage = -1;  // the time of the last stage; -1 before the first
    long long rendered = 0; // output frames mixed so far
    WavOut wav;
};

SoundTable& Table() {
    static SoundTable table;
    return table;
}

// Writes the low byte first whatever the machine's own byte order: 0x1234 in 2 bytes goes out as
// 34 12.
void PutLittle(std::FILE* file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xff), file);
}

// The 44-byte header of a PCM WAV file of the given frames.
void WriteWavHeader(std::FILE* file, std::uint32_t frames) {
    // A frame is 4 bytes, two channels of 2 bytes each, so 48000 frames make 192000 bytes.
    const std::uint32_t dataBytes = frames * 4;
    // The header is written twice: with 0 frames when the file is opened, to hold its place, and
    // with the real count when it is finished. Going back to the start overwrites just the 44
    // bytes and leaves the samples after them alone.
    std::fseek(file, 0, SEEK_SET);
    std::fwrite("RIFF", 1, 4, file);
    // The RIFF size counts what follows this field: 44 header bytes less the first 8, plus the
    // samples.
    PutLittle(file, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, file);
    PutLittle(file, 16, 4);
    PutLittle(file, 1, 2);  // PCM
    PutLittle(file, 2, 2);  // channels
    PutLittle(file, kAudioRate, 4);
    // Bytes per second, then bytes per frame, then bits per sample. All three must agree with the
    // 2 channels and 16 bits WriteMix puts out.
    PutLittle(file, kAudioRate * 4, 4);
    PutLittle(file, 4, 2);
    PutLittle(file, 16, 2);
    std::fwrite("data", 1, 4, file);
    PutLittle(file, dataBytes, 4);
}

// Samples of the formats FMOD plays from memory, as floats; false for another format.
bool Decode(const void* buffer, std::uint32_t size, int format, int channels, std::vector<float>* out) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    int width;
    switch (format) {
        case 1: width = 1; break;  // PCM8, signed
        case 2: width = 2; break;  // PCM16
        case 3: width = 3; break;  // PCM24
        case 4: width = 4; break;  // PCM32
        case 5: width = 4; break;  // PCMFLOAT
        default: return false;
    }
    // A trailing part of a frame is not played.
    const std::size_t frames = size / static_cast<std::size_t>(width * channels);
    // For example, 10 bytes of stereo PCM16 hold 10 / 4 = 2 frames, so 4 samples are decoded and
    // the last 2 bytes are left out.
    out->resize(frames * channels);
    for (std::size_t i = 0; i < out->size(); ++i) {
        const unsigned char* p = bytes + i * width;
        float value = 0;
        if (format == 5) {
            // Copied byte by byte because the plugin's buffer need not be aligned for a float.
            std::memcpy(&value, p, 4);
            // A NaN or an infinity would spoil the sum of every sound mixed into the same output
            // frame.
            if (!std::isfinite(value)) value = 0;
        } else {
            std::int64_t raw = 0;
            for (int b = 0; b < width; ++b) raw |= static_cast<std::int64_t>(p[b]) << (8 * b);
            const int bits = 8 * width;
            // Extends the sign from the sample's top bit. PCM16 bytes 00 80 give 32768, which less
            // 65536 is -32768, and the division below makes that -1. The sum is kept in 64 bits so
            // that the 2^32 taken off a PCM32 sample fits.
            if (raw & (std::int64_t(1) << (bits - 1))) raw -= std::int64_t(1) << bits;
            value = static_cast<float>(static_cast<double>(raw) / static_cast<double>(std::int64_t(1) << (bits - 1)));
        }
        (*out)[i] = value;
    }
    return true;
}

float Length(const FMOD_VECTOR& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// How loud a placed sound is at the camera: full inside the minimum distance, falling as min / distance
// out to the maximum, and no further beyond it; times the cone's factor.
float SpatialGain(const SoundState& s) {
    if (!s.threeD) return 1.0f;
    const XPLMCameraPosition_t camera = sim::CameraPosition();
    // Points from the sound to the camera, so the same vector serves for the distance and for the
    // angle off the cone's axis.
    const FMOD_VECTOR toListener{camera.x - s.position.x, camera.y - s.position.y, camera.z - s.position.z};
    const float distance = Length(toListener);
    float gain = 1.0f;
    // With a minimum of 10 and a maximum of 100, a camera 50 away hears 10 / 50 = 0.2, and one 500
    // away hears 10 / 100 = 0.1. The divisor is never below the minimum, so the gain cannot pass
    // 1.
    if (distance > s.minDistance && s.minDistance > 0)
        gain = s.minDistance / std::min(distance, std::max(s.maxDistance, s.minDistance));
    const float orientation = Length(s.coneOrientation);
    // The cone counts only when it has an axis, the camera is not at the sound itself (there is no
    // angle there) and the inner cone is less than the full circle.
    if (orientation > 0 && distance > 0 && s.coneInside < 360) {
        const FMOD_VECTOR& o = s.coneOrientation;
        const float cosine = (o.x * toListener.x + o.y * toListener.y + o.z * toListener.z) / (orientation * distance);
        // Rounding can carry the cosine a little past 1 or -1, where acos would return NaN.
        const float angle = static_cast<float>(std::acos(std::max(-1.0f, std::min(1.0f, cosine))) * 180.0 / kPi);
        // The cone's widths are full angles, and the angle measured is from the axis, hence the
        // halves. With widths 90 and 180 and an outside volume of 0.2, an angle of 67.5 lies
        // halfway between 45 and 90 and gives 1 - 0.8 * 0.5 = 0.6.
        const float inside = s.coneInside / 2, outside = std::max(s.coneOutside, s.coneInside) / 2;
        // Tested first so that equal inner and outer widths never reach the division by their
        // difference below.
        if (angle >= outside)
            gain *= s.coneOutsideVolume;
        else if (angle > inside)
            gain *= 1.0f + (s.coneOutsideVolume - 1.0f) * (angle - inside) / (outside - inside);
    }
    return gain;
}

// Mixes count output frames of one sound into mix (null: only advances it); true when it ended.
bool Advance(Sound& sound, long long count, std::vector<float>* mix) {
    SoundState& s = sound.state;
    // Frames of the sound per output frame: at a pitch of 24000 Hz the step is 0.5, so each source
    // frame is heard for two output frames.
    const double step = static_cast<double>(s.pitchHz) / kAudioRate;
    // A buffer shorter than one frame decodes to nothing. It ends at once, before the indexing and
    // the fmod below, which need at least one frame.
    if (sound.frames == 0) return true;
    const double frames = static_cast<double>(sound.frames);
    // Worked out once for the whole call, so a moving camera or a new volume is heard from one
    // sound stage to the next, not within one.
    const float gain = mix != nullptr ? s.volume * SpatialGain(s) : 0.0f;
    bool ended = false;
    for (long long i = 0; i < count; ++i) {
        if (mix != nullptr) {
            // The fraction of the position is dropped, with no blending between neighbouring
            // frames. The end test below keeps the position under the frame count, so the index
            // stays inside samples.
            const std::size_t at = static_cast<std::size_t>(sound.position) * s.channels;
            // A mono sound goes to both sides. With more than two channels only the first two are
            // heard.
            const float left = sound.samples[at], right = s.channels > 1 ? sound.samples[at + 1] : left;
            (*mix)[2 * i] += left * gain;
            (*mix)[2 * i + 1] += right * gain;
        }
        sound.position += step;
        // Within a millionth of a frame is the end: sums of steps are not exact.
        if (sound.position >= frames - 1e-6) {
            if (!s.loop) {
                // Set to exactly the length, so that secondsPlayed comes out as the sound's full
                // length.
                sound.position = frames;
                ended = true;
                break;
            }
            // A remainder, not one subtraction, because a high pitch on a very short loop can step
            // over its whole length more than once.
            sound.position = std::fmod(sound.position, frames);
            // A position just short of the end, such as 9.9999999 of 10, comes through fmod
            // unchanged. Without this the last frame would be heard once more before the loop
            // restarts.
            if (sound.position > frames - 1e-6) sound.position = 0;
        }
    }
    s.secondsPlayed = sound.position / s.rate;
    return ended;
}

void WriteMix(const std::vector<float>& mix) {
    WavOut& wav = Table().wav;
    if (wav.file == nullptr) return;
    for (float value : mix) {
        // The sum of several sounds can pass full scale. Clamping here keeps the conversion to 16
        // bits from wrapping round to the opposite sign.
        const float clamped = std::max(-1.0f, std::min(1.0f, value));
        const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutLittle(wav.file, static_cast<std::uint16_t>(sample), 2);
    }
    wav.frames += static_cast<std::uint32_t>(mix.size() / 2);
}

// The lookup behind the functions that stop or change a sound. A stopped sound counts as gone at
// once, although it stays in the table until the next stage.
Sound* Find(FMOD_CHANNEL* channel) {
    Sound* sound = Table().handles.Find(channel);
    return sound != nullptr && !sound->stopped && !sound->failed ? sound : nullptr;
}

// A sound that could not be played: no channel, and the callback hears why at the next sound stage.
FMOD_CHANNEL* Refuse(const std::string& why, int status, XPLMPCMComplete_f callback, void* refcon) {
    ReportPluginError("XPLMPlayPCMOnBus: " + why);
    // Without a callback there is nobody to tell later, so the error report above is all that
    // happens.
    if (callback == nullptr) return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->state.plugin = CurrentPlugin();
    sound->callback = callback;
    sound->refcon = refcon;
    sound->failed = true;
    sound->failedStatus = status;
    // No handle is made for it, so no plugin call can reach it. It waits in the table only for
    // RunSoundFrame to deliver the status.
    Table().sounds.push_back(std::move(sound));
    return nullptr;
}

}  // namespace

void RunSoundFrame(double now) {
    SoundTable& table = Table();
    // Counted from the absolute time, not by adding up rounded frame lengths, so the error never
    // builds up. At 70 frames a second the stages fall at output frames 686 and 1371, and the
    // second mixes 685.
    const long long target = std::llround(now * kAudioRate);
    // The first stage mixes nothing, since no sound has started before it, and a clock that went
    // back gives 0, not a negative count.
    const long long count = table.lastStage < 0 ? 0 : std::max(0LL, target - table.rendered);
    table.lastStage = now;
    table.rendered = target;
    std::vector<float> mix;
    // Without a file no mix is made, but the sounds still advance, so they end at the same
    // simulated time either way.
    if (table.wav.file != nullptr) mix.assign(static_cast<std::size_t>(count) * 2, 0.0f);
    std::vector<SoundRef> done;
    for (auto it = table.sounds.begin(); it != table.sounds.end();) {
        Sound& sound = **it;
        bool finished = sound.failed || sound.stopped;
        // Advancing comes before the start below. In the other order a new sound would be moved
        // through the time that passed before this stage, and its beginning would be lost.
        if (!finished && sound.state.started) finished = Advance(sound, count, table.wav.file ? &mix : nullptr);
        if (!finished && !sound.state.started) sound.state.started = true;  // plays from this stage on
        if (finished) {
            // The handle goes before the callbacks run, so a plugin that uses it in its callback
            // gets the invalid handle code.
            table.handles.Remove(sound.state.handle);
            // Finished sounds are moved out of the table and called back after the loop. A
            // callback may ask for another sound, which adds to table.sounds and would upset a
            // loop still walking it.
            done.push_back(std::move(*it));
            it = table.sounds.erase(it);
        } else {
            ++it;
        }
    }
    WriteMix(mix);
    for (const SoundRef& sound : done) {
        if (sound->callback == nullptr) continue;
        // A sound that was stopped and one that ran to its end both report FMOD_OK.
        const int status = sound->failed ? sound->failedStatus : FMOD_OK;
        PluginCall call(sound->state.plugin);
        sound->callback(sound->refcon, static_cast<FMOD_RESULT>(status));
    }
}

std::vector<SoundState> sim::Sounds() {
    std::vector<SoundState> all;
    // Refused sounds are left out because they never play. A stopped one is still listed until the
    // next stage.
    for (const SoundRef& sound : Table().sounds)
        if (!sound->failed) all.push_back(sound->state);
    return all;
}

bool sim::SetAudioOutput(const std::string& path, std::string* error) {
    // The earlier file is finished first, even when the new one then cannot be opened.
    sim::FinishAudioOutput();
    if (path.empty()) return true;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        if (error != nullptr) *error = "cannot write " + path;
        return false;
    }
    WriteWavHeader(file, 0);
    Table().wav = WavOut{file, path, 0};
    return true;
}

void sim::FinishAudioOutput() {
    WavOut& wav = Table().wav;
    if (wav.file == nullptr) return;
    // Now that the count is known, the sizes written as 0 at the opening are replaced.
    WriteWavHeader(wav.file, wav.frames);
    std::fclose(wav.file);
    sim::HostLog("Audio written: " + wav.path + " (" + std::to_string(wav.frames) + " frames at " +
            std::to_string(kAudioRate) + " Hz)");
    // Clearing the record makes a second call do nothing. It comes last because the log line reads
    // the path and the count from it.
    wav = WavOut();
}

void ForgetPluginSounds(XPLMPluginID plugin) {
    SoundTable& table = Table();
    for (auto it = table.sounds.begin(); it != table.sounds.end();) {
        if ((*it)->state.plugin != plugin) {
            ++it;
            continue;
        }
        table.handles.Remove((*it)->state.handle);
        it = table.sounds.erase(it);
    }
}

void ResetSound() {
    sim::FinishAudioOutput();
    SoundTable& table = Table();
    table.sounds.clear();
    table.handles.Clear();
    // Back to the state before the first stage, so that the next one mixes nothing, whatever time
    // it is given.
    table.lastStage = -1;
    table.rendered = 0;
}

// ---- what the SDK functions do (host/sdk/SdkSound.cpp holds their entries) ---------------------

FMOD_CHANNEL* PlayPcm(void* buffer, uint32_t size, int format, int rate, int channels, int loop, int bus,
                      XPLMPCMComplete_f callback, void* refcon) {
    if (buffer == nullptr || size == 0) return Refuse("no samples given", kFmodErrInvalidParam, callback, refcon);
    // Must come before Decode, which divides by the channel count.
    if (rate <= 0 || channels < 1 || channels > 8)
        return Refuse("rate " + std::to_string(rate) + " Hz with " + std::to_string(channels) + " channels cannot play",
                      kFmodErrInvalidParam, callback, refcon);
    if (bus < xplm_AudioRadioCom1 || bus > xplm_Master)
        return Refuse("bus " + std::to_string(bus) + " is no audio bus", kFmodErrInvalidParam, callback, refcon);
    auto sound = std::make_unique<Sound>();
    if (!Decode(buffer, size, format, channels, &sound->samples))
        return Refuse("sound format " + std::to_string(format) + " is not one of PCM8, PCM16, PCM24, PCM32, PCMFLOAT",
                      kFmodErrFormat, callback, refcon);
    SoundState& s = sound->state;
    sound->frames = sound->samples.size() / channels;
    sound->callback = callback;
    sound->refcon = refcon;
    s.plugin = CurrentPlugin();
    s.bus = bus;
    s.rate = rate;
    s.channels = channels;
    s.loop = loop != 0;
    // The pitch starts at the sound's own rate, which plays it as made: 24000 Hz samples then move
    // 0.5 frame per output frame.
    s.pitchHz = static_cast<float>(rate);
    s.length = static_cast<double>(sound->frames) / rate;
    SoundTable& table = Table();
    s.handle = static_cast<FMOD_CHANNEL*>(table.handles.Add(sound.get()));
    // Only the pointer moves into the table. The Sound stays where it is, so s is still good for
    // the return below.
    table.sounds.push_back(std::move(sound));
    return s.handle;
}

int StopSound(FMOD_CHANNEL* channel) {
    Sound* sound = Find(channel);
    if (sound == nullptr) return kFmodErrInvalidHandle;
    // Only marked here, so that the callback comes from the sound stage and not from inside the
    // plugin's own call.
    sound->stopped = true;
    return FMOD_OK;
}

int SetSoundPosition(FMOD_CHANNEL* channel, const FMOD_VECTOR* position, const FMOD_VECTOR* velocity) {
    Sound* sound = Find(channel);
    if (sound == nullptr) return kFmodErrInvalidHandle;
    if (position == nullptr) return kFmodErrInvalidParam;
    sound->state.threeD = true;
    sound->state.position = *position;
    sound->state.velocity = velocity != nullptr ? *velocity : FMOD_VECTOR{0, 0, 0};
    return FMOD_OK;
}

int SetSoundFadeDistance(FMOD_CHANNEL* channel, float minDistance, float maxDistance) {
    Sound* sound = Find(channel);
    if (sound == nullptr) return kFmodErrInvalidHandle;
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance)) return kFmodErrInvalidParam;
    // Both negative: a 2-D sound again.
    if (minDistance < 0 && maxDistance < 0) {
        sound->state.threeD = false;
        return FMOD_OK;
    }
    // A minimum of 0 is refused since SpatialGain fades only from a positive one. Equal distances
    // are allowed and give full volume everywhere.
    if (minDistance <= 0 || maxDistance < minDistance) return kFmodErrInvalidParam;
    sound->state.threeD = true;
    sound->state.minDistance = minDistance;
    sound->state.maxDistance = maxDistance;
    return FMOD_OK;
}

int SetSoundVolume(FMOD_CHANNEL* channel, float volume) {
    Sound* sound = Find(channel);
    if (sound == nullptr) return kFmodErrInvalidHandle;
    // There is no upper limit: a volume above 1 amplifies, and WriteMix clamps the sum.
    if (!std::isfinite(volume) || volume < 0) return kFmodErrInvalidParam;
    sound->state.volume = volume;
    return FMOD_OK;
}

// The sound's new playback rate in Hz, as the parameter's name says: its own rate plays it as made.
int SetSoundPitch(FMOD_CHANNEL* channel, float pitchHz) {
    Sound* sound = Find(channel);
    if (sound == nullptr) return kFmodErrInvalidHandle;
    // A pitch of 0 would never reach the end of the sound, and a negative one would run off the
    // front of its samples.
    if (!std::isfinite(pitchHz) || pitchHz <= 0) return kFmodErrInvalidParam;
    sound->state.pitchHz = pitchHz;
    return FMOD_OK;
}

int SetSoundCone(FMOD_CHANNEL* channel, float inside, float outside, float outsideVolume, const FMOD_VECTOR* orientation) {
    Sound* sound = Find(channel);
    if (sound == nullptr) return kFmodErrInvalidHandle;
    // The ranges are written as negated tests so that a NaN, which fails every comparison, is
    // refused too.
    if (orientation == nullptr || !(inside >= 0 && inside <= 360) || !(outside >= inside && outside <= 360) ||
        !(outsideVolume >= 0 && outsideVolume <= 1))
        return kFmodErrInvalidParam;
    SoundState& s = sound->state;
    s.threeD = true;
    s.coneInside = inside, s.coneOutside = outside, s.coneOutsideVolume = outsideVolume;
    s.coneOrientation = *orientation;
    return FMOD_OK;
}

}  // namespace simhost
