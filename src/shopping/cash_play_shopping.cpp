/*
 * Runs the shopping part of one customer's visit. Start either shows the target window, whose
 * message leads to PlayTarrgetWindow, or goes straight to shopping; both ways draw the list in
 * SpwanToBuy. Each drawn good gets a picture on the list and a hidden copy in the cart, kept at
 * the same index of CloneItemToBuy and CartinThings. BuyItem compares the tapped good with the
 * list and counts matches in the static BuyCounter. When that count equals the list's length,
 * CashierShow switches to the till.
 */
#include "shopping/cash_play_shopping.hpp"

#include <algorithm>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "core/progress_limits.hpp"
#include "extras/rand_unique_number.hpp"
#include "extras/scale_animation.hpp"
#include "menus/selection_scene.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"

namespace {

// A thing from the list goes into the cart with a happy pop (the shelf's buttons do not click).
constexpr const char* kRightItemSound = "Sounds/pop";

// Returns null for a missing object or one without a sprite. The result points into the sprite, so
// use it only while that sprite exists.
const std::string* PictureOf(const platform::GameObject* object) {
    if (!object) return nullptr;
    const auto* sprite = object->Get<platform::Sprite>();
    return sprite ? &sprite->picture : nullptr;
}

}  // namespace

void CashPlayShopping::OnEnable() {
    GameManager::Instance().GamebyCash = true;
    switches::SetShown(CashierSceneOff, false);
    switches::SetShown(CashShop, false);
}

void CashPlayShopping::Start() {
    GameManager& gm = GameManager::Instance();
    gm.GamebyCash = true;
    switches::SetShown(CashierSceneOff, false);
    engine().SetTimeScale(1);
    // The counter is static and outlives the scene, which is loaded again for each customer;
    // without this reset the last customer's count would carry over.
    BuyCounter = 0;
    switches::SetShown(ButtonsController, false);
    switches::SetShown(CashierSceneOff, true);
    // Before the first customer is counted, the list waits for the target window to be answered.
    // Later customers of the level start shopping at once.
    if (gm.CountCustomers < 1) {
        switches::SetShown(TargetPannel, true);
    } else {
        switches::SetShown(TargetPannel, false);
        switches::SetShown(ControllerOff, true);
        switches::SetShown(ButtonsController, true);
        SpwanToBuy();
    }
    switches::ShowNumber(LevelNoText, SelectionScene::LevelNo);
    SetUpLevelTarget();
}

void CashPlayShopping::SetUpLevelTarget() {
    GameManager& gm = GameManager::Instance();
    const int level = SelectionScene::LevelNo;
    const std::int32_t* customers = gm.CustomersInLevel(level);
    // With no customer number for this level, the label and both totals stay as they were.
    if (!customers) return;
    const int target = *customers;
    switches::ShowNumber(CustomersTargetText, target);
    TotalNoOfCustomers = target;
    // CallAgainAll compares its customer count with this total to decide whether the shop is
    // loaded again or the level ends.
    gm.totalCustomer = target;
    platform::Log(std::to_string(gm.totalCustomer));
    gm.StoreLevelOfFlaggedCategories(level);
    if (level == 10 && gm.currentLevel == GameSaveData::Instance->unlockLevel) {
        GameSaveData::Instance->unlockLevel =
            progress::SaturatingAdd(GameSaveData::Instance->unlockLevel, 1);
        GameDataHelper::SaveProgess();
    }
}

// Brings the first customer to the state that Start sets up directly for later ones.
void CashPlayShopping::PlayTarrgetWindow() {
    switches::SetShown(ControllerOff, true);
    switches::SetShown(ButtonsController, true);
    SpwanToBuy();
    switches::SetShown(TargetPannel, false);
}

void CashPlayShopping::SpwanToBuy() {
    const int slots = static_cast<int>(ThingsTobuyPlace.size());
    const RandUniqueNumber* order = randObject.get();
    if (slots < 1 || !order) return;
    // The bound is slots + 1 so that a list filling every slot can be drawn: with five slots, one
    // to five goods.
    randNoGoods = engine().random().Range(1, slots + 1);
    // The list cannot be longer than the random order the scene gave us.
    randNoGoods = std::min(randNoGoods, static_cast<int>(order->randnumbers.size()));
    CloneItemToBuy.assign(randNoGoods, {});
    CartinThings.assign(randNoGoods, {});
    for (int i = 0; i < randNoGoods; ++i) {
        // MakeListItem and MakeCartItem read the shelf index from randThing, so it must be set and
        // checked before either is called.
        randThing = order->randnumbers[i];
        if (randThing < 0 || randThing >= static_cast<int>(ShopAbleObjects.size()) ||
            !ShopAbleObjects[randThing])
            continue;
        // The list picture comes first because the cart item is copied from it. The shelf good
        // gets its pulse last, so the list picture does not copy it and end up with two.
        MakeListItem(i);
        MakeCartItem(i);
        ShopAbleObjects[randThing]->Add<ScaleAnimation>();
    }
}

void CashPlayShopping::MakeListItem(int i) {
    platform::GameObject& shelfItem = *ShopAbleObjects[randThing];
    // An empty slot reference puts the picture at the origin.
    const platform::Vec3 slot =
        ThingsTobuyPlace[i] ? ThingsTobuyPlace[i]->position() : platform::Vec3{};
    platform::GameObject& item = Instantiate(shelfItem, slot);
    if (auto* sprite = item.Get<platform::Sprite>()) sprite->sortingOrder = 25;
    item.SetLocalScale({0.6f, 0.6f, 0});
    item.name = shelfItem.name;
    item.SetParent(MakeChildItemPanal.get());
    // The copy brings the shelf good's button along; switched off, a tap on the list cannot buy
    // anything.
    if (auto* button = item.Get<platform::SpriteButton>()) button->SetEnabled(false);
    item.Add<ScaleAnimation>();
    CloneItemToBuy[i] = item.ref();
}

void CashPlayShopping::MakeCartItem(int i) {
    if (ItemsinCart) {
        // The marker itself moves, so the shifts add up: from x = 2.0, three goods are placed at
        // 1.7, 1.4 and 1.1.
        const platform::Vec3 marker = ItemsinCart->position();
        ItemsinCart->SetPosition({marker.x - 0.3f, marker.y, 0});
    }
    const platform::Vec3 at = ItemsinCart ? ItemsinCart->position() : platform::Vec3{};
    platform::GameObject& item = Instantiate(*CloneItemToBuy[i], at);
    // The parts for tapping on the shelf give way to a 2D collider and body, so in the cart the
    // good is handled by physics.
    item.Remove<platform::SpriteButton>();
    item.Remove<platform::BoxCollider3D>();
    item.SetParent(Cart.get());
    if (auto* sprite = item.Get<platform::Sprite>()) sprite->sortingOrder = 16;
    item.SetLocalScale({1.2f, 1.2f, 0});
    item.Add<platform::BoxCollider2D>();
    item.Add<platform::RigidBody2D>();
    // Stays hidden until BuyItem finds its match on the list.
    item.SetActive(false);
    CartinThings[i] = item.ref();
}

void CashPlayShopping::BuyItem() {
    platform::GameObject* tapped = GameManager::Instance().ButtonTag.get();
    const std::string* tappedPicture = PictureOf(tapped);
    bool onTheList = false;
    for (int i = 0; i < randNoGoods && i < static_cast<int>(CloneItemToBuy.size()); ++i) {
        const std::string* wanted = PictureOf(CloneItemToBuy[i].get());
        // Pictures are compared because the list holds copies, not the shelf objects themselves.
        // The loop does not stop at a match: a good listed twice fills both entries with one tap,
        // and BuyCounter rises by two.
        if (!tappedPicture || !wanted || *tappedPicture != *wanted) continue;
        onTheList = true;
        engine().services().PlayEffect(kRightItemSound);
        engine().tweens().CancelAll(*tapped, platform::TweenSystem::Property::Scale);
        BuyCounter += 1;
        CloneItemToBuy[i]->SetActive(false);
        tapped->SetActive(false);
        if (platform::GameObject* cartItem = CartinThings[i].get()) {
            cartItem->SetActive(true);
            // The cart item was copied from the list picture and so carries its pulse, which is
            // not wanted in the cart.
            if (auto* pulse = cartItem->Get<ScaleAnimation>()) pulse->SetEnabled(false);
        }
    }
    // Something not on the list stays on its shelf with a shake and a soft "not that one".
    if (!onTheList && tapped) engine().pointer().Slip(engine(), *tapped);
    if (BuyCounter == static_cast<int>(CloneItemToBuy.size())) StartSequence(CashierShow());
}

platform::Sequence CashPlayShopping::CashierShow() {
    co_await platform::WaitSeconds{2};
    // The count is shared and may have changed during the wait, so it is checked again before the
    // switch.
    if (BuyCounter != static_cast<int>(CloneItemToBuy.size())) co_return;
    if (Customer) Customer->SetPosition({0, 0, 0});
    switches::SetShown(ControllerOff, false);
    switches::SetShown(ShopOn, true);
    switches::SetShown(CashierSceneOff, false);
}

void CashPlayShopping::BackToMenu() {
    engine().LoadScene("SelectMenuType");
}

void CashPlayShopping::Messages(platform::MessageTable& t) {
    t.On("PlayTarrgetWindow", [this] { PlayTarrgetWindow(); });
    t.On("BuyItem", [this] { BuyItem(); });
    t.On("BackToMenu", [this] { BackToMenu(); });
}
