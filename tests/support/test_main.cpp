// The test program's main. All tests run in one process (ctest also runs each on its own), so
// every test starts on a fresh game and is checked for what it left behind:
// - before each test, ResetGameState() and the program's outside choices back to their defaults;
// - after each test, a name of a message or delayed call that nobody answered fails it, and so
//   does an engine still alive.
// A test that asks for an unknown name on purpose takes the reports with
// platform::TakeReportedUnknownNames().

#include <gtest/gtest.h>

#include <string>

#include "app/autoplay_hook.hpp"
#include "language/current_language.hpp"
#include "language/language_choice.hpp"
#include "money/current_currency.hpp"
#include "parents/game_settings.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/unknown_names.hpp"
#include "scenes/game_reset.hpp"
#include "voice/speaker.hpp"

namespace {

class FreshGameForEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        platform::SetPersistentDataPath("");
        platform::SetLogToStderr(true);
        GameSettings::SetStoreAddress("");
        GameSettings::SetAdsOn(true);
        SetAutoplayFactory({});
        language::ResetCurrent();
        language::ResetSystemWishes();
        money::ResetCurrentCurrency();
        voice::ResetSpeaker();
        ResetGameState();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        std::string unknown;
        for (const std::string& line : platform::TakeReportedUnknownNames()) unknown += line + "\n";
        if (!unknown.empty())
            ADD_FAILURE() << "the game asked for names nobody answers to:\n" << unknown;
        if (platform::Engine::HasCurrent()) ADD_FAILURE() << "an engine outlived its test";
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEveryTest);
    return RUN_ALL_TESTS();
}
