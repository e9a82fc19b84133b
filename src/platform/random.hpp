#pragma once

#include <cstdint>

namespace platform {

// The game's one source of random numbers; a seed makes a run repeatable.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // A whole number drawn uniformly from [low, high); low when the range is empty.
    int Range(int low, int high);
    // A float in [0, 1).
    float Unit();

private:
    std::uint64_t Next();
    std::uint64_t state_ = 0;
};

}  // namespace platform
