#pragma once

#include <vector>

#include "platform/script.hpp"

// Fills randnumbers, each time it is switched on, with distinct values from 0 to 58 in a
// random order: the shop picks its shopping list with it, the word scene its words.
//
// Every fill draws from a fresh pool of 0..58. (Refilling from what an earlier fill left,
// with 0..58 appended again, would let values repeat within one fill, and the readers rely on
// the values being distinct.)
class RandUniqueNumber : public platform::Cloneable<RandUniqueNumber, platform::Script> {
public:
    static constexpr int kPoolSize = 59;

    std::vector<int> randnumbers;  // its length is set by the scene, at most 59

    void OnEnable() override { Fill(); }
    void Fill();
    // Exchanges the values at the two positions.
    void SwapElements(std::vector<int>& list, int index1, int index2);

    // The values not drawn by the last fill.
    const std::vector<int>& pool() const { return _originalList; }

    const char* TypeName() const override { return "RandUniqueNumber"; }

private:
    std::vector<int> _originalList;
    std::vector<int>* _numbersToGenerate = &_originalList;

public:
    RandUniqueNumber() = default;
    RandUniqueNumber(const RandUniqueNumber& other)
        : Cloneable(other), randnumbers(other.randnumbers), _originalList(other._originalList) {}
};
