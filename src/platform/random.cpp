/*
 * Steps a 64-bit state and mixes it into well-spread numbers, so equal seeds give equal runs.
 */
#include "platform/random.hpp"

namespace platform {

void Random::Seed(std::uint64_t seed) {
    state_ = seed;
}

// splitmix64: small, fast, the same on every platform.
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because high - low can exceed an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(r % span));
}

float Random::Unit() {
    // The top 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding
    // up.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

}  // namespace platform
