#pragma once

namespace platform {

enum class Ease { Linear, Spring, InOutSine };
enum class LoopType { None, PingPong, Loop };

// Progress t in [0, 1] shaped by the ease; a spring overshoots the end a little and settles.
float ApplyEase(Ease ease, float t);

}  // namespace platform
