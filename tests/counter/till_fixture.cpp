/*
 * Builds a complete till scene in code and gives tests the means to play it and look into it. The
 * builder creates the objects group by group and stores references to them in the fields of one
 * CashierCounter, so that script finds its scene wired before the next frame runs. The fixture
 * registers that build with its engine, loads it, and moves game time on in fixed frames. Tests
 * then find objects by name, so the names given here are part of the contract. A save record has
 * to be written before the scene is loaded, and lookups work only after loading.
 */
#include "counter/till_fixture.hpp"

#include <filesystem>
#include <stdexcept>

#include "core/game_data_helper.hpp"
#include "payment/products_drag.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/data_folder.hpp"
#include "platform/particle_effect.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "platform/ui_panel.hpp"
#include "shopping/cash_play_shopping.hpp"

using platform::GameObject;
using platform::ObjectRef;
using platform::Scene;
using platform::Vec2;

namespace {

// Builds the scene's objects for one till; every helper returns what the till's field takes.
class TillSceneBuilder {
public:
    // Scene and till are held by reference, so the builder may live only as long as the scene
    // build it serves.
    TillSceneBuilder(Scene& scene, CashierCounter& till, ObjectRef tillObject)
        : s_(scene), till_(till), tillObject_(std::move(tillObject)) {}

    // With a parent the object becomes its child, otherwise it stands on its own in the scene. The
    // other helpers make the same choice, apart from Template.
    ObjectRef Plain(const std::string& name, bool shown, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->AddChild(name) : s_.Create(name);
        o.SetActive(shown);
        return o.ref();
    }

    // A sprite button to the till with a box to press it by.
    ObjectRef Button(const std::string& name, const std::string& message, Vec2 at,
                     bool shown = true, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->AddChild(name) : s_.Create(name);
        // The position is local: for a button with a parent it counts from the parent, otherwise
        // from the scene's origin.
        o.SetLocalPosition(at);
        o.Add<platform::Sprite>("counter/button", Vec2{0.5f, 0.5f}, 40);
        // The message text has to match what the till handles letter for letter, odd spellings
        // included, since a string is all that ties the two together.
        o.Add<platform::SpriteButton>(tillObject_, message);
        o.Add<platform::BoxCollider2D>(Vec2{0.5f, 0.5f});
        o.SetActive(shown);
        return o.ref();
    }

    ObjectRef Key(const std::string& name, const std::string& message, Vec2 at) {
        ObjectRef key = Button(name, message, at);
        key->Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse, false);
        return key;
    }

    CashierCounter::LabelRef Label(const std::string& name, const std::string& text,
                                   GameObject* parent = nullptr, bool shown = true) {
        GameObject& o = parent ? parent->AddChild(name) : s_.Create(name);
        o.Add<platform::TextLabel>(text, 0.4f, 30);
        o.SetActive(shown);
        // The till's label fields take the TextLabel component rather than its object, hence
        // GetRef here instead of ref().
        return o.GetRef<platform::TextLabel>();
    }

    ObjectRef Template(const std::string& name, const std::string& picture, int sortingOrder) {
        // Templates are not among the objects the fixture's searches find: the note tests expect a
        // count of zero while all six note templates exist. What the searches do find are the
        // copies, which carry the template's name.
        GameObject& o = s_.CreateTemplate(name);
        o.Add<platform::Sprite>(picture, Vec2{0.8f, 0.8f}, sortingOrder);
        return o.ref();
    }

    void Keypad() {
        // The index in this array is the digit itself, so field, object name and message agree. A
        // changed order would wire a key to the wrong field.
        ObjectRef* digits[] = {&till_.key0, &till_.key1, &till_.key2, &till_.key3, &till_.key4,
                               &till_.key5, &till_.key6, &till_.key7, &till_.key8, &till_.key9};
        // Three keys to a row, rows going up from 0. Key 7 has column 7 % 3 = 1 and row 7 / 3 = 2,
        // which puts it at x 5.6, y -3.0; key 9 stands alone in the fourth row.
        for (int d = 0; d <= 9; ++d)
            *digits[d] = Key("key" + std::to_string(d), "KeyPress" + std::to_string(d),
                             {5.f + (d % 3) * 0.6f, -4.2f + (d / 3) * 0.6f});
        // These four stand in a column of their own at x 7.0, clear of the last digit column at
        // 6.2, so a tap by position meets one key.
        till_.keyplus = Key("keyplus", "KeyPressPlus", {7.0f, -4.2f});
        till_.keydot = Key("keydot", "KeyPressDot", {7.0f, -3.6f});
        till_.keyClear = Key("keyClear", "KeyPressClear", {7.0f, -3.0f});
        till_.keyTotal = Key("keyTotal", "KeyPressTotal", {7.0f, -2.4f});
        // The plus key waits for a digit; the till's set-up leaves it as the scene has it.
        till_.keyplus->Get<platform::SpriteButton>()->SetEnabled(false);

        till_.CalculatorBillText = Label("CalculatorBillText", "");
        till_.CalculatorBalanceText = Label("CalculatorBalanceText", "", nullptr, false);
        till_.BalanceWord = Plain("BalanceWord", false);
        till_.SmallMachinetxt = Label("SmallMachinetxt", "0");
    }

    void Hints() {
        till_.HandTotal = Plain("HandTotal", false);
        till_.EnterAmountandPlus = Plain("EnterAmountandPlus", true);
        till_.TapOnCustomer = Plain("TapOnCustomer", true);
        till_.HandProductToBagIndication = Plain("HandProductToBagIndication", false);
        till_.HandMoneyToBankIndication = Plain("HandMoneyToBankIndication", false);
        // The scene owns the object, so this reference stays good after the temporary ObjectRef is
        // gone. It is needed as the parent of the amount label, which is thereby hidden and shown
        // along with it.
        GameObject& cash = *Plain("CustomerGivingCash", false);
        till_.CustomerGivingCash = cash.ref();
        till_.CustomerGave = Label("CustomerGave", "$0", &cash);
    }

    void DialogsAndButtons() {
        GameObject& target = *Plain("TargetWindowDialog", false);
        till_.TargetWindowDialog = target.ref();
        // The "?" is a start value: a label that still reads "?" later has not been written by the
        // till.
        till_.LevelNoText = Label("LevelNoText", "?", &target);
        till_.CustomersTargetText = Label("CustomersTargetText", "?", &target);
        till_.BagsCounterTargetWindowText = Label("BagsCounterTargetWindowText", "", &target);
        till_.RebotCounterTargetWindowText = Label("RebotCounterTargetWindowText", "", &target);
        till_.LolipopCounterTargetWindowText = Label("LolipopCounterTargetWindowText", "", &target);
        till_.PlayBtn = Button("PlayBtn", "PlayTarrgetWindow", {0, -2}, true, &target);

        GameObject& pause = *Plain("PauseMenuDialog", false);
        till_.PauseMenuDialog = pause.ref();
        // These three buttons go into no till field. They act only through their message and are
        // reached by name.
        Button("ResumeBtn", "PlayGameButton", {3.5f, 0}, true, &pause);
        Button("ReplayBtn", "ReplayGameButton", {3.5f, -1}, true, &pause);
        Button("MenuBtn", "BackToMenu", {3.5f, -2}, true, &pause);

        till_.PauseButton = Button("PauseButton", "PauseGameBtn", {-8, 4.5f}, false);
        // Some objects start shown, this one, the failed dialog and the two NoMoney hints among
        // them, so finding them hidden later proves that code which ran after the build did it.
        till_.NextSceneButton = Button("NextSceneButton", "NextLevelLoad", {2, 3}, true);
        till_.LevelFailedDailog = Plain("LevelFailedDailog", true);
        // Both sound buttons lie at the same place and just one starts active, so a tap there has
        // a single target.
        till_.SoundOn = Button("SoundOn", "SoundOnPress", {-7, 4.5f}, true);
        till_.SoundOff = Button("SoundOff", "SoundOffPress", {-7, 4.5f}, false);
        till_.NoMoneyBag = Plain("NoMoneyBag", true);
        till_.NoMoneyLoli = Plain("NoMoneyLoli", true);
        till_.NoBagText = Plain("NoBagText", false);
        till_.TotalCoinsText = Label("TotalCoinsText", "");
        till_.EarnedCoinsText = Label("EarnedCoinsText", "");
    }

    void Shop() {
        till_.BagBtn = Button("BagBtn", "BuyBag", {-6, 3.5f});
        till_.RebotBtn = Button("RebotBtn", "BuyRebot", {-5, 3.5f});
        // LolipopBtn and LolipopButton are separate fields with separate messages: the first sends
        // BuyLolipop, the second LoliPopClicked.
        till_.LolipopBtn = Button("LolipopBtn", "BuyLolipop", {-4, 3.5f});
        till_.LolipopButton = Button("LolipopButton", "LoliPopClicked", {-3, 3.5f});
        till_.RobotHelper = Plain("RobotHelper", false);
        till_.DelightedCustomer = Plain("DelightedCustomer", false);
        till_.BagsCountertxt = Label("BagsCountertxt", "");
        till_.RebotCountertxt = Label("RebotCountertxt", "");
        till_.LolipopCountertxt = Label("LolipopCountertxt", "");
        till_.TotalCashText = Label("TotalCashText", "");
        // Made with Create instead of Plain, because the till's field wants the ParticleEffect
        // component.
        GameObject& sparkle = s_.Create("BagBuyParti");
        sparkle.Add<platform::ParticleEffect>();
        till_.BagBuyParti = sparkle.GetRef<platform::ParticleEffect>();
        GameObject& smallBag = *Template("SmallBag", "counter/small_bag", 35);
        smallBag.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob, false);
        till_.SmallBagBuy = smallBag.ref();
    }

    void Counter() {
        GameObject& bag = s_.Create("ShoppingBag");
        bag.SetLocalPosition({6, 1});
        bag.Add<platform::Sprite>("counter/bag", Vec2{1.5f, 1.5f}, 10);
        // The bag's collider starts off. The keypad tests expect it on once the bag has reached
        // the counter.
        bag.Add<platform::BoxCollider2D>(Vec2{1.5f, 1.5f}, true).SetEnabled(false);
        till_.ShoppingBag = bag.ref();
        // As a child of the bag the paper bag moves with it; it starts hidden.
        GameObject& paper = bag.AddChild("PaperBag");
        paper.SetActive(false);
        till_.PaperBag = paper.ref();
        till_.MoneyBox = Plain("MoneyBox", false);

        GameObject& belt = s_.Create("ProductSlider");
        belt.SetLocalPosition({-3, -1.9f});
        belt.Add<platform::Sprite>("counter/belt_1", Vec2{9, 0.6f}, 5);
        belt.Add<platform::SpriteAnimator>(
            std::vector<std::string>{"counter/belt_1", "counter/belt_2"}, 8.f);
        till_.ProductSlider = belt.ref();

        GameObject& panel = s_.Create("TimmerMover");
        panel.Add<platform::UiPanel>().SetAnchoredX(-615);
        till_.TimmerMover = panel.ref();
    }

    void Templates(const TillSceneSettings& settings) {
        for (int i = 0; i < settings.customerTemplates; ++i) {
            GameObject& c = *Template("Customer" + std::to_string(i), "customers/customer", 8);
            c.Add<platform::SpriteAnimator>(
                 std::vector<std::string>{"customers/walk_1", "customers/walk_2"}, 6.f)
                .SetEnabled(false);
            // The button starts off while the box below is on, so a customer can be hit but sends
            // no ClickCustomer until the button is enabled.
            c.Add<platform::SpriteButton>(tillObject_, "ClickCustomer").SetEnabled(false);
            c.Add<platform::BoxCollider2D>(Vec2{1.5f, 3});
            till_.Customers.push_back(c.ref());
        }
        for (int i = 0; i < settings.goodsTemplates; ++i) {
            GameObject& g = *Template("Goods" + std::to_string(i), "goods/apple", 12);
            // Dragging and collider both start off; the keypad tests watch them come on together
            // after the price has been added.
            g.Add<ProductsDrag>().SetEnabled(false);
            g.Add<platform::BoxCollider2D>(Vec2{0.8f, 0.8f}).SetEnabled(false);
            till_.Products.push_back(g.ref());
        }
        // The tag string serves twice, in the name and as the engine tag: "7" gives the template
        // "Tag7" with tag "7". A list of one entry leaves the till a single price, which lets a
        // test know the key to press.
        for (const std::string& tag : settings.priceTags) {
            GameObject& t = *Template("Tag" + tag, "counter/price_tag", 14);
            t.tag = tag;
            till_.PricesTag.push_back(t.ref());
        }
        // Position in this list is the note's number, so Note3 is the 10, Note4 the 20 and Note5
        // the 50. The tests rely on these pairs.
        const char* noteTags[] = {"1", "2", "5", "10", "20", "50"};
        for (int i = 0; i < 6; ++i) {
            GameObject& n = *Template("Note" + std::to_string(i), "money/note", 22);
            n.tag = noteTags[i];
            n.Add<platform::BoxCollider2D>(Vec2{0.8f, 0.4f}, true);
            till_.Notes.push_back(n.ref());
        }
    }

    // The shop of the shopping scene, switched off so that it draws no list of its own: the
    // list is the one given, hidden as bought items are, small and on a panel.
    void ShoppingList(const std::vector<std::string>& pictures) {
        GameObject& shopObject = s_.Create("Shop");
        CashPlayShopping& shop = shopObject.Add<CashPlayShopping>();
        shop.SetEnabled(false);
        GameObject& panel = s_.Create("ListPanel");
        panel.SetLocalPosition({-5, 3});
        // Items stand 0.8 apart in the order given, the third at x 1.6, and enter CloneItemToBuy
        // in that same order.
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
        till_.CashPlayObject = shopObject.GetRef<CashPlayShopping>();
    }

private:
    Scene& s_;
    CashierCounter& till_;
    ObjectRef tillObject_;
};

}  // namespace

void BuildTillScene(Scene& scene, const TillSceneSettings& settings) {
    GameObject& camera = scene.Create("Main Camera");
    camera.SetLocalPosition({0, 0, -10});
    camera.Add<platform::Camera>();

    GameObject& tillObject = scene.Create("Till");
    // The component is added first and filled afterwards, so its fields hold their final values
    // only once this whole function has returned.
    CashierCounter& till = tillObject.Add<CashierCounter>();
    till.MinOrder = settings.minOrder;
    till.MaxOrder = settings.maxOrder;

    TillSceneBuilder build(scene, till, tillObject.ref());
    build.Keypad();
    build.Hints();
    build.DialogsAndButtons();
    build.Shop();
    build.Counter();
    build.Templates(settings);
    // An empty list still builds a shop, one without items; only an unset one leaves
    // CashPlayObject untouched.
    if (settings.shoppingList) build.ShoppingList(*settings.shoppingList);
}

TillFixture::TillFixture() {
    platform::SetLogToStderr(false);
    platform::SetPersistentDataPath(folder.path());
    // filePath belongs to the helper class and outlives a test. Clearing it after the new data
    // folder is set keeps a path from an earlier test out of this one.
    GameDataHelper::filePath.clear();
    // A bare scene under this name gives the engine something to load when the menu is asked for.
    engine.RegisterScene("SelectMenuType", [](Scene& s) { s.Create("Main Camera"); });
}

void TillFixture::LoadTill(const std::string& sceneName, TillSceneSettings settings) {
    // The settings are captured by value because the registered builder outlives this call.
    engine.RegisterScene(sceneName, [settings](Scene& s) { BuildTillScene(s, settings); });
    engine.LoadSceneNow(sceneName);
    Frames(1);
}

void TillFixture::SaveProgress(const GameSaveData& record) {
    // The record also stays in memory as the current instance, as a copy, so later changes to the
    // caller's record do not reach it.
    GameSaveData::Instance = std::make_shared<GameSaveData>(record);
    GameDataHelper::SaveProgess();
}

std::optional<GameSaveData> TillFixture::SavedProgress() {
    if (!std::filesystem::exists(GameDataHelper::GetFilePath())) return std::nullopt;
    // LoadProgress hands over what it reads through the shared Instance. The pointer in memory is
    // therefore set aside, the loaded record copied, and the pointer put back.
    const std::shared_ptr<GameSaveData> inMemory = GameSaveData::Instance;
    GameDataHelper::LoadProgress();
    GameSaveData saved = *GameSaveData::Instance;
    GameSaveData::Instance = inMemory;
    return saved;
}

void TillFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
}

void TillFixture::Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame. The float kFrame lies slightly above 1/60, so 6.7 s
    // comes to just under 402 frames and a plain cast would run 401.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

void TillFixture::Tap(const std::string& name) {
    // The position is read once, so the finger lifts where it came down even if the object has
    // moved. Each tap costs two frames of game time, which counts in tests with tight timing.
    const platform::Vec3 at = Obj(name).position();
    engine.pointer().Press({at.x, at.y});
    Frames(1);
    engine.pointer().Release({at.x, at.y});
    Frames(1);
}

void TillFixture::PlayUntilFirstKeyIsOffered() {
    till().ReceiveMessage("PlayTarrgetWindow");
    // The customer comes at 1 s, the goods at 3.5 s, the tag at 3.6 s; the key is offered at
    // 6.6 s and the tag has stopped at 6.7 s.
    Run(6.7);
}

CashierCounter& TillFixture::till() {
    // Looked up anew on each call, so it also holds after the scene has been loaded again.
    return *Obj("Till").Get<CashierCounter>();
}

GameObject* TillFixture::FindObj(const std::string& name) {
    GameObject* found = nullptr;
    engine.ForEachObject([&](GameObject& o) {
        // The walk over the objects goes on to the end, so the test on found is what keeps the
        // first match.
        if (!found && o.name == name && !o.destroyed()) found = &o;
    });
    return found;
}

GameObject& TillFixture::Obj(const std::string& name) {
    GameObject* found = FindObj(name);
    // Thrown rather than asserted, because a fatal assertion needs a function returning void; the
    // test framework reports the exception as a failure.
    if (!found) throw std::runtime_error("no object named " + name);
    return *found;
}

std::vector<GameObject*> TillFixture::ObjectsNamed(const std::string& name) {
    std::vector<GameObject*> found;
    engine.ForEachObject([&](GameObject& o) {
        // Matches come in the engine's walking order, and the pointers are good only while the
        // objects live.
        if (o.name == name && !o.destroyed()) found.push_back(&o);
    });
    return found;
}

int TillFixture::CountNamed(const std::string& name) {
    return static_cast<int>(ObjectsNamed(name).size());
}

std::string TillFixture::Text(const std::string& labelName) {
    return Obj(labelName).Get<platform::TextLabel>()->text();
}

bool TillFixture::Shown(const std::string& name) {
    // This is the object's own switch, whatever its parents are: PlayBtn counts as shown inside a
    // hidden TargetWindowDialog.
    return Obj(name).activeSelf();
}

bool TillFixture::ButtonOn(const std::string& name) {
    // Tells whether the button component is enabled, which is independent of whether its object is
    // shown.
    return Obj(name).Get<platform::SpriteButton>()->enabled();
}

bool TillFixture::AnimationOn(const std::string& name) {
    return Obj(name).Get<platform::AnimationPlayer>()->enabled();
}

std::vector<int> TillFixture::PulsingDigits() {
    std::vector<int> digits;
    // Digits are tried from 0 to 9, so the result is in ascending order and can be compared with a
    // plain list.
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
