#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/backends/picture_cache.hpp"
#include "platform/log.hpp"
#include "support/temp_folder.hpp"

using backends::PictureCache;

namespace {

// A software renderer and a folder of small test pictures: "a", "b" and "c" (squares) and
// "dot" (a circle that leaves the corners see-through).
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetLogToStderr(false);
        std::filesystem::create_directories(folder / "art");
        for (const char* name : {"a", "b", "c"})
            WriteSvg(name, R"(<rect width="100" height="100" fill="#336699"/>)");
        WriteSvg("dot", R"(<circle cx="50" cy="50" r="50" fill="#336699"/>)");
        frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(frame);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (frame) SDL_FreeSurface(frame);
    }
    void WriteSvg(const std::string& name, const std::string& body) {
        std::ofstream(folder / ("art/" + name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            << body << "</svg>";
    }
    std::string Art() const { return folder / "art"; }

    TempFolder folder;
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// A picture is made once per size for the whole run, however long it goes undrawn: a scene
// visited again finds its pictures ready.
TEST_F(PictureCacheTest, APictureIsMadeOncePerSizeAndKeptWhileUndrawn) {
    PictureCache cache(renderer, Art());
    SDL_Texture* first = cache.Get("a", 100);
    ASSERT_NE(first, nullptr);
    cache.Get("b", 50);
    const std::size_t held = cache.bytes();
    for (int i = 0; i < 1000; ++i) {
        cache.Get("b", 50);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.bytes(), held);
    EXPECT_EQ(cache.Get("a", 100), first);
    EXPECT_EQ(cache.Get("a", 101), first);  // the same size step
    EXPECT_NE(cache.Get("a", 200), first);
    EXPECT_EQ(cache.rasterisations(), 3);
    EXPECT_GT(cache.bytes(), held);
}

// Past its budget the cache frees what was drawn longest ago, never what this frame draws.
TEST_F(PictureCacheTest, PastTheBudgetTheLeastRecentlyDrawnPictureGoes) {
    // One square picture's bytes at this size, measured.
    const std::size_t one = [&] {
        PictureCache probe(renderer, Art());
        probe.Get("a", 100);
        return probe.bytes();
    }();
    PictureCache cache(renderer, Art(), 2 * one);
    cache.Get("a", 100);
    cache.EndFrame();
    cache.Get("b", 100);
    cache.EndFrame();
    cache.Get("a", 100);  // a is now the more recent
    cache.EndFrame();
    cache.Get("c", 100);  // b goes
    EXPECT_EQ(cache.bytes(), 2 * one);
    EXPECT_EQ(cache.rasterisations(), 3);
    cache.Get("a", 100);
    EXPECT_EQ(cache.rasterisations(), 3);
    cache.Get("b", 100);  // made again; a and c were both drawn in this frame, so all three stay
    EXPECT_EQ(cache.rasterisations(), 4);
    EXPECT_EQ(cache.bytes(), 3 * one);
    cache.EndFrame();
    cache.Get("b", 100);
    WriteSvg("d", R"(<rect width="100" height="100" fill="#996633"/>)");
    cache.Get("d", 100);  // now a and c, undrawn in this frame, make room
    EXPECT_EQ(cache.bytes(), 2 * one);
}

// With a preparation time, a new picture is made by the helper and comes in a later frame;
// meanwhile another size of it stands in, or nothing is drawn.
TEST_F(PictureCacheTest, WithAPreparationTimeNewPicturesComeInALaterFrame) {
    PictureCache cache(renderer, Art());
    cache.SetPreparationTimePerFrame(5);
    EXPECT_EQ(cache.Get("a", 100), nullptr);
    cache.FinishPreparing();
    SDL_Texture* small = cache.Get("a", 100);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(cache.Get("a", 400), small);  // the stand-in while the big one is made
    cache.FinishPreparing();
    SDL_Texture* big = cache.Get("a", 400);
    EXPECT_NE(big, small);
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(cache.rasterisations(), 2);
    EXPECT_EQ(cache.Get("missing", 100), nullptr);
    cache.FinishPreparing();
    EXPECT_EQ(cache.Get("missing", 100), nullptr);
    EXPECT_EQ(cache.rasterisations(), 2);
}

// A frame takes in made pictures only until its preparation time is spent, and always one.
TEST_F(PictureCacheTest, AFrameTakesInMadePicturesOnlyWithinItsPreparationTime) {
    PictureCache cache(renderer, Art());
    double now = 0;
    cache.SetClockForTests([&] { return now += 4; });  // each texture "takes" 4 ms
    cache.SetPreparationTimePerFrame(3);
    for (const char* name : {"a", "b", "c"}) cache.Get(name, 100);
    for (long made = 1; made <= 3; ++made) {
        cache.EndFrame();
        for (int i = 0; i < 400 && cache.rasterisations() < made; ++i) {
            SDL_Delay(5);
            cache.BeginFrame();
        }
        SDL_Delay(20);
        cache.BeginFrame();  // whatever else is ready waits for the next frame
        EXPECT_EQ(cache.rasterisations(), made);
    }
}

TEST_F(PictureCacheTest, OnlyPicturesWithoutSeeThroughPixelsCountAsOpaque) {
    PictureCache cache(renderer, Art());
    bool opaque = false;
    ASSERT_NE(cache.Get("a", 64, &opaque), nullptr);
    EXPECT_TRUE(opaque);
    ASSERT_NE(cache.Get("dot", 64, &opaque), nullptr);
    EXPECT_FALSE(opaque);
    EXPECT_EQ(cache.Get("a", 64, &opaque), cache.Get("a", 64));
    EXPECT_TRUE(opaque);
}

}  // namespace
