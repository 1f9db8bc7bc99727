#pragma once

#include <optional>

class btCollisionObject;

namespace mr {

// Exact overlap of two volumes for the common cheap pairs (sphere with sphere, box or
// capsule), without a general contact query; touching counts as overlapping. Empty for other
// pairs, which go to Bullet's contact test.
std::optional<bool> QuickOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace mr
