/*
 * Decodes an image file with SDL_image and returns its pixels as tightly packed RGBA bytes,
 * whatever format the decoder chose.
 */
#include "app/backends/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace backends {

std::optional<RgbaPicture> LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    RgbaPicture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so pitch can exceed width * 4. Copying row by row drops that padding,
    // which RgbaPicture::At does not allow for.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            picture.pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace backends
