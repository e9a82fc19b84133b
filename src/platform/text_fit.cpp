#include "platform/text_fit.hpp"

#include <algorithm>

namespace platform {
namespace {

// A bold letter of the game's font is at most about this much of its height wide (most are
// narrower, "W" wider).
constexpr float kLetterWidth = 1.05f;

bool StartsLetter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a UTF-8 continuation byte
}

int Letters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsLetter));
}

}  // namespace

float LetterHeightToFit(const std::string& text, float width, float height) {
    const int letters = Letters(text);
    if (letters == 0) return height;
    return std::min(height, width / (kLetterWidth * static_cast<float>(letters)));
}

std::string CutToFit(const std::string& text, float width, float height) {
    if (height <= 0 || LetterHeightToFit(text, width, height) >= height) return text;
    // Room for this many letters, one of them the "…".
    const int room = std::max(1, static_cast<int>(width / (kLetterWidth * height)));
    int kept = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        if (StartsLetter(text[end]) && kept++ == room - 1) break;
    }
    std::string cut = text.substr(0, end);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + "…";
}

}  // namespace platform
