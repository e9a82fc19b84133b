#include "scenes/menu_scene.hpp"

#include "language/current_language.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_btn.hpp"
#include "menus/on_den.hpp"
#include "parents/game_settings.hpp"
#include "parents/parents_door.hpp"
#include "parents/profiles.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"
#include "scenes/grown_up_gate_dialog.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"
#include "voice/idle_prompt.hpp"
#include "voice/voice_switch.hpp"

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

namespace {

constexpr float kViewWidth = pieces::kViewSize.x;
constexpr float kViewHeight = pieces::kViewSize.y;
// The drawer sits half off the left edge at x = -6 and slides in to x = -4; its plate and
// buttons are drawn this far left of the drawer's own place, so only a sliver peeks out when
// it is closed.
constexpr float kDrawerContentX = -3.6f;

const platform::Color kWhite{255, 255, 255, 255};

void BuildBackdrop(Scene& s) {
    s.Create("Main Camera").Add<platform::Camera>().orthographicSize = 5;
    s.Create("background")
        .Add<platform::Sprite>("menu/background", Vec2{kViewWidth, kViewHeight}, 0);
}

void BuildTitle(Scene& s) {
    GameObject& logo = s.Create("logo");
    logo.SetPosition({0, 3.55f, 0});
    logo.Add<platform::Sprite>("menu/logo_plate", Vec2{7.2f, 1.8f}, 5);
    GameObject& title = logo.AddChild("title");
    title.SetLocalPosition({0, 0.05f, 0});
    title.Add<platform::TextLabel>(language::Text("title"), 0.82f, 6).color = {120, 52, 20, 255};
    pieces::FitIn(title, 5.6f);
}

// Two goods bobbing beside the Play button, as a taste of the shop.
void BuildProducts(Scene& s, MainMenu& mainMenu) {
    GameObject& product1 = s.Create("Product1");
    product1.SetPosition({-3.3f, -2.6f, 0});
    product1.Add<platform::Sprite>("goods/apple", Vec2{1.5f, 1.5f}, 8);
    product1.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed = 0.6f;
    GameObject& product2 = s.Create("Product2");
    product2.SetPosition({3.3f, -2.6f, 0});
    product2.Add<platform::Sprite>("goods/banana", Vec2{1.5f, 1.5f}, 8);
    product2.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed = 0.5f;
    // The banner's place at the top of the screen; the ad service draws it.
    GameObject& adsShow = s.Create("AdsShow");
    adsShow.SetPosition({0, 4.6f, 0});
    mainMenu.Product1 = product1.ref();
    mainMenu.Product2 = product2.ref();
    mainMenu.AdsShow = adsShow.ref();
}

GameObject& BuildPlayButton(Scene& s, GameObject& mainMenu) {
    GameObject& play = s.Create("PlayBtn");
    play.SetPosition({0, -1.0f, 0});
    MakeCanvasRoundButton(play, mainMenu, "Play",
                          {.disc = "counter/button_round",
                           .icon = "counter/icon_play",
                           .size = 3.0f,
                           .sortingOrder = 10});
    play.children().front()->SetLocalPosition({0.15f, 0, 0});  // the triangle looks centred
    play.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse).speed = 0.8f;
    return play;
}

// Only with a store page to open, and only for a grown-up who passed the gate.
GameObject* BuildRateButton(Scene& s, GameObject& mainMenu, GameObject& gate) {
    if (GameSettings::StoreAddress().empty()) return nullptr;
    GameObject& rate = s.Create("RateUsBtn");
    rate.SetPosition({7.6f, -3.7f, 0});
    MakeCanvasRoundButton(rate, mainMenu, "rateus",
                          {.disc = "counter/button_round",
                           .icon = "counter/star_full",
                           .size = 1.3f,
                           .sortingOrder = 20});
    PutBehindGate(rate, gate, mainMenu, "rateus");
    return &rate;
}

// The way to the parents' corner, behind the gate, in the corner a child taps least.
void BuildParentsButton(Scene& s, GameObject& gate) {
    GameObject& door = s.Create("ParentsDoor");
    door.Add<ParentsDoor>();
    GameObject& button = s.Create("ParentsBtn");
    button.SetPosition({-7.6f, -3.7f, 0});
    MakeCanvasRoundButton(button, door, "OpenParentsCorner",
                          {.disc = "counter/button_round_blue",
                           .icon = "menu/icon_parents",
                           .size = 1.3f,
                           .sortingOrder = 20});
    PutBehindGate(button, gate, door, "OpenParentsCorner");

    // With more than one child here, the playing child's picture; a grown-up switches from it.
    if (parents::CurrentSettings().profiles.size() < 2) return;
    GameObject& child = s.Create("SwitchChildBtn");
    child.SetPosition({-5.9f, 3.7f, 0});  // a finger's gap right of the menu button
    MakeCanvasRoundButton(child, door, "SwitchChild",
                          {.disc = "counter/button_round",
                           .icon = parents::ProfileArt(parents::CurrentProfile()),
                           .size = 1.3f,
                           .sortingOrder = 20});
    child.children().front()->SetLocalScale({1.35f, 1.35f, 1});
    PutBehindGate(child, gate, door, "SwitchChild");
}

// The voice's switch under the music's: one place, the button that shows says what a tap does.
void BuildVoiceSwitch(GameObject& panel) {
    GameObject& holder = panel.AddChild("VoiceSwitch");
    auto& voiceSwitch = holder.Add<VoiceSwitch>();
    const std::pair<const char*, const char*> looks[] = {{"VoiceOn", "counter/icon_voice_on"},
                                                         {"VoiceOff", "counter/icon_voice_off"}};
    for (const auto& [name, icon] : looks) {
        GameObject& button = panel.AddChild(name);
        button.SetLocalPosition({kDrawerContentX, -2.65f, 0});
        MakeCanvasRoundButton(
            button, holder, std::string(name) + "Press",
            {.disc = "counter/button_round_blue", .icon = icon, .size = 1.45f, .sortingOrder = 20});
        (std::string(name) == "VoiceOn" ? voiceSwitch.voiceOn : voiceSwitch.voiceOff) =
            button.ref();
    }
}

// The drawer that the menu button slides out: music on above music off, the voice's switch
// below them.
GameObject& BuildMenuPanel(Scene& s, GameObject& menuBtn, GameObject** soundon,
                           GameObject** soundoff) {
    GameObject& panel = s.Create("menuPanel");
    panel.SetPosition({-6, 0.7f, 0});
    GameObject& plate = panel.AddChild("menuPanelPlate");
    plate.SetLocalPosition({kDrawerContentX, -0.85f, 0});
    plate.Add<platform::Sprite>("menu/menu_panel", Vec2{2.0f, 5.2f}, 15);
    BuildVoiceSwitch(panel);

    GameObject& on = panel.AddChild("soundon");
    on.SetLocalPosition({kDrawerContentX, 0.95f, 0});
    MakeCanvasRoundButton(on, menuBtn, "SoundOn",
                          {.disc = "counter/button_round",
                           .icon = "counter/icon_sound_on",
                           .size = 1.45f,
                           .sortingOrder = 20});
    GameObject& off = panel.AddChild("soundoff");
    off.SetLocalPosition({kDrawerContentX, -0.95f, 0});
    MakeCanvasRoundButton(off, menuBtn, "SoundOff",
                          {.disc = "counter/button_round_red",
                           .icon = "counter/icon_sound_off",
                           .size = 1.45f,
                           .sortingOrder = 20});
    *soundon = &on;
    *soundoff = &off;
    return panel;
}

GameObject& BuildMenuButton(Scene& s, GameObject& menuBtn) {
    GameObject& menu = s.Create("menu");
    menu.SetPosition({-7.6f, 3.7f, 0});
    return MakeCanvasRoundButton(
        menu, menuBtn, "MenuButton",
        {.disc = "counter/button_round_blue", .symbol = "☰", .size = 1.4f, .sortingOrder = 20});
}

GameObject& BuildExitButton(Scene& s, GameObject& menuBtn) {
    GameObject& exit = s.Create("exit");
    exit.SetPosition({7.6f, 3.7f, 0});
    return MakeCanvasRoundButton(
        exit, menuBtn, "Exit",
        {.disc = "counter/button_round_red", .symbol = "✕", .size = 1.3f, .sortingOrder = 20});
}

// Asks before leaving: the big green button stays ("Cross"), the small door leaves ("Tick").
// A veil over the menu takes stray taps.
GameObject& BuildExitDialog(Scene& s, GameObject& menuBtn) {
    GameObject& dialog = s.Create("exitdialog");
    GameObject& veil = dialog.AddChild("veil");
    // Stretched well past the view, so the plate's own border lies outside it.
    auto& shade = veil.Add<platform::Sprite>("counter/panel",
                                             Vec2{kViewWidth * 1.4f, kViewHeight * 1.4f}, 40);
    shade.tint = {20, 20, 40, 150};
    veil.Add<platform::BoxCollider2D>(Vec2{kViewWidth, kViewHeight});

    GameObject& plate = dialog.AddChild("exitdialogPlate");
    plate.Add<platform::Sprite>("menu/exit_dialog", Vec2{8.0f, 6.0f}, 41);
    GameObject& question = plate.AddChild("question");
    question.SetLocalPosition({0, 2.35f, 0});
    question.Add<platform::TextLabel>(language::Text("leave_the_shop"), 0.45f, 42).color = kWhite;
    pieces::FitIn(question, 7.0f);

    // Staying is the big, green, pulsing answer with the play sign a child knows; leaving is a
    // small red door at the side.
    GameObject& cross = plate.AddChild("Cross");
    cross.SetLocalPosition({-1.1f, -0.55f, 0});
    MakeCanvasRoundButton(cross, menuBtn, "Cross",
                          {.disc = "counter/button_round",
                           .icon = "counter/icon_play",
                           .size = 2.7f,
                           .sortingOrder = 43});
    cross.children().front()->SetLocalPosition({0.12f, 0, 0});  // the triangle looks centred
    cross.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse).speed = 0.8f;
    GameObject& tick = plate.AddChild("Tick");
    tick.SetLocalPosition({2.35f, -1.1f, 0});
    MakeCanvasRoundButton(tick, menuBtn, "Tick",
                          {.disc = "counter/button_round_red",
                           .icon = "menu/icon_door",
                           .size = 1.4f,
                           .sortingOrder = 43});
    dialog.SetActive(false);
    return dialog;
}

void BuildMenu(Scene& s) {
    BuildBackdrop(s);
    GameObject& mainMenuObject = s.Create("MainMenu");
    auto& mainMenu = mainMenuObject.Add<MainMenu>();
    GameObject& menuBtnObject = s.Create("MenuBtn");
    auto& menuBtn = menuBtnObject.Add<MenuBtn>();
    GameObject& onDen = s.Create("OnDen");
    onDen.Add<OnDen>().SoundName = "shop_tune";

    BuildTitle(s);
    BuildProducts(s, mainMenu);
    GameObject& play = BuildPlayButton(s, mainMenuObject);
    GameObject& gate = BuildGrownUpGate(s);
    GameObject* rate = BuildRateButton(s, mainMenuObject, gate);
    BuildParentsButton(s, gate);
    GameObject* soundon = nullptr;
    GameObject* soundoff = nullptr;
    GameObject& panel = BuildMenuPanel(s, menuBtnObject, &soundon, &soundoff);
    GameObject& menu = BuildMenuButton(s, menuBtnObject);
    GameObject& exit = BuildExitButton(s, menuBtnObject);
    GameObject& dialog = BuildExitDialog(s, menuBtnObject);

    menuBtn.soundon = soundon->ref();
    menuBtn.soundoff = soundoff->ref();
    menuBtn.menu = menu.ref();
    menuBtn.exit = exit.ref();
    menuBtn.exitdialog = dialog.ref();
    menuBtn.menuPanel = panel.ref();
    menuBtn.PlayBtn = play.ref();
    if (rate) menuBtn.RateUsBtn = rate->ref();
    menuBtn.count = 0;

    // After a quiet spell the voice asks the child to press Play.
    mainMenuObject.Add<IdlePrompt>().steps.emplace_back(play.ref(), "play");
}

}  // namespace

void RegisterMenuScene(platform::Engine& engine) {
    engine.RegisterScene("Menu", BuildMenu);
}
