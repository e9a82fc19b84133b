#include "shopping/cash_play_shopping.hpp"

#include <algorithm>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "extras/scale_animation.hpp"
#include "menus/selection_scene.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "shopping/rand_unique_number.hpp"

namespace {

void Show(const platform::ObjectRef& object, bool on) {
    if (object) object->SetActive(on);
}

int CustomersOfLevel(const GameManager& gm, int level) {
    const std::int32_t perLevel[] = {gm.CustomerINLevel1, gm.CustomerINLevel2, gm.CustomerINLevel3,
                                     gm.CustomerINLevel4, gm.CustomerINLevel5, gm.CustomerINLevel6,
                                     gm.CustomerINLevel7, gm.CustomerINLevel8, gm.CustomerINLevel9,
                                     gm.CustomerINLevel10};
    return perLevel[level - 1];
}

const std::string* PictureOf(const platform::GameObject* object) {
    if (!object) return nullptr;
    const auto* sprite = object->Get<platform::Sprite>();
    return sprite ? &sprite->picture : nullptr;
}

}  // namespace

void CashPlayShopping::OnEnable() {
    GameManager::Instance().GamebyCash = true;
    Show(CashierSceneOff, false);
    Show(CashShop, false);
}

void CashPlayShopping::Start() {
    GameManager& gm = GameManager::Instance();
    gm.GamebyCash = true;
    Show(CashierSceneOff, false);
    engine().SetTimeScale(1);
    BuyCounter = 0;
    Show(ButtonsController, false);
    Show(CashierSceneOff, true);
    if (gm.CountCustomers < 1) {
        Show(TargetPannel, true);
    } else {
        Show(TargetPannel, false);
        Show(ControllerOff, true);
        Show(ButtonsController, true);
        SpwanToBuy();
    }
    if (LevelNoText) LevelNoText->SetText(std::to_string(SelectionScene::LevelNo));
    SetUpLevelTarget();
}

void CashPlayShopping::SetUpLevelTarget() {
    GameManager& gm = GameManager::Instance();
    const int level = SelectionScene::LevelNo;
    if (level < 1 || level > 10) return;
    const int target = CustomersOfLevel(gm, level);
    if (CustomersTargetText) CustomersTargetText->SetText(std::to_string(target));
    TotalNoOfCustomers = target;
    gm.totalCustomer = target;
    platform::Log(std::to_string(gm.totalCustomer));
    if (gm.lev1) gm.currentforlevel1 = level;
    if (gm.lev2) gm.currentforlevel2 = level;
    if (gm.lev3) gm.currentforlevel3 = level;
    if (level == 10 && gm.currentLevel == GameSaveData::Instance->unlockLevel) {
        GameSaveData::Instance->unlockLevel += 1;
        GameDataHelper::SaveProgess();
    }
}

void CashPlayShopping::PlayTarrgetWindow() {
    Show(ControllerOff, true);
    Show(ButtonsController, true);
    SpwanToBuy();
    Show(TargetPannel, false);
}

void CashPlayShopping::SpwanToBuy() {
    const int slots = static_cast<int>(ThingsTobuyPlace.size());
    const RandUniqueNumber* order = randObject.get();
    if (slots < 1 || !order) return;
    randNoGoods = engine().random().Range(1, slots + 1);
    // The list cannot be longer than the random order the scene gave us.
    randNoGoods = std::min(randNoGoods, static_cast<int>(order->randnumbers.size()));
    CloneItemToBuy.assign(randNoGoods, {});
    CartinThings.assign(randNoGoods, {});
    for (int i = 0; i < randNoGoods; ++i) {
        randThing = order->randnumbers[i];
        if (randThing < 0 || randThing >= static_cast<int>(ShopAbleObjects.size()) ||
            !ShopAbleObjects[randThing])
            continue;
        MakeListItem(i);
        MakeCartItem(i);
        ShopAbleObjects[randThing]->Add<ScaleAnimation>();
    }
}

void CashPlayShopping::MakeListItem(int i) {
    platform::GameObject& shelfItem = *ShopAbleObjects[randThing];
    const platform::Vec3 slot =
        ThingsTobuyPlace[i] ? ThingsTobuyPlace[i]->position() : platform::Vec3{};
    platform::GameObject& item = Instantiate(shelfItem, slot);
    if (auto* sprite = item.Get<platform::Sprite>()) sprite->sortingOrder = 25;
    item.SetLocalScale({0.6f, 0.6f, 0});
    item.name = shelfItem.name;
    item.SetParent(MakeChildItemPanal.get());
    if (auto* button = item.Get<platform::SpriteButton>()) button->SetEnabled(false);
    item.Add<ScaleAnimation>();
    CloneItemToBuy[i] = item.ref();
}

void CashPlayShopping::MakeCartItem(int i) {
    if (ItemsinCart) {
        const platform::Vec3 marker = ItemsinCart->position();
        ItemsinCart->SetPosition({marker.x - 0.3f, marker.y, 0});
    }
    const platform::Vec3 at = ItemsinCart ? ItemsinCart->position() : platform::Vec3{};
    platform::GameObject& item = Instantiate(*CloneItemToBuy[i], at);
    item.Remove<platform::SpriteButton>();
    item.Remove<platform::BoxCollider3D>();
    item.SetParent(Cart.get());
    if (auto* sprite = item.Get<platform::Sprite>()) sprite->sortingOrder = 16;
    item.SetLocalScale({1.2f, 1.2f, 0});
    item.Add<platform::BoxCollider2D>();
    item.Add<platform::RigidBody2D>();
    item.SetActive(false);
    CartinThings[i] = item.ref();
}

void CashPlayShopping::BuyItem() {
    platform::GameObject* tapped = GameManager::Instance().ButtonTag.get();
    const std::string* tappedPicture = PictureOf(tapped);
    for (int i = 0; i < randNoGoods && i < static_cast<int>(CloneItemToBuy.size()); ++i) {
        const std::string* wanted = PictureOf(CloneItemToBuy[i].get());
        if (!tappedPicture || !wanted || *tappedPicture != *wanted) continue;
        engine().tweens().CancelAll(*tapped, platform::TweenSystem::Property::Scale);
        BuyCounter += 1;
        CloneItemToBuy[i]->SetActive(false);
        tapped->SetActive(false);
        if (platform::GameObject* cartItem = CartinThings[i].get()) {
            cartItem->SetActive(true);
            if (auto* pulse = cartItem->Get<ScaleAnimation>()) pulse->SetEnabled(false);
        }
    }
    if (BuyCounter == static_cast<int>(CloneItemToBuy.size())) StartSequence(CashierShow());
}

platform::Sequence CashPlayShopping::CashierShow() {
    co_await platform::WaitSeconds{2};
    if (BuyCounter != static_cast<int>(CloneItemToBuy.size())) co_return;
    if (Customer) Customer->SetPosition({0, 0, 0});
    Show(ControllerOff, false);
    Show(ShopOn, true);
    Show(CashierSceneOff, false);
}

void CashPlayShopping::BackToMenu() {
    engine().LoadScene("SelectMenuType");
}

void CashPlayShopping::Messages(platform::MessageTable& t) {
    t.On("PlayTarrgetWindow", [this] { PlayTarrgetWindow(); });
    t.On("BuyItem", [this] { BuyItem(); });
    t.On("BackToMenu", [this] { BackToMenu(); });
}
