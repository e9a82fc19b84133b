/*
 * Checks the word tables of the shipped languages for gaps, leftovers and wrong forms, then the
 * code that reads and uses them. The EveryLanguage tests run once per shipped code and hold its
 * table against English, the goods the scenes show and the words its voice says; the helpers above
 * them collect those sets. Later tests give ParseLanguageTable broken input, fill {n} marks
 * through WithNumber and look words up in the current language, which the CurrentLanguage fixture
 * resets after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <set>
#include <string>

#include "language/current_language.hpp"
#include "language/language_table.hpp"
#include "language/plural_form.hpp"
#include "language/shipped_tables.hpp"
#include "scenes/counter_settings.hpp"
#include "scenes/shop_layout.hpp"
#include "voice/voice_clips.hpp"

namespace {

using language::LanguageTable;

std::set<std::string> KeysOf(const std::map<std::string, std::string>& words) {
    std::set<std::string> keys;
    for (const auto& [key, word] : words) keys.insert(key);
    return keys;
}

// The keys without the counted forms ("you_tapped.one" is a form of "you_tapped").
std::set<std::string> PlainKeysOf(const std::map<std::string, std::string>& words) {
    std::set<std::string> keys;
    // Without a dot find gives npos and substr keeps the whole key; the set merges several forms
    // of one key into a single entry.
    for (const auto& [key, word] : words) keys.insert(key.substr(0, key.find('.')));
    return keys;
}

// Everything the voice of a table says, as make_voices.py puts it together.
std::vector<std::string> SpokenWords(const LanguageTable& table) {
    std::vector<std::string> words(table.numbers.begin(), table.numbers.end());
    for (int n = 0; n <= 9; ++n)
        words.push_back(language::WithNumber(table.back, table.numbers[n]));
    for (const auto& [step, prompt] : table.prompts) words.push_back(prompt);
    for (const auto& [picture, name] : table.goods) words.push_back(name);
    for (const char* line : voice::kSpokenLines) words.push_back(table.text.at(line));
    return words;
}

// Whether the words hold the written form as a whole word (not inside "quatre-vingt-dix-sept").
bool HoldsWholeWord(const std::string& words, const std::string& written) {
    // A hyphen joins words, so "sept" in "dix-sept" is rejected. Bytes from 0x80 up belong to
    // UTF-8 letters outside ASCII: "touch" in "touché" is followed by such a byte and is rejected
    // too.
    const auto partOfWord = [](char c) {
        // The cast is needed because isalnum is undefined for most negative values, and accented
        // letters give those where char is signed.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    // A rejected match does not end the search, which goes on one byte further: in "dix-sept,
    // sept" the "sept" at 4 fails and the one at 10 counts.
    for (std::size_t at = words.find(written); at != std::string::npos;
         at = words.find(written, at + 1)) {
        const std::size_t end = at + written.size();
        if ((at == 0 || !partOfWord(words[at - 1])) &&
            (end == words.size() || !partOfWord(words[end])))
            return true;
    }
    return false;
}

// Every goods picture the scenes show: the shop's shelves and both counters' belts.
std::set<std::string> GoodsTheGameShows() {
    // begin and end come from two calls, so ShelfGoods has to return the same container both
    // times.
    std::set<std::string> goods(shop_layout::ShelfGoods().begin(), shop_layout::ShelfGoods().end());
    for (const CounterSettings& s : {CashierCounterSettings(), Category3Settings()})
        goods.insert(s.goods.begin(), s.goods.end());
    return goods;
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {
protected:
    // Both need a shipped code, since the pointer is followed without a check; the parameters come
    // from ShippedLanguages.
    const LanguageTable& table() const { return *language::ShippedTable(GetParam()); }
    const LanguageTable& english() const { return *language::ShippedTable("en"); }
};

TEST(ShippedLanguages, AreTheEightWithTables) {
    EXPECT_EQ(language::ShippedLanguages(),
              (std::vector<std::string>{"de", "en", "es", "fr", "it", "nl", "pl", "pt"}));
}

TEST_P(EveryLanguage, ReadsWithoutProblemsAndKnowsItsOwnCode) {
    ASSERT_NE(language::ShippedTable(GetParam()), nullptr);
    EXPECT_TRUE(language::ShippedTableProblems(GetParam()).empty())
        << ::testing::PrintToString(language::ShippedTableProblems(GetParam()));
    EXPECT_EQ(table().code, GetParam());  // a file copied for a new language and not renamed
}

TEST_P(EveryLanguage, HasEveryWordAndPromptThatEnglishHas) {
    // Equal sets mean that an extra key fails as well as a missing one. Counted forms are left out
    // of the comparison because languages need different ones.
    EXPECT_EQ(PlainKeysOf(table().text), PlainKeysOf(english().text));
    EXPECT_EQ(KeysOf(table().prompts), KeysOf(english().prompts));
}

// A counted form is one the language uses, of a key that takes a number.
TEST_P(EveryLanguage, GivesOnlyCountedFormsItsNumbersTake) {
    std::set<std::string> forms;
    // 0 to 200 covers every pair of last digits, on which the Polish forms depend: 2 and 22 take
    // one form, 12 another.
    for (long n = 0; n <= 200; ++n)
        forms.insert(language::PluralFormName(language::PluralFormOf(GetParam(), n)));
    for (const auto& [key, words] : table().text) {
        const auto dot = key.find('.');
        if (dot == std::string::npos) continue;
        EXPECT_TRUE(forms.count(key.substr(dot + 1))) << key;
        EXPECT_TRUE(table().text.count(key.substr(0, dot))) << key << " without its plain key";
        EXPECT_NE(words.find("{n}"), std::string::npos) << key;
    }
}

// Each of the voice's own spellings still stands for words the voice says: one left behind by
// a changed prompt or number would silently do nothing.
TEST_P(EveryLanguage, RespellsOnlyWordsItsVoiceSays) {
    const std::vector<std::string> said = SpokenWords(table());
    for (const auto& [written, spoken] : table().spoken) {
        EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                                [&](const std::string& w) { return HoldsWholeWord(w, written); }))
            << written << " -> " << spoken;
    }
}

TEST_P(EveryLanguage, NamesEveryGoodTheGameShows) {
    for (const std::string& picture : GoodsTheGameShows())
        EXPECT_TRUE(table().goods.count(picture)) << picture;
}

TEST_P(EveryLanguage, SaysEveryNumberFromZeroToAHundredInWords) {
    // 0 to 100 makes 101 entries. The loop below indexes up to 100, so a shorter list must stop
    // the test here.
    ASSERT_EQ(table().numbers.size(), 101u);
    std::set<std::string> different;
    for (int n = 0; n <= 100; ++n) {
        const std::string& word = table().numbers[n];
        EXPECT_EQ(word.find_first_of("0123456789"), std::string::npos) << n << ": " << word;
        different.insert(word);
    }
    EXPECT_EQ(different.size(), 101u) << "two numbers share a word";
    EXPECT_NE(table().back.find("{n}"), std::string::npos);
}

// Spot checks where languages count in their own way.
TEST(NumberWords, FollowEachLanguagesOwnWayOfCounting) {
    // The number is the index into the list. The picks include forms that change in compounds,
    // such as German 1 "eins" against 21 "einundzwanzig", and French 80 with an s that 99 lacks.
    const struct {
        const char* code;
        int n;
        const char* word;
    } cases[] = {
        {"en", 21, "twenty-one"},
        {"en", 100, "one hundred"},
        {"de", 21, "einundzwanzig"},
        {"de", 1, "eins"},
        {"de", 30, "dreißig"},
        {"fr", 71, "soixante et onze"},
        {"fr", 80, "quatre-vingts"},
        {"fr", 99, "quatre-vingt-dix-neuf"},
        {"es", 16, "dieciséis"},
        {"es", 100, "cien"},
        {"es", 31, "treinta y uno"},
        {"it", 28, "ventotto"},
        {"it", 23, "ventitré"},
        {"it", 100, "cento"},
        {"pt", 1, "um"},
        {"pt", 16, "dezesseis"},
        {"pt", 21, "vinte e um"},
        {"pt", 100, "cem"},
        {"nl", 1, "één"},
        {"nl", 22, "tweeëntwintig"},
        {"nl", 21, "eenentwintig"},
        {"nl", 80, "tachtig"},
        {"pl", 5, "pięć"},
        {"pl", 22, "dwadzieścia dwa"},
        {"pl", 40, "czterdzieści"},
        {"pl", 100, "sto"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::ShippedTable(c.code)->numbers[c.n], c.word) << c.code << " " << c.n;
}

// The code becomes the end of each test's name, where GoogleTest takes only letters, digits and
// underscores; a code with a hyphen would need converting first.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, ::testing::ValuesIn(language::ShippedLanguages()),
                         [](const auto& info) { return info.param; });

TEST(LanguageTableReader, ListsWhatATranslatorLeftOutOrBroke) {
    const auto parsed = language::ParseLanguageTable(R"({
        "code": "nl", "name": "Nederlands", "back": "terug",
        "text": {"level": "Niveau", "customers": 3},
        "goods": {"apple": "Appel"},
        "numbers": ["nul", "een"]
    })");
    // The problems are compared in order as well as in wording. Two number words in place of 101
    // give one entry for the whole list.
    const std::vector<std::string> expected = {"back: has no {n}", "text.customers: not a word",
                                               "prompts: missing",
                                               "numbers: not a list of the words for 0 to 100"};
    EXPECT_EQ(parsed.problems, expected);
    EXPECT_EQ(parsed.table.text.at("level"), "Niveau");  // the usable words are kept
    EXPECT_EQ(parsed.table.goods.at("apple"), "Appel");
}

TEST(LanguageTableReader, TakesNothingFromTextThatIsNoTable) {
    // Empty text, valid JSON of another kind and JSON cut short all end in the same single
    // problem.
    for (const char* text : {"", "[1, 2]", "{\"code\": ", "\"en\""}) {
        const auto parsed = language::ParseLanguageTable(text);
        EXPECT_EQ(parsed.problems, std::vector<std::string>{"not a JSON object"}) << text;
    }
}

TEST(WithNumber, PutsTheNumberInEveryPlaceMarkedForIt) {
    EXPECT_EQ(language::WithNumber("{n} back", "3"), "3 back");
    // The inserted text is not searched again; otherwise a number that itself reads {n} would be
    // replaced without end.
    EXPECT_EQ(language::WithNumber("{n} and {n}", "{n}"), "{n} and {n}");
    EXPECT_EQ(language::WithNumber("no mark", "3"), "no mark");
}

class CurrentLanguage : public ::testing::Test {
protected:
    // The choice outlives the test object, and the first test below counts on a start in English.
    ~CurrentLanguage() override { language::ResetCurrent(); }
};

TEST_F(CurrentLanguage, IsEnglishUntilAnotherIsChosenAndIgnoresUnknownOnes) {
    EXPECT_EQ(language::CurrentCode(), "en");
    EXPECT_EQ(language::Text("level"), "Level");
    ASSERT_TRUE(language::SetCurrent("de"));
    EXPECT_EQ(language::Text("level"), "Stufe");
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
    // Words and goods names note their misses in the same set.
    EXPECT_EQ(language::MissingKeys(), (std::set<std::string>{"no_such_key", "spaceship"}));
    EXPECT_EQ(language::Text("you_tapped", 4), "Tu as touché 4 fois");
}

}  // namespace
