#include "platform/text_label.hpp"

#include <algorithm>

#include "platform/text_fit.hpp"

namespace platform {
namespace {

bool IsNumber(const std::string& text) {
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
    // A number cut short would show another amount: its digits get as small as they must.
    if (IsNumber(text_)) {
        height = fitting;
        return;
    }
    height = std::max(std::min(fullHeight_, kSmallestLetters), fitting);
    text_ = CutToFit(text_, boxWidth, height);
}

}  // namespace platform
