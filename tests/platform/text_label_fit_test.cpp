#include <gtest/gtest.h>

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
        {std::string(40, 'W'), false, true},    // the longest name a settings file may hold
        {"ÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜß", false, true},  // two bytes a letter
        {"2147483647123", false, false},        // a number keeps every digit, however small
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

}  // namespace
