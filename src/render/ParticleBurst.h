#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/MathTypes.h"

namespace mr {

// One particle as the window draws it: a round dot of `Size` world units.
struct ParticlePoint {
    Vec3 Position{0.0f};
    Color Tint;
    float Size = 0.2f;
};

// The look of a playing particle effect: `count` particles thrown out from `origin` in all
// directions (more up than down) that slow, fall a little, shrink and fade out by the end of
// `duration`. `time` is the time since the burst began. Directions come from `seed`, never from
// the world's chance, so drawing does not change what the game rolls.
void AddBurst(std::vector<ParticlePoint>& out, Vec3 origin, float time, float duration, int count,
              const Color& color, uint32_t seed);

}  // namespace mr
