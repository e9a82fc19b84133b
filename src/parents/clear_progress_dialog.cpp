/*
 * Fills in and shows the question about one child, then waits for a message: confirming closes the
 * dialog and passes the configured message on, cancelling just closes it.
 */
#include "parents/clear_progress_dialog.hpp"

#include "language/current_language.hpp"
#include "parents/profiles.hpp"
#include "platform/text_fit.hpp"

void ClearProgressDialog::Ask(int profileIndex) {
    const parents::Settings& settings = parents::CurrentSettings();
    // An index without a profile changes nothing, so a hidden dialog stays hidden.
    if (profileIndex < 0 || profileIndex >= static_cast<int>(settings.profiles.size())) return;
    profileIndex_ = profileIndex;
    const parents::Profile& profile = settings.profiles[profileIndex];
    if (question)
        question->SetText(platform::NameInWordsToFit(
            [this](const std::string& name) {
                return language::Text(questionKey, {{"name", name}});
            },
            parents::ProfileName(profile), question->boxWidth, question->fullHeight()));
    if (picture) picture->picture = parents::ProfileArt(profile);
    gameObject().SetActive(true);
}

void ClearProgressDialog::Messages(platform::MessageTable& t) {
    // The selection's reset button asks about the child playing now.
    t.On("AskToClear", [this] { Ask(parents::CurrentProfileIndex()); });
    t.On("ConfirmClear", [this] {
        // Closed before sending, so the target's scripts already find the dialog inactive;
        // profileIndex() still tells them which child was meant.
        gameObject().SetActive(false);
        platform::SendMessage(target.get(), message);
    });
    t.On("CancelClear", [this] { gameObject().SetActive(false); });
}
