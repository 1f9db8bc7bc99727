#pragma once

#include <optional>

class btCollisionObject;

namespace mr {

// Overlap of two volumes for the common pairs, without a general contact query; touching
// counts as overlapping. Sphere pairs are exact, a box counted with its sharp corners.
// Capsule-capsule, capsule-box and box-box pairs give the answer of Bullet's contact test
// (which rounds a box's edges by its margin) and are empty when the volumes are within rounding
// of touching. Empty for every other pair: those go to Bullet's contact test.
std::optional<bool> QuickOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace mr
