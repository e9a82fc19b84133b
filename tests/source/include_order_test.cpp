// The folders of src/ are layers: a file includes only its own folder and the folders below it.
// The order is written once, in src/README.md's "Layers:" line, and this test reads it there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One #include of a file of src/: where it stands and what it names.
struct Include {
    std::string file;  // path under src/, "till/bag_trigger.cpp"
    int line = 0;
    std::string target;   // the included path, "core/game_manager.hpp" or "SDL.h"
    bool system = false;  // <...> rather than "..."
};

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// The layers from bottom to top, as src/README.md writes them: "Layers: a < b < c".
std::vector<std::string> ReadLayers(const fs::path& readme) {
    std::ifstream in(readme);
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find("Layers:");
        if (at == std::string::npos) continue;
        std::vector<std::string> layers;
        std::stringstream rest(line.substr(at + 7));
        std::string word;
        while (rest >> word) {
            word.erase(std::remove(word.begin(), word.end(), '`'), word.end());
            if (word != "<") layers.push_back(word);
        }
        return layers;
    }
    return {};
}

std::vector<Include> ReadIncludes(const fs::path& src) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(text, m, kInclude)) continue;
            found.push_back(
                {fs::relative(entry.path(), src).generic_string(), number, m[2], m[1] == "<"});
        }
    }
    return found;
}

// What goes against the layers: an include of a folder above the file's own, or of a folder
// the order does not name, or a file in a folder the order does not name.
std::vector<std::string> LayerViolations(const std::vector<Include>& includes,
                                         const std::vector<std::string>& layers) {
    std::map<std::string, int> rank;
    for (size_t i = 0; i < layers.size(); ++i) rank[layers[i]] = static_cast<int>(i);
    std::vector<std::string> wrong;
    for (const auto& inc : includes) {
        const std::string where = inc.file + ":" + std::to_string(inc.line) + " ";
        const std::string from = FolderOf(inc.file);
        if (!rank.count(from)) {
            wrong.push_back(where + "is in a folder the layers do not name: " + from);
            continue;
        }
        if (inc.system || inc.target.find('/') == std::string::npos) continue;
        const std::string to = FolderOf(inc.target);
        if (!rank.count(to))
            wrong.push_back(where + "includes a folder the layers do not name: " + inc.target);
        else if (rank[to] > rank[from])
            wrong.push_back(where + "includes upwards: " + inc.target);
    }
    return wrong;
}

// SDL is for the backends alone (and the icon drawer, a build tool that rasterises the icon),
// Box2D for the physics part of the engine layer alone.
std::vector<std::string> LibraryViolations(const std::vector<Include>& includes) {
    std::vector<std::string> wrong;
    for (const auto& inc : includes) {
        const bool sdl = inc.target.rfind("SDL", 0) == 0;
        const bool box2d = inc.target.rfind("box2d/", 0) == 0;
        const bool backend = inc.file.rfind("app/backends/", 0) == 0 ||
                             inc.file.rfind("app/web/", 0) == 0 || inc.file == "app/icon_main.cpp";
        const bool physics = inc.file.rfind("platform/physics_2d", 0) == 0;
        if ((sdl && !backend) || (box2d && !physics))
            wrong.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target);
    }
    return wrong;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += "\n  " + l;
    return all;
}

const fs::path kSrc = fs::path(TINYTILL_SOURCE_DIR) / "src";

}  // namespace

TEST(IncludeOrder, TheLayersNameEveryFolderOfTheSourceTree) {
    const auto layers = ReadLayers(kSrc / "README.md");
    ASSERT_FALSE(layers.empty()) << "src/README.md has no \"Layers:\" line";
    for (const auto& entry : fs::directory_iterator(kSrc)) {
        if (!entry.is_directory()) continue;
        const auto name = entry.path().filename().string();
        EXPECT_NE(std::find(layers.begin(), layers.end(), name), layers.end())
            << "src/" << name << " is missing from the layers in src/README.md";
    }
}

TEST(IncludeOrder, EveryIncludeGoesDownTheLayers) {
    const auto layers = ReadLayers(kSrc / "README.md");
    const auto includes = ReadIncludes(kSrc);
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found at " << kSrc;
    const auto wrong = LayerViolations(includes, layers);
    EXPECT_TRUE(wrong.empty()) << "includes against the layers of src/README.md:" << Lines(wrong);
}

TEST(IncludeOrder, OnlyTheBackendsIncludeSdlAndOnlyThePhysicsIncludesBox2d) {
    const auto wrong = LibraryViolations(ReadIncludes(kSrc));
    EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

// The check itself, on includes made up for it: each planted fault must be found.
TEST(IncludeOrder, TheCheckFindsWhatGoesAgainstTheLayers) {
    const std::vector<std::string> layers = {"platform", "core", "till", "scenes", "app"};
    struct Case {
        const char* what;
        Include include;
        bool wrong;
    };
    const Case cases[] = {
        {"down a layer", {"till/bag.cpp", 1, "core/game.hpp"}, false},
        {"its own folder", {"till/bag.cpp", 1, "till/bag.hpp"}, false},
        {"a library", {"core/game.cpp", 1, "nlohmann/json.hpp", true}, false},
        {"a file beside it", {"till/bag.cpp", 1, "bag.hpp"}, false},
        {"up a layer", {"core/game.cpp", 3, "till/bag.hpp"}, true},
        {"from the bottom to the top", {"platform/log.cpp", 1, "app/main.hpp"}, true},
        {"an unnamed folder", {"till/bag.cpp", 1, "extras/pulse.hpp"}, true},
        {"from an unnamed folder", {"extras/pulse.cpp", 1, "core/game.hpp"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayerViolations({c.include}, layers).size(), c.wrong ? 1u : 0u) << c.what;
    }

    EXPECT_EQ(LibraryViolations({{"core/game.cpp", 1, "SDL.h", true}}).size(), 1u);
    EXPECT_EQ(LibraryViolations({{"platform/scene.cpp", 1, "box2d/box2d.h", true}}).size(), 1u);
    EXPECT_TRUE(LibraryViolations({{"app/backends/sdl_audio.cpp", 1, "SDL_mixer.h", true},
                                   {"platform/physics_2d.cpp", 1, "box2d/box2d.h", true}})
                    .empty());
}
