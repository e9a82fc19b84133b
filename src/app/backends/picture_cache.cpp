/*
 * Turns SVG files into textures, kept per picture and size step, and frees the least recently used
 * once over a byte budget. With no preparation time set, Get rasterises on the spot; with one, it
 * queues the size for a helper thread and returns the nearest size it has. The helper makes
 * surfaces only; BeginFrame and FinishPreparing turn them into textures on the calling thread.
 * mutex_ guards asked_, finished_, working_ and stopping_, while pictures_, broken_ and inFlight_
 * stay with the caller's thread. EndFrame must close each frame, since eviction and the time limit
 * both count by frame.
 */
#include "app/backends/picture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace backends {
namespace {
constexpr int kMinSize = 8;
constexpr int kMaxSize = 4096;

double NowMs() {
    return 1000.0 * static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
// Whether no pixel lets anything behind it show through; such a picture may be copied without
// blending.
bool AllOpaque(SDL_Surface& s) {
    const Uint32 alpha = s.format->Amask;
    if (alpha == 0) return true;
    // What cannot be read counts as not opaque: blending an opaque picture only costs time, while
    // copying a see-through one would draw it wrongly.
    if (s.format->BytesPerPixel != 4 || SDL_LockSurface(&s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s.h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] & alpha) != alpha) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(&s);
    return opaque;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artFolder, std::size_t budgetBytes)
    : renderer_(renderer),
      artFolder_(std::move(artFolder)),
      budgetBytes_(budgetBytes),
      clock_(NowMs) {}

PictureCache::~PictureCache() {
    if (helper_) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // With the queue cleared, the helper has at most the picture in hand to finish before
            // it sees stopping_.
            asked_.clear();
        }
        wake_.notify_all();
        SDL_WaitThread(helper_, nullptr);
    }
    // The helper has ended, so no lock is needed; SDL_FreeSurface ignores the null surface of a
    // failed picture.
    for (Finished& f : finished_) SDL_FreeSurface(f.surface);
    for (auto& [name, sizes] : pictures_)
        for (Raster& r : sizes) SDL_DestroyTexture(r.texture);
}

// Rounds up to one of four steps per doubling, so sizes that differ a little share a texture. 100
// gives ceil(4 * 6.644) = 27 quarters, 2^6.75 = 107.6 and so 108. The small subtractions keep
// rounding error from lifting an exact step: 128 stays 128.
int PictureCache::SizeStep(int longestSide) {
    const int wanted = std::clamp(longestSide, kMinSize, kMaxSize);
    const double quarters = std::ceil(4 * std::log2(static_cast<double>(wanted)) - 1e-9);
    return std::clamp(static_cast<int>(std::ceil(std::exp2(quarters / 4) - 1e-6)), kMinSize,
                      kMaxSize);
}

SDL_Texture* PictureCache::Get(const std::string& picture, int longestSide) {
    return Get(picture, longestSide, nullptr);
}

// The texture stays the cache's own and may be freed in a later frame, so a caller should ask
// again each frame rather than keep the pointer.
SDL_Texture* PictureCache::Get(const std::string& picture, int longestSide, bool* opaque) {
    if (opaque) *opaque = false;
    if (broken_.count(picture)) return nullptr;
    const int size = SizeStep(longestSide);
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) it = pictures_.emplace(picture, std::vector<Raster>{}).first;
    std::vector<Raster>& sizes = it->second;
    for (Raster& r : sizes) {
        if (r.size != size) continue;
        r.lastUsed = frame_;
        if (opaque) *opaque = r.opaque;
        return r.texture;
    }
    if (preparationMs_ > 0) {
        ++standIns_;
        AskHelper(picture, size);
        Raster* stand = Nearest(sizes, size);
        if (stand && opaque) *opaque = stand->opaque;
        return stand ? stand->texture : nullptr;
    }
    std::string error;
    SDL_Surface* surface = RasteriseSurface(picture, size, &error);
    if (!surface) {
        platform::Log(error);
        broken_.insert(picture);
        return nullptr;
    }
    SDL_Texture* texture = MakeTexture(picture, size, surface, AllOpaque(*surface));
    // The new texture is still the last one: MakeTexture appends it, and FreeOverBudget spares
    // what this frame uses.
    if (texture && opaque) *opaque = pictures_[picture].back().opaque;
    return texture;
}

// Turns a rasterised picture into a texture kept under its size; nullptr (logged, and the
// picture marked broken) when the renderer refuses. Takes the surface.
SDL_Texture* PictureCache::MakeTexture(const std::string& picture, int size, SDL_Surface* surface,
                                       bool allOpaque) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        platform::Log("picture without texture: " + picture + " (" + SDL_GetError() + ")");
        broken_.insert(picture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    auto it = pictures_.find(picture);
    if (it == pictures_.end()) it = pictures_.emplace(picture, std::vector<Raster>{}).first;
    // The size kept is the step asked for, not the texture's real longest side, because Get looks
    // textures up by step.
    it->second.push_back({size, texture, bytes, frame_, allOpaque});
    bytes_ += bytes;
    ++rasterisations_;
    FreeOverBudget();
    return texture;
}

void PictureCache::AskHelper(const std::string& picture, int size) {
    // Get asks again each time it misses, and this set lets only the first request through.
    // TakeFinished removes the entry, so a size freed later can be asked for anew.
    if (!inFlight_.insert({picture, size}).second) return;
    {
        std::lock_guard lock(mutex_);
        asked_.emplace_back(picture, size);
        if (!helper_) helper_ = SDL_CreateThread(RunHelper, "pictures", this);
        if (!helper_) {
            // No thread to be had: make it here, as a window without a helper would.
            asked_.pop_back();
            Finished done{picture, size, nullptr, false, {}};
            done.surface = RasteriseSurface(picture, size, &done.error);
            if (done.surface) done.opaque = AllOpaque(*done.surface);
            finished_.push_back(std::move(done));
            return;
        }
    }
    wake_.notify_one();
}

int PictureCache::RunHelper(void* cache) {
    static_cast<PictureCache*>(cache)->HelperLoop();
    return 0;
}

void PictureCache::HelperLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !asked_.empty(); });
        if (stopping_) return;
        auto [picture, size] = std::move(asked_.front());
        asked_.pop_front();
        // Covers the time when a picture is in neither queue, so that FinishPreparing does not
        // take an empty asked_ for the end of the work.
        ++working_;
        // Rasterising without the lock lets the caller's thread go on queueing and collecting;
        // RasteriseSurface reads only artFolder_ from the cache.
        lock.unlock();
        Finished done{picture, size, nullptr, false, {}};
        done.surface = RasteriseSurface(picture, size, &done.error);
        if (done.surface) done.opaque = AllOpaque(*done.surface);
        lock.lock();
        finished_.push_back(std::move(done));
        --working_;
        if (asked_.empty() && working_ == 0) idle_.notify_all();
    }
}

void PictureCache::BeginFrame() {
    if (preparationMs_ > 0) TakeFinished(false);
}

// Makes textures of what the helper finished: all of it, or until the frame's preparation time
// is spent (at least one).
void PictureCache::TakeFinished(bool all) {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        if (finished_.empty()) return;
        // Swapped out under the lock so that the textures can be made without holding up the
        // helper.
        ready.swap(finished_);
    }
    std::size_t i = 0;
    for (; i < ready.size(); ++i) {
        if (!all && !MayPrepareNow()) break;
        Finished& f = ready[i];
        inFlight_.erase({f.picture, f.size});
        if (!f.surface) {
            platform::Log(f.error);
            broken_.insert(f.picture);
            continue;
        }
        const double start = clock_();
        MakeTexture(f.picture, f.size, f.surface, f.opaque);
        spentThisFrameMs_ += clock_() - start;
        ++madeThisFrame_;
    }
    if (i == ready.size()) return;
    // The rest waits for the next frame, before whatever the helper finishes meanwhile.
    std::lock_guard lock(mutex_);
    finished_.insert(finished_.begin(), std::make_move_iterator(ready.begin() + i),
                     std::make_move_iterator(ready.end()));
}

void PictureCache::FinishPreparing() {
    if (helper_) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return asked_.empty() && working_ == 0; });
    }
    TakeFinished(true);
}

// The first texture of a frame passes whatever it costs, so work goes on even if one takes longer
// than the limit. With a limit of 6 ms and textures of 4 and 3 ms, the second still starts (4 < 6)
// and a third does not (7).
bool PictureCache::MayPrepareNow() const {
    return madeThisFrame_ == 0 || spentThisFrameMs_ < preparationMs_;
}

// Another size of the same picture stands in until the right one is made.
PictureCache::Raster* PictureCache::Nearest(std::vector<Raster>& sizes, int size) {
    Raster* best = nullptr;
    for (Raster& r : sizes)
        if (!best || std::abs(r.size - size) < std::abs(best->size - size)) best = &r;
    if (best) best->lastUsed = frame_;
    return best;
}

SDL_Surface* PictureCache::RasteriseSurface(const std::string& picture, int size,
                                            std::string* error) const {
    const std::string path = platform::JoinPath(artFolder_, picture + ".svg");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        *error = "missing picture: " + picture + " (" + path + ")";
        return nullptr;
    }
    // The picture keeps its proportions inside the size x size box.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, size, size);
    SDL_RWclose(file);
    if (!surface) *error = "unreadable picture: " + picture + " (" + IMG_GetError() + ")";
    return surface;
}

// Frees the least recently drawn textures until the cache is within its budget again; what
// this frame draws stays, even over the budget.
void PictureCache::FreeOverBudget() {
    while (bytes_ > budgetBytes_) {
        std::vector<Raster>* oldestList = nullptr;
        std::size_t oldestAt = 0;
        for (auto& [name, sizes] : pictures_)
            for (std::size_t i = 0; i < sizes.size(); ++i)
                if (sizes[i].lastUsed < frame_ &&
                    (!oldestList || sizes[i].lastUsed < (*oldestList)[oldestAt].lastUsed)) {
                    oldestList = &sizes;
                    oldestAt = i;
                }
        if (!oldestList) return;
        Raster& r = (*oldestList)[oldestAt];
        SDL_DestroyTexture(r.texture);
        bytes_ -= r.bytes;
        // Only the size goes; the picture's entry stays, perhaps with an empty list, so the
        // reference Get holds to that list remains valid.
        oldestList->erase(oldestList->begin() + static_cast<std::ptrdiff_t>(oldestAt));
    }
}

// From here on, what was drawn so far counts as older than the current frame and may be freed, and
// the preparation limit starts afresh.
void PictureCache::EndFrame() {
    ++frame_;
    spentThisFrameMs_ = 0;
    madeThisFrame_ = 0;
}

}  // namespace backends
