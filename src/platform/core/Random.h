#pragma once

#include <cstdint>

namespace mr {

// The one source of chance in a world: a seeded xoshiro128** generator, so a run is
// reproducible from its seed on any platform (the standard distributions are not).
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value();

private:
    uint32_t _s[4];
};

}  // namespace mr
