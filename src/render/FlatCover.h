#pragma once

#include <array>
#include <optional>

#include "platform/math/MathTypes.h"
#include "platform/rendering/Mesh.h"

namespace mr {

// The rectangle a flat mesh fills (a ground plane), so the window knows which rows of the
// picture it hides for certain and leaves the sky out of them: drawing the sky there would
// only test depth at every pixel and find the ground in front.
struct FlatCover {
    // In the mesh's own space, in order around the rectangle.
    std::array<Vec3, 4> Corners;
};

// The rectangle of a mesh whose vertices all lie in one plane across an axis (x, y or z the
// same everywhere) and whose triangles all face one way and fill their bounding rectangle:
// their areas add up to its area. Anything else (a solid, a ring with a hole, a slanted,
// two-sided or empty mesh) has none. The corners go round the way the triangles turn.
std::optional<FlatCover> FlatCoverOf(const Mesh& mesh);

// Picture rows counted from the bottom, GL style: [First, End).
struct RowSpan {
    int First = 0;
    int End = 0;
    bool Empty() const { return End <= First; }
};

// `rows` less the run of `covered` that reaches in over one of its ends (a covered run inside,
// touching neither end, leaves them as they are).
RowSpan LeftUncovered(RowSpan rows, RowSpan covered);

// The rows of a `width` x `height` picture that `cover`, placed by `modelViewProjection`,
// covers from the left edge to the right, whole and with a pixel to spare: the longest such
// run of rows. The parts of the rectangle nearer than the near plane or beyond the far one are
// cut off first, as GL cuts them; seen from behind (culled) it covers nothing.
RowSpan CoveredRows(const FlatCover& cover, const Mat4& modelViewProjection, int width, int height);

}  // namespace mr
