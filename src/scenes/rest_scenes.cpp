/*
 * Builds three screens that stand outside the play itself: choosing a child, the break, and the
 * notice that another window is open. Each builder makes a camera, a background and one object
 * with the screen's script, and its buttons send their messages to that object. The picker's
 * script is also handed lists of the buttons, pictures and names it works on, while the other two
 * scripts are added without any refs. RegisterRestScenes ties the builders to the names under
 * which the scenes are loaded.
 */
#include "scenes/rest_scenes.hpp"

#include <string>

#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "menus/already_open.hpp"
#include "parents/break_screen.hpp"
#include "parents/profile_picker.hpp"
#include "platform/animation_player.hpp"
#include "platform/camera.hpp"
#include "scenes/grown_up_gate_dialog.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

namespace {

const platform::Color kBrown{120, 52, 20, 255};
const platform::Color kNightText{255, 243, 214, 255};
const platform::Color kNight{40, 52, 96, 255};

// The orthographic size is half the view's height, so 5 shows the 10 units that pieces::kViewSize
// and the places below count on.
void BuildCamera(Scene& s) {
    s.Create("Main Camera").Add<platform::Camera>().orthographicSize = 5;
}

// Big round pictures in a row, each a child's sign, their names under them for the grown-ups.
void BuildProfilePicker(Scene& s) {
    BuildCamera(s);
    pieces::Picture(s, nullptr, "background", "menu/background", {0, 0}, pieces::kViewSize, 0);
    GameObject& pickerObject = s.Create("ProfilePicker");
    auto& picker = pickerObject.Add<ProfilePicker>();
    GameObject& title =
        pieces::Picture(s, nullptr, "PickerTitle", "menu/logo_plate", {0, 3.55f}, {7.2f, 1.8f}, 5);
    pieces::Text(s, &title, "question", language::Text("who_is_playing"), {0, 3.6f}, 0.5f, 6,
                 kBrown);

    constexpr float kSize = 3.2f;  // 37 mm across on a 10-inch tablet
    for (int i = 0; i < parents::kMaxProfiles; ++i) {
        // The centres run from x = -6 in steps of 4: -6, -2, 2, 6. An index of 4 would land at x =
        // 10, past the view's right edge at about 8.9, so more profiles than four need a new
        // layout.
        const Vec2 at{-6.0f + i * 4.0f, -0.3f};
        GameObject& button = pieces::Place(s, nullptr, "Child" + std::to_string(i), at);
        // The index is part of the message, "Choose0" for the first, and so tells the script which
        // child was tapped. The look must name an icon or a symbol: without one no child object is
        // made, and the children().front() calls below would have nothing to take.
        MakeCanvasRoundButton(button, pickerObject, "Choose" + std::to_string(i),
                              {.disc = "counter/button_round_blue",
                               .icon = "profiles/fox",
                               .size = kSize,
                               .sortingOrder = 10});
        // Enlarges the icon alone. It is drawn at 0.6 of the disc, 3.2 * 0.6 = 1.92, and the scale
        // brings it to about 2.6, so the child's sign nearly fills the disc.
        button.children().front()->SetLocalScale({1.35f, 1.35f, 1});
        // Each button bobs a little faster than the one before, 0.4, 0.5 and so on, so the row
        // does not move in step.
        button.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed =
            0.4f + 0.1f * i;
        // Added after the icon, so the icon remains the button's first child, which the picture's
        // ref below relies on.
        GameObject& name = pieces::FitIn(
            pieces::Text(s, &button, "name", "", {at.x, at.y - 2.2f}, 0.5f, 11, kBrown),
            3.8f);  // under its picture, clear of the next one
        // The three lists grow together: one index means the same child in all of them.
        picker.buttons.push_back(button.ref());
        picker.pictures.push_back(button.children().front()->GetRef<platform::Sprite>());
        picker.names.push_back(name.GetRef<platform::TextLabel>());
    }
    // 5 mm in from the picture's edges, as every corner button.
    GameObject& back = pieces::Place(s, nullptr, "BackToMenu", {-7.7f, 3.8f});
    MakeCanvasRoundButton(back, pickerObject, "BackToMenu",
                          {.disc = "counter/button_round_blue",
                           .icon = "counter/icon_home",
                           .size = 1.4f,
                           .sortingOrder = 20});
    picker.back = back.ref();
}

// A night sky with a sleepy moon; nothing here plays. Only a grown-up's button, behind the gate.
void BuildBreakScreen(Scene& s) {
    BuildCamera(s);
    // Larger than the view of 17.78 by 10, so no edge of the dimmed picture shows.
    pieces::Picture(s, nullptr, "background", "extra/dim", {0, 0}, {19, 11}, 0)
        .Get<platform::Sprite>()
        ->tint = kNight;
    GameObject& screen = s.Create("BreakScreen");
    screen.Add<BreakScreen>();
    GameObject& moon =
        pieces::Picture(s, nullptr, "BreakMoon", "menu/break_moon", {0, 0.9f}, {5.0f, 5.0f}, 5);
    moon.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed = 0.25f;
    pieces::Text(s, nullptr, "BreakText", language::Text("break_time"), {0, -2.9f}, 0.75f, 6,
                 kNightText);

    GameObject& gate = BuildGrownUpGate(s);
    GameObject& grownUps = pieces::Place(s, nullptr, "ParentsBtn", {-7.75f, -3.85f});
    MakeCanvasRoundButton(grownUps, screen, "LetPlayOn",
                          {.disc = "counter/button_round_blue",
                           .icon = "menu/icon_parents",
                           .size = 1.3f,
                           .sortingOrder = 20});
    // Given the same target and message as the button itself, so what the gate lets through is the
    // same "LetPlayOn" to the screen's script.
    PutBehindGate(grownUps, gate, screen, "LetPlayOn");
}

// Another window holds the data folder: two windows for the child to see, a line for the
// grown-ups, and a play button that plays without saving. The screen goes on by itself once
// the other window has closed.
void BuildAlreadyOpen(Scene& s) {
    BuildCamera(s);
    pieces::Picture(s, nullptr, "background", "menu/selection_background", {0, 0},
                    pieces::kViewSize, 0);
    GameObject& screen = s.Create("AlreadyOpen");
    screen.Add<AlreadyOpen>();
    GameObject& windows =
        pieces::Picture(s, nullptr, "TwoWindows", "menu/two_windows", {0, 0.9f}, {6.0f, 4.5f}, 5);
    windows.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed = 0.3f;
    GameObject& plate = pieces::Picture(s, nullptr, "AlreadyOpenPlate", "menu/logo_plate",
                                        {0, -2.55f}, {12.5f, 1.3f}, 5);
    // The limit of 10.8 leaves a margin on the plate's 12.5.
    pieces::FitIn(pieces::Text(s, &plate, "AlreadyOpenText", language::Text("already_open"),
                               {0, -2.5f}, 0.42f, 6, kBrown),
                  10.8f);
    GameObject& play = pieces::Place(s, nullptr, "PlayAnyway", {0, -4.0f});
    // These values are matched by position to RoundButtonLook's disc, icon, symbol, size and
    // sortingOrder, so reordering that struct would change this button.
    MakeCanvasRoundButton(play, screen, "PlayAnyway",
                          {"counter/button_round", "counter/icon_play", "", 1.4f, 10});
}

}  // namespace

void RegisterRestScenes(platform::Engine& engine) {
    // This name has to equal kAlreadyOpenScene, which StartFreshGame loads when the data folder is
    // taken.
    engine.RegisterScene("AlreadyOpen", BuildAlreadyOpen);
    engine.RegisterScene("ProfilePicker", BuildProfilePicker);
    engine.RegisterScene("TimeForABreak", BuildBreakScreen);
}
