#include "platform/ease.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kPi = 3.14159265358979f;
}

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::Spring:
            // A damped sine on top of the straight path: it swings past the end and comes back.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                   (1 + 1.2f * (1 - t));
    }
    return t;
}

}  // namespace platform
