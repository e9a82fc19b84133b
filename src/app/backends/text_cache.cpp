/*
 * Turns a line of text into a white texture and keeps it for reuse under its text, capital height
 * and boldness. Get looks the line up and, when it is new, goes through Render and FontFor, which
 * open the face on first use and set its point size. Both steps share the Face records, so a face
 * has one size at a time. EndFrame advances the frame counter that Get stamps on lines, and frees
 * those left unused.
 */
#include "app/backends/text_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"

namespace backends {
namespace {
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kMinPoints = 4;
constexpr int kMaxPoints = 600;
// Counted in EndFrame calls: a line last fetched at frame 10 survives while the counter is at most
// 130 and is freed at 131.
constexpr long kKeepFrames = 120;
// Fonts are measured at this size, where rounding does not matter.
constexpr int kMeasurePoints = 200;

// Height of the capital H above the baseline: the letter height the game's labels give.
float CapHeightOf(TTF_Font* font) {
    int minX, maxX, minY, maxY, advance;
    if (TTF_GlyphMetrics32(font, 'H', &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return static_cast<float>(maxY);
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) platform::Log(std::string("no text: ") + TTF_GetError());
    regular_.path = FontPath(false);
    bold_.path = FontPath(true);
}

std::string TextCache::FontPath(bool bold) {
    return std::string(kFontFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

// Textures and fonts go first, because SDL_ttf must still be running when a font is closed; the
// renderer must still exist too.
TextCache::~TextCache() {
    for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.line.texture);
    for (Face* face : {&regular_, &bold_})
        if (face->font) TTF_CloseFont(face->font);
    if (ttfReady_) TTF_Quit();
}

float TextCache::CapPerPoint(Face& face) {
    // A face that failed to open is not tried again, so the log gets one message per face.
    if (face.capPerPoint > 0 || face.missing) return face.capPerPoint;
    face.font = TTF_OpenFont(face.path.c_str(), kMeasurePoints);
    if (!face.font) {
        face.missing = true;
        platform::Log("missing font: " + face.path);
        return 0;
    }
    face.points = kMeasurePoints;
    face.capPerPoint = CapHeightOf(face.font) / kMeasurePoints;
    if (face.capPerPoint <= 0) face.missing = true;
    return face.capPerPoint;
}

bool TextCache::SetSize(Face& face, int points) {
    if (face.points == points) return true;
    if (TTF_SetFontSize(face.font, points) != 0) return false;
    face.points = points;
    return true;
}

TTF_Font* TextCache::FontFor(bool bold, int capHeight, float* capPixels) {
    Face& face = bold ? bold_ : regular_;
    const float perPoint = CapPerPoint(face);
    if (perPoint <= 0) return nullptr;
    // If H is 146 pixels tall at 200 points, perPoint is 0.73, and capitals of 22 pixels need 22 /
    // 0.73 = 30.1, rounded to 30 points.
    const int points =
        std::clamp(static_cast<int>(std::lround(capHeight / perPoint)), kMinPoints, kMaxPoints);
    if (!SetSize(face, points)) return nullptr;
    *capPixels = CapHeightOf(face.font);
    return face.font;
}

TextCache::Line TextCache::Render(const std::string& text, int capHeight, bool bold) {
    Line line;
    float capPixels = 0;
    TTF_Font* font = FontFor(bold, capHeight, &capPixels);
    if (!font) return line;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return line;
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    if (!line.texture) return line;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    line.capHeight = capPixels;
    // The baseline lies one ascent below the texture's top, so an ascent of 28 and capitals of 22
    // give a capTop of 6.
    line.capTop = static_cast<float>(TTF_FontAscent(font)) - capPixels;
    return line;
}

const TextCache::Line* TextCache::Get(const std::string& text, int capHeight, bool bold) {
    if (!ttfReady_ || text.empty() || capHeight <= 0) return nullptr;
    auto it = lines_.find(LineKey{text, capHeight, bold});
    if (it == lines_.end()) {
        Line line = Render(text, capHeight, bold);
        // A failed line is not stored, so the next call tries to render it again.
        if (!line.texture) return nullptr;
        it = lines_.emplace(StoredKey{text, capHeight, bold}, Entry{line, frame_}).first;
    }
    it->second.lastUsed = frame_;
    // The pointer stays valid while other lines are added, as map nodes do not move, but not after
    // EndFrame drops the line.
    return &it->second.line;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(lines_, [&](auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second.line.texture);
        return true;
    });
}

}  // namespace backends
