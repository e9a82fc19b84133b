#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

namespace backends {

// Lines of text as white textures (the renderer tints them), in DejaVu Sans, sized by the
// height of their capital letters. Each face is opened once and set to the size a line needs
// (opening a font file is slow, and the first frame has a handful of sizes); lines are kept
// while they are drawn.
class TextCache {
public:
    // A rendered line and where its capital letters sit in it, in pixels.
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float capTop = 0;     // from the top of the texture to the top of a capital letter
        float capHeight = 0;  // height of a capital letter
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The line with capital letters about capHeight pixels tall, or nullptr when there is no
    // font (logged once) or nothing to draw.
    const Line* Get(const std::string& text, int capHeight, bool bold);

    // Frees the lines that were not drawn for a while.
    void EndFrame();

    // The file of the font the lines are drawn in.
    static std::string FontPath(bool bold);

private:
    struct Face {
        std::string path;
        TTF_Font* font = nullptr;  // opened at the first line of this face
        int points = 0;            // the size it is set to now
        float capPerPoint = 0;     // capital letter height per point of font size; 0: not read yet
        bool missing = false;
    };
    TTF_Font* FontFor(bool bold, int capHeight, float* capPixels);
    float CapPerPoint(Face& face);
    bool SetSize(Face& face, int points);
    Line Render(const std::string& text, int capHeight, bool bold);

    struct Entry {
        Line line;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    Face regular_, bold_;
    // Lines by text, capital height and boldness; found by a view of the text, without a copy.
    struct LineKey {
        std::string_view text;
        int capHeight;
        bool bold;
        auto Tie() const { return std::tie(text, capHeight, bold); }
    };
    struct StoredKey {
        std::string text;
        int capHeight;
        bool bold;
        LineKey View() const { return {text, capHeight, bold}; }
    };
    struct KeyOrder {
        using is_transparent = void;
        static LineKey ViewOf(const LineKey& k) { return k; }
        static LineKey ViewOf(const StoredKey& k) { return k.View(); }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return ViewOf(a).Tie() < ViewOf(b).Tie();
        }
    };
    std::map<StoredKey, Entry, KeyOrder> lines_;
    long frame_ = 0;
};

}  // namespace backends
