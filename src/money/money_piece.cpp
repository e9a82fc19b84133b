#include "money/money_piece.hpp"

#include <algorithm>

namespace money {

namespace {
// Coins stay above 10 mm on a 10-inch tablet (0.86 scene units); the 2 is the bigger one, as
// in the purse at home.
constexpr platform::Vec2 kCoinOneSize{1.0f, 1.0f};
constexpr platform::Vec2 kCoinTwoSize{1.12f, 1.12f};

const char* FolderOf(Currency currency) {
    return CurrencyCode(currency);
}

// Euro and pound have coins of 1 and 2; the dollar has bills of every value, and the neutral
// money is all notes.
bool IsCoin(Currency currency, int value) {
    const bool hasSmallCoins = currency == Currency::Euro || currency == Currency::Pound;
    return hasSmallCoins && (value == 1 || value == 2);
}
}  // namespace

const std::vector<int>& TillValues() {
    static const std::vector<int> values{1, 2, 5, 10, 20, 50};
    return values;
}

MoneyPiece PieceOf(Currency currency, int value) {
    const std::vector<int>& values = TillValues();
    if (std::find(values.begin(), values.end(), value) == values.end()) value = 10;
    MoneyPiece piece;
    piece.value = value;
    const std::string folder = std::string("money/") + FolderOf(currency) + "/";
    if (IsCoin(currency, value)) {
        piece.kind = PieceKind::Coin;
        piece.picture = folder + "coin_" + std::to_string(value);
        piece.size = value == 1 ? kCoinOneSize : kCoinTwoSize;
    } else {
        piece.kind = PieceKind::Note;
        piece.picture = folder + "note_" + std::to_string(value);
        piece.size = kNoteSize;
    }
    return piece;
}

}  // namespace money
