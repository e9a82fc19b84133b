/*
 * Draws without replacement: each fill rebuilds the pool, then moves values out of it into
 * randnumbers, whose length sets how many are drawn.
 */
#include "extras/rand_unique_number.hpp"

#include <algorithm>

#include "platform/engine.hpp"

void RandUniqueNumber::SwapElements(std::vector<int>& list, int index1, int index2) {
    const int kept = list[index1];
    list[index1] = list[index2];
    list[index2] = kept;
}

void RandUniqueNumber::Fill() {
    _originalList.clear();
    for (int v = 0; v < kPoolSize; ++v) _originalList.push_back(v);
    _numbersToGenerate = &_originalList;
    std::vector<int>& pool = *_numbersToGenerate;
    // A scene that asks for more than the pool holds gets the pool's 59 values and zeros after.
    const std::size_t draws = std::min(randnumbers.size(), pool.size());
    std::fill(randnumbers.begin(), randnumbers.end(), 0);
    for (std::size_t j = 0; j < draws; ++j) {
        const int c = static_cast<int>(pool.size());
        const int index = engine().random().Range(0, c);
        randnumbers[j] = pool[index];
        // The drawn value goes to the end so that pop_back removes it without shifting the rest:
        // drawing index 2 from {0, 1, 2, 3} leaves {0, 1, 3}.
        SwapElements(pool, index, c - 1);
        pool.pop_back();
    }
    _numbersToGenerate = &_originalList;
}
