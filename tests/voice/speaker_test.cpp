#include "voice/speaker.hpp"

#include <gtest/gtest.h>

#include "support/recording_audio.hpp"

namespace {

using voice::Speaker;
using Kind = RecordingAudio::Call::Kind;

constexpr std::uint64_t kVoice = Speaker::kVoice;

// Words for a touch are heard whole: what comes while they speak waits for their end, and of
// what waits only the newest is said, so quick taps never pile words up.
TEST(Speaker, WordsSpeakToTheirEndAndOnlyTheNewestWaits) {
    RecordingAudio audio;
    Speaker speaker;
    speaker.Say(audio, "voices/en/number_7");
    speaker.Say(audio, "voices/en/number_8");
    speaker.Say(audio, "voices/en/number_9");
    EXPECT_EQ(audio.PlayedOn(kVoice), std::vector<std::string>{"voices/en/number_7"});
    for (const auto& call : audio.calls) {
        EXPECT_EQ(call.voice, kVoice);
        EXPECT_FALSE(call.kind == Kind::Stop && &call != &audio.calls.front())
            << "nothing stops the seven";
    }
    EXPECT_FALSE(speaker.Prompt(audio, "voices/en/prompt_bag")) << "a prompt waits its turn too";

    audio.Finish(kVoice);
    audio.StartWaitingClips();
    EXPECT_EQ(audio.PlayedOn(kVoice),
              (std::vector<std::string>{"voices/en/number_7", "voices/en/number_9"}));
    EXPECT_TRUE(speaker.Speaking(audio));
    audio.Finish(kVoice);
    audio.StartWaitingClips();
    EXPECT_EQ(audio.PlayedOn(kVoice).size(), 2u) << "nothing more waits";
}

// A good's name or a screen's line carries no number: the key pressed next is heard at once,
// and a number said meanwhile is not held up by them.
TEST(Speaker, WordsWithoutANumberGiveWayToTheNextClip) {
    RecordingAudio audio;
    Speaker speaker;
    speaker.Say(audio, "voices/en/goods_milk_carton");
    speaker.Say(audio, "voices/en/number_3");
    EXPECT_EQ(audio.PlayedOn(kVoice),
              (std::vector<std::string>{"voices/en/goods_milk_carton", "voices/en/number_3"}));

    // A name that waited behind a number gives way in its turn once it speaks.
    speaker.Say(audio, "voices/en/goods_apple");
    audio.Finish(kVoice);
    audio.StartWaitingClips();
    ASSERT_EQ(audio.PlayedOn(kVoice).back(), "voices/en/goods_apple");
    speaker.Say(audio, "voices/en/number_4");
    EXPECT_EQ(audio.PlayedOn(kVoice).back(), "voices/en/number_4");
}

// A prompt is only a reminder: words for a touch cut it at once.
TEST(Speaker, WordsForATouchCutAPrompt) {
    RecordingAudio audio;
    Speaker speaker;
    ASSERT_TRUE(speaker.Prompt(audio, "voices/en/prompt_bag"));
    speaker.Say(audio, "voices/en/number_3");
    EXPECT_EQ(audio.PlayedOn(kVoice),
              (std::vector<std::string>{"voices/en/prompt_bag", "voices/en/number_3"}));
    EXPECT_EQ(audio.calls[audio.calls.size() - 2].kind, Kind::Stop);
}

// Switched off, the voice drops what waits as well as what it says.
TEST(Speaker, SwitchedOffNothingThatWaitedIsSaidLater) {
    RecordingAudio audio;
    Speaker speaker;
    speaker.Say(audio, "voices/en/number_7");
    speaker.Say(audio, "voices/en/number_8");
    speaker.SetOn(audio, false);
    speaker.SetOn(audio, true);
    audio.StartWaitingClips();
    EXPECT_EQ(audio.PlayedOn(kVoice), std::vector<std::string>{"voices/en/number_7"});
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
