#include "support/till_fixture.hpp"

#include <filesystem>
#include <stdexcept>

#include "core/game_data_helper.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/data_folder.hpp"
#include "platform/particle_effect.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "platform/ui_panel.hpp"
#include "scenes/cashier_counter_scene.hpp"
#include "scenes/counter_settings.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "till/products_drag.hpp"

using platform::GameObject;
using platform::ObjectRef;
using platform::Scene;
using platform::Vec2;

namespace {

// The shop of the shopping scene, switched off so that it draws no list of its own: the list is
// the one given, hidden as bought items are, small and on a panel.
void AddShoppingList(Scene& scene, CashierCounter& till, const std::vector<std::string>& pictures) {
    GameObject& shopObject = scene.Create("Shop");
    CashPlayShopping& shop = shopObject.Add<CashPlayShopping>();
    shop.SetEnabled(false);
    GameObject& panel = scene.Create("ListPanel");
    panel.SetLocalPosition({-5, 3});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GameObject& item = panel.AddChild(pictures[i]);
        item.SetLocalPosition({0.8f * static_cast<float>(i), 0});
        item.SetLocalScale({0.6f, 0.6f, 0});
        item.Add<platform::Sprite>("goods/" + pictures[i], Vec2{1, 1}, 25);
        item.Add<platform::SpriteButton>(shopObject.ref(), "BuyItem").SetEnabled(false);
        item.Add<platform::BoxCollider3D>();
        item.SetActive(false);
        shop.CloneItemToBuy.push_back(item.ref());
    }
    till.CashPlayObject = shopObject.GetRef<CashPlayShopping>();
}

// The price tag templates of the listed tags, in the order listed.
std::vector<ObjectRef> PriceTagsOf(const std::vector<ObjectRef>& all,
                                   const std::vector<std::string>& tags) {
    std::vector<ObjectRef> chosen;
    for (const std::string& tag : tags)
        for (const ObjectRef& t : all)
            if (t && t->tag == tag) chosen.push_back(t);
    return chosen;
}

}  // namespace

void BuildTillScene(Scene& scene, const TillSceneSettings& settings) {
    CounterSettings counter = CashierCounterSettings();
    counter.minOrder = settings.minOrder;
    counter.maxOrder = settings.maxOrder;
    counter.goods.resize(static_cast<std::size_t>(settings.goodsTemplates));
    CashierCounter& till = BuildCounterScene(scene, counter);
    // Fewer templates to choose from, so the test knows which one comes.
    till.PricesTag = PriceTagsOf(till.PricesTag, settings.priceTags);
    till.Customers.resize(static_cast<std::size_t>(settings.customerTemplates));
    if (settings.shoppingList) AddShoppingList(scene, till, *settings.shoppingList);
}

std::string TillFixture::TextAsBuilt(const std::string& labelName) {
    // A scene of its own, loaded but never run: no script has started and changed a label.
    platform::Engine scratch;
    scratch.RegisterScene("AsBuilt", [](Scene& s) { BuildTillScene(s, {}); });
    scratch.LoadSceneNow("AsBuilt");
    std::string text;
    scratch.ForEachObject([&](GameObject& o) {
        if (o.name == labelName)
            if (auto* label = o.Get<platform::TextLabel>()) text = label->text();
    });
    return text;
}

std::string TillFixture::NoteName(int value) {
    return "Note" + std::to_string(value);
}

std::string TillFixture::PriceTagName(const std::string& tag) {
    return "PriceTag_" + tag;
}

TillFixture::TillFixture() {
    platform::SetLogToStderr(false);
    engine.RegisterScene("SelectMenuType", [](Scene& s) { s.Create("Main Camera"); });
}

void TillFixture::LoadTill(const std::string& sceneName, TillSceneSettings settings) {
    engine.RegisterScene(sceneName, [settings](Scene& s) { BuildTillScene(s, settings); });
    engine.LoadSceneNow(sceneName);
    RunFrames(1);
}

void TillFixture::SaveProgress(const GameSaveData& record) {
    GameSaveData::Instance = std::make_shared<GameSaveData>(record);
    GameDataHelper::SaveProgess();
}

std::optional<GameSaveData> TillFixture::SavedProgress() {
    GameDataHelper::FlushSaves();  // the file as the saves asked for so far leave it
    if (!std::filesystem::exists(GameDataHelper::GetFilePath())) return std::nullopt;
    const std::shared_ptr<GameSaveData> inMemory = GameSaveData::Instance;
    GameDataHelper::LoadProgress();
    GameSaveData saved = *GameSaveData::Instance;
    GameSaveData::Instance = inMemory;
    return saved;
}

void TillFixture::Tap(const std::string& name) {
    const Vec2 at = platform::TouchPointOf(Object(name));
    engine.pointer().Press(at);
    RunFrames(1);
    engine.pointer().Release(at);
    RunFrames(1);
}

void TillFixture::Buy(const std::string& button) {
    Tap(button);
    Tap(button + "Bubble");
}

void TillFixture::PlayUntilFirstKeyIsOffered() {
    // The press closes the window; the customer comes 1 s later, the goods at 3.5 s, the tag at
    // 3.6 s; the key is offered at 6.6 s and the tag has stopped at 6.7 s.
    const Vec2 play = platform::TouchPointOf(Object("PlayBtn"));
    engine.pointer().Press(play);
    RunFrames(1);
    engine.pointer().Release(play);
    RunSeconds(6.7);
}

CashierCounter& TillFixture::till() {
    return *Object(kTill).Get<CashierCounter>();
}

std::vector<GameObject*> TillFixture::ObjectsNamed(const std::string& name) {
    std::vector<GameObject*> found;
    engine.ForEachObject([&](GameObject& o) {
        if (o.name == name && !o.destroyed()) found.push_back(&o);
    });
    return found;
}

int TillFixture::CountNamed(const std::string& name) {
    return static_cast<int>(ObjectsNamed(name).size());
}

std::string TillFixture::Text(const std::string& labelName) {
    return Object(labelName).Get<platform::TextLabel>()->text();
}

bool TillFixture::ButtonOn(const std::string& name) {
    return Object(name).Get<platform::SpriteButton>()->enabled();
}

bool TillFixture::AnimationOn(const std::string& name) {
    return Object(name).Get<platform::AnimationPlayer>()->enabled();
}

std::vector<int> TillFixture::PulsingDigits() {
    std::vector<int> digits;
    for (int d = 0; d <= 9; ++d)
        if (AnimationOn("key" + std::to_string(d))) digits.push_back(d);
    return digits;
}

std::vector<int> TillFixture::PressableDigits() {
    std::vector<int> digits;
    for (int d = 0; d <= 9; ++d)
        if (ButtonOn("key" + std::to_string(d))) digits.push_back(d);
    return digits;
}
