// The game's icons as a home screen or a menu shows them: the maskable icon keeps its picture
// inside the safe circle whatever shape a launcher cuts, the PNGs are drawn from the current
// SVGs, and the browser's app manifest lists icons that exist at the sizes it says.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string kIcons = std::string(TINYTILL_ASSET_DIR) + "/icons/";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture in RGBA bytes, whatever format it was loaded in.
Picture Rgba(SDL_Surface* loaded) {
    Picture picture(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                    SDL_FreeSurface);
    if (loaded) SDL_FreeSurface(loaded);
    return picture;
}

// Drawn as scripts/make_icons.sh draws it.
Picture DrawSvg(const std::string& svg, int size) {
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    return Rgba(drawn);
}

Picture LoadPng(const std::string& path) {
    return Rgba(IMG_Load(path.c_str()));
}

const Uint8* Pixel(const SDL_Surface& picture, int x, int y) {
    return static_cast<const Uint8*>(picture.pixels) + y * picture.pitch + x * 4;
}

int ChannelDifference(const Uint8* a, const Uint8* b) {
    int most = 0;
    for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(a[c] - b[c]));
    return most;
}

// The maskable icon without its picture: the background alone.
std::string WithoutPicture(const std::string& svg) {
    const auto start = svg.find("<g id=\"picture\"");
    if (start == std::string::npos) return "";
    const auto end = svg.find("</g>", start);
    return svg.substr(0, start) + svg.substr(end + 4);
}

TEST(MaskableIconTest, ThePictureStaysInsideTheSafeCircleOnABackgroundToEveryEdge) {
    const std::string svg = ReadFile(kIcons + "tinytill-maskable.svg");
    const std::string background = WithoutPicture(svg);
    ASSERT_FALSE(background.empty()) << "the picture is the group with id \"picture\"";
    constexpr int kSize = 256;
    const Picture icon = DrawSvg(svg, kSize), bare = DrawSvg(background, kSize);
    ASSERT_TRUE(icon && bare) << SDL_GetError();

    // A launcher keeps at least the circle of 40 % of the width around the middle.
    const double middle = kSize / 2.0, safe = 0.4 * kSize;
    int pictureInside = 0, inside = 0, drawnOutside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double distance = std::hypot(x + 0.5 - middle, y + 0.5 - middle);
            const bool differs = ChannelDifference(Pixel(*icon, x, y), Pixel(*bare, x, y)) > 2;
            if (distance <= safe) {
                ++inside;
                pictureInside += differs;
            } else {
                drawnOutside += differs;
            }
            const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            if (edge) {
                ASSERT_EQ(Pixel(*icon, x, y)[3], 255) << "see-through at " << x << "," << y;
            }
        }
    EXPECT_EQ(drawnOutside, 0) << "pixels of the picture outside the safe circle";
    // The till fills the circle well: less would be a picture lost or shrunk to a dot.
    EXPECT_GT(pictureInside, inside / 2);
}

// Each PNG is what its SVG draws today: an icon changed without scripts/make_icons.sh fails here.
TEST(IconTest, EveryPngIsDrawnFromTheCurrentSvg) {
    const struct {
        const char* svg;
        const char* png;
        int size;
    } icons[] = {
        {"tinytill.svg", "tinytill-48.png", 48},
        {"tinytill.svg", "tinytill-64.png", 64},
        {"tinytill.svg", "tinytill-128.png", 128},
        {"tinytill.svg", "tinytill-192.png", 192},
        {"tinytill.svg", "tinytill-256.png", 256},
        {"tinytill.svg", "tinytill-512.png", 512},
        {"tinytill-maskable.svg", "tinytill-maskable-192.png", 192},
        {"tinytill-maskable.svg", "tinytill-maskable-512.png", 512},
        {"tinytill-touch.svg", "tinytill-touch-180.png", 180},
    };
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.png);
        const Picture drawn = DrawSvg(ReadFile(kIcons + icon.svg), icon.size);
        const Picture png = LoadPng(kIcons + icon.png);
        ASSERT_TRUE(drawn && png) << SDL_GetError();
        ASSERT_EQ(png->w, icon.size);
        ASSERT_EQ(png->h, icon.size);
        int differing = 0;
        for (int y = 0; y < icon.size; ++y)
            for (int x = 0; x < icon.size; ++x)
                differing += ChannelDifference(Pixel(*drawn, x, y), Pixel(*png, x, y)) > 2;
        EXPECT_EQ(differing, 0) << "run scripts/make_icons.sh";
    }
}

// Every icon of the manifest is a file of the icons folder (the web build copies them beside the
// page) at the size the manifest gives; there are plain and maskable PNGs at 192 and 512 pixels.
TEST(IconTest, TheAppManifestListsIconsThatExistAtTheirSizes) {
    const auto manifest = nlohmann::json::parse(
        ReadFile(std::string(TINYTILL_SOURCE_DIR) + "/src/app/web/page/manifest.webmanifest"));
    std::set<std::string> pngs;
    for (const auto& icon : manifest.at("icons")) {
        const std::string src = icon.at("src");
        SCOPED_TRACE(src);
        ASSERT_EQ(src.rfind("icons/", 0), 0u);
        const std::string path = kIcons + src.substr(6);
        ASSERT_TRUE(std::ifstream(path).good()) << "no file " << path;
        const std::string purpose = icon.value("purpose", "any");
        EXPECT_TRUE(purpose == "any" || purpose == "maskable") << purpose;
        if (icon.at("type") != "image/png") continue;
        const Picture png = LoadPng(path);
        ASSERT_TRUE(png) << SDL_GetError();
        EXPECT_EQ(icon.at("sizes"), std::to_string(png->w) + "x" + std::to_string(png->h));
        // A maskable icon is the maskable drawing, not the plain one with its rounded frame.
        EXPECT_EQ(purpose == "maskable", src.find("maskable") != std::string::npos);
        pngs.insert(purpose + " " + icon.at("sizes").get<std::string>());
    }
    for (const char* wanted :
         {"any 192x192", "any 512x512", "maskable 192x192", "maskable 512x512"})
        EXPECT_TRUE(pngs.count(wanted)) << "no " << wanted << " PNG";
}

}  // namespace
