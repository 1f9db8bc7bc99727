#include "platform/rendering/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mr {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Adds a grid of `cells` x `cells` quads spanning `origin` + [0, 1] of `right` and `up`,
// facing `normal`, wound clockwise as seen from the front.
void AddFace(Mesh& mesh, Vec3 origin, Vec3 right, Vec3 up, Vec3 normal, int cells = 1) {
    auto base = static_cast<uint32_t>(mesh.Positions.size());
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            Vec2 uv{static_cast<float>(i) / cells, static_cast<float>(j) / cells};
            mesh.Positions.push_back(origin + right * uv.x + up * uv.y);
            mesh.Normals.push_back(normal);
            mesh.Uvs.push_back(uv);
        }
    }
    auto at = [&](int i, int j) { return base + static_cast<uint32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            mesh.Indices.insert(mesh.Indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1),
                                                     at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    }
}

Mesh Cube() {
    Mesh mesh;
    const Vec3 x = Axis::Right, y = Axis::Up, z = Axis::Forward;
    const Vec3 h(0.5f);
    // Each face from its bottom-left corner as seen from outside.
    AddFace(mesh, {-h.x, -h.y, -h.z}, x, y, -z);  // front, facing -Z
    AddFace(mesh, {h.x, -h.y, h.z}, -x, y, z);    // back
    AddFace(mesh, {h.x, -h.y, -h.z}, z, y, x);    // right
    AddFace(mesh, {-h.x, -h.y, h.z}, -z, y, -x);  // left
    AddFace(mesh, {-h.x, h.y, -h.z}, x, z, y);    // top
    AddFace(mesh, {-h.x, -h.y, h.z}, x, -z, -y);  // bottom
    return mesh;
}

// A solid of revolution about Y from a profile running bottom to top: (radius, height) with
// the profile's outward normal (radial, vertical).
struct ProfilePoint {
    float Radius, Height;
    Vec2 Normal;
};

Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    Mesh mesh;
    for (size_t p = 0; p < profile.size(); ++p) {
        for (int s = 0; s <= segments; ++s) {
            float angle = 2.0f * Pi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 radial{std::sin(angle), 0.0f, std::cos(angle)};
            const ProfilePoint& pt = profile[p];
            mesh.Positions.push_back(radial * pt.Radius + Vec3(0.0f, pt.Height, 0.0f));
            mesh.Normals.push_back(glm::normalize(radial * pt.Normal.x + Axis::Up * pt.Normal.y));
            mesh.Uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                                static_cast<float>(p) / static_cast<float>(profile.size() - 1)});
        }
    }
    auto at = [&](size_t p, int s) {
        return static_cast<uint32_t>(p * static_cast<size_t>(segments + 1) +
                                     static_cast<size_t>(s));
    };
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        for (int s = 0; s < segments; ++s) {
            // Seen from outside, a larger angle is further left.
            mesh.Indices.insert(mesh.Indices.end(), {at(p, s + 1), at(p + 1, s + 1), at(p + 1, s),
                                                     at(p, s + 1), at(p + 1, s), at(p, s)});
        }
    }
    // Rings of zero radius make degenerate triangles; drop them.
    std::vector<uint32_t> kept;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        Vec3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]],
             c = mesh.Positions[mesh.Indices[i + 2]];
        if (glm::length(glm::cross(b - a, c - a)) > 1e-9f) {
            kept.insert(kept.end(), mesh.Indices.begin() + static_cast<long>(i),
                        mesh.Indices.begin() + static_cast<long>(i) + 3);
        }
    }
    mesh.Indices = std::move(kept);
    return mesh;
}

// A hemisphere's profile of radius r around the height `centre`, `up` for the top half.
void AddCap(std::vector<ProfilePoint>& profile, float r, float centre, bool up, int rings) {
    for (int i = 0; i <= rings; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rings);
        float a = up ? t * Pi * 0.5f : -Pi * 0.5f + t * Pi * 0.5f;
        // The poles exactly on the axis, so their slivers are dropped as degenerate.
        const float c = std::abs(std::cos(a)) < 1e-6f ? 0.0f : std::cos(a);
        profile.push_back({r * c, centre + r * std::sin(a), {c, std::sin(a)}});
    }
}

// Rings and segments of the round shapes: fine for the built-in shapes, coarse for the many
// small ones of the scenery.
struct Detail {
    int Rings, Segments;
};
constexpr Detail Fine{12, 24};
constexpr Detail Coarse{4, 8};

Mesh Sphere(Detail d) {
    std::vector<ProfilePoint> profile;
    AddCap(profile, 0.5f, 0.0f, false, d.Rings);
    profile.pop_back();  // the equator is the first point of the top half
    AddCap(profile, 0.5f, 0.0f, true, d.Rings);
    return Lathe(profile, d.Segments);
}

Mesh Capsule(Detail d) {
    std::vector<ProfilePoint> profile;
    AddCap(profile, 0.5f, -0.5f, false, std::max(2, d.Rings * 2 / 3));
    AddCap(profile, 0.5f, 0.5f, true, std::max(2, d.Rings * 2 / 3));
    return Lathe(profile, d.Segments);
}

Mesh Cylinder(Detail d) {
    const int segments = d.Segments;
    Mesh mesh = Lathe({{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, segments);
    // Flat caps as fans around a centre vertex.
    for (float y : {1.0f, -1.0f}) {
        auto centre = static_cast<uint32_t>(mesh.Positions.size());
        mesh.Positions.push_back({0.0f, y, 0.0f});
        mesh.Normals.push_back({0.0f, y, 0.0f});
        mesh.Uvs.push_back({0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float angle = 2.0f * Pi * static_cast<float>(s) / static_cast<float>(segments);
            mesh.Positions.push_back({0.5f * std::sin(angle), y, 0.5f * std::cos(angle)});
            mesh.Normals.push_back({0.0f, y, 0.0f});
            mesh.Uvs.push_back({0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = centre + 1 + s, b = centre + 2 + s;
            // Clockwise seen from above for the top cap, from below for the bottom one.
            if (y > 0.0f) {
                mesh.Indices.insert(mesh.Indices.end(), {centre, a, b});
            } else {
                mesh.Indices.insert(mesh.Indices.end(), {centre, b, a});
            }
        }
    }
    return mesh;
}

Mesh Cone(Detail d) {
    // The side's outward normal leans up by the slope of a radius-0.5, height-1 cone.
    const Vec2 side = glm::normalize(Vec2(1.0f, 0.5f));
    return Lathe(
        {{0.0f, -0.5f, {0, -1}}, {0.5f, -0.5f, {0, -1}}, {0.5f, -0.5f, side}, {0.0f, 0.5f, side}},
        std::max(8, d.Segments * 2 / 3 / 4 * 4));
}

Mesh Plane() {
    Mesh mesh;
    AddFace(mesh, {-5.0f, 0.0f, -5.0f}, Axis::Right * 10.0f, Axis::Forward * 10.0f, Axis::Up, 10);
    return mesh;
}

Mesh Quad() {
    Mesh mesh;
    AddFace(mesh, {-0.5f, -0.5f, 0.0f}, Axis::Right, Axis::Up, -Axis::Forward);
    return mesh;
}

std::shared_ptr<const Mesh> Build(PrimitiveShape shape, Detail detail) {
    switch (shape) {
        case PrimitiveShape::Cube:
            return std::make_shared<const Mesh>(Cube());
        case PrimitiveShape::Sphere:
            return std::make_shared<const Mesh>(Sphere(detail));
        case PrimitiveShape::Capsule:
            return std::make_shared<const Mesh>(Capsule(detail));
        case PrimitiveShape::Cylinder:
            return std::make_shared<const Mesh>(Cylinder(detail));
        case PrimitiveShape::Plane:
            return std::make_shared<const Mesh>(Plane());
        case PrimitiveShape::Quad:
            return std::make_shared<const Mesh>(Quad());
        case PrimitiveShape::Cone:
            return std::make_shared<const Mesh>(Cone(detail));
        case PrimitiveShape::None:
            break;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const Mesh> PrimitiveMesh::Get(PrimitiveShape shape) {
    static std::array<std::shared_ptr<const Mesh>, EnumNames<PrimitiveShape>::Table.size()> built;
    auto& slot = built.at(static_cast<size_t>(shape));
    if (!slot) {
        slot = Build(shape, Fine);
    }
    return slot;
}

std::shared_ptr<const Mesh> PrimitiveMesh::GetCoarse(PrimitiveShape shape) {
    static std::array<std::shared_ptr<const Mesh>, EnumNames<PrimitiveShape>::Table.size()> built;
    auto& slot = built.at(static_cast<size_t>(shape));
    if (!slot) {
        slot = Build(shape, Coarse);
    }
    return slot;
}

}  // namespace mr
