#include "player/jumps/BodyLift.h"

#include "platform/core/SceneObject.h"
#include "platform/paths/SplineFollower.h"
#include "platform/scene/TypeRegistry.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(BodyLift);

void BodyLift::Awake() {
    _splineFollower = &RequireComponent<SplineFollower>();
}

void BodyLift::Start() {
    // Every body, the inactive ones too: the start form is shown on death without being
    // placed, and a body switched in mid-jump takes the place of the lifted one.
    _bodies.clear();
    for (Transform* child : GetTransform().Children()) {
        if (Monster* body = child->GetObject().GetComponent<Monster>()) {
            _bodies.emplace_back(body);
        }
    }
}

void BodyLift::LateUpdate() {
    const SplineFollower* follower = _splineFollower.Get();
    if (follower == nullptr || follower->MotionOffset().y == _height) {
        return;
    }
    const float change = follower->MotionOffset().y - _height;
    _height = follower->MotionOffset().y;
    for (const ObjectRef<Monster>& entry : _bodies) {
        if (Monster* body = entry.Get()) {
            Transform& placed = body->GetTransform();
            Vec3 position = placed.LocalPosition();
            position.y += change;
            placed.SetLocalPosition(position);
        }
    }
}

}  // namespace mr
