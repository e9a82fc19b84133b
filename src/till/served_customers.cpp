#include "till/served_customers.hpp"

#include <algorithm>

#include "core/game_manager.hpp"
#include "platform/sprite.hpp"
#include "till/call_again_all.hpp"
#include "till/cashier_counter.hpp"

// A shopping level counts its customers in the game state across its scene loads; a level at
// the till alone counts them at the till.
void ServedCustomers::Update() {
    const GameManager& game = GameManager::Instance();
    const int count = static_cast<int>(dots.size());
    const int customers = std::clamp(
        game.GamebyCash ? game.totalCustomer : CashierCounter::TotalNoOfCustomers, 0, count);
    const int served = std::clamp(
        game.GamebyCash ? game.CountCustomers : CallAgainAll::CustomerCount, 0, customers);
    const float step = customers > 1 ? std::min(widestStep, rowWidth / (customers - 1)) : 0;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* dot = dots[i].get();
        if (!dot) continue;
        dot->SetActive(i < customers);
        dot->SetLocalPosition({firstX + i * step, 0, 0});
        if (auto* sprite = dot->Get<platform::Sprite>())
            sprite->picture = i < served ? servedPicture : waitingPicture;
    }
}
