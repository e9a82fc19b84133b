#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "language/current_language.hpp"
#include "money/amount_text.hpp"
#include "money/currency_choice.hpp"
#include "money/current_currency.hpp"
#include "money/money_piece.hpp"

namespace {
using money::Currency;

TEST(CurrencyOfWishes, TheRegionOfTheFirstWishThatNamesOneDecides) {
    const struct {
        std::vector<std::string> wishes;
        Currency currency;
    } cases[] = {
        {{"de-DE"}, Currency::Euro},
        {{"fr-FR"}, Currency::Euro},
        {{"es_ES.UTF-8"}, Currency::Euro},
        {{"it_IT@euro"}, Currency::Euro},
        {{"nl-NL"}, Currency::Euro},
        {{"pt-PT"}, Currency::Euro},
        {{"de_AT.UTF-8"}, Currency::Euro},
        {{"fr-BE"}, Currency::Euro},
        {{"hr-HR"}, Currency::Euro},
        {{"bg-BG"}, Currency::Euro},  // since 2026
        {{"ca-AD"}, Currency::Euro},  // pays in euros without being a member
        {{"en-IE"}, Currency::Euro},  // English words, euros in the purse
        {{"en-US"}, Currency::Dollar},
        {{"es-US"}, Currency::Dollar},  // the region decides, not the language
        {{"es-EC"}, Currency::Dollar},
        {{"en-GB"}, Currency::Pound},
        {{"en_UK.UTF-8"}, Currency::Pound},
        {{"cy-GB"}, Currency::Pound},
        {{"de-CH"}, Currency::Neutral},  // francs
        {{"pl-PL"}, Currency::Neutral},  // złoty
        {{"pt-BR"}, Currency::Neutral},
        {{"en-AU"}, Currency::Neutral},  // another dollar: not the notes the game shows
        {{"es-419"}, Currency::Neutral},
        {{"zh-Hant-TW"}, Currency::Neutral},
        {{"sr-Latn-ME"}, Currency::Euro},    // a script before the region
        {{"de", "en-GB"}, Currency::Pound},  // a language alone names no country
        {{"de"}, Currency::Neutral},
        {{"C.UTF-8"}, Currency::Neutral},
        {{"POSIX"}, Currency::Neutral},
        {{""}, Currency::Neutral},
        {{}, Currency::Neutral},
        {{"en-US", "de-DE"}, Currency::Dollar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(money::CurrencyOfWishes(c.wishes), c.currency)
            << ::testing::PrintToString(c.wishes);
}

std::vector<std::string> MonetaryWishesOf(const std::map<std::string, std::string>& variables) {
    return money::MonetaryWishes([&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    });
}

TEST(MonetaryWishes, WeighTheVariablesAsTheCLibraryDoesForMoney) {
    using V = std::map<std::string, std::string>;
    using W = std::vector<std::string>;
    EXPECT_EQ(MonetaryWishesOf(V{{"LANG", "en_GB.UTF-8"}}), W{"en_GB.UTF-8"});
    // Words in English, money of Germany: LC_MONETARY says which.
    EXPECT_EQ(MonetaryWishesOf(V{{"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}}),
              W{"de_DE.UTF-8"});
    EXPECT_EQ(MonetaryWishesOf(V{{"LANG", "de_DE"}, {"LC_MONETARY", "fr_FR"}, {"LC_ALL", "en_US"}}),
              W{"en_US"});
    // LC_MESSAGES and LANGUAGE choose words, never money.
    EXPECT_EQ(MonetaryWishesOf(V{{"LC_MESSAGES", "de_DE"}, {"LANGUAGE", "de"}}), W{});
    EXPECT_EQ(MonetaryWishesOf(V{{"LC_ALL", ""}, {"LANG", "it_IT"}}), W{"it_IT"});
}

TEST(StartCurrency, TheFlagComesFirstThenTheGrownUpsChoiceThenTheSystem) {
    EXPECT_EQ(money::StartCurrency("", "", {"en_GB.UTF-8"}), Currency::Pound);
    EXPECT_EQ(money::CurrentCurrency(), Currency::Pound);
    EXPECT_EQ(money::StartCurrency("", "euro", {"en_GB.UTF-8"}), Currency::Euro);
    EXPECT_EQ(money::StartCurrency("dollar", "euro", {"en_GB.UTF-8"}), Currency::Dollar);
    // An unknown name is passed over, in the flag as in a hand-edited settings file.
    EXPECT_EQ(money::StartCurrency("yen", "", {"de_DE"}), Currency::Euro);
    EXPECT_EQ(money::StartCurrency("", "gold", {"de_DE"}), Currency::Euro);
    // The neutral money is a choice of its own, not the same as "the system's".
    EXPECT_EQ(money::StartCurrency("", "neutral", {"de_DE"}), Currency::Neutral);
    // Changed in the corner: "" goes back to what the system said at the start.
    EXPECT_EQ(money::ChangeCurrency("pound"), Currency::Pound);
    EXPECT_EQ(money::ChangeCurrency(""), Currency::Euro);
    EXPECT_EQ(money::CurrentCurrency(), Currency::Euro);
}

TEST(AmountText, TheSignStandsWhereTheLanguageWritesIt) {
    const std::string nbsp = "\u00a0";
    const struct {
        Currency currency;
        const char* language;
        long long amount;
        std::string shown;
    } cases[] = {
        {Currency::Euro, "de", 3, "3" + nbsp + "€"},
        {Currency::Euro, "fr", 30, "30" + nbsp + "€"},
        {Currency::Euro, "es", 7, "7" + nbsp + "€"},
        {Currency::Euro, "it", 9, "9" + nbsp + "€"},
        {Currency::Euro, "nl", 3, "3" + nbsp + "€"},
        {Currency::Euro, "pt", 3, "3" + nbsp + "€"},
        {Currency::Euro, "pl", 3, "3" + nbsp + "€"},
        {Currency::Euro, "en", 3, "€3"},
        {Currency::Dollar, "en", 3, "$3"},
        {Currency::Pound, "en", 120, "£120"},
        {Currency::Dollar, "de", 3, "3" + nbsp + "$"},
        {Currency::Neutral, "en", 3, "3"},
        {Currency::Neutral, "de", 0, "0"},
        {Currency::Euro, "en", 0, "€0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(money::AmountText(c.currency, c.amount, c.language), c.shown)
            << money::CurrencyCode(c.currency) << " " << c.language << " " << c.amount;
}

TEST(AmountText, FollowsTheCurrentCurrencyAndLanguage) {
    money::SetCurrentCurrency(Currency::Pound);
    EXPECT_EQ(money::AmountText(5), "£5");
    ASSERT_TRUE(language::SetCurrent("de"));
    EXPECT_EQ(money::AmountText(5), "5\u00a0£");
}

// The customer pays with notes of 10, 20, 50 in every currency; the change of 1 and 2 is coins
// where the currency has coins for them.
TEST(PieceOf, EachCurrencyHasItsOwnPictureAndTheRightKindForEachValue) {
    using money::PieceKind;
    const struct {
        Currency currency;
        PieceKind one, two;
    } cases[] = {
        {Currency::Neutral, PieceKind::Note, PieceKind::Note},
        {Currency::Euro, PieceKind::Coin, PieceKind::Coin},
        {Currency::Pound, PieceKind::Coin, PieceKind::Coin},
        {Currency::Dollar, PieceKind::Note, PieceKind::Note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(money::CurrencyCode(c.currency));
        EXPECT_EQ(money::PieceOf(c.currency, 1).kind, c.one);
        EXPECT_EQ(money::PieceOf(c.currency, 2).kind, c.two);
        for (int value : money::TillValues()) {
            const money::MoneyPiece piece = money::PieceOf(c.currency, value);
            EXPECT_EQ(piece.value, value);
            EXPECT_EQ(piece.picture.rfind(
                          std::string("money/") + money::CurrencyCode(c.currency) + "/", 0),
                      0u)
                << piece.picture;
            if (value >= 5) {
                EXPECT_EQ(piece.kind, PieceKind::Note) << value;
            }
            // A coin is round and smaller than a note, and still a fingertip wide (10 mm on a
            // 10-inch tablet is 0.86 scene units).
            if (piece.kind == PieceKind::Coin) {
                EXPECT_EQ(piece.size.x, piece.size.y);
                EXPECT_LT(piece.size.x, money::kNoteSize.x);
                EXPECT_GE(piece.size.x, 0.86f);
            } else {
                EXPECT_EQ(piece.size.x, money::kNoteSize.x);
            }
        }
    }
    EXPECT_EQ(money::PieceOf(Currency::Euro, 7).value, 10);  // no such piece: the note of 10
}

TEST(PieceOf, EveryPictureIsDrawn) {
    for (Currency currency : money::AllCurrencies())
        for (int value : money::TillValues()) {
            const std::string picture = money::PieceOf(currency, value).picture;
            EXPECT_TRUE(std::filesystem::exists(std::string(TINYTILL_SOURCE_DIR) + "/assets/art/" +
                                                picture + ".svg"))
                << picture;
        }
}

TEST(CurrencyCode, NamesGoBothWays) {
    for (Currency currency : money::AllCurrencies())
        EXPECT_EQ(money::CurrencyFromCode(money::CurrencyCode(currency)), currency);
    EXPECT_EQ(money::CurrencyFromCode(""), std::nullopt);
    EXPECT_EQ(money::CurrencyFromCode("Euro"), std::nullopt);
}

}  // namespace
