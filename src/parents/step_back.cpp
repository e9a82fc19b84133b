/*
 * Swaps a child's save with the one before it, through the running game for the current profile
 * and through the save file alone for any other.
 */
#include "parents/step_back.hpp"

#include "core/game_data_helper.hpp"
#include "core/game_load_data.hpp"
#include "parents/profiles.hpp"

namespace parents {

bool CanStepBack(int index) {
    const Settings& settings = CurrentSettings();
    if (index < 0 || index >= static_cast<int>(settings.profiles.size())) return false;
    const auto previous = GameLoadData::ReadPrevious(ProfileSaveFile(settings.profiles[index]));
    // Without a readable previous save this is false before the comparison looks inside it.
    return previous && *previous != ProgressOf(index);
}

bool StepBack(int index) {
    if (!CanStepBack(index)) return false;
    if (index == CurrentProfileIndex()) return GameDataHelper::RestorePreviousProgress();
    const Profile& profile = CurrentSettings().profiles[index];
    return GameLoadData().RestorePrevious(ProfileSaveFile(profile), /*intoMemory=*/false);
}

}  // namespace parents
