/*
 * Checks which plural form a language code and a number lead to, first as a bare choice and then
 * in the text that is shown. The first test hands code and number straight to PluralFormOf and
 * sets no current language. The second makes each row's language current, asks for a counted text
 * and compares the whole sentence. The current language outlives a test, so the second one runs on
 * a fixture that resets it.
 */
#include "language/plural_form.hpp"

#include <gtest/gtest.h>

#include "language/current_language.hpp"

namespace {

using language::PluralForm;

TEST(PluralForm, FollowsEachLanguagesWayOfCounting) {
    const struct {
        const char* code;
        long n;
        PluralForm form;
    } cases[] = {
        {"en", 1, PluralForm::One},
        {"en", 0, PluralForm::Other},
        {"en", 2, PluralForm::Other},
        {"en", 21, PluralForm::Other},
        {"de", 1, PluralForm::One},
        {"nl", 11, PluralForm::Other},
        // French and Brazilian Portuguese take the singular for 0 too.
        {"fr", 0, PluralForm::One},
        {"fr", 1, PluralForm::One},
        {"fr", 2, PluralForm::Other},
        {"pt", 0, PluralForm::One},
        {"pt", 1, PluralForm::One},
        {"pt", 2, PluralForm::Other},
        // Polish: 1; 2-4 and every ...2-...4 but the teens; the rest.
        {"pl", 0, PluralForm::Many},
        {"pl", 1, PluralForm::One},
        {"pl", 2, PluralForm::Few},
        {"pl", 4, PluralForm::Few},
        {"pl", 5, PluralForm::Many},
        {"pl", 11, PluralForm::Many},
        {"pl", 12, PluralForm::Many},
        {"pl", 14, PluralForm::Many},
        {"pl", 21, PluralForm::Many},
        {"pl", 22, PluralForm::Few},
        {"pl", 24, PluralForm::Few},
        {"pl", 25, PluralForm::Many},
        {"pl", 101, PluralForm::Many},
        {"pl", 102, PluralForm::Few},
        {"pl", 112, PluralForm::Many},
        {"pl", 1000000001, PluralForm::Many},
        {"pl", 1000000003, PluralForm::Few},
        {"pl", -2, PluralForm::Few},
    };
    // Both sides go through PluralFormName, so a failure prints names instead of bare enum values.
    // The std::string makes the comparison one of contents, and the code and number name the
    // failing row, such as "pl 112".
    for (const auto& c : cases)
        EXPECT_EQ(language::PluralFormName(language::PluralFormOf(c.code, c.n)),
                  std::string(language::PluralFormName(c.form)))
            << c.code << " " << c.n;
}

class CountedWords : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the body early, so the last language set does not carry over
    // into a later test.
    ~CountedWords() override { language::ResetCurrent(); }
};

// The shipped tables' forms reach the screen: the plain key for every number without a form.
TEST_F(CountedWords, TakeTheFormTheNumberNeeds) {
    const struct {
        const char* code;
        int n;
        const char* shown;
    } cases[] = {
        {"en", 1, "You tapped 1 time"},     {"en", 2, "You tapped 2 times"},
        {"en", 0, "You tapped 0 times"},    {"pl", 1, "Dotknięto 1 raz"},
        {"pl", 3, "Dotknięto 3 razy"},      {"pl", 12, "Dotknięto 12 razy"},
        {"pt", 1, "Você tocou 1 vez"},      {"pt", 5, "Você tocou 5 vezes"},
        {"es", 1, "Has tocado 1 vez"},      {"it", 7, "Hai toccato 7 volte"},
        {"de", 1, "Du hast 1 Mal getippt"}, {"fr", 1, "Tu as touché 1 fois"},
    };
    for (const auto& c : cases) {
        // Stops at a language that cannot be set; going on would judge the text in the language of
        // an earlier row.
        ASSERT_TRUE(language::SetCurrent(c.code));
        EXPECT_EQ(language::Text("you_tapped", c.n), c.shown) << c.code << " " << c.n;
    }
    EXPECT_TRUE(language::MissingKeys().empty());
}

}  // namespace
