/*
 * Tests the SDL sound device on SDL's dummy and disk drivers, so no sound card is needed. The
 * fixture writes a short tone into a temporary folder, and the tests open a device on that folder
 * and play the clip by its path without the extension. The voice tests ask which numbered voices
 * are playing and what was logged, while the pitch test reads back the samples the disk driver
 * wrote and measures them. The driver is chosen through the environment, which has to be set
 * before the device is opened.
 */
#include "app/backends/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/log.hpp"
#include "support/temp_folder.hpp"

using backends::SdlAudio;

namespace {

// A mono 16-bit WAV file of a sine tone.
void WriteTone(const std::string& path, int rate, double hertz, double seconds) {
    // The beep of 0.2 s at 22050 Hz has 4410 frames, so 8820 bytes of samples.
    const int frames = static_cast<int>(rate * seconds);
    std::vector<std::int16_t> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hertz * i / rate));
    // Writes the bytes as they lie in memory, which is the order WAV wants on a little-endian
    // machine.
    auto u32 = [](std::ofstream& out, std::uint32_t v) {
        out.write(reinterpret_cast<char*>(&v), 4);
    };
    auto u16 = [](std::ofstream& out, std::uint16_t v) {
        out.write(reinterpret_cast<char*>(&v), 2);
    };
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data chunk's
    // head, then the samples; 36 + 8820 = 8856 for the beep.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 1 overwrites a driver name left by an earlier test in the same process.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(folder / "Sounds");
        WriteTone(folder / "Sounds/beep.wav", 22050, 441, 0.2);
    }
    // A fallback device fails the expectation but is still returned, so the calling test runs on.
    std::unique_ptr<platform::AudioDevice> Open() {
        auto device = SdlAudio::Open(folder.path());
        EXPECT_TRUE(dynamic_cast<SdlAudio*>(device.get())) << "no dummy sound device";
        return device;
    }

    TempFolder folder;
};

TEST_F(SdlAudioTest, WithoutADeviceTheGamePlaysSilenceAfterOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::LogCapture log;
    auto device = SdlAudio::Open(folder.path());
    EXPECT_TRUE(dynamic_cast<platform::SilentAudio*>(device.get()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("no sound device", 0), 0u);
}

TEST_F(SdlAudioTest, LoopingVoicesPlayUntilStoppedEachOnItsOwn) {
    auto audio = Open();
    audio->Play(1, "Sounds/beep", true, 1, 1);
    audio->Play(2, "Sounds/beep", true, 1.5f, 0.5f);
    EXPECT_TRUE(audio->IsPlaying(1));
    EXPECT_TRUE(audio->IsPlaying(2));
    audio->Stop(1);
    EXPECT_FALSE(audio->IsPlaying(1));
    EXPECT_TRUE(audio->IsPlaying(2));
    EXPECT_FALSE(audio->IsPlaying(3));
}

TEST_F(SdlAudioTest, ARestartedVoiceKeepsOneChannel) {
    auto audio = Open();
    platform::LogCapture log;
    // If each restart took another channel, these plays would use them all up and the voices below
    // would be skipped with a log line.
    for (int i = 0; i < 2 * SdlAudio::kChannels; ++i) audio->Play(1, "Sounds/beep", true, 1, 1);
    for (int voice = 2; voice <= SdlAudio::kChannels; ++voice)
        audio->Play(voice, "Sounds/beep", true, 1, 1);
    for (int voice = 1; voice <= SdlAudio::kChannels; ++voice)
        EXPECT_TRUE(audio->IsPlaying(voice)) << voice;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlAudioTest, VoicesBeyondTheChannelsAreSkippedWithOneLogLine) {
    auto audio = Open();
    platform::LogCapture log;
    for (int voice = 1; voice <= SdlAudio::kChannels + 2; ++voice)
        audio->Play(voice, "Sounds/beep", true, 1, 1);
    EXPECT_TRUE(audio->IsPlaying(SdlAudio::kChannels));
    EXPECT_FALSE(audio->IsPlaying(SdlAudio::kChannels + 1));
    EXPECT_EQ(log.Lines().size(), 1u);
    // Stopping a voice frees its channel at once, so a voice refused before can now start.
    audio->Stop(1);
    audio->Play(SdlAudio::kChannels + 1, "Sounds/beep", true, 1, 1);
    EXPECT_TRUE(audio->IsPlaying(SdlAudio::kChannels + 1));
}

TEST_F(SdlAudioTest, AMissingClipIsSilentAndLoggedOnce) {
    auto audio = Open();
    platform::LogCapture log;
    audio->Play(1, "Sounds/none", true, 1, 1);
    audio->Play(1, "Sounds/none", true, 1, 1);
    EXPECT_FALSE(audio->IsPlaying(1));
    EXPECT_EQ(log.Count("missing sound: Sounds/none"), 1);
}

// One burst of sound in what the device played: where it starts and ends, and how often the
// left channel crosses zero in it.
struct Burst {
    std::size_t first = 0, last = 0;
    int crossings = 0;
};

// Takes interleaved samples, so the left channel of frame f is at 2 * f.
std::vector<Burst> BurstsIn(const std::vector<std::int16_t>& stereo) {
    std::vector<Burst> bursts;
    constexpr std::size_t kGap = 2000;  // frames of silence that end a burst
    // Starting at a full gap makes the first loud frame open a burst, so back() is never called on
    // an empty list.
    std::size_t quiet = kGap;
    // Stops one frame early because the crossing test looks at the next frame.
    for (std::size_t f = 0; f + 1 < stereo.size() / 2; ++f) {
        const int s = stereo[2 * f];
        if (std::abs(s) > 200) {
            if (quiet >= kGap) bursts.push_back({f, f, 0});
            bursts.back().last = f;
            quiet = 0;
        } else {
            ++quiet;
        }
        if (!bursts.empty() && quiet < kGap && (stereo[2 * f] < 0) != (stereo[2 * f + 2] < 0))
            ++bursts.back().crossings;
    }
    return bursts;
}

// Waits at most 5 s for the voice to end; the further 100 ms put silence after it, which BurstsIn
// needs to tell two plays apart.
void WaitUntilQuiet(platform::AudioDevice& audio, std::uint64_t voice) {
    for (int i = 0; i < 500 && audio.IsPlaying(voice); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// The disk driver writes what the mixer plays: the same tone at pitch 2 lasts half as long
// with as many waves, so it sounds an octave higher.
TEST_F(SdlAudioTest, PitchTwoPlaysTheClipTwiceAsFast) {
    const std::string out = folder / "played.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        // The device lives only in this block, so it is gone before its output file is read.
        auto audio = Open();
        audio->Play(1, "Sounds/beep", false, 1, 1);
        WaitUntilQuiet(*audio, 1);
        audio->Play(1, "Sounds/beep", false, 2, 1);
        WaitUntilQuiet(*audio, 1);
    }
    std::ifstream in(out, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> stereo(bytes.size() / 2);
    std::memcpy(stereo.data(), bytes.data(), stereo.size() * 2);
    const auto bursts = BurstsIn(stereo);
    ASSERT_EQ(bursts.size(), 2u);
    const double normal = static_cast<double>(bursts[0].last - bursts[0].first);
    const double fast = static_cast<double>(bursts[1].last - bursts[1].first);
    EXPECT_NEAR(fast / normal, 0.5, 0.03);
    // Pitch changes how long the waves take, not how many there are.
    EXPECT_NEAR(bursts[1].crossings, bursts[0].crossings, 4);
    EXPECT_GT(bursts[0].crossings, 100);  // 88 waves of 441 Hz in 0.2 s cross zero 176 times
}

}  // namespace
