#pragma once

#include <array>

#include "platform/random.hpp"

// One question of the grown-up gate: twelve different numbers, of which exactly two add up to
// the sum asked for. Reading the question and adding up is what a grown-up does in a moment and
// a child who cannot read yet does not; a random pick of two of twelve is right once in 66.
namespace parents {

struct GatePuzzle {
    static constexpr int kTiles = 12;
    int sum = 0;
    std::array<int, kTiles> numbers{};

    // Whether the tiles at a and b (in either order, never the same tile twice) are the answer.
    bool IsAnswer(int a, int b) const;
    // Whether the tile is one of the two.
    bool IsPartOfAnswer(int tile) const;
};

// A fresh question: a sum from 11 to 17, numbers from 1 to 20 in a random order.
GatePuzzle MakeGatePuzzle(platform::Random& random);

}  // namespace parents
