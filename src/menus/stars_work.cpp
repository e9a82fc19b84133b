#include "menus/stars_work.hpp"

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"

// Every slot shows the saved stars of its level: slots 0 to 9 are category 1's levels, 10 to 19
// category 2's, 20 to 29 category 3's.
void StarsWork::Start() {
    GameManager& game = GameManager::Instance();
    if (!game.gameDataInit2) {
        game.gameDataInit2 = true;
        GameDataHelper::LoadProgress();
    }
    const GameSaveData& save = *GameSaveData::Instance;
    const std::vector<std::int32_t>* saved[] = {&save.saveStarsValue1, &save.saveStarsValue2,
                                                &save.saveStarsValue3};
    for (std::size_t slot = 0; slot < onestarlev1.size(); ++slot) {
        const std::size_t category = slot / kLevelsPerCategory;
        const std::size_t level = slot % kLevelsPerCategory;
        int stars = 0;
        if (category < 3 && level < saved[category]->size()) stars = (*saved[category])[level];
        ShowBadge(slot, stars);
    }
}

// A count outside one to three shows the empty badge.
void StarsWork::ShowBadge(std::size_t slot, int stars) {
    switches::SetShown(nostars[slot], stars < 1 || stars > 3);
    switches::SetShown(onestarlev1[slot], stars == 1);
    switches::SetShown(twostarlev1[slot], stars == 2);
    switches::SetShown(threestarlev1[slot], stars == 3);
}

void StarsWork::StarWokrs() {}

void StarsWork::Messages(platform::MessageTable& t) {
    t.On("StarWokrs", [this] { StarWokrs(); });
}
