#include "menus/stars_work.hpp"

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "menus/set_shown.hpp"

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
    SetShown(nostars[slot], true);
    SetShown(onestarlev1[slot], false);
    SetShown(twostarlev1[slot], false);
    SetShown(threestarlev1[slot], false);
}

// Any other star count leaves the first slot as the scene placed it.
void StarsWork::ShowFirstBadge(int stars) {
    if (stars < 1 || stars > 3) return;
    SetShown(nostars[0], false);
    SetShown(onestarlev1[0], stars == 1);
    SetShown(twostarlev1[0], stars == 2);
    SetShown(threestarlev1[0], stars == 3);
}

void StarsWork::StarWokrs() {}

void StarsWork::Messages(platform::MessageTable& t) {
    t.On("StarWokrs", [this] { StarWokrs(); });
}
