/*
 * Holds the shipped language tables to one standard and tests the code that reads and serves them.
 * The parameterised tests run once for each code from ShippedLanguages and compare that table with
 * the English one, with the goods the scenes show and with the number range 0 to 100. Separate
 * tests feed ParseLanguageTable broken text, and the CurrentLanguage group checks lookups through
 * the process-wide current language, which its fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "language/current_language.hpp"
#include "language/language_table.hpp"
#include "language/shipped_tables.hpp"
#include "scenes/counter_settings.hpp"
#include "scenes/shop_layout.hpp"

namespace {

using language::LanguageTable;

std::set<std::string> KeysOf(const std::map<std::string, std::string>& words) {
    std::set<std::string> keys;
    for (const auto& [key, word] : words) keys.insert(key);
    return keys;
}

// Every goods picture the scenes show: the shop's shelves and both counters' belts.
std::set<std::string> GoodsTheGameShows() {
    // Both iterators must belong to one container, so ShelfGoods has to hand out a reference to
    // the same list on each call.
    std::set<std::string> goods(shop_layout::ShelfGoods().begin(), shop_layout::ShelfGoods().end());
    for (const CounterSettings& s : {CashierCounterSettings(), Category3Settings()})
        goods.insert(s.goods.begin(), s.goods.end());
    return goods;
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {
protected:
    // ShippedTable returns a pointer, dereferenced here unchecked. The parameters come from
    // ShippedLanguages, and the first parameterised test asserts that each has a table.
    const LanguageTable& table() const { return *language::ShippedTable(GetParam()); }
    const LanguageTable& english() const { return *language::ShippedTable("en"); }
};

TEST(ShippedLanguages, AreEnglishSpanishFrenchGermanAndItalian) {
    // The vectors are compared in order, so a newly shipped language must also be added here at
    // its right place.
    EXPECT_EQ(language::ShippedLanguages(),
              (std::vector<std::string>{"de", "en", "es", "fr", "it"}));
}

TEST_P(EveryLanguage, ReadsWithoutProblemsAndKnowsItsOwnCode) {
    ASSERT_NE(language::ShippedTable(GetParam()), nullptr);
    EXPECT_TRUE(language::ShippedTableProblems(GetParam()).empty())
        << ::testing::PrintToString(language::ShippedTableProblems(GetParam()));
    EXPECT_EQ(table().code, GetParam());  // a file copied for a new language and not renamed
}

TEST_P(EveryLanguage, HasEveryWordAndPromptThatEnglishHas) {
    // Comparing whole sets catches a key left over in a translation as well as one left out.
    EXPECT_EQ(KeysOf(table().text), KeysOf(english().text));
    EXPECT_EQ(KeysOf(table().prompts), KeysOf(english().prompts));
}

TEST_P(EveryLanguage, NamesEveryGoodTheGameShows) {
    // This goes one way: a table may name goods that no scene shows.
    for (const std::string& picture : GoodsTheGameShows())
        EXPECT_TRUE(table().goods.count(picture)) << picture;
}

TEST_P(EveryLanguage, SaysEveryNumberFromZeroToAHundredInWords) {
    // The size must be asserted first, because the loop indexes up to 100.
    ASSERT_EQ(table().numbers.size(), 101u);
    std::set<std::string> different;
    for (int n = 0; n <= 100; ++n) {
        const std::string& word = table().numbers[n];
        EXPECT_EQ(word.find_first_of("0123456789"), std::string::npos) << n << ": " << word;
        different.insert(word);
    }
    // A repeated word collapses in the set, so a single repeat would leave 100 entries.
    EXPECT_EQ(different.size(), 101u) << "two numbers share a word";
    EXPECT_NE(table().back.find("{n}"), std::string::npos);
}

// Spot checks where languages count in their own way.
TEST(NumberWords, FollowEachLanguagesOwnWayOfCounting) {
    const struct {
        const char* code;
        int n;
        const char* word;
    } cases[] = {
        {"en", 21, "twenty-one"},    {"en", 100, "one hundred"},
        {"de", 21, "einundzwanzig"}, {"de", 1, "eins"},
        {"de", 30, "dreißig"},       {"fr", 71, "soixante et onze"},
        {"fr", 80, "quatre-vingts"}, {"fr", 99, "quatre-vingt-dix-neuf"},
        {"es", 16, "dieciséis"},     {"es", 100, "cien"},
        {"es", 31, "treinta y uno"}, {"it", 28, "ventotto"},
        {"it", 23, "ventitré"},      {"it", 100, "cento"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::ShippedTable(c.code)->numbers[c.n], c.word) << c.code << " " << c.n;
}

// The code becomes the end of the test's name, where GoogleTest takes only letters, digits and
// underscores; a code with a hyphen would need changing here.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, ::testing::ValuesIn(language::ShippedLanguages()),
                         [](const auto& info) { return info.param; });

TEST(LanguageTableReader, ListsWhatATranslatorLeftOutOrBroke) {
    const auto parsed = language::ParseLanguageTable(R"({
        "code": "nl", "name": "Nederlands", "back": "terug",
        "text": {"level": "Niveau", "customers": 3},
        "goods": {"apple": "Appel"},
        "numbers": ["nul", "een"]
    })");
    // "terug" lacks the mark, 3 is a number where a word belongs, there is no "prompts" key, and
    // two number words stand where 101 are needed. The order of the problems counts too.
    const std::vector<std::string> expected = {"back: has no {n}", "text.customers: not a word",
                                               "prompts: missing",
                                               "numbers: not a list of the words for 0 to 100"};
    EXPECT_EQ(parsed.problems, expected);
    EXPECT_EQ(parsed.table.text.at("level"), "Niveau");  // the usable words are kept
    EXPECT_EQ(parsed.table.goods.at("apple"), "Appel");
}

TEST(LanguageTableReader, TakesNothingFromTextThatIsNoTable) {
    for (const char* text : {"", "[1, 2]", "{\"code\": ", "\"en\""}) {
        const auto parsed = language::ParseLanguageTable(text);
        EXPECT_EQ(parsed.problems, std::vector<std::string>{"not a JSON object"}) << text;
    }
}

TEST(WithNumber, PutsTheNumberInEveryPlaceMarkedForIt) {
    EXPECT_EQ(language::WithNumber("{n} back", "3"), "3 back");
    // Text just put in is not searched again; a replacement that started over from the beginning
    // would never finish with this input.
    EXPECT_EQ(language::WithNumber("{n} and {n}", "{n}"), "{n} and {n}");
    EXPECT_EQ(language::WithNumber("no mark", "3"), "no mark");
}

class CurrentLanguage : public ::testing::Test {
protected:
    ~CurrentLanguage() override { language::ResetCurrent(); }
};

TEST_F(CurrentLanguage, IsEnglishUntilAnotherIsChosenAndIgnoresUnknownOnes) {
    EXPECT_EQ(language::CurrentCode(), "en");
    EXPECT_EQ(language::Text("level"), "Level");
    ASSERT_TRUE(language::SetCurrent("de"));
    // This key reads the same in German, so "customers" below is what shows the switch.
    EXPECT_EQ(language::Text("level"), "Level");
    EXPECT_EQ(language::Text("customers"), "Kunden");
    EXPECT_EQ(language::GoodsName("milk_carton"), "Milch");
    EXPECT_FALSE(language::SetCurrent("xx"));
    EXPECT_EQ(language::CurrentCode(), "de");
    EXPECT_TRUE(language::MissingKeys().empty());
}

TEST_F(CurrentLanguage, AKeyNoTableHasShowsAsItselfAndIsNoted) {
    ASSERT_TRUE(language::SetCurrent("fr"));
    EXPECT_EQ(language::Text("no_such_key"), "no_such_key");
    EXPECT_EQ(language::GoodsName("spaceship"), "spaceship");
    // Words and goods share one record of missing keys.
    EXPECT_EQ(language::MissingKeys(), (std::set<std::string>{"no_such_key", "spaceship"}));
    EXPECT_EQ(language::Text("you_tapped", 4), "Tu as touché 4 fois");
}

}  // namespace
