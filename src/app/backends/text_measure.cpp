#include "app/backends/text_measure.hpp"

#include <SDL_ttf.h>

#include "app/backends/text_cache.hpp"

namespace backends {
namespace {

// Large enough that rounding to whole pixels does not matter.
constexpr int kMeasurePoints = 200;

// The fonts stay open for the process; measuring is for tests and tools.
TTF_Font* MeasuringFont(bool bold) {
    static TTF_Font* fonts[2] = {nullptr, nullptr};
    static bool tried[2] = {false, false};
    if (!tried[bold]) {
        tried[bold] = true;
        if (TTF_WasInit() || TTF_Init() == 0)
            fonts[bold] = TTF_OpenFont(TextCache::FontPath(bold).c_str(), kMeasurePoints);
    }
    return fonts[bold];
}

}  // namespace

std::optional<float> TextWidthPerCapHeight(const std::string& text, bool bold) {
    TTF_Font* font = MeasuringFont(bold);
    if (!font) return std::nullopt;
    int minX, maxX, minY, capHeight, advance;
    if (TTF_GlyphMetrics32(font, 'H', &minX, &maxX, &minY, &capHeight, &advance) != 0 ||
        capHeight <= 0)
        return std::nullopt;
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return std::nullopt;
    return static_cast<float>(width) / static_cast<float>(capHeight);
}

}  // namespace backends
