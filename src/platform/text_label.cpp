#include "platform/text_label.hpp"

#include <algorithm>
#include <string>

#include "platform/text_fit.hpp"

namespace platform {
namespace {

// A number, or an amount of money: digits with a currency sign before or after them ("3 €",
// "£12"), the space between them kept on one line.
bool IsNumber(std::string text) {
    for (const char* sign : {"\u20ac", "\u00a3", "$", "\u00a0"})
        for (auto at = text.find(sign); at != std::string::npos; at = text.find(sign))
            text.erase(at, std::char_traits<char>::length(sign));
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

}  // namespace

void TextLabel::SetText(std::string text) {
    text_ = std::move(text);
    if (boxWidth > 0) Fit();
}

void TextLabel::FitTo(float width) {
    boxWidth = width;
    fullHeight_ = height;
    Fit();
}

void TextLabel::Fit() {
    const float fitting = LetterHeightToFit(text_, boxWidth, fullHeight_);
    // A number or an amount cut short would show another amount: its digits get as small as
    // they must.
    if (IsNumber(text_)) {
        height = fitting;
        return;
    }
    height = std::max(std::min(fullHeight_, kSmallestLetters), fitting);
    text_ = CutToFit(text_, boxWidth, height);
}

}  // namespace platform
