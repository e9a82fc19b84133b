#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw_list.hpp"

namespace platform {

// A box in scene units, y up.
struct DamageBox {
    float left = 0, bottom = 0, right = 0, top = 0;

    float area() const { return (right - left) * (top - bottom); }
    bool empty() const { return right <= left || top <= bottom; }
    bool Overlaps(const DamageBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Where this frame's picture differs from the last one's: nothing, a few boxes, or all of it.
struct DrawDamage {
    bool full = false;
    std::vector<DamageBox> boxes;  // when not full; empty when nothing changed

    bool nothing() const { return !full && boxes.empty(); }
};

// The box an entry of the draw list may paint, rather too big than too small: a picture's
// turned rectangle, a line of text by the widest letters it could have, with room for accents
// and tails.
DamageBox BoundsOf(const DrawCommand& command);

// Compares each frame's draw list with the one before it. Entries equal in every field that
// shows (picture, place, size, turn, colour, text) and in the same order in both lists are
// left alone; every other entry's box, as it was and as it is, is damage. The boxes are merged
// into a few; the whole view is damaged when the view itself changed, when most of it changed,
// or when the order changed too much to compare.
class DamageTracker {
public:
    // At most this many boxes: more would cost more than drawing the area between them.
    static constexpr std::size_t kMostBoxes = 6;
    // Damage over this share of the view is drawn as the whole view.
    static constexpr float kFullShare = 0.6f;
    // Lists that differ in more entries than this, apart from an equal start and end, are
    // not compared entry by entry.
    static constexpr std::size_t kMostChangedEntries = 256;

    // This frame's damage against the list of the last call (all of it on the first call),
    // and remembers list for the next one. The list's room is reused, so an ordinary frame
    // asks for no memory.
    const DrawDamage& Next(const DrawList& list);
    // The next call damages everything: the picture drawn is gone or was not finished.
    void Forget() { haveLast_ = false; }

private:
    void CompareMiddle(const DrawList& list, std::size_t start, std::size_t oldEnd,
                       std::size_t newEnd);
    void AddBox(DamageBox box, const DamageBox& view);

    DrawList last_;
    bool haveLast_ = false;
    DrawDamage damage_;
    std::vector<std::uint16_t> table_;  // the comparison's lengths, kept for its room
};

// The damage between two lists, as a tracker that saw before and then after finds it.
DrawDamage CompareDrawLists(const DrawList& before, const DrawList& after);

// Two entries that paint the same pixels (their place in the scene's order aside).
bool SameLook(const DrawCommand& a, const DrawCommand& b);

}  // namespace platform
