#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "language/shipped_tables.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/text_label.hpp"
#include "support/clip_length.hpp"
#include "support/game_driver.hpp"
#include "support/gate_hands.hpp"
#include "support/recording_audio.hpp"
#include "voice/idle_prompt.hpp"
#include "voice/speaker.hpp"
#include "voice/voice_clips.hpp"

// The voice in real scenes played by taps and drags: what is said, in which frame, and when the
// prompts come and go.

namespace {

using platform::GameObject;
using Kind = RecordingAudio::Call::Kind;
constexpr std::uint64_t kVoice = voice::Speaker::kVoice;

std::string Clip(const std::string& code, const std::string& name) {
    return "voices/" + code + "/" + name;
}

// How fast the child goes: seconds between one move and the next, and from the tap on the
// customer to the total key.
struct Pace {
    const char* name;
    double betweenMoves;
    double tapToTotal;
};

class SpokenPlay : public ::testing::Test {
protected:
    SpokenPlay() {
        voice::ResetSpeaker();
        parents::ResetCurrentSettings();
        auto recording = std::make_unique<RecordingAudio>(&game.engine().time());
        audio = recording.get();
        game.engine().services().SetAudio(std::move(recording));
    }
    ~SpokenPlay() override {
        voice::ResetSpeaker();
        parents::ResetCurrentSettings();
        language::ResetCurrent();
    }

    // The clips the voice started since the test began.
    std::vector<std::string> Said() const { return audio->PlayedOn(kVoice); }
    // The same without the prompts that quiet spells brought.
    // Only the clips that carry numbers.
    std::vector<std::string> SaidNumbers() const {
        std::vector<std::string> said = Said();
        std::erase_if(said, [](const std::string& clip) { return !voice::CarriesNumber(clip); });
        return said;
    }
    std::vector<std::string> SaidForTouches() const {
        std::vector<std::string> said = Said();
        std::erase_if(said, [](const std::string& clip) {
            return clip.find("/prompt_") != std::string::npos;
        });
        return said;
    }

    GameObject* PulsingDigitKey() const {
        for (int d = 0; d <= 9; ++d)
            if (GameObject* key = game.FindShownObject("key" + std::to_string(d)); Pulses(key))
                return key;
        return nullptr;
    }
    GameObject* GoodsOnCounter() const {
        const auto goods = game.TopLevelTagged("Goods");
        return goods.empty() ? nullptr : goods.back();
    }

    // Serves the level's first customer as a child would and writes down what the screen
    // showed: each keyed price, the amount paid and the change.
    struct Served {
        std::vector<int> prices;
        int paid = 0;
        int change = 0;
        int changeNotesCarried = 0;
    };
    Served ServeOneCustomer(const Pace& pace = Pace{"no waits", 0, 0}) {
        const auto wait = [&](double seconds) {
            if (seconds > 0) game.RunSeconds(seconds);
        };
        Served served;
        EXPECT_TRUE(game.Tap("PlayBtn"));
        EXPECT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 10));
        while (GameObject* key = PulsingDigitKey()) {
            game.TapAt(platform::TouchPointOf(*key));
            served.prices.push_back(std::stoi(game.Label("CalculatorBillText")));
            wait(pace.betweenMoves);
            game.Tap("keyplus");
            EXPECT_TRUE(
                game.RunUntil([&] { return game.IsShown("HandProductToBagIndication"); }, 2));
            game.DragBetween(platform::TouchPointOf(*GoodsOnCounter()),
                             platform::TouchPointOf(game.ShownObject("ShoppingBag")));
            EXPECT_TRUE(game.RunUntil(
                [&] { return PulsingDigitKey() != nullptr || game.IsShown("TapOnCustomer"); }, 8));
        }
        game.TapAt(platform::TouchPointOf(*game.TopLevelTagged("Customer").at(0)));
        served.paid = std::stoi(game.Label("CustomerGave"));
        wait(pace.tapToTotal);
        game.Tap("keyTotal");
        served.change = std::stoi(game.Label("CalculatorBalanceText"));
        const platform::Vec2 box = platform::TouchPointOf(game.ShownObject("MoneyBox"));
        while (!game.CustomerNotes().empty()) {
            wait(pace.betweenMoves);
            game.DragBetween(platform::TouchPointOf(*game.CustomerNotes().back()), box);
        }
        if (served.change > 0) {
            EXPECT_TRUE(game.RunUntil([&] { return !game.TopLevelTagged("Change").empty(); }, 3));
            while (!game.TopLevelTagged("Change").empty()) {
                wait(pace.betweenMoves);
                game.DragBetween(platform::TouchPointOf(*game.TopLevelTagged("Change").back()),
                                 platform::TouchPointOf(game.ShownObject("PurseBoxOn")));
                ++served.changeNotesCarried;
            }
        }
        return served;
    }

    GameDriver game;
    RecordingAudio* audio = nullptr;
};

// Each price as it is keyed, the total after each plus, the amount the customer pays, the total
// again at the total key, and the change each time a change note is picked up: in English and
// German, from the clips of the language chosen.
TEST_F(SpokenPlay, ACustomerServedIsSpokenNumberByNumberInTheChosenLanguage) {
    audio->lengthOf = VoiceClipSeconds;
    for (const char* code : {"en", "de"}) {
        SCOPED_TRACE(code);
        language::SetCurrent(code);
        ChooseLevel(1, 1, 1);
        game.engine().random().Seed(7);
        game.Load("CashierCounter");
        audio->calls.clear();
        // At an unhurried pace each word has ended before the next move.
        const Served served = ServeOneCustomer(Pace{"unhurried", 1.5, 1.5});
        game.RunSeconds(2);

        std::vector<std::string> expected;
        int sum = 0;
        for (int price : served.prices) {
            sum += price;
            expected.push_back(Clip(code, "number_" + std::to_string(price)));
            expected.push_back(Clip(code, "number_" + std::to_string(sum)));
        }
        expected.push_back(Clip(code, "number_" + std::to_string(served.paid)));
        expected.push_back(Clip(code, "number_" + std::to_string(sum)));
        for (int i = 0; i < served.changeNotesCarried; ++i)
            expected.push_back(Clip(code, "back_" + std::to_string(served.change)));
        EXPECT_EQ(SaidNumbers(), expected);
        EXPECT_EQ(served.changeNotesCarried > 0, served.change > 0);
    }
}

// Words for a touch are heard to their end, whatever comes next: in every language, at the
// bot's unhurried pace and at a quick child's (the notes 0.3 s apart, the total key 0.2 s after
// the tap on the customer), no clip that was started is stopped or followed before its end,
// from the clips' real lengths. Of what came meanwhile the newest is said, so the last change
// said is the last change note's.
TEST_F(SpokenPlay, NoNumberIsCutAtAnyPaceInAnyLanguage) {
    audio->lengthOf = VoiceClipSeconds;
    constexpr double kFrame = 1.0 / 60;
    for (const std::string& code : language::ShippedLanguages()) {
        for (const Pace& pace :
             {Pace{"the bot's pace", 0.85, 0.6}, Pace{"a quick child", 0.3, 0.2}}) {
            SCOPED_TRACE(code + ", " + pace.name);
            language::SetCurrent(code);
            ChooseLevel(1, 1, 1);
            game.engine().random().Seed(7);
            game.Load("CashierCounter");
            game.RunSeconds(0.1);
            audio->Stop(kVoice);
            audio->calls.clear();
            const Served served = ServeOneCustomer(pace);
            game.RunSeconds(4);  // what waits is said too

            std::vector<RecordingAudio::Call> voiceCalls;
            for (const auto& call : audio->calls)
                if (call.voice == kVoice && call.kind != Kind::Preload) voiceCalls.push_back(call);
            ASSERT_FALSE(voiceCalls.empty());
            for (std::size_t i = 0; i + 1 < voiceCalls.size(); ++i) {
                const auto& said = voiceCalls[i];
                if (said.kind != Kind::Play || !voice::CarriesNumber(said.clip)) continue;
                const double length = VoiceClipSeconds(said.clip);
                ASSERT_GT(length, 0.1) << said.clip << " has a clip";
                EXPECT_GE(voiceCalls[i + 1].seconds, said.seconds + length - kFrame)
                    << said.clip << " was cut by "
                    << (voiceCalls[i + 1].kind == Kind::Stop ? "a stop" : voiceCalls[i + 1].clip);
            }
            if (served.changeNotesCarried > 0) {
                const auto said = SaidNumbers();
                ASSERT_FALSE(said.empty());
                EXPECT_EQ(said.back(), Clip(code, "back_" + std::to_string(served.change)));
            }
            audio->Stop(kVoice);
        }
    }
}

// Every good is named as it stops on the counter, before the child keys its price: "milk",
// then "three". The name is the good's own, in the language chosen.
TEST_F(SpokenPlay, EachGoodIsNamedAsItStopsBeforeItsPrice) {
    audio->lengthOf = VoiceClipSeconds;
    for (const char* code : {"en", "fr"}) {
        SCOPED_TRACE(code);
        language::SetCurrent(code);
        ChooseLevel(1, 1, 1);
        game.Load("CashierCounter");
        audio->calls.clear();
        ASSERT_TRUE(game.Tap("PlayBtn"));
        ASSERT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 10));
        const std::string picture = GoodsOnCounter()->Get<platform::Sprite>()->picture;
        const std::string name = picture.substr(picture.find('/') + 1);
        ASSERT_FALSE(Said().empty());
        EXPECT_EQ(Said().back(), Clip(code, "goods_" + name));
        game.TapAt(platform::TouchPointOf(*PulsingDigitKey()));
        EXPECT_EQ(Said().back(), Clip(code, "number_" + game.Label("CalculatorBillText")))
            << "the key pressed at once is heard at once";
        audio->Stop(kVoice);
    }
}

// The word shelf names each word as it lands: the three of the start one after another, then
// the one each star brings.
TEST_F(SpokenPlay, TheWordShelfNamesEachWordItPlaces) {
    audio->lengthOf = VoiceClipSeconds;
    game.Load("MyScene");
    game.RunSeconds(4);
    const auto goods = [&] {
        std::vector<std::string> said = Said();
        std::erase_if(said,
                      [](const std::string& c) { return c.find("/goods_") == std::string::npos; });
        return said;
    };
    ASSERT_EQ(goods().size(), 3u);
    const std::vector<std::string> first = goods();
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u) << "three words";
    ASSERT_TRUE(game.Tap("Star1"));
    game.RunSeconds(1.5);
    EXPECT_EQ(goods().size(), 4u);
}

// The screens with one line say it: the child picker, the break screen and the question on the
// way out. The grown-up gate says nothing: a spoken question would help a child through it.
TEST_F(SpokenPlay, TheScreensSayTheirLineAndTheGateStaysSilent) {
    struct Case {
        const char* scene;
        const char* tap;  // what opens the line, if anything
        const char* line;
    };
    for (const Case& c :
         {Case{"ProfilePicker", nullptr, "who_is_playing"},
          Case{"TimeForABreak", nullptr, "break_time"}, Case{"Menu", "exit", "leave_the_shop"}}) {
        SCOPED_TRACE(c.scene);
        game.Load(c.scene);
        game.RunSeconds(0.2);
        if (c.tap) {
            if (c.tap == std::string("exit")) {
                ASSERT_TRUE(game.Tap("menu"));
            }
            game.RunSeconds(0.6);
            ASSERT_TRUE(game.Tap(c.tap));
        }
        ASSERT_FALSE(Said().empty());
        EXPECT_EQ(Said().back(), Clip("en", std::string("line_") + c.line));
        audio->Stop(kVoice);
        audio->calls.clear();
    }

    game.Load("Menu");
    game.RunSeconds(0.2);
    audio->calls.clear();
    ASSERT_TRUE(game.Tap("ParentsBtn"));
    ASSERT_NE(gate_hands::OpenGate(game.engine()), nullptr);
    game.RunSeconds(IdlePrompt::kIdleSeconds - 0.5);  // before the menu's own reminder
    EXPECT_TRUE(Said().empty()) << "the gate is never spoken: " << Said().front();
}

// The child hears the digit together with the press: the clip starts in the frame in which the
// display shows the digit, not a frame later.
TEST_F(SpokenPlay, ADigitPressStartsItsClipInTheSameFrame) {
    ChooseLevel(1, 1, 1);
    game.Load("CashierCounter");
    ASSERT_TRUE(game.Tap("PlayBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 10));
    GameObject& key = *PulsingDigitKey();
    const std::string digit = key.name.substr(3);
    audio->calls.clear();

    game.engine().pointer().Press(platform::TouchPointOf(key));
    long shownIn = 0;
    for (int i = 0; i < 3 && !shownIn; ++i) {
        game.RunFrames(1);
        if (i == 0) game.engine().pointer().Release(platform::TouchPointOf(key));
        if (game.Label("CalculatorBillText") == digit) shownIn = game.engine().time().frame;
    }
    ASSERT_NE(shownIn, 0) << "the display shows the digit";
    ASSERT_EQ(Said(), std::vector<std::string>{Clip("en", "number_" + digit)});
    for (const auto& call : audio->calls)
        if (call.kind == Kind::Play) {
            EXPECT_EQ(call.frame, shownIn);
        }
}

TEST_F(SpokenPlay, ALevelTapSaysItsNumber) {
    language::SetCurrent("it");
    game.Load("SelectMenuType");
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.Tap("levelButtons1"));
    EXPECT_EQ(Said(), std::vector<std::string>{Clip("it", "number_1")});
}

// After six quiet seconds the menu asks for Play, once; a touch stops the prompt and a new quiet
// spell brings it again.
TEST_F(SpokenPlay, AnIdlePromptComesAfterTheQuietTimeOnceAndStopsAtTheNextTouch) {
    game.Load("Menu");
    game.RunSeconds(5.8);
    EXPECT_TRUE(Said().empty()) << "not before the quiet time";
    game.RunSeconds(0.4);
    ASSERT_EQ(Said(), std::vector<std::string>{Clip("en", "prompt_play")});
    audio->Finish(kVoice);
    game.RunSeconds(20);
    EXPECT_EQ(Said().size(), 1u) << "once per quiet spell";

    // Said again after the next spell; a touch while it speaks stops it at once.
    game.TapAt({0, -4.5f});  // the grass: nothing there to press
    game.RunSeconds(6.1);
    ASSERT_EQ(Said().size(), 2u);
    ASSERT_TRUE(audio->IsPlaying(kVoice));
    game.TapAt({0, -4.5f});
    EXPECT_FALSE(audio->IsPlaying(kVoice)) << "the touch stopped the prompt";
    EXPECT_EQ(audio->calls.back().kind, Kind::Stop);
}

// A prompt never speaks over other words: it waits until they end.
TEST_F(SpokenPlay, AnIdlePromptWaitsUntilTheVoiceIsSilent) {
    game.Load("Menu");
    game.RunSeconds(5);
    voice::SayNumber(42);  // as if still speaking
    game.RunSeconds(3);
    EXPECT_EQ(Said(), std::vector<std::string>{Clip("en", "number_42")});
    audio->Finish(kVoice);
    game.RunFrames(1);
    EXPECT_EQ(Said().back(), Clip("en", "prompt_play"));
}

// At the counter the prompt names the step the child is at, and a paused game stays quiet.
TEST_F(SpokenPlay, TheCounterPromptsTheStepWhoseHintShows) {
    language::SetCurrent("es");
    ChooseLevel(1, 1, 1);
    game.Load("CashierCounter");
    game.RunSeconds(6.1);
    ASSERT_EQ(Said(), std::vector<std::string>{Clip("es", "prompt_go")}) << "the level window";
    audio->Finish(kVoice);
    ASSERT_TRUE(game.Tap("PlayBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 10));
    audio->Finish(kVoice);  // the good's name has been said
    game.RunSeconds(6.1);
    EXPECT_EQ(Said().back(), Clip("es", "prompt_price"));
    audio->Finish(kVoice);

    const std::size_t before = Said().size();
    ASSERT_TRUE(game.Tap("PauseButton"));
    game.RunSeconds(15);
    EXPECT_EQ(Said().size(), before) << "no prompt while the game stands still";
}

// The reminder counts only time in which the child can act: the walk-in of the next customer
// and the belt bringing the goods do not count, so the price prompt comes six seconds after the
// price can be keyed, for the second customer as for the first.
TEST_F(SpokenPlay, TheReminderCountsFromTheMomentTheStepCanBeDone) {
    audio->lengthOf = VoiceClipSeconds;
    ChooseLevel(1, 1, 2);
    game.engine().random().Seed(3);
    game.Load("CashierCounter");
    ServeOneCustomer(Pace{"unhurried", 1, 1});
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("HandBillToCustomer"); }, 3));
    game.DragBetween(platform::TouchPointOf(*game.TopLevelTagged("Bill").at(0)),
                     platform::TouchPointOf(game.ShownObject("PurseBoxOn")));
    // No touch from here on: the next customer walks in and the goods ride in.
    ASSERT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 15));
    const std::size_t before = Said().size();
    game.RunSeconds(IdlePrompt::kIdleSeconds - 0.3);
    EXPECT_EQ(Said().size(), before)
        << "no reminder before six quiet seconds of the price step: " << Said().back();
    game.RunSeconds(0.6);
    ASSERT_EQ(Said().size(), before + 1);
    EXPECT_EQ(Said().back(), Clip("en", "prompt_price"));
}

// The voice switch beside the sound switch silences the voice, and the settings file keeps it.
TEST_F(SpokenPlay, TheVoiceSwitchSilencesTheVoiceAndTheSettingsKeepIt) {
    ChooseLevel(1, 1, 1);
    game.Load("CashierCounter");
    ASSERT_TRUE(game.Tap("PlayBtn"));
    ASSERT_TRUE(game.IsShown("VoiceOn"));
    EXPECT_FALSE(game.IsShown("VoiceOff"));
    ASSERT_TRUE(game.Tap("VoiceOn"));
    EXPECT_TRUE(game.IsShown("VoiceOff"));
    EXPECT_FALSE(game.IsShown("VoiceOn"));

    ASSERT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 10));
    game.TapAt(platform::TouchPointOf(*PulsingDigitKey()));
    EXPECT_TRUE(Said().empty()) << "a silenced voice says no digit";

    parents::ResetCurrentSettings();  // read the file again, as a new start does
    EXPECT_FALSE(parents::CurrentSettings().voice.on);
    voice::ResetSpeaker();
    voice::StartSpeaker(*audio);
    EXPECT_FALSE(voice::TheSpeaker().on());
    game.Load("CashierCounter");
    ASSERT_TRUE(game.Tap("PlayBtn"));
    EXPECT_TRUE(game.IsShown("VoiceOff")) << "the switch shows the kept choice";
    ASSERT_TRUE(game.Tap("VoiceOff"));
    EXPECT_TRUE(parents::CurrentSettings().voice.on);
}

// The main menu's drawer holds the same switch, under the music's.
TEST_F(SpokenPlay, TheMenuDrawerSwitchesTheVoiceToo) {
    game.Load("Menu");
    ASSERT_TRUE(game.Tap("menu"));
    game.RunSeconds(1.2);  // the drawer slides out
    ASSERT_TRUE(game.Tap("menuPanel/VoiceOn"));
    EXPECT_TRUE(game.IsShown("menuPanel/VoiceOff"));
    EXPECT_FALSE(voice::TheSpeaker().on());
    parents::ResetCurrentSettings();
    EXPECT_FALSE(parents::CurrentSettings().voice.on) << "kept in the settings file";
}

// At the start the voice takes its loudness from the settings and asks for its clips ahead.
TEST_F(SpokenPlay, TheStartTakesTheVoiceSettingsAndPreloadsTheLanguagesClips) {
    parents::CurrentSettings().voice = {true, 50};
    language::SetCurrent("fr");
    voice::StartSpeaker(*audio);
    std::size_t preloaded = 0;
    for (const auto& call : audio->calls)
        if (call.kind == Kind::Preload) {
            ++preloaded;
            EXPECT_EQ(call.clip.rfind("voices/fr/", 0), 0u) << call.clip;
        }
    EXPECT_GT(preloaded, 101u);
    voice::SayNumber(3);
    EXPECT_FLOAT_EQ(audio->calls.back().volume, 0.5f);
}

}  // namespace
