/*
 * Tests bounding spheres so that meshes outside the view or too small to matter can be skipped.
 * BoundsOf measures a mesh in its own space, and the Frustum tests place that sphere with a model
 * matrix, so the vertices need not be read again for each placement.
 */
#include "render/ViewCulling.h"

#include <algorithm>

namespace mr {

MeshBounds BoundsOf(const Mesh& mesh) {
    if (mesh.Positions.empty()) {
        // An empty mesh gets a zero radius at its origin.
        return {};
    }
    Vec3 low(mesh.Positions.front()), high(low);
    for (const Vec3& p : mesh.Positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    MeshBounds bounds;
    bounds.Centre = (low + high) * 0.5f;
    for (const Vec3& p : mesh.Positions) {
        bounds.Radius = std::max(bounds.Radius, glm::length(p - bounds.Centre));
    }
    return bounds;
}

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix (glm is column-major: m[column][row]).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    // Clip space keeps -w <= x <= w, so w + x and w - x are both non-negative inside; y and z work
    // alike.
    _planes = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vec4& plane : _planes) {
        // Unit normals make the plane test a true distance, comparable with a radius.
        plane /= glm::length(Vec3(plane));
    }
}

bool Frustum::Sees(const Vec3& centre, float radius) const {
    for (const Vec4& plane : _planes) {
        if (glm::dot(Vec3(plane), centre) + plane.w < -radius) {
            return false;
        }
    }
    return true;
}

namespace {

float LargestScale(const Mat4& model) {
    return std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
}

}  // namespace

bool Frustum::Sees(const MeshBounds& bounds, const Mat4& model) const {
    return Sees(Vec3(model * Vec4(bounds.Centre, 1.0f)), bounds.Radius * LargestScale(model));
}

bool Frustum::BigEnough(const MeshBounds& bounds, const Mat4& model, const Vec3& eye,
                        float pixelsPerRadian, float minPixels) {
    const float radius = bounds.Radius * LargestScale(model);
    const float distance = glm::length(Vec3(model * Vec4(bounds.Centre, 1.0f)) - eye);
    // An eye inside the sphere always passes, which also avoids dividing by zero.
    return distance <= radius || radius / distance * pixelsPerRadian >= minPixels;
}

}  // namespace mr
