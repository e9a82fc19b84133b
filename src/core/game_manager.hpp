#pragma once

#include <cstdint>
#include <memory>

#include "platform/ref.hpp"

// The game state that outlives scene loads: the player's choices, the shopping-mode flag and the
// last pressed sprite button. A plain record; the scripts read and write its fields directly.
// Nothing here is saved to disk (the saved progress is GameSaveData).
class GameManager {
public:
    // The one record of this process, created on first use.
    static GameManager& Instance();

    platform::ObjectRef gm;
    platform::ObjectRef ButtonTag;
    std::int32_t CustomerINLevel1 = 0;
    std::int32_t CustomerINLevel2 = 0;
    std::int32_t CustomerINLevel3 = 0;
    std::int32_t CustomerINLevel4 = 0;
    std::int32_t CustomerINLevel5 = 0;
    std::int32_t CustomerINLevel6 = 0;
    std::int32_t CustomerINLevel7 = 0;
    std::int32_t CustomerINLevel8 = 0;
    std::int32_t CustomerINLevel9 = 0;
    std::int32_t CustomerINLevel10 = 0;
    bool gameDataInit = false;
    bool gameDataInit1 = false;
    bool gameDataInit2 = false;
    std::int32_t currentLevel = 0;
    std::int32_t currentforlevel1 = 0;
    std::int32_t currentforlevel2 = 0;
    std::int32_t currentforlevel3 = 0;
    bool lev1 = false;
    bool lev2 = false;
    bool lev3 = false;
    std::int32_t StarsOfLevel = 0;
    std::int32_t totalCustomer = 0;
    std::int32_t CountCustomers = 0;
    bool GamebyCash = false;

    // The customer count of level 1 to 10 (CustomerINLevel1 to 10); nullptr for any other level.
    std::int32_t* CustomersInLevel(int level);
    // The open category, 1 to 3: currentLevel and exactly its flag among lev1 to lev3.
    void ChooseCategory(std::int32_t category);
    // The level now played goes into currentforlevel1 to 3 of each category whose flag is set.
    void StoreLevelOfFlaggedCategories(std::int32_t level);

private:
    static std::unique_ptr<GameManager> instance;
};
