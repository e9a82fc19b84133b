#include "menus/stars_work.hpp"

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/object_switches.hpp"

void StarsWork::Start() {
    GameManager& game = GameManager::Instance();
    if (!game.gameDataInit2) {
        game.gameDataInit2 = true;
        GameDataHelper::LoadProgress();
    }
    for (std::size_t i = 0; i < onestarlev1.size(); ++i) {
        if (i >= 1)
            ShowEmptyBadge(i);
        else
            ShowFirstBadge(game.StarsOfLevel);
    }
}

void StarsWork::ShowEmptyBadge(std::size_t slot) {
    switches::SetShown(nostars[slot], true);
    switches::SetShown(onestarlev1[slot], false);
    switches::SetShown(twostarlev1[slot], false);
    switches::SetShown(threestarlev1[slot], false);
}

// Any other star count leaves the first slot as the scene placed it.
void StarsWork::ShowFirstBadge(int stars) {
    if (stars < 1 || stars > 3) return;
    switches::SetShown(nostars[0], false);
    switches::SetShown(onestarlev1[0], stars == 1);
    switches::SetShown(twostarlev1[0], stars == 2);
    switches::SetShown(threestarlev1[0], stars == 3);
}

void StarsWork::StarWokrs() {}

void StarsWork::Messages(platform::MessageTable& t) {
    t.On("StarWokrs", [this] { StarWokrs(); });
}
