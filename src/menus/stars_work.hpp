#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// The star badges under the level buttons: every slot shows the stars saved for its level, ten
// slots per category, category 1's first.
class StarsWork : public platform::Cloneable<StarsWork, platform::Script> {
public:
    platform::ObjectRef StarLvl1;
    platform::ObjectRef StarLvl2;
    platform::ObjectRef StarLvl3;
    // Badge slots, indexed alike; the last three are at least as long as onestarlev1.
    std::vector<platform::ObjectRef> onestarlev1;
    std::vector<platform::ObjectRef> twostarlev1;
    std::vector<platform::ObjectRef> threestarlev1;
    std::vector<platform::ObjectRef> nostars;

    void Start() override;
    void StarWokrs();

    const char* TypeName() const override { return "StarsWork"; }

protected:
    void Messages(platform::MessageTable& t) override;

    static constexpr std::size_t kLevelsPerCategory = 10;

private:
    void ShowBadge(std::size_t slot, int stars);
};
