#include "platform/paths/RoadMeshCreator.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/paths/PathCreator.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(RoadMeshCreator);

void RoadMeshCreator::Fields(FieldVisitor& v) {
    v("_roadWidth", _roadWidth);
    v("_thickness", _thickness);
}

void RoadMeshCreator::Awake() {
    _pathCreator = GetComponent<PathCreator>();
    if (_roadWidth < 0.0f || _thickness < 0.0f) {
        throw std::invalid_argument(ErrorText(": _roadWidth and _thickness must not be negative"));
    }
    TriggerUpdate();
}

void RoadMeshCreator::OnEnable() {
    if (PathCreator* source = _pathCreator.Get()) {
        _subscriptions += source->PathUpdated.Connect(this, &RoadMeshCreator::TriggerUpdate);
    }
}

void RoadMeshCreator::OnDisable() {
    _subscriptions.Clear();
}

void RoadMeshCreator::SetRoadWidth(float width) {
    if (!(width >= 0.0f)) {
        throw std::invalid_argument("road width must not be negative, got " +
                                    std::to_string(width));
    }
    _roadWidth = width;
    TriggerUpdate();
}

void RoadMeshCreator::SetThickness(float thickness) {
    if (!(thickness >= 0.0f)) {
        throw std::invalid_argument("road thickness must not be negative, got " +
                                    std::to_string(thickness));
    }
    _thickness = thickness;
    TriggerUpdate();
}

PathCreator& RoadMeshCreator::Source() const {
    PathCreator* source = _pathCreator.Get();
    if (source == nullptr) {
        throw std::logic_error(ErrorText(" needs a PathCreator on the same object"));
    }
    return *source;
}

void RoadMeshCreator::TriggerUpdate() {
    Build(Source().Path());
    // A renderer on the object draws the road; it shares the mesh, which is rebuilt in place.
    if (auto* renderer = GetComponent<Renderer>(); renderer && renderer->GetMesh() != _mesh) {
        renderer->SetMesh(_mesh);
    }
}

void RoadMeshCreator::Build(const VertexPath& path) {
    // Each path vertex gives one ring: top left and right, bottom left and right, and the
    // same corners again for the two sides, which need their own normals.
    const Mat4 toLocal = GetTransform().WorldToLocal();
    const glm::mat3 directionToLocal(toLocal);
    auto point = [&](const Vec3& world) { return Vec3(toLocal * Vec4(world, 1.0f)); };
    auto direction = [&](const Vec3& world) { return glm::normalize(directionToLocal * world); };
    const bool solid = _thickness > 0.0f;
    const uint32_t ringSize = solid ? 8u : 2u;

    Mesh& mesh = *_mesh;
    mesh.Positions.clear();
    mesh.Normals.clear();
    mesh.Uvs.clear();
    mesh.Indices.clear();
    const int n = path.VertexCount();
    for (int i = 0; i < n; ++i) {
        Vec3 p = path.Points()[i];
        Vec3 right = path.Normals()[i];
        Vec3 up = path.Up(i);
        Vec3 left = p - right * _roadWidth;
        Vec3 rightEdge = p + right * _roadWidth;
        float v = path.CumulativeLengths()[i];
        auto add = [&](const Vec3& world, const Vec3& normal, float u) {
            mesh.Positions.push_back(point(world));
            mesh.Normals.push_back(direction(normal));
            mesh.Uvs.push_back({u, v});
        };
        add(left, up, 0.0f);
        add(rightEdge, up, 1.0f);
        if (solid) {
            Vec3 down = -up * _thickness;
            add(left + down, -up, 0.0f);
            add(rightEdge + down, -up, 1.0f);
            add(left, -right, 0.0f);
            add(left + down, -right, 1.0f);
            add(rightEdge, right, 0.0f);
            add(rightEdge + down, right, 1.0f);
        }
    }
    // A quad between ring i and ring i + 1 over corners a and b of a ring, clockwise seen
    // from the side its normal points to when a is on the left of b seen from there.
    auto quad = [&](uint32_t base, uint32_t a, uint32_t b) {
        uint32_t a0 = base + a, b0 = base + b, a1 = a0 + ringSize, b1 = b0 + ringSize;
        mesh.Indices.insert(mesh.Indices.end(), {a0, a1, b0, b0, a1, b1});
    };
    for (int i = 0; i + 1 < n; ++i) {
        uint32_t base = static_cast<uint32_t>(i) * ringSize;
        quad(base, 0, 1);  // top, seen from above: left edge on the left
        if (solid) {
            quad(base, 3, 2);  // bottom, seen from below: the right edge is on the left
            quad(base, 5, 4);  // left side, seen from the left: the bottom is on the left
            quad(base, 6, 7);  // right side, seen from the right: the top is on the left
        }
    }
    ++mesh.Version;
}

}  // namespace mr
