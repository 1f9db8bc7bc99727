/*
 * Computes a goal behind and above the target, then moves and turns the camera part of the way
 * there each frame. Without a target the camera stays put.
 */
#include "movement/demo/CameraFollowing.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(CameraFollowing);

void CameraFollowing::Fields(FieldVisitor& v) {
    v("_moveSpeed", _moveSpeed);
    v("_rotationSpeed", _rotationSpeed);
    v("_target", _target);
    v("_height", _height);
    v("_distance", _distance);
    v("_lookAngle", _lookAngle);
    v("_targetPosition", _targetPosition);
}

void CameraFollowing::LateUpdate() {
    SceneObject* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    const Transform& followed = target->GetTransform();
    const float dt = GetWorld().GetTime().DeltaTime();
    Transform& self = GetTransform();

    _targetPosition = followed.Position() - followed.Forward() * _distance + Axis::Up * _height;
    // At 5 per second a 0.02 s frame closes 0.1 of the gap; a 0.5 s frame would give 2.5, which
    // the clamp cuts to 1 to prevent overshooting.
    float move = std::clamp(_moveSpeed * dt, 0.0f, 1.0f);
    self.SetPosition(self.Position() + (_targetPosition - self.Position()) * move);

    Vec3 aim = Rotation::ToEuler(Rotation::LookRotation(followed.Forward(), Axis::Up));
    // Replaces the target's own pitch, so slopes do not tilt the view.
    aim.x = _lookAngle;
    self.SetRotation(
        Rotation::Lerp(self.Rotation(), Rotation::FromEuler(aim), _rotationSpeed * dt));
}

}  // namespace mr
