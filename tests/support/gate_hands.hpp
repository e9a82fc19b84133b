#pragma once

#include "parents/grown_up_gate.hpp"
#include "platform/engine.hpp"
#include "platform/vec.hpp"

// A grown-up's hands on the grown-up gate, for tests: the gate is found by its name while open.
namespace gate_hands {

// The open gate, or nullptr.
GrownUpGate* OpenGate(platform::Engine& engine);

// Presses at a place, keeps the finger there for that long (frames of 1/60 s), lets go, and
// runs one more frame.
void HoldAt(platform::Engine& engine, platform::Vec2 at, double seconds);

// Holds the two right numbers of every question, as a grown-up does; false when no gate is open.
bool PassGate(platform::Engine& engine);

// Holds a number that is no part of the answer.
bool FailGate(platform::Engine& engine);

}  // namespace gate_hands
