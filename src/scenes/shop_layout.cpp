#include "scenes/shop_layout.hpp"

#include <cctype>

#include "language/current_language.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"
#include "shopping/aisle_limits.hpp"
#include "till/move_customer.hpp"

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

namespace shop_layout {
namespace {

// Drawing order, back to front.
constexpr int kBackdropOrder = -100;
constexpr int kShelfOrder = 1;
constexpr int kShelfGoodsOrder = 5;
constexpr int kCustomerOrder = 10;
constexpr int kHandleOrder = 13;
constexpr int kCartOrder = 14;
constexpr int kWheelOrder = 15;
constexpr int kListPanelOrder = 22;
constexpr int kControlsOrder = 40;
constexpr int kTargetBlockerOrder = 49;
constexpr int kTargetOrder = 50;

// Shelf units of three shelves with four goods each; the picture's boards lie at these
// fractions of its height from the top.
constexpr int kShelfColumns = 4;
constexpr int kShelfRows = 3;
constexpr float kFirstShelfX = -4.0f;
constexpr float kShelfPitch = 7.2f;
constexpr float kShelfTop = 3.3f;
constexpr Vec2 kShelfSize{6.0f, 4.6f};
constexpr float kBoardFractions[kShelfRows] = {0.32f, 0.62f, 0.91f};
constexpr float kColumnPitch = 1.35f;

// A good's picture is 1.2 units; on the shelf it is shown a little smaller. The list shows
// it at 0.6 of that and the cart at 1.2 of the cart's scale, as the shop script sets.
constexpr Vec2 kGoodsPicture{1.2f, 1.2f};
constexpr float kShelfGoodsScale = 0.85f;

// The shopper: a figure 3 units tall with its feet on the aisle floor, the cart ahead of it.
constexpr Vec2 kCustomerSize{1.5f, 3.0f};
// The cart is drawn at this scale, so that the goods that drop into it (1.2 of the cart's
// scale) fit three to a row.
constexpr float kCartScale = 0.45f;
constexpr Vec2 kCartSize{3.0f, 2.0f};            // as seen
constexpr Vec2 kCartFromCustomer{1.9f, -0.42f};  // half of the 3.8 the walk shifts it by
constexpr float kWheelSize = 0.6f;
constexpr float kWheelY = -0.78f;      // below the cart's centre
constexpr float kBackWheelX = -0.42f;  // from the cart's centre, walking right
constexpr float kFrontWheelX = 1.14f;
constexpr Vec2 kHandleFromCustomer{0.125f, -0.25f};  // half of the 0.25 the walk shifts it by
constexpr float kHandleSize = 0.9f;
// The basket, from the cart's centre as seen: its floor, its sides, and how high the invisible
// walls reach so that a pile of goods cannot tumble out.
constexpr float kBasketFloorY = -0.28f;
constexpr float kBasketHalfWidth = 1.05f;
constexpr float kWallTop = 1.9f;
constexpr float kBoardThickness = 0.2f;
// The goods appear here, above the basket, and drop in; each one 0.3 further left.
constexpr Vec2 kDropFromCart{0.9f, 1.5f};

constexpr float kViewHalfWidth = pieces::kViewSize.x / 2;
constexpr float kArrowSize = 1.9f;
constexpr Vec2 kLeftArrowAt{-7.4f, -3.55f};
constexpr Vec2 kRightArrowAt{7.4f, -3.55f};
constexpr Vec2 kBackButtonAt{-7.8f, 3.95f};
constexpr float kSmallButtonSize = 1.1f;
constexpr Vec2 kListPanelAt{-2.3f, 4.2f};
constexpr Vec2 kListPanelSize{7.2f, 1.25f};
constexpr float kFirstSlotX = -4.4f;
constexpr float kSlotPitch = 1.05f;

const platform::Color kInk{59, 42, 26, 255};

Vec2 WorldOf(const GameObject& object) {
    const platform::Vec3 p = object.position();
    return {p.x, p.y};
}

GameObject& Wheel(Scene& scene, GameObject& cart, const char* name, Vec2 at) {
    GameObject& wheel = pieces::Place(scene, &cart, name, at);
    const float pictureSide = kWheelSize / kCartScale;
    pieces::AddPicture(wheel, "shop/wheel", {pictureSide, pictureSide}, kWheelOrder);
    wheel.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Spin, false).speed =
        1.5f;
    return wheel;
}

// A solid board of the basket, given as seen; the cart's scale is taken out.
void AddBoard(GameObject& cart, Vec2 size, Vec2 centre) {
    auto& board = cart.Add<platform::BoxCollider2D>(Vec2{size.x / kCartScale, size.y / kCartScale});
    board.offset = {centre.x / kCartScale, centre.y / kCartScale};
}

void AddBasketBoards(GameObject& cart) {
    const float wallHeight = kWallTop - kBasketFloorY;
    const float wallCentreY = (kWallTop + kBasketFloorY) / 2;
    AddBoard(cart, {2 * kBasketHalfWidth + kBoardThickness, kBoardThickness},
             {0, kBasketFloorY - kBoardThickness / 2});
    AddBoard(cart, {kBoardThickness, wallHeight},
             {-kBasketHalfWidth - kBoardThickness / 2, wallCentreY});
    AddBoard(cart, {kBoardThickness, wallHeight},
             {kBasketHalfWidth + kBoardThickness / 2, wallCentreY});
}

GameObject& BuildCart(Scene& scene, GameObject& customer, Shopper& parts) {
    const Vec2 at = WorldOf(customer) + kCartFromCustomer;
    GameObject& cart = pieces::Place(scene, &customer, "Cart", at);
    cart.SetLocalScale({kCartScale, kCartScale, 1});
    // Placed for walking right, as the walk script leaves it after a step to the right.
    pieces::AddPicture(cart, "shop/cart", {kCartSize.x / kCartScale, kCartSize.y / kCartScale},
                       kCartOrder)
        .flipX = true;
    AddBasketBoards(cart);
    parts.tyreBack = &Wheel(scene, cart, "tyreBack", at + Vec2{kBackWheelX, kWheelY});
    parts.tyreFront = &Wheel(scene, cart, "tyreFront", at + Vec2{kFrontWheelX, kWheelY});
    parts.itemsInCart = &pieces::Place(scene, &cart, "ItemsinCart", at + kDropFromCart);
    return cart;
}

// The handle stands at the shopper's hands. Its picture is drawn for walking right, while the
// walk mirrors the cart's parts for walking right; a mirrored scale turns it back.
GameObject& BuildHandle(Scene& scene, GameObject& customer) {
    GameObject& handle = pieces::Picture(scene, &customer, "UpperCart", "shop/cart_upper",
                                         WorldOf(customer) + kHandleFromCustomer,
                                         {kHandleSize, kHandleSize}, kHandleOrder);
    handle.SetLocalScale({-1, 1, 1});
    handle.Get<platform::Sprite>()->flipX = true;
    return handle;
}

}  // namespace

const std::vector<std::string>& ShelfGoods() {
    static const std::vector<std::string> goods = {
        // Fruit.
        "apple", "banana", "pear", "grapes", "orange", "lemon", "strawberry", "cherry", "pineapple",
        "watermelon_slice", "avocado", "tomato",
        // Vegetables and dairy.
        "carrot", "corn", "broccoli", "potato", "onion", "pepper", "cucumber", "mushroom",
        "eggplant", "milk_carton", "cheese", "egg_box",
        // Breakfast.
        "bread", "butter", "yoghurt", "cereal_box", "juice_bottle", "water_bottle", "honey_jar",
        "jam_jar", "tea_box", "coffee_tin", "cake", "cookie_jar",
        // Pantry.
        "rice_bag", "flour_bag", "sugar_cubes", "pasta", "ketchup", "soup_can", "fish", "sausage",
        "chicken_leg", "pizza", "donut", "cupcake",
        // Treats and toys.
        "candy", "chocolate_bar", "ice_cream", "popcorn", "lollipop", "teddy_bear", "ball",
        "toy_car", "book", "balloon", "pink_soap"};
    return goods;
}

std::string DisplayName(const std::string& picture) {
    std::string name = picture;
    for (char& c : name)
        if (c == '_') c = ' ';
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

Vec2 ShelfSlot(int index) {
    const int perShelf = kShelfColumns * kShelfRows;
    const int shelf = index / perShelf;
    const int row = (index % perShelf) / kShelfColumns;
    const int column = index % kShelfColumns;
    const float x =
        kFirstShelfX + shelf * kShelfPitch + (column - (kShelfColumns - 1) / 2.f) * kColumnPitch;
    const float board = kShelfTop - kBoardFractions[row] * kShelfSize.y;
    const float halfGood = kGoodsPicture.y * kShelfGoodsScale / 2;
    return {x, board + halfGood + 0.04f};
}

void BuildBackdrop(Scene& scene, GameObject& shop) {
    // One wall-and-floor picture from the left end of the view at the start to the right end at
    // the far bound of the camera.
    const float left = kCameraXmin - kViewHalfWidth - 1;
    const float right = kCameraXmax + kViewHalfWidth + 1;
    pieces::Picture(scene, &shop, "ShopBackground", "shop/shop_background",
                    {(left + right) / 2, kCameraY}, {right - left, 10.2f}, kBackdropOrder);
    const int shelves =
        (kShelfItemCount + kShelfColumns * kShelfRows - 1) / (kShelfColumns * kShelfRows);
    for (int i = 0; i < shelves; ++i)
        pieces::Picture(scene, &shop, "Shelf" + std::to_string(i + 1), "shop/shelf",
                        {kFirstShelfX + i * kShelfPitch, kShelfTop - kShelfSize.y / 2}, kShelfSize,
                        kShelfOrder);
}

std::vector<platform::ObjectRef> BuildShelfGoods(Scene& scene, GameObject& goodsParent,
                                                 GameObject& shopScript) {
    std::vector<platform::ObjectRef> items;
    const std::vector<std::string>& goods = ShelfGoods();
    for (int i = 0; i < kShelfItemCount; ++i) {
        GameObject& item =
            pieces::Picture(scene, &goodsParent, DisplayName(goods[i]), "goods/" + goods[i],
                            ShelfSlot(i), kGoodsPicture, kShelfGoodsOrder);
        item.SetLocalScale({kShelfGoodsScale, kShelfGoodsScale, 1});
        // Tagged as the till's goods are: the copy the till puts on the belt is one of them.
        item.tag = counter_tag::kGoods;
        // The shop answers each pick with its own sound: a pop, or a soft "not that one".
        pieces::MakeTappable(item, shopScript, "BuyItem", kGoodsPicture).clicks = false;
        items.push_back(item.ref());
    }
    return items;
}

Shopper BuildShopper(Scene& scene, GameObject& shop, const std::string& customerPicture) {
    Shopper parts;
    GameObject& customer = pieces::Picture(scene, &shop, "Customer", customerPicture + "_a",
                                           kShopperStart, kCustomerSize, kCustomerOrder);
    customer
        .Add<platform::SpriteAnimator>(
            std::vector<std::string>{customerPicture + "_a", customerPicture + "_b"}, 6)
        .Stop();
    parts.customer = &customer;
    parts.upperCart = &BuildHandle(scene, customer);
    parts.cart = &BuildCart(scene, customer, parts);

    auto& walk = customer.Add<MoveCustomer>();
    walk.Customer = customer.ref();
    walk.Cart = parts.cart->ref();
    walk.tyreBack = parts.tyreBack->ref();
    walk.tyreFront = parts.tyreFront->ref();
    walk.UpperCart = parts.upperCart->ref();
    auto& limits = customer.Add<AisleLimits>();
    limits.Left = kAisleLeft;
    limits.Right = kAisleRight;
    return parts;
}

// The red back button in the view's corner, that takes the child back to the menu.
GameObject& BackToMenuButton(Scene& scene, const std::string& name, GameObject& parent,
                             GameObject& shopScript, Vec2 view, int order) {
    return RoundButton(scene, {.name = name,
                               .parent = &parent,
                               .target = &shopScript,
                               .message = "BackToMenu",
                               .at = view + kBackButtonAt,
                               .look = {.disc = "counter/button_round_red",
                                        .icon = "counter/icon_back",
                                        .size = kSmallButtonSize,
                                        .sortingOrder = order}});
}

ShoppingControls BuildShoppingControls(Scene& scene, GameObject& camera, GameObject& shopScript,
                                       GameObject& customer) {
    ShoppingControls controls;
    const Vec2 view = WorldOf(camera);
    GameObject& group = pieces::Place(scene, &camera, "ControllerOff", view);
    group.SetActive(false);
    controls.controllerOff = &group;

    // The walk arrows, their own group inside the controls.
    GameObject& arrows = pieces::Place(scene, &group, "ButtonsController", view);
    arrows.SetActive(false);
    controls.buttonsController = &arrows;
    auto arrow = [&](const char* name, const char* picture, Vec2 at, const char* message) {
        GameObject& a = pieces::Picture(scene, &arrows, name, picture, view + at,
                                        {kArrowSize, kArrowSize}, kControlsOrder);
        pieces::MakeTappable(a, customer, message, {kArrowSize, kArrowSize}).releaseMessage =
            "StopMoving";
        a.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse).speed = 0.8f;
        return &a;
    };
    controls.leftArrow = arrow("LeftArrow", "shop/arrow_left", kLeftArrowAt, "LeftMoving");
    controls.rightArrow = arrow("RightArrow", "shop/arrow_right", kRightArrowAt, "RightMoving");

    // Buttons are pressed through 3D boxes: 2D boxes take part in the physics, and a solid
    // button would shove the goods out of a passing cart.
    BackToMenuButton(scene, "BackButton", group, shopScript, view, kControlsOrder);

    GameObject& panel = pieces::Picture(scene, &group, "MakeChildItemPanal", "counter/panel",
                                        view + kListPanelAt, kListPanelSize, kListPanelOrder);
    controls.listPanel = &panel;
    pieces::Picture(scene, &panel, "ListIcon", "shop/list_panel",
                    view + kListPanelAt + Vec2{-kListPanelSize.x / 2 + 0.75f, 0}, {0.8f, 1.05f},
                    kListPanelOrder + 1);
    for (int i = 0; i < kListSlotCount; ++i) {
        GameObject& slot =
            pieces::Place(scene, &panel, "ThingsTobuyPlace" + std::to_string(i + 1),
                          {view.x + kFirstSlotX + i * kSlotPitch, view.y + kListPanelAt.y});
        controls.listSlots.push_back(slot.ref());
    }
    return controls;
}

TargetWindow BuildTargetWindow(Scene& scene, GameObject& camera, GameObject& shopScript) {
    TargetWindow window;
    const Vec2 view = WorldOf(camera);
    GameObject& panel = pieces::Place(scene, &camera, "TargetPannel", view);
    panel.SetActive(false);
    window.panel = &panel;
    pieces::TapBlocker(scene, panel, kTargetBlockerOrder);
    pieces::Picture(scene, &panel, "TargetBoard", "counter/panel", view, {8.4f, 6.3f},
                    kTargetOrder);
    pieces::FitIn(pieces::Text(scene, &panel, "TargetTitle", language::Text("shopping_day"),
                               view + Vec2{0, 2.2f}, 0.58f, kTargetOrder + 1, {200, 70, 40, 255}),
                  7.0f);

    pieces::FitIn(pieces::Text(scene, &panel, "LevelCaption", language::Text("level"),
                               view + Vec2{-1.3f, 0.95f}, 0.55f, kTargetOrder + 1, kInk),
                  4.2f);
    GameObject& level = pieces::Text(scene, &panel, "LevelNoText", "1", view + Vec2{1.2f, 0.95f},
                                     0.8f, kTargetOrder + 1, {40, 110, 200, 255});
    window.levelNoText = level.GetRef<platform::TextLabel>();

    pieces::Picture(scene, &panel, "CustomerIcon", "customers/customer_3_a",
                    view + Vec2{-3.0f, -0.35f}, {0.65f, 1.3f}, kTargetOrder + 1);
    pieces::FitIn(pieces::Text(scene, &panel, "CustomersCaption", language::Text("customers"),
                               view + Vec2{-0.6f, -0.35f}, 0.45f, kTargetOrder + 1, kInk),
                  4.0f);
    GameObject& customers =
        pieces::Text(scene, &panel, "CustomersTargetText", "1", view + Vec2{2.2f, -0.35f}, 0.8f,
                     kTargetOrder + 1, {40, 110, 200, 255});
    window.customersTargetText = customers.GetRef<platform::TextLabel>();

    GameObject& play = RoundButton(scene, {.name = "PlayButton",
                                           .parent = &panel,
                                           .target = &shopScript,
                                           .message = "PlayTarrgetWindow",
                                           .at = view + Vec2{0, -2.0f},
                                           .look = {.disc = "counter/button_round",
                                                    .icon = "counter/icon_play",
                                                    .size = 1.7f,
                                                    .sortingOrder = kTargetOrder + 2}});
    play.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse);

    BackToMenuButton(scene, "TargetBackButton", panel, shopScript, view, kTargetOrder + 2);
    return window;
}

}  // namespace shop_layout
