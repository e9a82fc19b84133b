#include "scenes/word_scene.hpp"

#include <algorithm>
#include <string>

#include "extras/my_scene.hpp"
#include "extras/rand_unique_number.hpp"
#include "extras/scale_animation.hpp"
#include "language/current_language.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"
#include "scenes/shop_layout.hpp"

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

// There is one word tile for every good of the shop, 59 in all, so every number of the random
// order (0 to 58) names a word and none is wasted. The order is as long as the scene sends
// words: three at the start, one it skips, then one for each star.

namespace {

constexpr int kStars = 6;
constexpr int kOrderLength = 3 + 1 + kStars;

constexpr Vec2 kTileSize{3.8f, 1.6f};
constexpr Vec2 kWaitingPile{0, -6.6f};  // below the view, where the tiles wait
constexpr float kPlacesY = 1.9f;
constexpr float kColumnX[] = {-5.2f, 0, 5.2f};
constexpr float kStarRowsY[] = {-0.7f, -2.9f};
constexpr float kStarSize = 1.5f;

constexpr int kBackgroundOrder = -100;
constexpr int kPlaceOrder = 5;
constexpr int kStarOrder = 10;
constexpr int kTileOrder = 20;

const platform::Color kInk{59, 42, 26, 255};

void BuildBackdrop(Scene& scene) {
    pieces::MainCamera(scene);
    pieces::Picture(scene, nullptr, "Background", "menu/selection_background", {0, 0},
                    pieces::kViewSize, kBackgroundOrder);
    pieces::Picture(scene, nullptr, "TitlePlate", "menu/logo_plate", {0, 4.05f}, {6.8f, 1.6f}, 1);
    pieces::FitIn(pieces::Text(scene, nullptr, "Title", language::Text("word_shelf"), {0, 4.1f},
                               0.6f, 2, {120, 52, 20, 255}),
                  5.4f);
    pieces::Text(scene, nullptr, "Hint", language::Text("word_hint"), {0, -4.45f}, 0.45f, 2, kInk);
}

// The words' room on a tile, right of the picture; long names get smaller letters.
constexpr float kWordRoom = 2.5f;
constexpr float kWordHeight = 0.4f;

GameObject& WordTile(Scene& scene, GameObject& parent, const std::string& picture) {
    const std::string word = language::GoodsName(picture);
    // The tile's name stays English, so scripts and tests find it in every language.
    GameObject& tile = pieces::Picture(scene, &parent, "Word " + shop_layout::DisplayName(picture),
                                       "words/word_tile", kWaitingPile, kTileSize, kTileOrder);
    pieces::Picture(scene, &tile, "Picture", "goods/" + picture, kWaitingPile + Vec2{-1.25f, 0.05f},
                    {1.0f, 1.0f}, kTileOrder + 1);
    pieces::FitIn(pieces::Text(scene, &tile, "Text", word, kWaitingPile + Vec2{0.5f, 0.05f},
                               kWordHeight, kTileOrder + 1, kInk),
                  kWordRoom);
    return tile;
}

void BuildWordGame(Scene& scene) {
    BuildBackdrop(scene);
    GameObject& game = scene.Create("MyScene");
    auto& words = game.Add<MyScene>();
    auto& order = scene.Create("UniqueObj").Add<RandUniqueNumber>();
    order.randnumbers.assign(kOrderLength, 0);
    words.UniqueObj = order.gameObject().GetRef<RandUniqueNumber>();

    for (int k = 0; k < 3; ++k) {
        GameObject& place =
            pieces::Picture(scene, nullptr, "Place" + std::to_string(k + 1), "words/place_slot",
                            {kColumnX[k], kPlacesY}, kTileSize + Vec2{0.2f, 0.1f}, kPlaceOrder);
        words.Places.push_back(place.ref());
    }
    int star = 0;
    for (float y : kStarRowsY)
        for (float x : kColumnX) {
            GameObject& button = RoundButton(scene, {.name = "Star" + std::to_string(++star),
                                                     .target = &game,
                                                     .message = "ClickTextBtn",
                                                     .at = {x, y},
                                                     .look = {.disc = "counter/button_round_blue",
                                                              .icon = "counter/particle_star",
                                                              .size = kStarSize,
                                                              .sortingOrder = kStarOrder}});
            button.Add<ScaleAnimation>();
        }
    GameObject& pile = scene.Create("Words");
    for (const std::string& picture : shop_layout::ShelfGoods()) {
        words.Words.push_back(WordTile(scene, pile, picture).ref());
        words.WordNames.push_back(picture);
    }
}

}  // namespace

void RegisterWordScene(platform::Engine& engine) {
    engine.RegisterScene("MyScene", BuildWordGame);
}
