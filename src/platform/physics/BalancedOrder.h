#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/MathTypes.h"

namespace mr {

// An order in which to insert boxes one by one into a bounding-volume tree so that it stays
// balanced: boxes placed in sorted order (a scene built row by row) grow the tree along one
// side, and each insert then walks the whole side. The boxes are sorted along a space-filling
// curve and taken in the breadth-first order of a balanced tree over that sequence (middle
// first, then the middles of both halves, ...). Deterministic for the same centres.
std::vector<size_t> BalancedOrder(const std::vector<Vec3>& centers);

}  // namespace mr
