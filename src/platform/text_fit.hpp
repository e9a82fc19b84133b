#pragma once

#include <functional>
#include <string>

// How big a line of text may be drawn so that it stays within a width. The game's font is not
// at hand here, so each letter is given the most its kind takes in the bold font ("W" wide,
// "i" narrow, small letters, capitals): a text that fits by this sum surely fits when drawn.
namespace platform {

// Letters are never made smaller than this (scene units, about 2 mm on a 10-inch tablet): a
// grown-up still reads them. A label designed smaller keeps its own height.
inline constexpr float kSmallestLetters = 0.16f;

// The letter height at which the text surely fits that width (at most height).
float LetterHeightToFit(const std::string& text, float width, float height);

// The most room the text takes across at that letter height: the width it surely stays within.
float TextWidthAtMost(const std::string& text, float height);

// The text as it fits that width at that letter height: whole, or cut after the last letter
// that fits and ended with "…". Letters are counted, not bytes, so no letter is cut in half.
std::string CutToFit(const std::string& text, float width, float height);

// The words words() makes around a name, with the name cut short ("Wolfg…") as far as it must
// be for the whole to fit width at letters no smaller than kSmallestLetters (or height, when
// smaller): the words around the name stay whole. Where no cut is enough the name keeps its
// first letter (the label then cuts the rest); without a width it stays whole.
std::string NameInWordsToFit(const std::function<std::string(const std::string& name)>& words,
                             const std::string& name, float width, float height);

}  // namespace platform
