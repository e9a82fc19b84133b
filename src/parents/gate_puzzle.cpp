#include "parents/gate_puzzle.hpp"

#include <algorithm>
#include <vector>

namespace parents {
namespace {
constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 20;
}  // namespace

bool GatePuzzle::IsAnswer(int a, int b) const {
    const auto inRange = [](int i) { return i >= 0 && i < kTiles; };
    return a != b && inRange(a) && inRange(b) && numbers[a] + numbers[b] == sum;
}

bool GatePuzzle::IsPartOfAnswer(int tile) const {
    for (int other = 0; other < kTiles; ++other)
        if (IsAnswer(tile, other)) return true;
    return false;
}

GatePuzzle MakeGatePuzzle(platform::Random& random) {
    GatePuzzle puzzle;
    puzzle.sum = random.Range(11, 18);
    // The answer: two different numbers, so the question never asks for one tile twice.
    int first = 0;
    do first = random.Range(2, puzzle.sum - 1);
    while (first * 2 == puzzle.sum);
    std::vector<int> chosen = {first, puzzle.sum - first};

    // The others: none of them completes the sum with another tile.
    std::vector<int> candidates;
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) candidates.push_back(n);
    while (static_cast<int>(chosen.size()) < GatePuzzle::kTiles) {
        const int n = candidates[random.Range(0, static_cast<int>(candidates.size()))];
        const bool clashes = std::any_of(chosen.begin(), chosen.end(),
                                         [&](int c) { return c == n || c + n == puzzle.sum; });
        if (!clashes) chosen.push_back(n);
    }
    // Shuffled, so the answer is anywhere on the board.
    for (int i = GatePuzzle::kTiles - 1; i > 0; --i)
        std::swap(chosen[i], chosen[random.Range(0, i + 1)]);
    std::copy(chosen.begin(), chosen.end(), puzzle.numbers.begin());
    return puzzle;
}

}  // namespace parents
