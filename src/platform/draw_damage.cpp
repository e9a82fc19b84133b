/*
 * Works out which parts of the view need repainting by comparing a new draw list with a copy of
 * the last one. Next first rules out a changed view, then skips the equal start and end of both
 * lists and hands what is left to CompareMiddle, which turns each unmatched entry into a box
 * through BoundsOf and AddBox. AddBox keeps the boxes clipped to the view, apart from each other
 * and few. The last list is overwritten only after the comparison, because the comparison reads it
 * by reference.
 */
#include "platform/draw_damage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text_fit.hpp"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
// Around a line of text: its letters' side bearings, and above and below the capitals' middle
// the accents and the tails of g, p and y.
constexpr float kTextSideRoom = 0.3f;
constexpr float kTextHalfHeight = 1.2f;

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameView(const DrawView& a, const DrawView& b) {
    return a.centerX == b.centerX && a.centerY == b.centerY && a.halfWidth == b.halfWidth &&
           a.halfHeight == b.halfHeight && SameColor(a.background, b.background);
}

DamageBox ViewBox(const DrawView& v) {
    return {v.centerX - v.halfWidth, v.centerY - v.halfHeight, v.centerX + v.halfWidth,
            v.centerY + v.halfHeight};
}

DamageBox Union(const DamageBox& a, const DamageBox& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

// Boxes that do not meet give a right below the left or a top below the bottom, which empty()
// reports; AddBox relies on this.
DamageBox Intersection(const DamageBox& a, const DamageBox& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

// The box around a rectangle from (x0, y0) to (x1, y1) about the pivot, turned by degrees.
DamageBox TurnedBox(float x0, float y0, float x1, float y1, float pivotX, float pivotY,
                    float degrees) {
    if (degrees == 0) return {x0, y0, x1, y1};
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    // Starts inside out, so the first corner sets all four sides. It has to be lowest(), since
    // min() is the smallest positive float and would spoil boxes at negative coordinates.
    DamageBox box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (float x : {x0, x1})
        for (float y : {y0, y1}) {
            const float dx = x - pivotX, dy = y - pivotY;
            const float tx = pivotX + dx * c - dy * s, ty = pivotY + dx * s + dy * c;
            box = {std::min(box.left, tx), std::min(box.bottom, ty), std::max(box.right, tx),
                   std::max(box.top, ty)};
        }
    return box;
}

// The two boxes whose union adds the least area merge, until few enough are left; boxes that
// overlap merge in any case, so no pixel is counted twice.
void MergeOverlapping(std::vector<DamageBox>& boxes) {
    // Starts over after each merge, because the grown box may now reach one that was already
    // passed. Each merge removes a box, so it ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j)
                if (boxes[i].Overlaps(boxes[j])) {
                    boxes[i] = Union(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}

// Needs at least two boxes. The cost is the area the union adds: unit squares with a gap of one
// between them cost 3 - 1 - 1 = 1.
void MergeCheapestPair(std::vector<DamageBox>& boxes) {
    std::size_t bestI = 0, bestJ = 1;
    float bestCost = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const float cost = Union(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
            if (cost < bestCost) {
                bestCost = cost;
                bestI = i;
                bestJ = j;
            }
        }
    boxes[bestI] = Union(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

}  // namespace

// Compares only the fields its kind paints with. The sorting and scene orders are left out, as the
// place in the list already carries the drawing order.
bool SameLook(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.x != b.x || a.y != b.y || a.rotation != b.rotation ||
        !SameColor(a.color, b.color))
        return false;
    if (a.kind == DrawCommand::Kind::Image)
        return a.width == b.width && a.height == b.height && a.flipX == b.flipX &&
               a.flipY == b.flipY && a.picture == b.picture;
    return a.textHeight == b.textHeight && a.align == b.align && a.bold == b.bold &&
           a.text == b.text;
}

DamageBox BoundsOf(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Image)
        return TurnedBox(c.x - c.width / 2, c.y - c.height / 2, c.x + c.width / 2,
                         c.y + c.height / 2, c.x, c.y, c.rotation);
    const float h = c.textHeight;
    const float w = TextWidthAtMost(c.text, h) + 2 * kTextSideRoom * h;
    // With h = 1 and a text width of 4, w is 4.6: centred text spans x - 2.3 to x + 2.3,
    // left-aligned x - 0.3 to x + 4.3, right-aligned x - 4.3 to x + 0.3.
    float left = c.x - w / 2;
    if (c.align == TextAlign::Left) left = c.x - kTextSideRoom * h;
    if (c.align == TextAlign::Right) left = c.x - w + kTextSideRoom * h;
    return TurnedBox(left, c.y - kTextHalfHeight * h, left + w, c.y + kTextHalfHeight * h, c.x, c.y,
                     c.rotation);
}

void DamageTracker::AddBox(DamageBox box, const DamageBox& view) {
    box = Intersection(box, view);
    if (box.empty()) return;
    damage_.boxes.push_back(box);
    MergeOverlapping(damage_.boxes);
    while (damage_.boxes.size() > kMostBoxes) {
        MergeCheapestPair(damage_.boxes);
        // The merged box may cover ground between the two that a third box lies on, so overlaps
        // are cleared again before counting.
        MergeOverlapping(damage_.boxes);
    }
}

// Of the entries between an equal start and an equal end, the longest run that both lists
// draw in the same order stays; the others are damage, where they were and where they are.
void DamageTracker::CompareMiddle(const DrawList& list, std::size_t start, std::size_t oldEnd,
                                  std::size_t newEnd) {
    const std::vector<DrawCommand>& before = last_.commands;
    const std::vector<DrawCommand>& after = list.commands;
    const std::size_t n = oldEnd - start, m = newEnd - start, row = m + 1;
    // at(i, j) is the length of the longest common run, gaps allowed, of the entries from i and
    // from j on. The extra row and column stay 0 for a used-up list, and the table fills from the
    // end backwards. Next lets at most 256 entries a side through, so the lengths fit 16 bits.
    table_.assign((n + 1) * row, 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return table_[i * row + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = SameLook(before[start + i], after[start + j])
                           ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
    const DamageBox view = ViewBox(list.view);
    std::size_t i = 0, j = 0;
    // Walks forward, dropping the entry whose loss keeps the longer run. From A B C to B C A, the
    // old A is damage, B and C stay, and the new A is damage.
    while (i < n || j < m) {
        if (i < n && j < m && SameLook(before[start + i], after[start + j])) {
            ++i;
            ++j;
        } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
            AddBox(BoundsOf(before[start + i++]), view);
        } else {
            AddBox(BoundsOf(after[start + j++]), view);
        }
    }
}

const DrawDamage& DamageTracker::Next(const DrawList& list) {
    damage_.full = false;
    damage_.boxes.clear();
    const std::vector<DrawCommand>& before = last_.commands;
    const std::vector<DrawCommand>& after = list.commands;
    if (!haveLast_ || !SameView(last_.view, list.view)) {
        damage_.full = true;
    } else {
        std::size_t start = 0;
        while (start < before.size() && start < after.size() &&
               SameLook(before[start], after[start]))
            ++start;
        std::size_t oldEnd = before.size(), newEnd = after.size();
        // Stops at start so that no entry is matched twice: from A A to A, one old entry is left
        // over and none new.
        while (oldEnd > start && newEnd > start &&
               SameLook(before[oldEnd - 1], after[newEnd - 1])) {
            --oldEnd;
            --newEnd;
        }
        if (oldEnd - start > kMostChangedEntries || newEnd - start > kMostChangedEntries)
            damage_.full = true;
        else
            CompareMiddle(list, start, oldEnd, newEnd);
        // The boxes do not overlap here, so their areas add up to the true damaged area.
        float area = 0;
        for (const DamageBox& b : damage_.boxes) area += b.area();
        if (area > kFullShare * ViewBox(list.view).area()) damage_.full = true;
    }
    if (damage_.full) damage_.boxes.clear();
    last_.view = list.view;
    // Assigning over the existing commands lets their strings reuse their room.
    last_.commands.resize(after.size());
    std::copy(after.begin(), after.end(), last_.commands.begin());
    haveLast_ = true;
    return damage_;
}

DrawDamage CompareDrawLists(const DrawList& before, const DrawList& after) {
    DamageTracker tracker;
    // The first call only stores before; its full damage is ignored.
    tracker.Next(before);
    return tracker.Next(after);
}

}  // namespace platform
