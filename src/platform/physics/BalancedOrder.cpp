/*
 * Scales each centre onto a 10-bit grid over the box around all centres, folds its cell into one
 * sortable code and sorts the codes with their indices. The sorted list is then read at
 * bit-reversed positions, so the result is a permutation of the input indices.
 */
#include "platform/physics/BalancedOrder.h"

#include <algorithm>
#include <cstdint>

namespace mr {

namespace {

// The Morton code of 10-bit coordinates: their bits interleaved.
uint32_t Spread(uint32_t v) {
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

uint32_t ReverseBits(uint32_t v, int bits) {
    uint32_t r = 0;
    for (int i = 0; i < bits; ++i) {
        r = (r << 1) | ((v >> i) & 1u);
    }
    return r;
}

}  // namespace

std::vector<size_t> BalancedOrder(const std::vector<Vec3>& centers) {
    const size_t n = centers.size();
    if (n == 0) {
        return {};
    }
    Vec3 low = centers[0], high = centers[0];
    for (const Vec3& c : centers) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    // The floor keeps the division finite when the centres share a coordinate; that axis then
    // gives 0 for all of them.
    const Vec3 extent = glm::max(high - low, Vec3(1e-6f));
    std::vector<std::pair<uint32_t, size_t>> keyed(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec3 unit = (centers[i] - low) / extent * 1023.0f;
        keyed[i] = {Spread(static_cast<uint32_t>(unit.x)) |
                        (Spread(static_cast<uint32_t>(unit.y)) << 1) |
                        (Spread(static_cast<uint32_t>(unit.z)) << 2),
                    i};
    }
    // Equal codes fall back to the index, which keeps the order repeatable.
    std::sort(keyed.begin(), keyed.end());
    // Bit-reversed positions visit a sorted sequence middle first, then the quarters, ...
    int bits = 0;
    while ((size_t{1} << bits) < n) {
        ++bits;
    }
    std::vector<size_t> order;
    order.reserve(n);
    // With n = 5, bits is 3 and the positions run 0, 4, 2, 6, 1, 5, 3, 7; those past the end are
    // skipped, leaving 0, 4, 2, 1, 3.
    for (uint32_t i = 0; i < (uint32_t{1} << bits); ++i) {
        const uint32_t at = ReverseBits(i, bits);
        if (at < n) {
            order.push_back(keyed[at].second);
        }
    }
    return order;
}

}  // namespace mr
