#pragma once

#include <optional>
#include <string>

namespace backends {

// How wide a line of text is drawn, as a multiple of its capital-letter height (the height
// the game's labels give), in the same fonts the drawing uses. Nothing when there is no font.
std::optional<float> TextWidthPerCapHeight(const std::string& text, bool bold);

}  // namespace backends
