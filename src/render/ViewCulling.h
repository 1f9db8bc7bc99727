#pragma once

#include <array>

#include "platform/math/MathTypes.h"
#include "platform/rendering/Mesh.h"

namespace mr {

// A sphere around a mesh's vertices, in the mesh's own space.
struct MeshBounds {
    Vec3 Centre{0.0f};
    float Radius = 0.0f;
};

// The centre of the vertices' box, and the farthest vertex from it.
MeshBounds BoundsOf(const Mesh& mesh);

// The six planes of what a camera sees, for skipping shapes wholly outside the picture.
class Frustum {
public:
    // From a GL view-projection matrix (clip depth -1..1).
    explicit Frustum(const Mat4& viewProjection);

    // Whether a sphere reaches inside; conservative (a sphere near a corner may count as seen).
    bool Sees(const Vec3& centre, float radius) const;
    // The mesh's bounds placed by `model` (radius grown by the largest axis scale).
    bool Sees(const MeshBounds& bounds, const Mat4& model) const;
    // Whether the placed bounds would cover at least `minPixels` of radius on a picture of
    // `pixelsPerRadian` seen from `eye` (far specks are not worth a draw).
    static bool BigEnough(const MeshBounds& bounds, const Mat4& model, const Vec3& eye,
                          float pixelsPerRadian, float minPixels);

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace mr
