#include "app/backends/picture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace backends {
namespace {
constexpr int kMinSize = 8;
constexpr int kMaxSize = 4096;
// Textures not drawn for this many frames are freed.
constexpr long kKeepFrames = 120;
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artFolder)
    : renderer_(renderer), artFolder_(std::move(artFolder)) {}

PictureCache::~PictureCache() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

int PictureCache::SizeStep(int longestSide) {
    const int wanted = std::clamp(longestSide, kMinSize, kMaxSize);
    const double quarters = std::ceil(4 * std::log2(static_cast<double>(wanted)) - 1e-9);
    return std::clamp(static_cast<int>(std::ceil(std::exp2(quarters / 4) - 1e-6)), kMinSize,
                      kMaxSize);
}

SDL_Texture* PictureCache::Get(const std::string& picture, int longestSide) {
    if (broken_.count(picture)) return nullptr;
    const int size = SizeStep(longestSide);
    auto key = std::make_tuple(picture, size);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        SDL_Texture* texture = Rasterise(picture, size);
        if (!texture) {
            broken_.insert(picture);
            return nullptr;
        }
        it = textures_.emplace(std::move(key), Entry{texture, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* PictureCache::Rasterise(const std::string& picture, int size) {
    const std::string path = platform::JoinPath(artFolder_, picture + ".svg");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        platform::Log("missing picture: " + picture + " (" + path + ")");
        return nullptr;
    }
    // The picture keeps its proportions inside the size x size box.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, size, size);
    SDL_RWclose(file);
    if (!surface) {
        platform::Log("unreadable picture: " + picture + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        platform::Log("picture without texture: " + picture + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void PictureCache::EndFrame() {
    ++frame_;
    std::erase_if(textures_, [&](auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace backends
