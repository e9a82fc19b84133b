#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

namespace backends {

// The game's SVG pictures as textures, rasterised at about the size they are drawn at. Sizes
// are rounded up to steps of about 19 %, so a pulsing or sliding picture reuses a few textures
// instead of making one per frame; SDL scales the small rest.
//
// Each picture is rasterised once per size and kept for the rest of the run, so a scene seen
// before comes back without a stall. Only when the textures pass the pixel budget are the
// least recently drawn ones freed (never one drawn in the frame under way).
//
// Rasterising is slow: a backdrop takes longer than a whole frame. With a preparation time per
// frame set (as a window sets it), pictures not seen before are rasterised by a helper thread,
// and each frame turns finished ones into textures until that time is spent. Until its
// texture is there, a picture is drawn from another size of it if there is one, or left out;
// it comes in a few frames later. Without it (a headless run), every picture is made in the
// frame that asks for it, so the same run always draws the same frames.
class PictureCache {
public:
    // 64 MB of pixels: every picture of the game at full-screen sizes fits several times.
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{64} << 20;

    // artFolder holds the pictures: "goods/apple" is <artFolder>/goods/apple.svg.
    PictureCache(SDL_Renderer* renderer, std::string artFolder,
                 std::size_t budgetBytes = kDefaultBudgetBytes);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Milliseconds of rasterising one frame may spend (at least one picture is always made);
    // 0, the default, makes every picture as it is asked for.
    void SetPreparationTimePerFrame(double milliseconds) { preparationMs_ = milliseconds; }

    // The picture fitted into a box of at least longestSide pixels, or nullptr when its file is
    // missing or unreadable (logged once per picture) or it waits for a later frame.
    SDL_Texture* Get(const std::string& picture, int longestSide);
    // The same, and whether every pixel of the texture is fully opaque.
    SDL_Texture* Get(const std::string& picture, int longestSide, bool* opaque);

    // Starts a frame's drawing: pictures the helper has finished become textures.
    void BeginFrame();
    // Ends the frame: the next one has its preparation time again.
    void EndFrame();
    // Waits for the helper to finish what it was asked for and takes it all in (for tests).
    void FinishPreparing();

    // The longest side a picture is rasterised at when it is drawn longestSide pixels long.
    static int SizeStep(int longestSide);

    // What the cache holds and has done, for tests and the performance report.
    std::size_t bytes() const { return bytes_; }
    long rasterisations() const { return rasterisations_; }
    // How often a picture was asked for before its texture was made (left out, or drawn from
    // another size): a frame that raised it is not yet the picture it will be.
    long standIns() const { return standIns_; }

    // Replaces the clock that times rasterising (milliseconds), for tests.
    void SetClockForTests(std::function<double()> clock) { clock_ = std::move(clock); }

private:
    struct Raster {
        int size = 0;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        long lastUsed = 0;
        bool opaque = false;
    };
    // Rasterises into a surface; any thread. error says why not.
    SDL_Surface* RasteriseSurface(const std::string& picture, int size, std::string* error) const;
    SDL_Texture* MakeTexture(const std::string& picture, int size, SDL_Surface* surface,
                             bool opaque);
    void AskHelper(const std::string& picture, int size);
    void TakeFinished(bool all);
    static int RunHelper(void* cache);
    void HelperLoop();
    bool MayPrepareNow() const;
    Raster* Nearest(std::vector<Raster>& sizes, int size);
    void FreeOverBudget();

    SDL_Renderer* renderer_;
    std::string artFolder_;
    std::size_t budgetBytes_;
    double preparationMs_ = 0;
    std::function<double()> clock_;
    std::map<std::string, std::vector<Raster>, std::less<>> pictures_;
    std::set<std::string, std::less<>> broken_;
    // The helper thread: asked for (picture, size), it hands back surfaces.
    struct Finished {
        std::string picture;
        int size = 0;
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        std::string error;
    };
    // An SDL thread, not a std::thread: SDL frees its per-thread error text only for its own.
    SDL_Thread* helper_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::string, int>> asked_;
    std::vector<Finished> finished_;
    int working_ = 0;
    bool stopping_ = false;
    std::set<std::pair<std::string, int>> inFlight_;  // the drawing thread's own note

    std::size_t bytes_ = 0;
    long rasterisations_ = 0;
    long standIns_ = 0;
    long frame_ = 0;
    double spentThisFrameMs_ = 0;
    int madeThisFrame_ = 0;
};

}  // namespace backends
