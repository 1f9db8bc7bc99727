#include "render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

namespace mr {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float Reach = 1.5f;  // world units a particle travels, before falling
constexpr float Fall = 0.6f;   // world units it sinks by the end
constexpr float StartSize = 0.25f;

// A well-mixed hash to 0..1, so neighbouring particles get unrelated directions.
float Unit(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xFFFFFFU) / static_cast<float>(0xFFFFFFU);
}

}  // namespace

void AddBurst(std::vector<ParticlePoint>& out, Vec3 origin, float time, float duration, int count,
              const Color& color, uint32_t seed) {
    if (count <= 0 || !(duration > 0.0f) || time < 0.0f || time > duration) {
        return;
    }
    const float t = time / duration;
    // Fast at first, slowing down: the distance eases out.
    const float travelled = 1.0f - (1.0f - t) * (1.0f - t);
    for (int i = 0; i < count; ++i) {
        const uint32_t key = seed * 2654435761U + static_cast<uint32_t>(i) * 40503U;
        const float azimuth = 2.0f * Pi * Unit(key);
        const float elevation = std::asin(std::clamp(Unit(key + 1) * 1.4f - 0.4f, -1.0f, 1.0f));
        const float speed = 0.5f + 0.5f * Unit(key + 2);
        const Vec3 direction(std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                             std::cos(elevation) * std::sin(azimuth));
        ParticlePoint p;
        p.Position = origin + direction * (Reach * speed * travelled) - Axis::Up * (Fall * t * t);
        p.Tint = color;
        p.Tint.A = color.A * (1.0f - t);
        p.Size = StartSize * (1.0f - 0.6f * t);
        out.push_back(p);
    }
}

}  // namespace mr
