/*
 * Turns a follow target and a look-at target into a camera pose. Enabling and disabling the
 * component enter it in the world's registry and remove it, and UpdateState places the object,
 * aims it from its new position and returns the pose.
 */
#include "platform/camera/VirtualCamera.h"

#include <cmath>

#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCameraRegistry.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::Fields(FieldVisitor& v) {
    v("_priority", _priority);
    v("_follow", _follow);
    v("_lookAt", _lookAt);
    v("_followOffset", _followOffset);
    v("_followSpace", _followSpace);
    v("_fieldOfView", _fieldOfView);
}

CameraNoise* VirtualCamera::Noise() const {
    return GetComponent<CameraNoise>();
}

void VirtualCamera::OnEnable() {
    GetWorld().Require<VirtualCameraRegistry>().Activated(*this);
}

void VirtualCamera::OnDisable() {
    GetWorld().Require<VirtualCameraRegistry>().Deactivated(*this);
}

CameraState VirtualCamera::UpdateState() {
    Transform& t = GetTransform();
    if (SceneObject* follow = _follow.Get()) {
        const Transform& target = follow->GetTransform();
        Vec3 offset = _followOffset;
        if (_followSpace == FollowSpace::Target) {
            offset = target.Rotation() * offset;
        } else if (_followSpace == FollowSpace::TargetHeading) {
            Vec3 forward = target.Forward();
            // A target facing straight up or down has no heading, so its offset stays in world
            // axes. Otherwise a forward of +X, for example, gives a heading of 90 degrees.
            if (forward.x != 0.0f || forward.z != 0.0f) {
                float heading = glm::degrees(std::atan2(forward.x, forward.z));
                offset = Rotation::AngleAxis(heading, Axis::Up) * offset;
            }
        }
        t.SetPosition(target.Position() + offset);
    }
    if (SceneObject* lookAt = _lookAt.Get()) {
        Vec3 direction = lookAt->GetTransform().Position() - t.Position();
        // When both positions practically coincide there is no direction to look in, and the
        // earlier rotation stays.
        if (glm::dot(direction, direction) > 1e-12f) {
            t.SetRotation(Rotation::LookRotation(direction, Axis::Up));
        }
    }
    // Noise shakes this copy, not the Transform, so the wobble cannot pile up from frame to frame.
    CameraState state{t.Position(), t.Rotation(), _fieldOfView};
    if (CameraNoise* noise = Noise(); noise && noise->IsActiveAndEnabled()) {
        noise->Apply(state.Position, state.Rotation);
    }
    return state;
}

}  // namespace mr
