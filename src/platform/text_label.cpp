#include "platform/text_label.hpp"

#include <algorithm>

#include "platform/text_fit.hpp"

namespace platform {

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
    const float floor = std::min(fullHeight_, kSmallestLetters);
    height = std::max(floor, LetterHeightToFit(text_, boxWidth, fullHeight_));
    text_ = CutToFit(text_, boxWidth, height);
}

}  // namespace platform
