#include "platform/text_fit.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// How wide a bold letter of the game's font is, at most, for its height: wide letters, narrow
// ones, small letters and digits, and everything else (capitals, accented and other letters).
constexpr float kWide = 1.55f;
constexpr float kNarrow = 0.55f;
constexpr float kSmall = 1.0f;
constexpr float kOther = 1.17f;
constexpr const char* kEllipsis = "…";

bool StartsLetter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a UTF-8 continuation byte
}

// The letter starting at byte i: its bytes.
std::string LetterAt(const std::string& text, std::size_t i) {
    std::size_t end = i + 1;
    while (end < text.size() && !StartsLetter(text[end])) ++end;
    return text.substr(i, end - i);
}

float WidthOf(const std::string& letter) {
    static const char* const wide[] = {"W", "M", "m", "w", "Æ", "Œ", "æ", "œ", "@", "%", "—", "…"};
    for (const char* w : wide)
        if (letter == w) return kWide;
    if (letter.size() > 1) return kOther;
    const char c = letter[0];
    if (std::strchr(" ilj.,;:'|I", c)) return kNarrow;
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return kSmall;
    return kOther;
}

// The text's width for a letter height of 1.
float WidthPerHeight(const std::string& text) {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsLetter(text[i])) width += WidthOf(LetterAt(text, i));
    return width;
}

}  // namespace

float TextWidthAtMost(const std::string& text, float height) {
    return WidthPerHeight(text) * height;
}

float LetterHeightToFit(const std::string& text, float width, float height) {
    const float perHeight = WidthPerHeight(text);
    if (perHeight <= 0) return height;
    return std::min(height, width / perHeight);
}

std::string CutToFit(const std::string& text, float width, float height) {
    if (height <= 0 || LetterHeightToFit(text, width, height) >= height) return text;
    // The letters that fit with the "…" after them.
    const float room = width / height - WidthOf(kEllipsis);
    float used = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        const std::string letter = LetterAt(text, end);
        if (used + WidthOf(letter) > room) break;
        used += WidthOf(letter);
        end += letter.size();
    }
    std::string cut = text.substr(0, end);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + kEllipsis;
}

std::string NameInWordsToFit(const std::function<std::string(const std::string& name)>& words,
                             const std::string& name, float width, float height) {
    const float smallest = std::min(height, kSmallestLetters);
    const auto fits = [&](const std::string& text) {
        return LetterHeightToFit(text, width, height) >= smallest;
    };
    std::string whole = words(name);
    if (width <= 0 || fits(whole)) return whole;
    // Shorter and shorter beginnings of the name, each ended with "…".
    std::vector<std::size_t> letterStarts;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (StartsLetter(name[i])) letterStarts.push_back(i);
    std::string shorter = whole;
    for (std::size_t kept = letterStarts.size(); kept-- > 1;) {
        shorter = words(name.substr(0, letterStarts[kept]) + kEllipsis);
        if (fits(shorter)) break;
    }
    return shorter;
}

}  // namespace platform
