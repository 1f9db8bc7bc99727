/*
 * Converts between an object's world position and its place relative to a path. Setup takes that
 * place from the caller, while the two attach methods work it out from the nearest path. They go
 * through Pin, which stores the path and subscribes to its shape changes, and end in
 * UpdatePosition, which writes the transform.
 */
#include "movement/pathobjects/PathObject.h"

#include <stdexcept>

#include "movement/pathobjects/Extentions.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(PathObject);

void PathObject::Fields(FieldVisitor& v) {
    v("_pathCreator", _pathCreator);
    v("_distance", _distance);
    v("_offset", _offset);
    v("_height", _height);
}

void PathObject::Awake() {
    // An object without a path is skipped here, so creating it logs no error.
    if (PathCreator* path = _pathCreator.Get()) {
        Pin(*path);
        UpdatePosition();
    }
}

void PathObject::OnDestroy() {
    // Ends the subscription so that the path no longer calls this object.
    _shapeChanged.Reset();
}

void PathObject::Pin(PathCreator& path) {
    // Drops the previous path's subscription, so changes to that path stop moving this object.
    _shapeChanged.Reset();
    _pathCreator = &path;
    _shapeChanged = path.PathUpdated.Connect(this, &PathObject::UpdatePosition);
}

void PathObject::Setup(PathCreator* pathCreator, float distance, float offset, float height) {
    if (pathCreator == nullptr) {
        throw std::invalid_argument("pathCreator");
    }
    Pin(*pathCreator);
    _distance = distance;
    _offset = offset;
    _height = height;
    UpdatePosition();
}

void PathObject::Attach() {
    AttachNearest(true);
}

void PathObject::AttachCenter() {
    AttachNearest(false);
}

void PathObject::AttachNearest(bool keepPlace) {
    // Read before UpdatePosition moves the object, as the distance, offset and height are all
    // measured from it.
    const Vec3 position = GetTransform().Position();
    PathCreator* nearest = Extentions::FindNearestPath(GetTransform());
    if (nearest == nullptr) {
        return;
    }
    Pin(*nearest);
    const VertexPath& path = nearest->Path();
    _distance = path.GetClosestDistanceAlongPath(position);
    _offset = 0.0f;
    _height = 0.0f;
    if (keepPlace) {
        Vec3 p = path.GetPointAtDistance(_distance);
        Vec3 n = path.GetNormalAtDistance(_distance);
        Vec3 d = path.GetDirectionAtDistance(_distance);
        // The path's up and sideways axes at p; the position is p plus its parts along them.
        Vec3 u = glm::normalize(glm::cross(d, n));
        // With p at the origin, d = (0, 0, 1) and n = (1, 0, 0), u is (0, 1, 0) and s is (1, 0,
        // 0). A position of (2, 0.5, 0) then gives height 0.5 and offset 2.
        Vec3 s = glm::normalize(glm::cross(u, d));
        _height = glm::dot(u, position - p);
        _offset = glm::dot(s, position - p);
    }
    UpdatePosition();
}

void PathObject::UpdatePosition() {
    PathCreator* source = _pathCreator.Get();
    if (source == nullptr) {
        Log::Error(
            "{} position can't be updated because the object is not attached to a path. "
            "Call the Attach method for this object",
            GetObject().Name());
        return;
    }
    const VertexPath& path = source->Path();
    Transform& t = GetTransform();
    // The rotation must be set before the position, because `t.Up()` below reads it to apply the
    // height.
    t.SetRotation(path.GetRotationAtDistance(_distance) * Rotation::FromEuler({0.0f, 0.0f, 90.0f}));
    t.SetPosition(path.GetPointAtDistance(_distance) +
                  glm::normalize(path.GetNormalAtDistance(_distance)) * _offset + t.Up() * _height);
}

}  // namespace mr
