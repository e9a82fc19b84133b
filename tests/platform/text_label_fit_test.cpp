#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/backends/text_measure.hpp"
#include "platform/text_fit.hpp"
#include "platform/text_label.hpp"

// A label on a plate keeps each new text within its box, measured in the font the game draws
// with: a longer text gets smaller letters, a shorter one its full size again, words too long
// even at the smallest letters are cut with "…", and a number is never cut.

namespace {

using platform::TextLabel;

constexpr float kBox = 2.0f;
constexpr float kFull = 0.5f;

float DrawnWidth(const TextLabel& label) {
    const auto perCap = backends::TextWidthPerCapHeight(label.text(), label.bold);
    if (!perCap) ADD_FAILURE() << "no font to measure with";
    return perCap.value_or(0) * label.height;
}

TEST(TextLabelFit, EachNewTextStaysInTheBoxFromTheFullSizeDown) {
    struct Case {
        std::string text;
        bool fullSize;  // fits without smaller letters
        bool cut;       // too long even at the smallest letters
    };
    const Case cases[] = {
        {"ab", true, false},
        {"abcdefg", false, false},
        {"1", true, false},        // full size again after a long text
        {"OOOOO", false, false},   // round capitals are wider than most letters
        {"WWWWWW", false, false},  // and "W" the widest
        {"Hähnchen", false, false},
        {"Wolfgang Amadeus Mozart", false, true},
        {std::string(40, 'W'), false, true},     // the longest name a settings file may hold
        {"ÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜß", false, true},   // two bytes a letter
        {"2147483647123", false, false},         // a number keeps every digit, however small
        {"2147483647123\u00a0€", false, false},  // and so does an amount with its sign
        {"£2147483647123", false, false},
        {"$2147483647123", false, false},
        {"2147483647123 bags", false, true},  // words are not an amount
    };
    TextLabel label("", kFull);
    label.FitTo(kBox);
    for (const Case& c : cases) {
        label.SetText(c.text);
        EXPECT_LE(DrawnWidth(label), kBox) << c.text << " at " << label.height;
        EXPECT_EQ(label.height == kFull, c.fullSize) << c.text << " at " << label.height;
        if (c.cut) {
            EXPECT_FLOAT_EQ(label.height, platform::kSmallestLetters) << c.text;
            const std::string shown = label.text();
            ASSERT_GE(shown.size(), 4u) << c.text;
            EXPECT_EQ(shown.substr(shown.size() - 3), "…");
            EXPECT_EQ(c.text.rfind(shown.substr(0, shown.size() - 3), 0), 0u)
                << shown << " starts as " << c.text << ", no letter split";
            EXPECT_GT(DrawnWidth(label), kBox * 0.6f) << shown << " uses its room";
        } else {
            EXPECT_EQ(label.text(), c.text);
        }
    }
}

TEST(TextLabelFit, ALabelDesignedSmallKeepsItsSizeAndOneWithoutABoxIsLeftAlone) {
    TextLabel tiny("", 0.1f);
    tiny.FitTo(1.0f);
    tiny.SetText("abcdefghijklmnop");
    EXPECT_FLOAT_EQ(tiny.height, 0.1f) << "no bigger than it was made";
    EXPECT_EQ(tiny.text().rfind("abcdefg", 0), 0u) << tiny.text();
    EXPECT_LE(DrawnWidth(tiny), 1.0f);

    TextLabel free("", kFull);
    free.SetText("a very long text that only the screen bounds");
    EXPECT_FLOAT_EQ(free.height, kFull);
    EXPECT_EQ(free.text(), "a very long text that only the screen bounds");
}

// "Play as {name} now": a long name is cut, the words around it stay whole, the whole fits at
// the smallest letters, and no more of the name would have fitted.
TEST(TextLabelFit, ANameIsCutInsideItsWords) {
    const auto playAs = [](const std::string& name) { return "Play as " + name + " now"; };
    const float smallest = platform::kSmallestLetters;
    struct Case {
        std::string name;
        bool cut;
    };
    const Case cases[] = {
        {"Mia", false},
        {"Maximiliane-Josephine von Wittelsbach", true},
        {"ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ", true},  // no letter split
    };
    const float box = 2 * kBox;
    for (const Case& c : cases) {
        const std::string shown = platform::NameInWordsToFit(playAs, c.name, box, kFull);
        ASSERT_EQ(shown.rfind("Play as ", 0), 0u) << shown;
        ASSERT_EQ(shown.substr(shown.size() - 4), " now") << shown;
        const std::string name = shown.substr(8, shown.size() - 12);
        if (!c.cut) {
            EXPECT_EQ(name, c.name);
            continue;
        }
        ASSERT_EQ(name.substr(name.size() - 3), "…") << shown;
        const std::string kept = name.substr(0, name.size() - 3);
        EXPECT_EQ(c.name.rfind(kept, 0), 0u) << shown;
        EXPECT_GE(platform::LetterHeightToFit(shown, box, kFull), smallest) << shown;
        TextLabel label(shown, smallest);
        EXPECT_LE(DrawnWidth(label), box) << shown;
        // One letter more would not have fitted.
        std::size_t next = kept.size() + 1;
        while (next < c.name.size() && (c.name[next] & 0xC0) == 0x80) ++next;
        EXPECT_LT(platform::LetterHeightToFit(playAs(c.name.substr(0, next) + "…"), box, kFull),
                  smallest)
            << shown;
    }
    EXPECT_EQ(platform::NameInWordsToFit(playAs, cases[1].name, 0, kFull), playAs(cases[1].name))
        << "a label without a box keeps the whole name";
}

}  // namespace
