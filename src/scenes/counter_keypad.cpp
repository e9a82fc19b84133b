#include <string>

#include "language/current_language.hpp"
#include "platform/animation_player.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"
#include "till/out_of_turn_plus.hpp"

// The calculator fills the right third of the counter, in a grid of keys a small finger hits
// without touching a neighbour (1.32 units is 15.4 mm on a 10-inch tablet, with 2.3 mm between
// keys and the last column well clear of the screen's edge):
//   7 8 9 C
//   4 5 6 .
//   1 2 3 +
//   0 0 = =
// with the display above it: the keyed price and running total on the left, the change on the
// right. Every key pulses while the till offers it; the till switches the digit, plus and total
// keys, the dot and clear keys stay pressable; a touch on plus out of turn is a slip all the same.

namespace {
using namespace counter_order;

constexpr float kKeySize = 1.32f;
constexpr float kKeyStep = 1.52f;
constexpr platform::Vec2 kFirstKey{3.18f, 0.71f};  // the 7, top left
constexpr float kDigitHeight = 0.8f;
constexpr platform::Color kDisplayInk{34, 60, 24, 255};

platform::Vec2 GridPlace(float column, float row) {
    return {kFirstKey.x + column * kKeyStep, kFirstKey.y - row * kKeyStep};
}

platform::GameObject& Key(CounterParts& parts, const std::string& name, const std::string& picture,
                          platform::Vec2 at, platform::Vec2 size, const std::string& message) {
    platform::GameObject& key =
        pieces::Picture(*parts.scene, parts.root, name, picture, at, size, kKey);
    pieces::MakeTappable(key, *parts.till, message, size);
    key.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse, false);
    return key;
}

platform::GameObject& DigitKey(CounterParts& parts, int digit, platform::Vec2 at,
                               platform::Vec2 size) {
    const std::string d = std::to_string(digit);
    platform::GameObject& key = Key(parts, "key" + d, "counter/key", at, size, "KeyPress" + d);
    pieces::AddText(key, d, kDigitHeight, kKey + 1);
    key.Get<platform::SpriteButton>()->SetEnabled(false);
    return key;
}

void BuildDisplays(CounterParts& parts) {
    platform::Scene& s = *parts.scene;
    pieces::Picture(s, parts.root, "CalculatorDisplay", "counter/display", {5.46f, 2.12f},
                    {5.9f, 1.15f}, kKey);
    parts.CalculatorBillText =
        &pieces::FitIn(pieces::Text(s, parts.root, "CalculatorBillText", "", {4.0f, 2.12f}, 0.7f,
                                    kKey + 1, kDisplayInk),
                       2.8f);  // from the display's left edge to the change word
    // The change on the right, its caption just before it on the same line.
    parts.BalanceWord =
        &pieces::FitIn(pieces::Text(s, parts.root, "BalanceWord", language::Text("change"),
                                    {6.4f, 2.12f}, 0.26f, kKey + 1, kDisplayInk),
                       1.4f);  // between the sum and the change
    parts.CalculatorBalanceText =
        &pieces::FitIn(pieces::Text(s, parts.root, "CalculatorBalanceText", "", {7.7f, 2.12f}, 0.6f,
                                    kKey + 1, kDisplayInk),
                       0.95f);  // from the change word up to the display's right edge
    parts.BalanceWord->SetActive(false);
    parts.CalculatorBalanceText->SetActive(false);
}
}  // namespace

void BuildKeypad(CounterParts& parts) {
    pieces::Picture(*parts.scene, parts.root, "CalculatorPanel", "counter/calculator_panel",
                    {5.5f, -0.95f}, {6.4f, 7.7f}, kMachine);
    BuildDisplays(parts);

    const platform::Vec2 key{kKeySize, kKeySize};
    const platform::Vec2 wideKey{kKeySize + kKeyStep, kKeySize};
    parts.digitKeys.resize(10);
    parts.digitKeys[0] = &DigitKey(parts, 0, GridPlace(0.5f, 3), wideKey);
    for (int digit = 1; digit <= 9; ++digit) {
        const int column = (digit - 1) % 3;
        const int row = 2 - (digit - 1) / 3;
        parts.digitKeys[digit] = &DigitKey(parts, digit, GridPlace(column, row), key);
    }
    parts.keyClear =
        &Key(parts, "keyClear", "counter/key_clear", GridPlace(3, 0), key, "KeyPressClear");
    parts.keydot = &Key(parts, "keydot", "counter/key_dot", GridPlace(3, 1), key, "KeyPressDot");
    parts.keyplus =
        &Key(parts, "keyplus", "counter/key_plus", GridPlace(3, 2), key, "KeyPressPlus");
    parts.keyplus->Get<platform::SpriteButton>()->SetEnabled(false);
    parts.keyplus->Add<OutOfTurnPlus>();
    parts.keyTotal =
        &Key(parts, "keyTotal", "counter/key_total", GridPlace(2.5f, 3), wideKey, "KeyPressTotal");
    parts.keyTotal->Get<platform::SpriteButton>()->SetEnabled(false);
}
