#pragma once

#include <string>
#include <vector>

#include "money/currency.hpp"
#include "platform/vec.hpp"

// The note or coin a currency has for each value the till uses: 1, 2 and 5 given as change,
// 10, 20 and 50 paid by the customer.
namespace money {

enum class PieceKind { Note, Coin };

struct MoneyPiece {
    int value = 0;
    PieceKind kind = PieceKind::Note;
    std::string picture;  // under the art folder, such as "money/euro/coin_2"
    platform::Vec2 size;  // in scene units; a coin is round and smaller than a note
};

// The values the till pays and gives back with, smallest first.
const std::vector<int>& TillValues();

// The piece of that value in the currency. A value the till never uses gives the currency's
// note of 10, so a caller always has something to draw.
MoneyPiece PieceOf(Currency currency, int value);

// The size every note is drawn at: a fingertip on a 10-inch tablet covers the short side.
inline constexpr platform::Vec2 kNoteSize{1.75f, 0.9f};

}  // namespace money
