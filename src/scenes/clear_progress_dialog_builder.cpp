/*
 * Builds a hidden yes-or-no dialog about a child in one shared look. The clear-progress version
 * only supplies its object names and question key; the general builder does the rest. It puts a
 * ClearProgressDialog script on the root and hands it the target, the message, the question key,
 * and references to the label and picture built here. Both buttons report to that script, not to
 * the target directly.
 */
#include "scenes/clear_progress_dialog_builder.hpp"

#include "parents/clear_progress_dialog.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"

using platform::GameObject;

namespace {
// Over every dialog of a scene but the grown-up gate.
constexpr int kOrder = 70;
const platform::Color kWhite{255, 255, 255, 255};
}  // namespace

GameObject& BuildClearProgressDialog(platform::Scene& s, GameObject& target, std::string message) {
    return BuildChildQuestionDialog(s, target, std::move(message),
                                    {.dialog = "ClearProgressDialog",
                                     .question = "ClearQuestion",
                                     .confirm = "ConfirmClear",
                                     .cancel = "CancelClear",
                                     .questionKey = "clear_question"});
}

GameObject& BuildChildQuestionDialog(platform::Scene& s, GameObject& target, std::string message,
                                     const ChildQuestionNames& names) {
    GameObject& dialog = s.Create(names.dialog);
    auto& script = dialog.Add<ClearProgressDialog>();
    script.target = target.ref();
    script.message = std::move(message);
    script.questionKey = names.questionKey;
    // Layers stack upwards from kOrder: blocker 70, plate 71, question and picture 72, buttons 73.
    pieces::TapBlocker(s, dialog, kOrder);

    GameObject& plate = pieces::Picture(s, &dialog, "ClearPlate", "menu/exit_dialog", {0, 0},
                                        {9.0f, 6.75f}, kOrder + 1);
    // The label starts empty. Its 8-unit limit on the 9-unit plate leaves half a unit free at each
    // side.
    GameObject& question = pieces::FitIn(
        pieces::Text(s, &plate, names.question, "", {0, 2.45f}, 0.4f, kOrder + 2, kWhite), 8.0f);
    script.question = question.GetRef<platform::TextLabel>();
    GameObject& picture = pieces::Picture(s, &plate, "ClearChildPicture", "profiles/fox",
                                          {0, 0.45f}, {2.0f, 2.0f}, kOrder + 2);
    script.picture = picture.GetRef<platform::Sprite>();

    GameObject& yes = pieces::Place(s, &plate, names.confirm, {-1.8f, -1.8f});
    // The names given by the caller rename only the objects; the messages stay ConfirmClear and
    // CancelClear for every question.
    MakeCanvasRoundButton(yes, dialog, "ConfirmClear",
                          {.disc = "counter/button_round_red",
                           .symbol = "✓",
                           .size = 1.8f,
                           .sortingOrder = kOrder + 3});
    GameObject& no = pieces::Place(s, &plate, names.cancel, {1.8f, -1.8f});
    MakeCanvasRoundButton(
        no, dialog, "CancelClear",
        {.disc = "counter/button_round", .symbol = "✕", .size = 1.8f, .sortingOrder = kOrder + 3});
    dialog.SetActive(false);
    return dialog;
}
