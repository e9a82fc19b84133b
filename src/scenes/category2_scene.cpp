#include "scenes/category2_scene.hpp"

#include <string>

#include "extras/camera_mover.hpp"
#include "extras/rand_unique_number.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "scenes/counter_layout.hpp"
#include "scenes/counter_settings.hpp"
#include "scenes/scene_pieces.hpp"
#include "scenes/shop_layout.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "till/cashier_counter.hpp"
#include "voice/idle_prompt.hpp"

using platform::GameObject;
using platform::Scene;

// One camera serves the shop and the till. It follows the shopper along the aisle within the
// shop's bounds; the till stands at the origin, at the camera's left bound, so when the shop
// hands over and moves the shopper to the origin, the camera comes to rest on the counter.

namespace {

constexpr int kCustomerPictures = 6;

GameObject& BuildCamera(Scene& scene) {
    return pieces::MainCamera(scene, {0, shop_layout::kCameraY});
}

void FollowShopper(GameObject& camera, GameObject& customer) {
    auto& follow = camera.Add<CameraMover>();
    follow.Xmin = shop_layout::kCameraXmin;
    follow.Xmax = shop_layout::kCameraXmax;
    follow.Ymin = shop_layout::kCameraY;
    follow.Ymax = shop_layout::kCameraY;
    follow.target = customer.ref();
}

// The till's goods come from the shopping list, so its own goods templates are never copied;
// the room gets a fresh green tint to tell the shopping level apart.
CounterSettings ShoppingCounterSettings() {
    CounterSettings settings = CashierCounterSettings();
    settings.backgroundTint = {214, 244, 206, 255};
    return settings;
}

std::string RandomCustomerPicture(Scene& scene) {
    const int n = scene.engine().random().Range(1, kCustomerPictures + 1);
    return "customers/customer_" + std::to_string(n);
}

void BuildCategory2(Scene& scene) {
    GameObject& camera = BuildCamera(scene);

    GameObject& scriptObject = scene.Create("CashPlayShopping");
    GameObject& orderObject = scene.Create("randObject");
    auto& order = orderObject.Add<RandUniqueNumber>();
    order.randnumbers.assign(shop_layout::kListSlotCount, 0);

    // The shop group: aisle, shelves with their goods, and the shopper with the cart.
    GameObject& shop = scene.Create("CashierSceneOff");
    shop_layout::BuildBackdrop(scene, shop);
    GameObject& shelfGoods = pieces::Place(scene, &shop, "ShelfGoods", {0, 0});
    std::vector<platform::ObjectRef> shelfItems =
        shop_layout::BuildShelfGoods(scene, shelfGoods, scriptObject);
    const shop_layout::Shopper shopper =
        shop_layout::BuildShopper(scene, shop, RandomCustomerPicture(scene));
    // The shop script hides CashShop as it is switched on and nothing shows it again: an empty
    // place in the shop group, kept so the script finds what it expects.
    GameObject& cashShop = pieces::Place(scene, &shop, "CashShop", {0, 0});
    FollowShopper(camera, *shopper.customer);

    const shop_layout::ShoppingControls controls =
        shop_layout::BuildShoppingControls(scene, camera, scriptObject, *shopper.customer);
    const shop_layout::TargetWindow target =
        shop_layout::BuildTargetWindow(scene, camera, scriptObject);

    // The counter group, switched on when the cart is full.
    GameObject& counter = scene.Create("ShopOn");
    CashierCounter& till = BuildCounter(scene, ShoppingCounterSettings(), &counter);
    // The till skips its target window for a shopper; hidden from the start, it never flashes
    // up in the frame the counter is switched on, before the till has started.
    if (till.TargetWindowDialog) till.TargetWindowDialog->SetActive(false);
    counter.SetActive(false);

    auto& shopping = scriptObject.Add<CashPlayShopping>();
    till.CashPlayObject = scriptObject.GetRef<CashPlayShopping>();
    shopping.TargetPannel = target.panel->ref();
    shopping.ShopAbleObjects = std::move(shelfItems);
    shopping.ThingsTobuyPlace = controls.listSlots;
    shopping.MakeChildItemPanal = controls.listPanel->ref();
    shopping.Customer = shopper.customer->ref();
    shopping.CashierSceneOff = shop.ref();
    shopping.ControllerOff = controls.controllerOff->ref();
    shopping.ShopOn = counter.ref();
    shopping.Cart = shopper.cart->ref();
    shopping.ButtonsController = controls.buttonsController->ref();
    shopping.ItemsinCart = shopper.itemsInCart->ref();
    shopping.CustomersTargetText = target.customersTargetText;
    shopping.LevelNoText = target.levelNoText;
    shopping.CashShop = cashShop.ref();
    shopping.randObject = orderObject.GetRef<RandUniqueNumber>();

    // After a quiet spell in the shop the voice says what to do; the counter has its own.
    auto& prompts = shop.Add<IdlePrompt>();
    prompts.steps.emplace_back(target.panel->ref(), "go");
    prompts.steps.emplace_back(shop.ref(), "shop");
}

}  // namespace

void RegisterCategory2Scene(platform::Engine& engine) {
    engine.RegisterScene("Category2", BuildCategory2);
}
