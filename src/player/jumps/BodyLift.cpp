#include "player/jumps/BodyLift.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/paths/SplineFollower.h"
#include "platform/scene/TypeRegistry.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(BodyLift);

void BodyLift::Awake() {
    _splineFollower = GetComponent<SplineFollower>();
    if (!_splineFollower) {
        throw std::logic_error("BodyLift on \"" + GetObject().Path() +
                               "\" needs a SplineFollower on the same object");
    }
}

void BodyLift::LateUpdate() {
    const SplineFollower* follower = _splineFollower.Get();
    if (follower == nullptr || follower->MotionOffset().y == _height) {
        return;
    }
    const float change = follower->MotionOffset().y - _height;
    _height = follower->MotionOffset().y;
    // Every body, the inactive ones too: the start form is shown on death without being
    // placed, and a body switched in mid-jump takes the place of the lifted one.
    for (Transform* child : GetTransform().Children()) {
        if (child->GetObject().GetComponent<Monster>() != nullptr) {
            Vec3 position = child->LocalPosition();
            position.y += change;
            child->SetLocalPosition(position);
        }
    }
}

}  // namespace mr
