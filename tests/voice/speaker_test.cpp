/*
 * Runs a Speaker against a RecordingAudio, which logs the calls it gets, so the tests can compare
 * what was stopped and played, in which order and on which voice. A clip counts as speaking until
 * the speaker stops it or the test calls Finish, so the test decides when silence comes. Each test
 * builds its own pair and leaves the speaker behind voice::TheSpeaker() alone.
 */
#include "voice/speaker.hpp"

#include <gtest/gtest.h>

#include "support/recording_audio.hpp"

namespace {

using voice::Speaker;
using Kind = RecordingAudio::Call::Kind;

constexpr std::uint64_t kVoice = Speaker::kVoice;

TEST(Speaker, ANewClipCutsTheOneSpeaking) {
    RecordingAudio audio;
    Speaker speaker;
    speaker.Say(audio, "voices/en/number_7");
    speaker.Say(audio, "voices/en/number_8");
    // Fatal on a mismatch, because the loop below indexes calls 0 to 3. The first Say logs a Stop
    // too, though nothing was speaking yet.
    ASSERT_EQ(audio.calls.size(), 4u);
    // Each clip stops what was said before it starts, always on the speaker's one voice.
    const Kind kinds[] = {Kind::Stop, Kind::Play, Kind::Stop, Kind::Play};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(audio.calls[i].kind, kinds[i]) << i;
        EXPECT_EQ(audio.calls[i].voice, kVoice) << i;
    }
    EXPECT_EQ(audio.PlayedOn(kVoice),
              (std::vector<std::string>{"voices/en/number_7", "voices/en/number_8"}));
    EXPECT_TRUE(speaker.Speaking(audio));
}

TEST(Speaker, APromptWaitsForSilenceAndNeverCutsOtherWords) {
    RecordingAudio audio;
    Speaker speaker;
    speaker.Say(audio, "voices/en/number_7");
    EXPECT_FALSE(speaker.Prompt(audio, "voices/en/prompt_bag"));
    audio.Finish(kVoice);
    EXPECT_TRUE(speaker.Prompt(audio, "voices/en/prompt_bag"));
    EXPECT_FALSE(speaker.Prompt(audio, "voices/en/prompt_box")) << "nor another prompt";
    EXPECT_EQ(audio.PlayedOn(kVoice),
              (std::vector<std::string>{"voices/en/number_7", "voices/en/prompt_bag"}));
}

TEST(Speaker, ATouchStopsAPromptButNotTheWordsItCalledFor) {
    RecordingAudio audio;
    Speaker speaker;
    ASSERT_TRUE(speaker.Prompt(audio, "voices/en/prompt_bag"));
    speaker.StopPrompt(audio);
    EXPECT_FALSE(speaker.Speaking(audio));

    speaker.Say(audio, "voices/en/number_3");
    // The same call that silenced the prompt above must leave this clip running, so the outcome
    // depends on whether Say or Prompt started it.
    speaker.StopPrompt(audio);
    EXPECT_TRUE(speaker.Speaking(audio)) << "a number said after the touch goes on";
}

TEST(Speaker, SwitchedOffItFallsSilentAndSaysNothingUntilSwitchedOn) {
    RecordingAudio audio;
    Speaker speaker;
    speaker.Say(audio, "voices/de/number_7");
    speaker.SetOn(audio, false);
    EXPECT_FALSE(speaker.Speaking(audio));
    // Counted after the switch-off, so whatever that logged is left out; an unchanged count then
    // shows that neither refused call reached the audio, not even with a Stop.
    const std::size_t calls = audio.calls.size();
    speaker.Say(audio, "voices/de/number_8");
    EXPECT_FALSE(speaker.Prompt(audio, "voices/de/prompt_bag"));
    EXPECT_EQ(audio.calls.size(), calls);
    speaker.SetOn(audio, true);
    speaker.Say(audio, "voices/de/number_9");
    EXPECT_EQ(audio.PlayedOn(kVoice).back(), "voices/de/number_9");
}

TEST(Speaker, SpeaksAsLoudAsTheSettingsSayAndIgnoresEmptyClips) {
    RecordingAudio audio;
    Speaker speaker;
    speaker.volume = 0.4f;
    speaker.Say(audio, "");
    EXPECT_TRUE(audio.calls.empty()) << "a number without a clip says nothing";
    speaker.Say(audio, "voices/en/number_1");
    EXPECT_FLOAT_EQ(audio.calls.back().volume, 0.4f);
}

}  // namespace
