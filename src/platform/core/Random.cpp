/*
 * Produces a repeatable stream of numbers from a 64-bit seed. Seed spreads it over the four state
 * words, NextUInt advances them, and both Range forms and Value draw from that stream, so the
 * order of calls decides what each one gets.
 */
#include "platform/core/Random.h"

namespace mr {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
    // k must lie in 1 to 31, since shifting by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // Two successive outputs differ, so the four words are never all zero, a state xoshiro could
    // not leave.
    uint64_t a = SplitMix(x);
    uint64_t b = SplitMix(x);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextUInt() {
    uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Lemire's multiply-and-reject: unbiased without a division in the common case.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The high half of the product is the result: with span 6, a draw of 0x80000000 gives 3.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6; redrawing below it leaves every result equally
        // many draws.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    // 24 bits fit a float exactly, and the largest draw divides to exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace mr
