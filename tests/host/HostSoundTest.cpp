// Sound as a C plugin plays it: a one-second tone whose completion comes one simulated second after it
// started, a looping sound stopped, the refusals, and the WAV file holding what was heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostSound.h"
#include "XPLMSound.h"

using namespace scriptorion_test;

namespace {

using hosttest::Lines;

// The number after "key" on the one log line that holds key (NAN when there is none or several).
double NumberAfter(const std::string& log, const std::string& key) {
    double found = NAN;
    int matches = 0;
    for (const std::string& line : Lines(log)) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        ++matches;
        found = std::strtod(line.c_str() + at + key.size(), nullptr);
    }
    return matches == 1 ? found : NAN;
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

Wav ReadWav(const std::string& bytes) {
    Wav wav;
    auto u16 = [&](std::size_t at) { return int(std::uint8_t(bytes[at])) | int(std::uint8_t(bytes[at + 1])) << 8; };
    auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0 || u32(4) != bytes.size() - 8 || u32(40) != bytes.size() - 44)
        return wav;
    wav.format = u16(20), wav.channels = u16(22), wav.rate = static_cast<int>(u32(24)), wav.bits = u16(34);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) wav.samples.push_back(static_cast<std::int16_t>(u16(at)));
    return wav;
}

TEST(HostSound, AOneSecondToneEndsOneSimulatedSecondLaterAndIsInTheWav) {
    TempRoot root{TempRoot::kNothing};
    const std::string wavPath = root.Path() + "heard.wav";
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_WORLD_SOUND_PLUGIN, "--frames", "150",
                         "--audio", wavPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = ReadFile(root.Path() + "Log.txt");
    const double frame = 1.0 / 60;
    const double played = NumberAfter(log, "sound: tone played at ");
    const double done = NumberAfter(log, "sound: tone complete at ");
    // It starts at the next frame's sound stage and lasts one second.
    EXPECT_NEAR(done - played, 1.0 + frame, 1e-3) << log;
    for (const char* line : {"channel 1", "sound: volume 0 pitch 0 bad pitch 31", "sound: unknown format channel 0",
                             "sound: no channel 30", "status 0", "sound: after completion volume 30",
                             "Plugin error: XPLMPlayPCMOnBus: sound format 9 is not one of"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // The refused sound's callback hears FMOD_ERR_FORMAT at the next stage, once.
    EXPECT_NEAR(NumberAfter(log, "sound: bad complete at "), played + frame, 1e-3);
    for (const std::string& line : Lines(log)) {
        if (line.find("sound: bad complete") != std::string::npos) {
            EXPECT_NE(line.find(" status 19"), std::string::npos) << line;
        }
    }
    const double stopped = NumberAfter(log, "sound: loop stopped at ");
    const double loopDone = NumberAfter(log, "sound: loop complete at ");
    EXPECT_NEAR(loopDone - stopped, frame, 1e-3) << log;
    EXPECT_NE(log.find("Audio written: " + wavPath), std::string::npos);

    const Wav wav = ReadWav(ReadFile(wavPath));
    ASSERT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.rate, simhost::kAudioSampleRate);
    EXPECT_EQ(wav.bits, 16);
    // 149 frames mixed after the first sound stage.
    EXPECT_EQ(wav.samples.size(), 2u * 149 * 800);
    // What is heard: the tone at half of full scale for one second from the stage after it was played, then
    // silence, then the loop (frames of the file count from the first sound stage).
    struct Span {
        std::size_t first, last;
    };
    std::vector<Span> spans;
    int peak = 0;
    for (std::size_t i = 0; i < wav.samples.size(); i += 2) {
        EXPECT_EQ(wav.samples[i], wav.samples[i + 1]);
        const int level = std::abs(int(wav.samples[i]));
        peak = std::max(peak, level);
        if (level < 200) continue;
        const std::size_t at = i / 2;
        // Zero crossings are quiet for a few samples; a gap of 10 ms or more ends a sound.
        if (spans.empty() || at - spans.back().last > 480)
            spans.push_back({at, at});
        else
            spans.back().last = at;
    }
    EXPECT_NEAR(peak, 16384, 200);
    ASSERT_EQ(spans.size(), 2u);
    auto fileFrame = [](double seconds) { return seconds * 48000 - 800; };
    EXPECT_NEAR(static_cast<double>(spans[0].first), fileFrame(played + frame), 20);
    EXPECT_NEAR(static_cast<double>(spans[0].last - spans[0].first), 48000, 40);
    // The loop is heard from the stage after it was played until it was stopped.
    const double loopPlayed = NumberAfter(log, "sound: loop played at ");
    EXPECT_NEAR(static_cast<double>(spans[1].first), fileFrame(loopPlayed + frame), 20);
    EXPECT_NEAR(static_cast<double>(spans[1].last + 1), fileFrame(stopped), 20);
}

// How loud and how long a steady sound is heard, as the host itself plays it: volume, distance from the
// camera (at 0, 10, 0), cone, pitch.
TEST(HostSound, VolumeDistanceConeAndPitchShapeWhatIsHeard) {
    struct Case {
        const char* what;
        float volume;
        FMOD_VECTOR position;  // y 0: not placed
        float minDistance, maxDistance;
        FMOD_VECTOR cone;      // zero: no cone
        float pitch;           // 0: the sound's own rate
        double gain, seconds;
    };
    const Case cases[] = {
        {"as made", 1, {0, 0, 0}, 0, 0, {0, 0, 0}, 0, 1.0, 0.2},
        {"half volume", 0.5f, {0, 0, 0}, 0, 0, {0, 0, 0}, 0, 0.5, 0.2},
        {"inside the minimum", 1, {0, 10, -5}, 10, 100, {0, 0, 0}, 0, 1.0, 0.2},
        {"four minimums away", 1, {0, 10, -40}, 10, 100, {0, 0, 0}, 0, 0.25, 0.2},
        {"past the maximum", 1, {0, 10, -500}, 10, 100, {0, 0, 0}, 0, 0.1, 0.2},
        {"back to 2-D", 1, {0, 10, -500}, -1, -1, {0, 0, 0}, 0, 1.0, 0.2},
        {"facing the camera", 1, {0, 10, -5}, 10, 100, {0, 0, 1}, 0, 1.0, 0.2},
        {"facing away", 1, {0, 10, -5}, 10, 100, {0, 0, -1}, 0, 0.2, 0.2},
        {"twice the rate", 1, {0, 0, 0}, 0, 0, {0, 0, 0}, 16000, 1.0, 0.1},
    };
    std::vector<std::int16_t> steady(1600, 16384);  // 0.2 s at 8 kHz
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostSession caseHost;
        TempRoot root{TempRoot::kNothing};
        ASSERT_TRUE(simhost::SetRoot(root.Folder()));
        const std::string path = root.Path() + "heard.wav";
        ASSERT_TRUE(simhost::SetAudioOutput(path));
        simhost::StepFrame();
        FMOD_CHANNEL* channel = XPLMPlayPCMOnBus(steady.data(), steady.size() * 2, FMOD_SOUND_FORMAT_PCM16, 8000, 1, 0,
                                                 xplm_AudioExteriorAircraft, nullptr, nullptr);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(XPLMSetAudioVolume(channel, c.volume), FMOD_OK);
        FMOD_VECTOR still{0, 0, 0};
        if (c.position.y != 0) {
            FMOD_VECTOR at = c.position;
            EXPECT_EQ(XPLMSetAudioPosition(channel, &at, &still), FMOD_OK);
            EXPECT_EQ(XPLMSetAudioFadeDistance(channel, c.minDistance, c.maxDistance), FMOD_OK);
        }
        if (c.cone.z != 0) {
            FMOD_VECTOR toward = c.cone;
            EXPECT_EQ(XPLMSetAudioCone(channel, 90, 180, 0.2f, &toward), FMOD_OK);
        }
        if (c.pitch != 0) {
            EXPECT_EQ(XPLMSetAudioPitch(channel, c.pitch), FMOD_OK);
        }
        simhost::StepFrames(30);
        simhost::FinishAudioOutput();
        const Wav wav = ReadWav(ReadFile(path));
        ASSERT_FALSE(wav.samples.empty());
        int peak = 0, heard = 0;
        for (std::size_t i = 0; i < wav.samples.size(); i += 2) {
            peak = std::max(peak, std::abs(int(wav.samples[i])));
            heard += wav.samples[i] != 0;
        }
        EXPECT_NEAR(peak, 16384 * c.gain, 16384 * 0.01);
        EXPECT_NEAR(heard, 48000 * c.seconds, 2);
        EXPECT_TRUE(simhost::Sounds().empty());
    }
}

}  // namespace
