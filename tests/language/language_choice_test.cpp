/*
 * Checks how the game picks its language: LocaleWishes turns environment variables into an ordered
 * list, ChooseLanguage takes the first entry the game speaks, and StartLanguage puts a flag and
 * the saved setting ahead of that list. The later tests change the settings, the data folder and
 * the current language, which live outside the test objects, so their fixture works in a temporary
 * folder and resets all three afterwards.
 */
#include "language/language_choice.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "platform/data_folder.hpp"
#include "platform/log.hpp"
#include "support/temp_folder.hpp"

namespace {

TEST(ChooseLanguage, TakesTheFirstWishTheGameSpeaksElseEnglish) {
    // Region, encoding and modifier after the code play no part, and case does not matter:
    // "it_IT@euro" gives it, "ES" gives es.
    const struct {
        std::vector<std::string> wishes;
        const char* chosen;
    } cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"ja-JP", "fr-CA", "de"}, "fr"},  // Japanese is not shipped: the next wish
        {{"pt-BR"}, "pt"},
        {{"pt-PT", "en"}, "pt"},
        {{"nl-BE"}, "nl"},
        {{"pl_PL.UTF-8"}, "pl"},
        {{"ES"}, "es"},
        {{"it_IT@euro"}, "it"},
        {{"C"}, "en"},
        {{"POSIX", "C.UTF-8"}, "en"},
        {{}, "en"},
        {{"", "zz", "ja_JP"}, "en"},
        {{"english"}, "en"},  // only a language code counts, not a name
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::ChooseLanguage(c.wishes), c.chosen)
            << ::testing::PrintToString(c.wishes);
}

// Feeds LocaleWishes a map in place of the real environment; a name not in the map gives null, as
// getenv does for an unset variable.
std::vector<std::string> WishesOf(const std::map<std::string, std::string>& variables) {
    return language::LocaleWishes([&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    });
}

TEST(LocaleWishes, WeighTheVariablesAsTheCLibraryDoes) {
    using V = std::map<std::string, std::string>;
    using W = std::vector<std::string>;
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. The LANGUAGE list, split at its colons,
    // goes ahead of the winner instead of replacing it.
    EXPECT_EQ(WishesOf(V{{"LANG", "de_DE.UTF-8"}}), W{"de_DE.UTF-8"});
    EXPECT_EQ(WishesOf(V{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}), W{"fr_FR"});
    EXPECT_EQ(WishesOf(V{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}),
              W{"es_ES"});
    EXPECT_EQ(WishesOf(V{{"LANG", "en_GB"}, {"LANGUAGE", "it:de"}}), (W{"it", "de", "en_GB"}));
    // A "C" locale switches the LANGUAGE list off.
    EXPECT_EQ(WishesOf(V{{"LANG", "C"}, {"LANGUAGE", "it"}}), W{"C"});
    EXPECT_EQ(WishesOf(V{}), W{});
    EXPECT_EQ(language::ChooseLanguage(WishesOf(V{{"LANG", "C"}, {"LANGUAGE", "it"}})), "en");
}

// The start of the game with a settings file of its own.
class StartLanguage : public ::testing::Test {
protected:
    StartLanguage() {
        platform::SetPersistentDataPath(folder.path());
        parents::ResetCurrentSettings();
    }
    ~StartLanguage() override {
        // This body runs before the member folder is destroyed, so the data path no longer points
        // there when the folder goes away.
        platform::SetPersistentDataPath("");
        parents::ResetCurrentSettings();
        language::ResetCurrent();
    }
    void GrownUpChose(const std::string& code) {
        parents::CurrentSettings().language = code;
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(parents::SaveCurrentSettings());
        parents::ResetCurrentSettings();  // read again, as at a new start
    }
    TempFolder folder;
};

TEST_F(StartLanguage, TheFlagComesFirstThenTheGrownUpsChoiceThenTheSystem) {
    EXPECT_EQ(language::StartLanguage("", {"fr_FR.UTF-8"}), "fr");
    EXPECT_EQ(language::CurrentCode(), "fr");
    GrownUpChose("it");
    EXPECT_EQ(language::StartLanguage("", {"fr_FR.UTF-8"}), "it");
    EXPECT_EQ(language::StartLanguage("de", {"fr_FR.UTF-8"}), "de");
    EXPECT_EQ(language::CurrentCode(), "de");
}

TEST_F(StartLanguage, AnUnknownFlagIsLoggedAndTheNextWishTaken) {
    platform::LogCapture log;
    EXPECT_EQ(language::StartLanguage("xx", {"es_ES.UTF-8"}), "es");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "no language xx; the game speaks de, en, es, fr, it, nl, pl, pt");
    EXPECT_EQ(language::StartLanguage("", {"C"}), "en");
}

// The parents' corner changes the language while the game runs; "" goes back to the system's.
TEST_F(StartLanguage, AGrownUpsChangeTakesEffectAndTheSystemsStandsInForNone) {
    language::StartLanguage("", {"fr_FR.UTF-8"});
    EXPECT_EQ(language::ChangeChoice("it"), "it");
    EXPECT_EQ(language::Text("level"), "Livello");
    // The fr_FR wish given to StartLanguage is still remembered here, so both an empty choice and
    // an unknown one end at fr.
    EXPECT_EQ(language::ChangeChoice(""), "fr");
    EXPECT_EQ(language::ChangeChoice("xx"), "fr");
}

}  // namespace
