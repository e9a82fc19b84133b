#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include <SDL.h>

namespace backends {

// The game's SVG pictures as textures, rasterised at about the size they are drawn at. Sizes
// are rounded up to steps of about 19 %, so a pulsing or sliding picture reuses a few textures
// instead of making one per frame; SDL scales the small rest.
class PictureCache {
public:
    // artFolder holds the pictures: "goods/apple" is <artFolder>/goods/apple.svg.
    PictureCache(SDL_Renderer* renderer, std::string artFolder);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture fitted into a box of at least longestSide pixels, or nullptr when its file is
    // missing or unreadable (logged once per picture).
    SDL_Texture* Get(const std::string& picture, int longestSide);

    // Frees the textures that were not drawn for a while.
    void EndFrame();

    // The longest side a picture is rasterised at when it is drawn longestSide pixels long.
    static int SizeStep(int longestSide);

private:
    SDL_Texture* Rasterise(const std::string& picture, int size);

    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::string artFolder_;
    std::map<std::tuple<std::string, int>, Entry> textures_;
    std::set<std::string> broken_;
    long frame_ = 0;
};

}  // namespace backends
