#include "app/bot/shop_rules.hpp"

#include <cmath>
#include <string>

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"

// The bot reads the shopping list off the screen (the pictures on the list panel), finds the
// same picture on the shelves, and walks there with the arrows, as a child does.

namespace {
using platform::GameObject;

// The names the rules look for; ShopRuleNames lists them.
namespace name {
constexpr const char* kListPanel = "MakeChildItemPanal";
constexpr const char* kShelves = "ShelfGoods";
constexpr const char* kTargetPanel = "TargetPannel";
constexpr const char* kPlay = "PlayButton";
constexpr const char* kRight = "RightArrow";
constexpr const char* kLeft = "LeftArrow";
}  // namespace name
constexpr const char* kGoodsTag = "Goods";

// A good counts as on the screen when it is well inside the view, clear of its edges.
constexpr float kReachX = 7.0f;

float ViewCentreX() {
    const platform::Camera* camera = platform::Engine::Current().mainCamera();
    return camera ? camera->gameObject().position().x : 0;
}

const std::string* PictureOf(const GameObject& object) {
    const auto* sprite = object.Get<platform::Sprite>();
    return sprite ? &sprite->picture : nullptr;
}

// The first picture still on the shopping list, or nullptr when the list is done or not shown.
const std::string* NextWantedPicture(const TillBot& bot) {
    const GameObject* panel = bot.FindShown(name::kListPanel);
    if (!panel) return nullptr;
    for (const auto& item : panel->children())
        if (item->activeSelf() && item->tag == kGoodsTag) return PictureOf(*item);
    return nullptr;
}

GameObject* ShelfItemShowing(const TillBot& bot, const std::string& picture) {
    const GameObject* shelves = bot.FindShown(name::kShelves);
    if (!shelves) return nullptr;
    for (const auto& item : shelves->children())
        if (item->activeSelf() && PictureOf(*item) && *PictureOf(*item) == picture)
            return item.get();
    return nullptr;
}

GameObject* WantedShelfItem(const TillBot& bot) {
    const std::string* wanted = NextWantedPicture(bot);
    return wanted ? ShelfItemShowing(bot, *wanted) : nullptr;
}

bool OnScreen(const GameObject& object) {
    return std::abs(object.position().x - ViewCentreX()) < kReachX;
}

bool StartShopping(TillBot& bot) {
    if (!bot.IsShown(name::kTargetPanel)) return false;
    return bot.TapIfItTakesPresses(bot.FindShown(name::kPlay));
}

bool TapWantedGood(TillBot& bot) {
    GameObject* item = WantedShelfItem(bot);
    return item && OnScreen(*item) && bot.TapIfItTakesPresses(item);
}

// Holding an arrow is a drag that stays on the arrow: the shopper walks until it lets go.
bool WalkTowardsWantedGood(TillBot& bot) {
    GameObject* item = WantedShelfItem(bot);
    if (!item || OnScreen(*item)) return false;
    const bool right = item->position().x > ViewCentreX();
    GameObject* arrow = bot.FindShown(right ? name::kRight : name::kLeft);
    if (!TillBot::ButtonTakesPresses(arrow)) return false;
    const platform::Vec2 at = platform::TouchPointOf(*arrow);
    bot.Drag(at, at);
    return true;
}
}  // namespace

void AddShopRules(TillBot& bot) {
    bot.AddRuleFirst({"walk towards a wanted good", WalkTowardsWantedGood});
    bot.AddRuleFirst({"tap a wanted good", TapWantedGood});
    bot.AddRuleFirst({"start shopping", StartShopping});
}

std::vector<LookedUpName> ShopRuleNames() {
    using Kind = LookedUpName::Kind;
    std::vector<LookedUpName> names;
    for (const char* n : {name::kListPanel, name::kShelves, name::kTargetPanel, name::kPlay,
                          name::kRight, name::kLeft})
        names.push_back({Kind::Object, n});
    names.push_back({Kind::Tag, kGoodsTag});
    return names;
}
