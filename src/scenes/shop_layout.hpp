#pragma once

#include <string>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/ref.hpp"
#include "platform/scene.hpp"
#include "platform/text_label.hpp"
#include "platform/vec.hpp"

// The shop of "Category2": a long aisle of shelves wider than the view, the shopper who pushes
// the cart along it, the walk arrows and the shopping list fixed on the screen, and the target
// window. Everything here is scene content; the scripts that bring it to life are wired by
// the scene builder.
//
// The till of the same scene stands at the origin, where all its places are, so the aisle
// starts there too: the camera's left bound is x = 0, and when the shop hands over, the shopper
// is moved to the origin and the camera follows it onto the counter.
namespace shop_layout {

inline constexpr int kShelfItemCount = 59;
inline constexpr int kListSlotCount = 5;

// The camera follows the shopper between these bounds; y stays on the aisle.
inline constexpr float kCameraXmin = 0;
inline constexpr float kCameraXmax = 19.9f;
inline constexpr float kCameraY = 0;
// How far the shopper may walk, so the cart stays on screen at both ends.
inline constexpr float kAisleLeft = -5.0f;
inline constexpr float kAisleRight = 25.0f;
inline constexpr platform::Vec2 kShopperStart{-5.0f, -2.75f};

// The pictures of the 59 shelf goods, shelf by shelf: fruit, vegetables and dairy, breakfast,
// pantry, treats and toys.
const std::vector<std::string>& ShelfGoods();
// "milk_carton" -> "Milk carton": the name a shelf item and its word tile carry.
std::string DisplayName(const std::string& picture);
// Where shelf item i stands (scene coordinates).
platform::Vec2 ShelfSlot(int index);

// Floor, walls and shelf units.
void BuildBackdrop(platform::Scene& scene, platform::GameObject& shop);
// One tappable good per shelf slot, under goodsParent; each sends "BuyItem" to shopScript.
std::vector<platform::ObjectRef> BuildShelfGoods(platform::Scene& scene,
                                                 platform::GameObject& goodsParent,
                                                 platform::GameObject& shopScript);

struct Shopper {
    platform::GameObject* customer = nullptr;
    platform::GameObject* cart = nullptr;
    platform::GameObject* upperCart = nullptr;
    platform::GameObject* tyreBack = nullptr;
    platform::GameObject* tyreFront = nullptr;
    platform::GameObject* itemsInCart = nullptr;
};
// The walking figure with its cart, placed for walking right, and its walk script.
Shopper BuildShopper(platform::Scene& scene, platform::GameObject& shop,
                     const std::string& customerPicture);

struct ShoppingControls {
    platform::GameObject* controllerOff = nullptr;
    platform::GameObject* buttonsController = nullptr;  // the walk arrows
    platform::GameObject* leftArrow = nullptr;
    platform::GameObject* rightArrow = nullptr;
    platform::GameObject* listPanel = nullptr;
    std::vector<platform::ObjectRef> listSlots;
};
// The screen-fixed controls while shopping, under the camera: back button, shopping list and
// the walk arrows, all hidden until shopping starts.
ShoppingControls BuildShoppingControls(platform::Scene& scene, platform::GameObject& camera,
                                       platform::GameObject& shopScript,
                                       platform::GameObject& customer);

struct TargetWindow {
    platform::GameObject* panel = nullptr;
    platform::Ref<platform::TextLabel> levelNoText;
    platform::Ref<platform::TextLabel> customersTargetText;
};
// The window before the first customer of a level, under the camera, hidden until shown.
TargetWindow BuildTargetWindow(platform::Scene& scene, platform::GameObject& camera,
                               platform::GameObject& shopScript);

}  // namespace shop_layout
