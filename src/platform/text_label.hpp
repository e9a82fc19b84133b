#pragma once

#include <string>

#include "platform/component.hpp"
#include "platform/sprite.hpp"

namespace platform {

enum class TextAlign { Left, Center, Right };

// A line of text drawn at its object's place, in a large rounded font.
class TextLabel : public Cloneable<TextLabel> {
public:
    TextLabel() = default;
    TextLabel(std::string text_, float height_, int sortingOrder_ = 0)
        : height(height_), sortingOrder(sortingOrder_), text_(std::move(text_)) {}

    float height = 0.5f;  // letter height in scene units
    int sortingOrder = 0;
    Color color{59, 42, 26, 255};
    TextAlign align = TextAlign::Center;
    bool bold = true;
    bool visible = true;
    // The width the text must stay within, in the object's units, where it sits on a plate,
    // a key or a tile; 0 when only the screen bounds it (FitTo sets it). Every language must
    // fit it.
    float boxWidth = 0;

    const std::string& text() const { return text_; }
    // A label with a box fits each new text into it (see FitTo).
    void SetText(std::string text);
    // Keeps the words within width from now on, whatever text the label is given: a long text
    // gets smaller letters, down from the height the label has now to kSmallestLetters, and
    // one still too long there is cut short with "…". A number is never cut: its digits get
    // as small as they must.
    void FitTo(float width);
    // The letters' height for a text that fits the box, as FitTo found it.
    float fullHeight() const { return fullHeight_; }

    const char* TypeName() const override { return "TextLabel"; }

private:
    void Fit();

    std::string text_;
    float fullHeight_ = 0;  // the letters' height for a text that fits; set by FitTo
};

}  // namespace platform
