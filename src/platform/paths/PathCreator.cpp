/*
 * Caches the sampled path with the matrix it was built with. Each call to Path() compares that
 * matrix with the object's present one, so a move is noticed, and listeners told, only when the
 * path is next asked for.
 */
#include "platform/paths/PathCreator.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(PathCreator);

void PathCreator::Fields(FieldVisitor& v) {
    v("_controlPoints", _controlPoints);
    v("_maxAngleError", _maxAngleError);
    v("_minVertexSpacing", _minVertexSpacing);
}

void PathCreator::Awake() {
    Path();
}

const VertexPath& PathCreator::Path() {
    Mat4 localToWorld = GetTransform().LocalToWorld();
    if (!_path || localToWorld != _builtWith) {
        Rebuild(localToWorld);
    }
    return *_path;
}

void PathCreator::SetBezier(BezierPath path) {
    _controlPoints = std::move(path);
    Rebuild(GetTransform().LocalToWorld());
}

void PathCreator::Rebuild(const Mat4& localToWorld) {
    bool first = !_path;
    try {
        _path.emplace(_controlPoints, localToWorld, _maxAngleError, _minVertexSpacing);
    } catch (const std::invalid_argument& e) {
        _path.reset();
        throw std::invalid_argument(ErrorText(": ") + e.what());
    }
    // Set before the event is raised, so a listener that calls Path() gets the new path and does
    // not start another rebuild.
    _builtWith = localToWorld;
    if (!first) {
        PathUpdated.Raise();
    }
}

}  // namespace mr
