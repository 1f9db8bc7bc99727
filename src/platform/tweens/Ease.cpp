/*
 * Maps linear progress to eased progress with one closed formula per curve. Progress at or beyond
 * either end returns before the formulas run, so rounding in them cannot keep a tween from landing
 * exactly on its end value.
 */
#include "platform/tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace mr {
namespace {

// The usual overshoot of the Back eases, about 10 %.
constexpr float BackOvershoot = 1.70158f;

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two half parabolas that meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives 1 - 2
            // * 0.0625 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
        case Ease::InBack:
            // The bracket is negative while t is below 1.70158 / 2.70158, about 0.63, so the value
            // dips under 0 before it climbs to 1.
            return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
        case Ease::OutBack: {
            // InBack mirrored: u runs from -1 to 0, and the result passes 1 once t is above about
            // 0.37.
            float u = t - 1.0f;
            return 1.0f + u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot);
        }
    }
    return t;
}

}  // namespace mr
