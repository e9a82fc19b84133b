#pragma once

#include "platform/vec.hpp"

// Where things stand at the counter, in scene units. The big keypad fills the right third of
// the screen; the customer, the end of the belt, the bag, the customer's notes and the till
// machine with its bill share the rest, each clear of the keypad and of the screen's edges.
namespace counter_places {

inline constexpr platform::Vec2 kCustomerAtCounter{-5.0f, -0.65f};
// The goods stop in front of the customer, their price tag just to the right.
inline constexpr platform::Vec2 kGoodsAtCounter{-1.6f, -1.63f};
inline constexpr platform::Vec2 kPriceTagAtCounter{-0.86f, -1.63f};
// The bag slides out from behind the calculator to stand above the goods.
inline constexpr platform::Vec2 kBagAtCounter{0.3f, 0.9f};
// The customer's notes are laid from here, right of the customer's head.
inline constexpr platform::Vec2 kFirstNotePlace{-3.2f, 1.3f};
// The bill comes out of the till machine.
inline constexpr platform::Vec2 kBillPlace{1.1f, -0.45f};
// The change hint waits above and left of the purse.
inline constexpr platform::Vec2 kChangeHandPark{-3.7f, 0.35f};

}  // namespace counter_places
