/*
 * Advances a distance along a path and turns it into a position and rotation. Start, Update and
 * SetDistance all end in Place, which first brings the stored distance back into the path's range
 * and then makes its queries with that one value.
 */
#include "platform/paths/SplineFollower.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/paths/PathCreator.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(SplineFollower);

void SplineFollower::Fields(FieldVisitor& v) {
    v("_pathCreator", _pathCreator);
    v("_followSpeed", _followSpeed);
    v("_motionOffset", _motionOffset);
    v("_distanceTravelled", _distanceTravelled);
    v("_loop", _loop);
}

void SplineFollower::Start() {
    if (!_pathCreator) {
        throw std::invalid_argument(ErrorText(" has no _pathCreator to follow"));
    }
    Place();
}

void SplineFollower::Update() {
    if (!_pathCreator) {
        return;
    }
    _distanceTravelled += _followSpeed * GetWorld().GetTime().DeltaTime();
    Place();
}

void SplineFollower::SetDistance(float distance) {
    _distanceTravelled = distance;
    // Without a path the distance is only stored, and the next Place starts from it.
    if (_pathCreator) {
        Place();
    }
}

void SplineFollower::Place() {
    const VertexPath& path = _pathCreator->Path();
    const EndOfPathInstruction end =
        _loop ? EndOfPathInstruction::Loop : EndOfPathInstruction::Stop;
    // Kept within the path, so a long run keeps its precision.
    _distanceTravelled = _loop ? path.TimeAtDistance(_distanceTravelled, end) * path.Length()
                               : std::clamp(_distanceTravelled, 0.0f, path.Length());
    Vec3 normal = path.GetNormalAtDistance(_distanceTravelled, end);
    Vec3 direction = path.GetDirectionAtDistance(_distanceTravelled, end);
    // For travel along +Z with the normal along +X this gives +Y.
    Vec3 up = glm::cross(direction, normal);
    Transform& t = GetTransform();
    // The path's rotation has the normal as its up axis; the roll turns the path's up up.
    t.SetRotation(path.GetRotationAtDistance(_distanceTravelled, end) *
                  Rotation::FromEuler({0.0f, 0.0f, 90.0f}));
    t.SetPosition(path.GetPointAtDistance(_distanceTravelled, end) + normal * _motionOffset.x +
                  up * _motionOffset.y);
}

}  // namespace mr
