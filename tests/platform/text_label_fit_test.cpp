#include <gtest/gtest.h>

#include <string>

#include "platform/text_fit.hpp"
#include "platform/text_label.hpp"

// A label on a plate keeps each new text within its box: a longer one gets smaller letters, a
// shorter one its full size again, words too long even at the smallest letters are cut with
// "…", and a number is never cut.

namespace {

using platform::TextLabel;

// A label of letter height 0.5 on a plate 2 units wide: room for 3 letters at full size, 11
// at the smallest.
TextLabel OnAPlate() {
    TextLabel label("", 0.5f);
    label.FitTo(2.0f);
    return label;
}

TEST(TextLabelFit, EachNewTextIsFittedFromTheFullSize) {
    struct Case {
        const char* text;
        float height;       // letter height it gets
        const char* shown;  // what the label then shows
    };
    const Case cases[] = {
        {"ab", 0.5f, "ab"},                        // fits as it is
        {"abcdef", 2.0f / (1.05f * 6), "abcdef"},  // smaller letters
        {"Käse", 2.0f / (1.05f * 4), "Käse"},      // four letters, not five bytes
        {"1", 0.5f, "1"},                          // full size again after a long text
        // Too long even at the smallest letters: cut after the letters that fit, with "…".
        {"Wolfgang Amadeus Mozart", platform::kSmallestLetters, "Wolfgang A…"},
        // A number shrinks as far as it must and keeps every digit.
        {"2147483647123", 2.0f / (1.05f * 13), "2147483647123"},
    };
    TextLabel label = OnAPlate();
    for (const Case& c : cases) {
        label.SetText(c.text);
        EXPECT_FLOAT_EQ(label.height, c.height) << c.text;
        EXPECT_EQ(label.text(), c.shown) << c.text;
        EXPECT_LE(platform::LetterHeightToFit(label.text(), label.boxWidth, label.height),
                  label.height + 1e-6f)
            << c.text << " fits its box";
    }
}

TEST(TextLabelFit, ACutNeverSplitsALetter) {
    TextLabel label = OnAPlate();
    label.SetText("ÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜß");  // every letter two bytes
    ASSERT_EQ(label.text().substr(label.text().size() - 3), "…");
    EXPECT_EQ(label.text(), "ÄÖÜßÄÖÜßÄÖ…");
}

TEST(TextLabelFit, ALabelDesignedSmallKeepsItsSizeAndOneWithoutABoxIsLeftAlone) {
    TextLabel tiny("", 0.1f);
    tiny.FitTo(1.0f);
    tiny.SetText("abcdefghijklmnop");
    EXPECT_FLOAT_EQ(tiny.height, 0.1f) << "no bigger than it was made";
    EXPECT_EQ(tiny.text(), "abcdefgh…");

    TextLabel free("", 0.5f);
    free.SetText("a very long text that only the screen bounds");
    EXPECT_FLOAT_EQ(free.height, 0.5f);
    EXPECT_EQ(free.text(), "a very long text that only the screen bounds");
}

}  // namespace
